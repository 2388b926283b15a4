/*
 * Draws the land explanation form on two pages. page1 hands the heading and the notes to
 * landFirstPage. page2 draws its page mark, the broker's detail band, the unrecorded rights and
 * the closing block, whose bottom is found by summing row heights.
 */
#include "ExplainBlocks.h"

using namespace Qt::StringLiterals;

// The land form, [별지 제20호의3서식].

namespace ExplainReport {

namespace {

using namespace Blocks;

constexpr double kPage2Bottom = 262; // 20 mm from the top, 15 mm from the bottom

void page1(FormSheet &s)
{
    landFirstPage(s, {u"■ 공인중개사의 업무 및 부동산 거래신고에 관한 법률 시행규칙 [별지 제20호의3서식]"_s, notes},
                  u"⑦취득시부담할\n조세의 종류 및 세율"_s);
}

void page2(FormSheet &s)
{
    s.text(160, 0, W - 160, 5.5, u"(제2쪽)"_s, kSmall, kRight);
    double y = band(s, 6, 7, u"Ⅱ. 중개업자 세부 확인사항"_s);
    y = unregisteredRights(s, y, 70, u"⑧실제권리관계 또는\n공시되지 않은\n물건의 권리 사항"_s);
    // The closing block ends 122.5 mm below y, the sum 7 + 30 + 20.5 + 25 + 40.
    closing(s, y, y + 7 + 30 + 20.5 + 25 + 40,
            {.caption = u"⑨중개수수료\n및 실비의 금\n액과 산출내역"_s,
             .note = {u"※ 중개수수료는 거래금액의 1천분의 9 이내에서 중개의뢰인과 "_s,
                      u"중개업자가 서로 협의하여 결정하며, 부가가치세는 별도로 "_s, u"부과될 수 있습니다."_s},
             .vatLine = u"[    ]  : 부가가치세 포함"_s,
             .receipt = {u"「공인중개사의 업무 및 부동산 거래신고에 관한 법률」 제25조제3항 및 같은 법 시행령 제21조에 따라 "_s,
                         u"거래당사자는 중개업자로부터 위 중개대상물에 관하여 확인ㆍ설명을 듣고, 중개업자가 작성ㆍ교부하는 "_s,
                         u"본 확인ㆍ설명서를 수령합니다."_s},
             .receiptFont = Report::Font::sans(11.25),
             .italicSigns = true});
    // Placed 5 mm above kPage2Bottom, at 257.
    paperNote(s, kPage2Bottom - 5);
}

} // namespace

Report::Document landLayout()
{
    return formDocument(u"중개대상물 확인ㆍ설명서 (토지)"_s, {5, 10, 5, 10}, {{page1, 10}, {page2, 20}});
}

} // namespace ExplainReport
