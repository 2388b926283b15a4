#include "ExplainBlocks.h"

using namespace Qt::StringLiterals;

// The standing timber, mining foundation and factory foundation form as in force since
// 2020-10-27, [별지 제20호의4서식]: the original sections in today's wording, notes and closing block.

namespace ExplainReport {

namespace {

using namespace Blocks;

constexpr double kPage2Bottom = 262; // 20 mm from the top on page 2

void page1(FormSheet &s)
{
    timberFirstPage(s, {u"■ 공인중개사법 시행규칙 [별지 제20호의4서식] <개정 2020. 10. 27.>"_s, currentNotes});
}

void page2(FormSheet &s)
{
    s.text(160, 0, W - 160, 5.5, u"(제2쪽)"_s, kSmall, kRight);
    double y = amounts(s, 6, u"⑤거래예정금액 등"_s);
    y = taxes(s, y, u"⑥취득 시 부담할\n조세의 종류 및 세율"_s);
    y = band(s, y, 7, u"Ⅱ. 개업공인중개사 세부 확인사항"_s);
    y = unregisteredRights(s, y, 55, u"⑦실제 권리관계 또는\n공시되지 않은\n물건의 권리 사항"_s);
    currentClosing(s, y, y + 7 + 30 + 20.5 + 25 + 6 * 7,
                   {.caption = u"⑧중개보수\n및 실비의 금\n액과 산출내역"_s,
                    .note = {u"※ 중개보수는 거래금액의 1천분의 9 이내에서 중개의뢰인과"_s,
                             u"개업공인중개사가 서로 협의하여 결정하며 부가가치세는 별도로"_s,
                             u"부과될 수 있습니다."_s},
                    .receipt = currentReceiptLines(),
                    .italicSigns = true});
    paperNote(s, kPage2Bottom - 5);
}

} // namespace

Report::Document timberCurrentLayout()
{
    return reworded(
        formDocument(u"중개대상물 확인ㆍ설명서 (입목ㆍ광업재단ㆍ공장재단)"_s, {5, 15, 5, 15}, {{page1, 15}, {page2, 20}}),
        wordingSince2014());
}

} // namespace ExplainReport
