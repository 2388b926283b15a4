/*
 * Lays out the current non-residential building form over three pages. Unlike the older form, most
 * sections chain the returned y. Page 1 adds the seismic check boxes and a rights section that
 * extends buildingRights with rental-registration and renewal rows. Page 2 adds the floor row.
 * Page 3 holds only the closing block. The document is then passed through the shared rewording.
 */
#include "ExplainBlocks.h"

using namespace Qt::StringLiterals;

// The non-residential building form as in force since 2021-12-31, [별지 제20호의2서식]: ① with the
// seismic design, ② with the registered private rental and the renewal right, ⑩ with the floor;
// the closing block on a third page.

namespace ExplainReport {

namespace {

using namespace Blocks;

// ② the register's rights, then the private rental and the renewal right.
double rights(FormSheet &s, double y)
{
    // The rights section is made up of the register memos (39), four registration rows of 6.6 and
    // one 8-tall renewal row, so its caption spans 73.4.
    const double memos = 39;
    const double r = 6.6;
    const double renewal = 8;
    const double sub = V + 16;
    s.caption(0, y, C1, memos + 4 * r + renewal, u"②권리관계"_s, kCaption);
    // kNoSectionCaption stops buildingRights from drawing a caption that would cover only its own
    // 39 units. It returns y + 39, where registration starts.
    const double t = buildingRights(s, y, memos, kNoSectionCaption);
    s.caption(C1, t, V - C1, 4 * r, u"민간임대\n등록여부"_s, kCaption);
    // "Registered" spans the first three rows of choices; "unregistered" takes the fourth.
    s.caption(V, t, sub - V, 3 * r, u"등  록"_s, kCaption);
    choices(s, sub, t, W - sub, r, u" [  ] 장기일반민간임대주택        [  ] 공공지원민간임대주택"_s, q({3011, 3012}));
    choices(s, sub, t + r, W - sub, r, u" [  ] 그 밖의 유형 (§                                        )"_s,
            q({3013, 3014}));
    choices(s, sub, t + 2 * r, W - sub, r,
            u" 임대의무기간 (§                        )    임대개시일 (§                        )"_s, q({3015, 3016}));
    s.caption(V, t + 3 * r, sub - V, r, u"미 등 록"_s, kCaption);
    choices(s, sub, t + 3 * r, W - sub, r, u" [  ]"_s, q({3017}));
    s.caption(C1, t + 4 * r, V - C1, renewal, u"계약갱신요구권\n행사여부"_s, kSmall);
    choices(s, V, t + 4 * r, W - V, renewal, u" [  ] 확인(확인서류 첨부)       [  ] 미확인       [  ] 해당 없음"_s,
            q({3021, 3022, 3023}));
    return t + 4 * r + renewal;
}

void page1(FormSheet &s)
{
    heading(s, 0, 38,
            {u"■ 공인중개사법 시행규칙 [별지 제20호의2서식] <개정 2021. 12. 31.>"_s,
             u"중개대상물 확인ㆍ설명서[ II ] (비주거용 건축물)"_s,
             u"( [    ] 업무용   [    ] 상업용   [    ] 공업용   [    ] 매매ㆍ교환   [    ] 임대   [    ] 그 밖의 경우 )"_s,
             q({1, 2, 3, 4, 5, 6}), 8, 183});
    evidence(s, 38, 25);
    double y = currentNotes(s, 63);
    // Boxes draws the seismic row as check boxes, which gives nine object rows.
    y = buildingObject(s, y, {.seismic = Seismic::Boxes});
    y = rights(s, y);
    // Nothing follows landUse on page 1, so its returned y is dropped.
    landUse(s, y);
    paperNote(s);
}

void page2(FormSheet &s)
{
    s.text(160, 0, W - 160, 5.5, u"(제2쪽)"_s, kSmall, kRight);
    // Page 2 starts with location, which shows its section number ④ instead of the land-use
    // section on page 1.
    double y = location(s, 7, 7);
    y = management(s, y, 14);
    y = amounts(s, y, u"⑥거래예정금액 등"_s);
    y = taxes(s, y, u"⑦취득 시 부담할\n조세의 종류 및 세율"_s);
    y = band(s, y, 8, u"Ⅱ. 개업공인중개사 세부 확인사항"_s);
    y = unregisteredRights(s, y, 24, u"⑧실제 권리관계 또는\n공시되지 않은\n물건의 권리 사항"_s);
    y = facilities(s, y, u"⑨내부ㆍ외부\n시설물의 상태\n(건축물)"_s);
    // ⑩ walls and floor
    const double r = 7.5;
    // The section caption spans three rows of 7.5: the two crack and leak rows from cracksAndLeaks
    // and the floor row added below them.
    s.caption(0, y, C1, 3 * r, u"⑩벽면 및\n바닥면"_s, kCaption);
    cracksAndLeaks(s, y, r);
    s.caption(C1, y + 2 * r, 66 - C1, r, u"바 닥 면"_s, kCaption);
    choices(s, 66, y + 2 * r, W - 66, r,
            u" [  ] 깨끗함      [  ] 보통임      [  ] 수리 필요 (위치 :§                              )"_s,
            q({3031, 3032, 3033, 3034}));
    paperNote(s);
}

void page3(FormSheet &s)
{
    s.text(160, 0, W - 160, 5.5, u"(제3쪽)"_s, kSmall, kRight);
    const double top = 7;
    // The bottom is the top plus the listed block heights and six broker rows of 7.5.
    // currentClosing divides what remains after the parties by six, with a floor of 6.6.
    currentClosing(s, top, top + 7 + 30 + 20.5 + 25 + 6 * 7.5,
                   {.caption = u"⑪중개보수\n및 실비의 금\n액과 산출내역"_s,
                    .note = {u"※ 중개보수는 거래금액의 1천분의 9 이내에서 중개의뢰인과"_s,
                             u"개업공인중개사가 서로 협의하여 결정하며 부가가치세는 별도로"_s,
                             u"부과될 수 있습니다."_s},
                    .receipt = currentReceiptLines()});
    paperNote(s);
}

} // namespace

Report::Document nonResidentialCurrentLayout()
{
    // The pages are built first, and reworded then applies wordingSince2014 to the finished
    // document.
    return reworded(
        formDocument(u"중개대상물 확인ㆍ설명서 (비주거용 건축물)"_s, {5, 7, 5, 5}, {{page1}, {page2}, {page3}}),
        wordingSince2014());
}

} // namespace ExplainReport
