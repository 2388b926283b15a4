/*
 * Draws the older residential explanation form as two pages and returns them as one document.
 * page1 chains shared blocks from Blocks, each taking the current y in millimetres and returning
 * the y below it, and lays out the location section by hand. page2 mostly places its sections at
 * fixed y values instead. residentialLayout passes both page functions to formDocument in page
 * order.
 */
#include "ExplainBlocks.h"

#include "reports/PageRenderer.h"

using namespace Qt::StringLiterals;
using Report::Font;

namespace ExplainReport {

namespace {

using namespace Blocks;

// A travel row of section ④: place, 도보 or 차량, minutes.
void travel(FormSheet &s, double x, double y, double w, double h, const QString &templ, int first)
{
    // Passes four consecutive numbers starting at first, one for each anchor of the row template
    // in order: the place blank, the walk box, the drive box and the minutes blank.
    choices(s, x, y, w, h, templ, q({first, first + 1, first + 2, first + 3}));
}

void page1(FormSheet &s)
{
    double y = heading(s, 0, 23,
                       {u"■ 공인중개사의 업무 및 부동산 거래신고에 관한 법률 시행규칙 [별지 제20호서식]"_s,
                        u"중개대상물 확인ㆍ설명서[Ⅰ] (주거용 건축물)"_s,
                        u"(［  ］단독주택  ［  ］공동주택  ［  ］매매ㆍ교환  ［  ］임대 )"_s, q({1, 2, 3, 4})});
    y = evidence(s, y);
    y = notes(s, y);

    y = buildingObject(s, y);
    y = buildingRights(s, y, 27);
    y = landUse(s, y);

    // ④ location
    {
        // Splits the 62 mm of section ④ into nine rows of about 6.89 mm: three for road and
        // transport, one for parking, three for schools and two for shops and hospitals.
        const double r = 62.0 / 9;
        const double sub = 78;
        s.caption(0, y, C1, 62, u"④입지조건"_s, kCaption);
        // Sub-captions for schools and shops start 17 mm left of the value column, at 61.
        const double subX = sub - 17;
        roadAndTransport(s, y, r, subX);
        const QString schoolRow =
            u"(§                         ) 학교,   소요시간:([  ] 도보,    [  ] 차량)    약 (§        )분"_s;
        const QString placeRow =
            u"(§                               ),    소요시간:([  ] 도보,    [  ] 차량)    약 (§        )분"_s;

        s.caption(C1, y + 3 * r, sub - C1, r, u"주차장"_s, kCaption);
        s.frame(sub, y + 3 * r, W - sub, r);
        s.blanks(sub + 1.2, y + 3 * r, W - sub - 2.4, r,
                 u" [  ] 없음   [  ] 전용주차시설    [  ] 공동주차시설   [  ] 기타 (§                     )"_s,
                 {u"q_415"_s, u"q_416"_s, u"q_417"_s, u"q_418"_s, u"q_419"_s}, kCaption);

        s.caption(C1, y + 4 * r, subX - C1, 3 * r, u"교육시설"_s, kCaption);
        const QString schools[3] = {u"초등학교"_s, u"중학교"_s, u"고등학교"_s};
        for (int n = 0; n < 3; ++n) {
            s.caption(subX, y + (4 + n) * r, 17, r, schools[n], kCaption);
            // The schools take 420–423, 424–427 and 428–431, so the shop row continues the run at
            // 432 and the hospital row at 436.
            travel(s, sub, y + (4 + n) * r, W - sub, r, schoolRow, 420 + 4 * n);
        }

        s.caption(C1, y + 7 * r, subX - C1, 2 * r, u"판매 및\n의료시설"_s, kCaption);
        s.caption(subX, y + 7 * r, 17, r, u"백화점 및\n할인매장"_s, kTight);
        travel(s, sub, y + 7 * r, W - sub, r, placeRow, 432);
        s.caption(subX, y + 8 * r, 17, r, u"종합의료시설"_s, kSmall);
        travel(s, sub, y + 8 * r, W - sub, r, placeRow, 436);
    }

    // y is not advanced inside ④, so the next section is placed by adding the section's 62 mm
    // height.
    management(s, y + 62, 11);
    paperNote(s);
}

void page2(FormSheet &s)
{
    // Page 2 begins with its own page mark. The sections below sit at fixed offsets, so changing
    // one height means moving every y value after it.
    s.text(160, 0, W - 160, 5.5, u"(제2쪽)"_s, kSmall, kRight);

    // ⑥ undesirable facilities
    s.caption(0, 6, V, 8, u"⑥비선호시설(1km이내)"_s, kCaption);
    choices(s, V, 6, W - V, 8, u" [  ] 없음     [  ] 있음 (종류 및 위치  :§                            )"_s,
            q({601, 602, 603}));
    double y = amounts(s, 14, u"⑦거래예정금액 등"_s);
    y = taxes(s, y, u"⑧취득시부담할\n조세의 종류 및 세율"_s);
    y = band(s, y, 7, u"Ⅱ. 중개업자 세부 확인사항"_s);
    unregisteredRights(s, y, 13, u"⑨실제권리관계 또는\n공시되지 않은\n물건의 권리 사항"_s);

    // ⑩ facilities
    facilities(s, 60, u"⑩내ㆍ외부\n시설물의 상태\n(건축물)"_s);

    // ⑪ walls and wallpaper
    {
        const double y = 137;
        const double r = 19.0 / 3;
        const double val = 66;
        s.caption(0, y, C1, 19, u"⑪벽면 및\n도배상태"_s, kCaption);
        cracksAndLeaks(s, y, r);
        s.caption(C1, y + 2 * r, val - C1, r, u"도   배"_s, kCaption);
        choices(s, val, y + 2 * r, W - val, r, u"[  ] 깨끗함   [  ] 보통임   [  ] 도배필요"_s, q({1107, 1108, 1109}));
    }

    environment(s, 156, 7, u"⑫환경조건"_s);

    closing(s, 170, 281,
            {.caption = u"⑬중개수수료\n및 실비의 금\n액과 산출내역"_s,
             .note = {u"※ 중개수수료는 시ㆍ도 조례로 정한 요율에 따르거나, 시ㆍ도 조례로"_s,
                      u"정한 요율한도에서 중개의뢰인과 중개업자가 서로 협의하여 결정하 "_s,
                      u"도록 한 요율에 따르며 부가가치세는 별도로 부과될 수 있습니다."_s},
             .receipt = receiptLines()});
    paperNote(s);
}

} // namespace

Report::Document residentialLayout()
{
    return formDocument(u"중개대상물 확인ㆍ설명서 (주거용 건축물)"_s, {5, 7, 5, 5}, {{page1}, {page2}});
}

} // namespace ExplainReport
