/*
 * Lays out the two pages of the older non-residential building form, mostly at fixed y positions
 * instead of chaining returns. Page 1 stacks the heading, evidence, notes, object, rights and
 * land-use blocks. It then sizes the location rows to fill the gap down to the management block.
 * Page 2 places the amounts, taxes, detail sections and closing block.
 */
#include "ExplainBlocks.h"

using namespace Qt::StringLiterals;

// The non-residential building form, [별지 제20호의2서식].

namespace ExplainReport {

namespace {

using namespace Blocks;

void page1(FormSheet &s)
{
    heading(s, 0, 38,
            {u"■ 공인중개사의 업무 및 부동산 거래신고에 관한 법률 시행규칙 [별지 제20호의2서식]"_s,
             u"중개대상물 확인ㆍ설명서[ II ] (비주거용 건축물)"_s,
             u"( [    ] 업무용   [    ] 상업용   [    ] 공업용   [    ] 매매ㆍ교환   [    ] 임대   [    ] 기타 )"_s,
             q({1, 2, 3, 4, 5, 6}), 12, 175});
    evidence(s, 38, 25);
    notes(s, 63);
    // buildingObject is called with default rows here, and its return is not needed because
    // buildingRights starts at a fixed 157.
    buildingObject(s, 103);
    buildingRights(s, 157, 39);
    const double y = landUse(s, 196);

    // Four location rows share the space from landUse's end down to 267, where management starts.
    // For example, an end of 231 gives rows of 9.
    location(s, y, (267 - y) / 4);
    management(s, 267, 14);
    paperNote(s);
}

void page2(FormSheet &s)
{
    s.text(160, 0, W - 160, 5.5, u"(제2쪽)"_s, kSmall, kRight);
    // taxes starts wherever amounts ends.
    taxes(s, amounts(s, 15, u"⑥거래예정금액 등"_s, 8.5), u"⑦취득시부담할\n조세의 종류 및 세율"_s, 12);
    band(s, 44, 8, u"Ⅱ. 중개업자 세부 확인사항"_s);
    unregisteredRights(s, 52, 20, u"⑧실제권리관계 또는\n공시되지 않은\n물건의 권리 사항"_s);
    facilities(s, 72, u"⑨내ㆍ외부\n시설물의 상태\n(건축물)"_s);
    s.caption(0, 149, C1, 15, u"⑩벽면"_s, kCaption);
    cracksAndLeaks(s, 149, 7.5);
    // The closing block is bounded by fixed top and bottom positions rather than by the sections
    // above it.
    closing(s, 164, 281,
            {.caption = u"⑪중개수수료\n및 실비의 금\n액과 산출내역"_s,
             .note = {u"※ 중개수수료는 시ㆍ도 조례로 정한 요율에 따르거나, 시ㆍ도 조례로"_s,
                      u"정한 요율한도에서 중개의뢰인과 중개업자가 서로 협의하여 결정하 "_s,
                      u"도록 한 요율에 따르며 부가가치세는 별도로 부과될 수 있습니다."_s},
             .vatText = u"부가가치세 포함"_s,
             .receipt = receiptLines(),
             .headingHeight = 6,
             .commissionHeight = 32,
             .receiptHeight = 17});
    paperNote(s);
}

} // namespace

Report::Document nonResidentialLayout()
{
    return formDocument(u"중개대상물 확인ㆍ설명서 (비주거용 건축물)"_s, {5, 7, 5, 5}, {{page1}, {page2}});
}

} // namespace ExplainReport
