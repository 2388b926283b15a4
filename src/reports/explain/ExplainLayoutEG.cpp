/*
 * Lays out the older timber, mining and factory foundation form. Page 1 is the shared timber first
 * page with the older notes. Page 2 chains amounts, taxes, the detail band and the rights memo,
 * then bounds the closing block by adding fixed heights to wherever the memo ends.
 */
#include "ExplainBlocks.h"

using namespace Qt::StringLiterals;

// The standing timber, mining foundation and factory foundation form, [별지 제20호의4서식].

namespace ExplainReport {

namespace {

using namespace Blocks;

constexpr double kPage2Bottom = 262; // 20 mm from the top on page 2

void page1(FormSheet &s)
{
    timberFirstPage(s, {u"■ 공인중개사의 업무 및 부동산 거래신고에 관한 법률 시행규칙 [별지 제20호의4서식]"_s, notes});
}

void page2(FormSheet &s)
{
    s.text(160, 0, W - 160, 5.5, u"(제2쪽)"_s, kSmall, kRight);
    double y = amounts(s, 6, u"⑤거래예정금액 등"_s);
    y = taxes(s, y, u"⑥취득시부담할\n조세의 종류 및 세율"_s);
    y = band(s, y, 7, u"Ⅱ. 중개업자 세부 확인사항"_s);
    y = unregisteredRights(s, y, 60, u"⑦실제권리관계 또는\n공시되지 않은\n물건의 권리 사항"_s);
    // The closing block's bottom is offset from the chained y, so it moves with the sections above
    // it. This form also sets a receipt font and italic signatures.
    closing(s, y, y + 7 + 30 + 16 + 25 + 40,
            {.caption = u"⑧중개수수료\n및 실비의 금\n액과 산출내역"_s,
             .note = {u"※ 중개수수료는 거래금액의 1천분의 9 이내에서 중개의뢰인과"_s,
                      u"중개업자가 서로 협의하여 결정하며 부가가치세는 별도로 "_s, u"부과될 수 있습니다."_s},
             .receipt = receiptLines(),
             .receiptFont = Report::Font::sans(9), // 12 px
             .italicSigns = true});
    paperNote(s, kPage2Bottom - 5);
}

} // namespace

Report::Document timberLayout()
{
    return formDocument(u"중개대상물 확인ㆍ설명서 (입목ㆍ광업재단ㆍ공장재단)"_s, {5, 15, 5, 15}, {{page1, 15}, {page2, 20}});
}

} // namespace ExplainReport
