/*
 * Draws the residential explanation form as four pages and builds two documents from it that
 * differ only in extra rows and the heading's revision text. Each section function takes the top y
 * in millimetres and returns the y below what it drew, so the page functions chain sections top to
 * bottom. Additions is read by the rights and management sections, which add a row and grow their
 * outer captions to match. layout adapts page1 and page2 to the page callbacks, lets formDocument
 * assemble the pages and rewords the commission captions. residential2026Layout turns both
 * additions on and rewrites the revision marker.
 */
#include "ExplainBlocks.h"

#include "reports/PageRenderer.h"

using namespace Qt::StringLiterals;
using Report::Font;

// The residential form of 2024-07-10 ([별지 제20호서식]) on four pages: the object and its rights,
// the lease checks and the surroundings, the broker's detailed checks, the commission and the
// signatures. The form of 2026-08-28 adds two rights and a fee row.

namespace ExplainReport {

namespace {

using namespace Blocks;

// Rows of the further version, drawn only on its sheets.
struct Additions
{
    // Adds an 8 mm row under ② holding two yes/no pairs.
    bool trustAndJointSecurity = false; // ② 신탁등기 여부, 공동담보 여부
    // Adds a fifth fee row under ⑥ and lengthens the 관리비 caption to cover it.
    bool commonFee = false;             // ⑥ 공동관리비
};

double evidence2024(FormSheet &s, double y)
{
    // The three checkbox rows of 5.2 mm, at offsets 0.3, 5.6 and 10.9, fill the 16.5 mm band. The
    // 14 mm memo sits below it, and the outer caption spans both.
    const double lines = 16.5;
    const double memo = 14;
    s.caption(0, y, C1, lines + memo, u"확인ㆍ설명\n자료"_s, kCaption);
    s.caption(C1, y, V - C1, lines, u"확인ㆍ설명\n근거자료 등"_s, kCaption);
    s.frame(V, y, W - V, lines);
    s.blanks(V + 1.5, y + 0.3, W - V - 3, 5.2,
             u"[  ] 등기권리증  [  ] 등기사항증명서  [  ] 토지대장  [  ] 건축물대장  [  ] 지적도"_s,
             q({11, 12, 13, 14, 15}), kCaption);
    s.blanks(V + 1.5, y + 5.6, W - V - 3, 5.2,
             u"[  ] 임야도  [  ] 토지이용계획확인서  [  ] 확정일자 부여현황  [  ] 전입세대확인서"_s,
             q({16, 17, 2002, 2003}), kCaption);
    s.blanks(V + 1.5, y + 10.9, W - V - 3, 5.2,
             u"[  ] 국세납세증명서  [  ] 지방세납세증명서  [  ] 그 밖의 자료(§                       )"_s,
             q({2004, 2005, 18, 19}), kCaption);
    s.caption(C1, y + lines, V - C1, memo, u"대상물건의 상태에\n관한 자료요구 사항"_s, kSmall);
    s.frame(V, y + lines, W - V, memo);
    // The memo is inset 0.8 mm across and 0.5 mm down, and it is 1 mm shorter than its frame so
    // its text clears the border.
    s.memo(u"q_020"_s, V + 0.8, y + lines + 0.5, 137.1, memo - 1, kData);
    return y + lines + memo;
}

double notes2024(FormSheet &s, double top)
{
    // The first band's returned y is not used; the duty row is placed 7 mm lower, which is the
    // band's height.
    band(s, top, 7, u"유의사항"_s, kCentre);
    const double duty = top + 7;
    s.caption(0, duty, C1, 11, u"개업공인중개사의\n확인ㆍ설명 의무"_s, kSmall);
    s.frame(C1, duty, W - C1, 11);
    s.lines(C1 + 1, duty + 0.5, W - C1 - 2, 10,
            u"개업공인중개사는 중개대상물에 관한 권리를 취득하려는 중개의뢰인에게 성실ㆍ정확하게 설명하고, 토지대장 등본,\n"
            u"등기사항증명서 등 설명의 근거자료를 제시해야 합니다."_s,
            kSmall, kLeft);
    const double price = duty + 11;
    s.caption(0, price, C1, 15, u"실제 거래가격\n신고"_s, kCaption);
    s.frame(C1, price, W - C1, 15);
    s.lines(C1 + 1, price + 0.5, W - C1 - 2, 14,
            u"「부동산 거래신고 등에 관한 법률」 제3조 및 같은 법 시행령 별표 1 제1호마목에 따른 실제 거래가격은 매수인이\n"
            u"매수한 부동산을 양도하는 경우 「소득세법」 제97조제1항 및 제7항과 같은 법 시행령 제163조제11항제2호에 따라\n"
            u"취득 당시의 실제 거래가액으로 보아 양도차익이 계산될 수 있음을 유의하시기 바랍니다."_s,
            kSmall, kLeft);
    // Returns the y below the closing band so that object2024 chains onto it.
    return band(s, price + 15, 7, u"Ⅰ. 개업공인중개사 기본 확인사항"_s);
}

// ① with the seismic rows between the structure and the violation, in the wording of 2024.
double object2024(FormSheet &s, double y)
{
    // Selects the cell-style seismic rows and 7.5 mm rows; the other fields carry only this
    // version's captions.
    return buildingObject(s, y,
                          {.seismic = Seismic::Cells,
                           .rowHeight = 7.5,
                           .title = u"①대상물건의\n표시"_s,
                           .actualLand = u"실제 이용 상태"_s,
                           .actualUse = u"실제 용도"_s,
                           .direction = u"(기준 :§                 )"_s});
}

double rights2024(FormSheet &s, double y, const Additions &more)
{
    const double height = 40;
    const double h = 8;
    // With the addition, passes 48 mm (the 40 mm height plus the 8 mm row) as the last argument,
    // otherwise 0, and then draws that row itself under the returned y.
    y = buildingRights(s, y, height, more.trustAndJointSecurity ? height + h : 0);
    if (!more.trustAndJointSecurity)
        return y;
    // The further row of ②, under the register's entries.
    const double half = (W - V) / 2;
    // The first pair is 30 mm narrower than half, which leaves room for the second caption between
    // the pairs; the second pair then starts exactly at the middle.
    s.caption(C1, y, V - C1, h, u"신탁등기 여부"_s, kCaption);
    choices(s, V, y, half - 30, h, u"[  ] 있음   [  ] 없음"_s, q({2201, 2202}));
    s.caption(V + half - 30, y, 30, h, u"공동담보 여부"_s, kCaption);
    choices(s, V + half, y, W - V - half, h, u"[  ] 있음   [  ] 없음"_s, q({2203, 2204}));
    return y + h;
}

// ④ 임대차 확인사항: the checks, the lease figures, the registration and renewal, the signatures
// and the notes.
double lease(FormSheet &s, double y)
{
    const double r = 8;
    const double split = 138;
    const double group = C1 + 13;
    const double top = y;
    // Draws one 8 mm row with three consecutive numbers: two boxes left of split at 138 and one
    // box to its right. The first row uses 2021–2023 and the second 2024–2026.
    auto twoSided = [&](double at, const QString &caption, int first) {
        s.caption(C1, at, V - C1, r, caption, kTight);
        choices(s, V, at, split - V, r, u"[  ] 임대인 자료 제출    [  ] 열람 동의"_s, q({first, first + 1}));
        choices(s, split, at, W - split, r, u"[  ] 임차인 권리 설명"_s, q({first + 2}));
    };
    twoSided(y, u"확정일자 부여현황\n정보"_s, 2021);
    twoSided(y + r, u"국세 및 지방세\n체납정보"_s, 2024);
    y += 2 * r;
    s.caption(C1, y, V - C1, r, u"전입세대 확인서"_s, kSmall);
    choices(s, V, y, W - V, r, u"[  ] 확인(확인서류 첨부)  [  ] 미확인(열람ㆍ교부 신청방법 설명)  [  ] 해당 없음"_s,
            q({2027, 2028, 2029}));
    y += r;
    s.caption(C1, y, V - C1, r, u"최우선변제금"_s, kCaption);
    // Splits the value area into two equal halves, one amount blank in each.
    const double middle = (V + W) / 2;
    choices(s, V, y, middle - V, r, u"소액임차인범위 :§          만원 이하"_s, q({2031}));
    choices(s, middle, y, W - middle, r, u"최우선변제금액 :§          만원 이하"_s, q({2032}));
    y += r;
    // The 13 mm group column spans three rows: 등록 covers two of them and 미등록 one.
    s.caption(C1, y, group - C1, 3 * r, u"민간임대\n등록여부"_s, kSmall);
    s.caption(group, y, V - group, 2 * r, u"등록"_s, kCaption);
    choices(s, V, y, W - V, r,
            u"[  ] 장기일반민간임대주택  [  ] 공공지원민간임대주택  [  ] 그 밖의 유형(§                   )"_s,
            q({2041, 2042, 2043, 2044}));
    // The second registration row packs in a box, a 22 mm caption with its cell ending at 146, and
    // a 19 mm caption with a cell running to the right edge.
    const double period = V + 45;
    const double start = 146;
    choices(s, V, y + r, period - V, r, u"[  ] 임대보증금 보증 설명"_s, q({2045}));
    s.caption(period, y + r, 22, r, u"임대의무기간"_s, kSmall);
    cell(s, period + 22, y + r, start - period - 22, r, u"q_2046"_s);
    s.caption(start, y + r, 19, r, u"임대개시일"_s, kSmall);
    cell(s, start + 19, y + r, W - start - 19, r, u"q_2047"_s);
    s.caption(group, y + 2 * r, V - group, r, u"미등록"_s, kCaption);
    choices(s, V, y + 2 * r, W - V, r, u"[  ]"_s, q({2048}));
    y += 3 * r;
    s.caption(C1, y, V - C1, r, u"계약갱신 요구권\n행사여부"_s, kTight);
    choices(s, V, y, W - V, r, u"[  ] 확인(확인서류 첨부)      [  ] 미확인      [  ] 해당 없음"_s, q({2051, 2052, 2053}));
    y += r;

    // The parties confirm that the broker explained ④.
    const double sign = 16;
    const double signers = 118;
    s.frame(C1, y, W - C1, sign);
    s.lines(C1 + 1, y, signers - C1 - 2, sign,
            u"개업공인중개사가 “④ 임대차 확인사항”을\n임대인 및 임차인에게 설명하였음을 확인함"_s, kCaption, kLeft);
    const QString who[4] = {u"임대인"_s, u"임차인"_s, u"개업공인중개사"_s, u"개업공인중개사"_s};
    for (int n = 0; n < 4; ++n) {
        // Four signer lines share the 16 mm block less 0.4 mm at top and bottom, 3.8 mm each, with
        // the names on the left and the sign hint right-aligned.
        s.text(signers, y + 0.4 + n * (sign - 0.8) / 4, 30, (sign - 0.8) / 4, who[n], kSmall);
        s.text(W - 31, y + 0.4 + n * (sign - 0.8) / 4, 30, (sign - 0.8) / 4, u"(서명 또는 날인)"_s, kSmall, kRight);
    }
    y += sign;

    const double notes = 19;
    s.frame(C1, y, W - C1, notes);
    s.lines(C1 + 1, y + 0.5, W - C1 - 2, notes - 1,
            u"※ 민간임대주택의 임대사업자는 「민간임대주택에 관한 특별법」 제49조에 따라 임대보증금에 대한 보증에 가입해야 합니다.\n"
            u"※ 임차인은 주택도시보증공사(HUG) 등이 운영하는 전세보증금반환보증에 가입할 것을 권고합니다.\n"
            u"※ 임대차 계약 후 「부동산 거래신고 등에 관한 법률」 제6조의2에 따라 30일 이내 신고해야 합니다"
            u"(신고 시 확정일자 자동부여).\n"
            u"※ 최우선변제금은 근저당권 등 선순위 담보물권 설정 당시의 소액임차인범위 및 최우선변제금액을 기준으로 합니다."_s,
            kTight, kLeft);
    y += notes;
    // The outer caption is drawn last because its height, y − top, is known only once every row is
    // placed.
    s.caption(0, top, C1, y - top, u"④임대차\n확인사항"_s, kCaption);
    return y;
}

// ⑤ without the shops and hospitals of the older form.
double location2024(FormSheet &s, double y)
{
    // Seven rows of 7.5 mm, 52.5 mm in all: three for road and transport, one for parking and
    // three for schools.
    const double r = 7.5;
    const double sub = 78;
    const double subX = sub - 17;
    s.caption(0, y, C1, 7 * r, u"⑤입지조건"_s, kCaption);
    roadAndTransport(s, y, r, subX);
    s.caption(C1, y + 3 * r, sub - C1, r, u"주차장"_s, kCaption);
    s.frame(sub, y + 3 * r, W - sub, r);
    s.blanks(sub + 1.2, y + 3 * r, W - sub - 2.4, r,
             u" [  ] 없음   [  ] 전용주차시설    [  ] 공동주차시설   [  ] 그 밖의 주차시설 (§                 )"_s,
             q({415, 416, 417, 418, 419}), kCaption);
    s.caption(C1, y + 4 * r, subX - C1, 3 * r, u"교육시설"_s, kCaption);
    const QString schools[3] = {u"초등학교"_s, u"중학교"_s, u"고등학교"_s};
    for (int n = 0; n < 3; ++n) {
        s.caption(subX, y + (4 + n) * r, 17, r, schools[n], kCaption);
        // The schools keep the numbers of the older form, 420, 424 and 428, with four each.
        const int first = 420 + 4 * n;
        choices(s, sub, y + (4 + n) * r, W - sub, r,
                u"(§                         ) 학교,   소요시간:([  ] 도보,    [  ] 차량)    약 (§        )분"_s,
                q({first, first + 1, first + 2, first + 3}));
    }
    return y + 7 * r;
}

// ⑥ the guard room and the managing body, then the maintenance fee.
double management2024(FormSheet &s, double y, const Additions &more)
{
    const double r = 8;
    const double group = C1 + 13;
    const double top = y;
    s.caption(C1, y, V - C1, r, u"경비실"_s, kCaption);
    // Names follow the boxes in template order, so 502 goes to the first box and 501 to the
    // second.
    choices(s, V, y, 110 - V, r, u"[  ] 있음   [  ] 없음"_s, q({502, 501}));
    s.caption(110, y, 25, r, u"관리주체"_s, kCaption);
    choices(s, 135, y, W - 135, r, u"[  ] 위탁관리 [  ] 자체관리 [  ] 그 밖의 유형"_s, q({503, 504, 505}));
    y += r;
    // The fee caption spans the amount, two rows of items, the charging method and, with the
    // addition, the common fee: five rows of 8 mm, or four without it.
    const int feeRows = more.commonFee ? 5 : 4;
    s.caption(C1, y, group - C1, feeRows * r, u"관리비"_s, kCaption);
    s.caption(group, y, V - group, r, u"금액"_s, kCaption);
    choices(s, V, y, W - V, r, u"관리비 금액: 총 §                                  원"_s, q({2061}));
    y += r;
    s.caption(group, y, V - group, 2 * r, u"관리비\n포함 비목"_s, kSmall);
    s.frame(V, y, W - V, 2 * r);
    s.blanks(V + 1.2, y, W - V - 2.4, r,
             u"[  ] 전기료  [  ] 수도료  [  ] 가스사용료  [  ] 난방비  [  ] 인터넷 사용료"_s, q({2062, 2063, 2064, 2065, 2066}),
             kCaption);
    s.blanks(V + 1.2, y + r, W - V - 2.4, r, u"[  ] TV 수신료  [  ] 그 밖의 비목(§                                 )"_s,
             q({2067, 2068, 2069}), kCaption, W);
    y += 2 * r;
    s.caption(group, y, V - group, r, u"관리비\n부과방식"_s, kTight);
    choices(s, V, y, W - V, r,
            u"[  ] 임대인이 직접 부과  [  ] 관리규약에 따라 부과  [  ] 그 밖의 부과 방식(§                 )"_s,
            q({2071, 2072, 2073, 2074}));
    y += r;
    if (more.commonFee) {
        s.caption(group, y, V - group, r, u"공동관리비"_s, kSmall);
        choices(s, V, y, W - V, r, u"공동관리비: §                                  원"_s, q({2205}));
        y += r;
    }
    // Drawn after the rows for the same reason as in ④: its height depends on whether the common
    // fee row was added.
    s.caption(0, top, C1, y - top, u"⑥관리에 관한\n사항"_s, kCaption);
    return y;
}

// ⑪ with the smoke alarm in place of hydrant and bell, district heating and "확인불가".
double facilities2024(FormSheet &s, double y)
{
    // Eleven rows of 7.5 mm, 82.5 mm in all: water takes two, heating three and each other item
    // one.
    const double r = 7.5;
    const double sub = 49.8;
    const double val = 66;
    const double h = 11 * r;
    s.caption(0, y, C1, h, u"⑪내부ㆍ외부\n시설물의 상태\n(건축물)"_s, kCaption);
    s.caption(C1, y, sub - C1, 2 * r, u"수   도"_s, kCaption);
    s.caption(sub, y, val - sub, r, u"파손 여부"_s, kSmall);
    choices(s, val, y, W - val, r, u" [  ] 없음       [  ] 있음        (위치 :§                                  )"_s,
            q({1001, 1002, 1003}));
    s.caption(sub, y + r, val - sub, r, u"용 수 량"_s, kSmall);
    choices(s, val, y + r, W - val, r,
            u" [  ] 정상       [  ] 부족함     (위치 :§                                  )"_s, q({1004, 1005, 1006}));
    s.caption(C1, y + 2 * r, sub - C1, r, u"전   기"_s, kCaption);
    s.caption(sub, y + 2 * r, val - sub, r, u"공급상태"_s, kSmall);
    choices(s, val, y + 2 * r, W - val, r,
            u" [  ] 정상       [  ] 교체 필요  (교체할 부분 :§                          )"_s, q({1007, 1008, 1009}));
    s.caption(C1, y + 3 * r, sub - C1, r, u"가스(취사용)"_s, kSmall);
    s.caption(sub, y + 3 * r, val - sub, r, u"공급방식"_s, kSmall);
    choices(s, val, y + 3 * r, W - val, r,
            u" [  ] 도시가스  [  ] 그 밖의 방식 (§                                      )"_s, q({1010, 1011, 1012}));
    s.caption(C1, y + 4 * r, sub - C1, r, u"소   방"_s, kCaption);
    s.caption(sub, y + 4 * r, val - sub, r, u"단독경보형\n감지기"_s, kTight);
    choices(s, val, y + 4 * r, W - val, r, u" [  ] 없음       [  ] 있음        (수량 :§          개)"_s,
            q({2081, 2082, 2083}));
    s.caption(C1, y + 5 * r, sub - C1, 3 * r, u"난방방식 및\n연료공급"_s, kSmall);
    s.caption(sub, y + 5 * r, val - sub, r, u"공급방식"_s, kSmall);
    choices(s, val, y + 5 * r, W - val, r, u" [  ] 중앙공급  [  ] 개별공급  [  ] 지역난방"_s, q({1019, 1020, 2084}));
    s.caption(sub, y + 6 * r, val - sub, r, u"시설작동"_s, kSmall);
    choices(s, val, y + 6 * r, W - val, r,
            u" [  ] 정상    [  ] 수선 필요 (§                                )    [  ] 확인불가"_s,
            q({1021, 1022, 1023, 2085}));
    s.caption(sub, y + 7 * r, val - sub, r, u"종   류"_s, kSmall);
    choices(s, val, y + 7 * r, W - val, r,
            u" [  ] 도시가스  [  ] 기름  [  ] 프로판가스  [  ] 연탄  [  ] 그 밖의 종류 (§         )"_s,
            q({1024, 1025, 1026, 1027, 1028, 1029}));
    s.caption(C1, y + 8 * r, val - C1, r, u"승강기"_s, kCaption);
    choices(s, val, y + 8 * r, W - val, r, u"  [  ] 있음   ([  ] 양호    [  ] 불량)   [  ] 없음"_s,
            q({1030, 1031, 1032, 1033}));
    s.caption(C1, y + 9 * r, val - C1, r, u"배   수"_s, kCaption);
    choices(s, val, y + 9 * r, W - val, r, u"  [  ] 정상    [  ] 수선 필요  (§                                 )"_s,
            q({1034, 1035, 1036}));
    s.caption(C1, y + 10 * r, val - C1, r, u"그 밖의 시설물"_s, kCaption);
    cell(s, val, y + 10 * r, W - val, r, u"q_1037"_s);
    return y + h;
}

double walls2024(FormSheet &s, double y)
{
    // Four rows: two from cracksAndLeaks, then the floor and the wallpaper. The wallpaper row
    // keeps the numbers 1107–1109 of the older form.
    const double r = 7.5;
    const double val = 66;
    s.caption(0, y, C1, 4 * r, u"⑫벽면ㆍ바닥면\n및 도배 상태"_s, kCaption);
    cracksAndLeaks(s, y, r);
    s.caption(C1, y + 2 * r, val - C1, r, u"바 닥 면"_s, kCaption);
    choices(s, val, y + 2 * r, W - val, r, u"[  ] 깨끗함   [  ] 보통임   [  ] 수리 필요 (위치 :§                          )"_s,
            q({2091, 2092, 2093, 2094}));
    s.caption(C1, y + 3 * r, val - C1, r, u"도   배"_s, kCaption);
    choices(s, val, y + 3 * r, W - val, r, u"[  ] 깨끗함   [  ] 보통임   [  ] 도배 필요"_s, q({1107, 1108, 1109}));
    return y + 4 * r;
}

double guide(FormSheet &s, double y)
{
    const double r = 7.5;
    const double note = 17;
    s.caption(0, y, C1, r + note, u"⑭현장안내"_s, kCaption);
    s.caption(C1, y, V - C1, r, u"현장안내자"_s, kCaption);
    choices(s, V, y, W - V, r,
            u"[  ] 개업공인중개사  [  ] 소속공인중개사  [  ] 중개보조원(신분고지 여부: [  ] 예  [  ] 아니오)  [  ] 해당 없음"_s,
            q({2101, 2102, 2103, 2105, 2106, 2104}));
    s.frame(C1, y + r, W - C1, note);
    s.lines(C1 + 1, y + r + 0.5, W - C1 - 2, note - 1,
            u"※ “중개보조원”이란 공인중개사가 아닌 사람으로서 개업공인중개사에 소속되어 중개대상물에 대한 현장안내 및\n"
            u"    일반서무 등 개업공인중개사의 중개업무와 관련된 단순한 업무를 보조하는 사람을 말합니다.\n"
            u"※ 중개보조원은 「공인중개사법」 제18조의4에 따라 현장안내 등 중개업무를 보조하는 경우 중개의뢰인에게 본인이\n"
            u"    중개보조원이라는 사실을 미리 알려야 합니다."_s,
            kSmall, kLeft);
    return y + r + note;
}

// The parties with their birth dates, then the two brokers side by side.
double signatures(FormSheet &s, double y)
{
    // Each party takes two 10 mm rows. n(offset) builds the field name first + offset, so the
    // seller uses 1401, 1404 and 1405 and the buyer 1501, 1504 and 1505, while the birth dates get
    // their own numbers.
    const double r = 10;
    auto party = [&](double at, const QString &caption, int first, int birth) {
        const auto n = [first](int offset) { return u"q_%1"_s.arg(first + offset); };
        s.caption(0, at, C1, 2 * r, caption, kCaption);
        s.caption(C1, at, 24, r, u"주       소"_s, kCaption);
        cell(s, C1 + 24, at, 128 - C1 - 24, r, n(0));
        s.caption(128, at, 18, r, u"성       명"_s, kCaption);
        s.frame(146, at, W - 146, r);
        // The name stops at 178, where the sign hint begins, so the two never overlap.
        s.value(n(4), 146 + 1.2, at, 178 - 146 - 2.4, r, kData);
        s.lines(178, at, W - 178, r, u"(서명 또는 날인)"_s, kTight);
        s.caption(C1, at + r, 24, r, u"생 년 월 일"_s, kCaption);
        cell(s, C1 + 24, at + r, 128 - C1 - 24, r, u"q_%1"_s.arg(birth));
        s.caption(128, at + r, 18, r, u"전 화 번 호"_s, kCaption);
        cell(s, 146, at + r, W - 146, r, n(3));
    };
    party(y, u"매도인\n(임대인)"_s, 1401, 2111);
    party(y + 2 * r, u"매수인\n(임차인)"_s, 1501, 2112);
    y += 4 * r;

    const double b = 12;
    const double half = (W - C1) / 2;
    s.caption(0, y, C1, 6 * b, u"개업\n공인중개사"_s, kCaption);
    const QString rows[6] = {u"등 록 번 호"_s,   u"성명(대표자)"_s, u"소속공인중개사"_s,
                             u"사무소 명칭"_s,   u"사무소 소재지"_s, u"전 화 번 호"_s};
    // The two brokers stand side by side, each in half the width right of the caption. The first
    // broker's fields count from 1601, the second's from 1701.
    for (int side = 0; side < 2; ++side) {
        const double x = C1 + side * half;
        const int first = side == 0 ? 1601 : 1701;
        // The rows map to offsets 3, 2, 1, 0 and 4 of first, while the 소속공인중개사 row has its own
        // name on each side.
        const QString names[6] = {u"q_%1"_s.arg(first + 3), u"q_%1"_s.arg(first + 2),
                                  side == 0 ? u"q_2113"_s : u"q_2114"_s, u"q_%1"_s.arg(first + 1),
                                  u"q_%1"_s.arg(first), u"q_%1"_s.arg(first + 4)};
        for (int n = 0; n < 6; ++n) {
            s.caption(x, y + n * b, 24, b, rows[n], n == 2 ? kTight : kCaption);
            if (n == 1 || n == 2) {
                // The name keeps clear of the place to sign and seal.
                s.frame(x + 24, y + n * b, half - 24, b);
                // The 19 mm at the right is reserved for the sign hint drawn next.
                s.value(names[n], x + 24 + 1.2, y + n * b, half - 24 - 2.4 - 19, b, kData);
                s.text(x + half - 19, y + n * b, 18, b, u"(서명 및 날인)"_s, kTight, kRight);
            } else {
                cell(s, x + 24, y + n * b, half - 24, b, names[n]);
            }
        }
    }
    return y + 6 * b;
}

void pageMark(FormSheet &s, int page)
{
    // Puts the page number at the top right, in the 5.5 mm above where the page content starts at
    // 6.
    s.text(160, 0, W - 160, 5.5, u"(제%1쪽)"_s.arg(page), kSmall, kRight);
}

void page1(FormSheet &s, const Additions &more)
{
    // Five names, one for each box in template order.
    double y = heading(s, 0, 25,
                       {u"■ 공인중개사법 시행규칙 [별지 제20호서식] <개정 2024. 7. 10.>"_s,
                        u"중개대상물 확인ㆍ설명서[Ⅰ] (주거용 건축물)"_s,
                        u"( 주택 유형 : ［  ］단독주택 ［  ］공동주택 ［  ］주거용 오피스텔     "
                        u"거래 형태 : ［  ］매매ㆍ교환 ［  ］임대 )"_s,
                        q({1, 2, 2001, 3, 4}), 4, W - 8});
    y = evidence2024(s, y);
    y = notes2024(s, y);
    y = object2024(s, y);
    y = rights2024(s, y, more);
    // The returned y is not needed because nothing else follows on page 1.
    landUse(s, y);
    paperNote(s);
}

void page2(FormSheet &s, const Additions &more)
{
    pageMark(s, 2);
    // Content starts at 6, below the 5.5 mm page mark.
    double y = lease(s, 6);
    y = location2024(s, y);
    y = management2024(s, y, more);
    // The ⑦ row is drawn inline at the y left by management2024, and amounts starts 8 mm below it.
    s.caption(0, y, V, 8, u"⑦비선호시설(1km이내)"_s, kCaption);
    choices(s, V, y, W - V, 8, u" [  ] 없음     [  ] 있음 (종류 및 위치 :§                            )"_s,
            q({601, 602, 603}));
    y = amounts(s, y + 8, u"⑧거래예정금액 등"_s);
    taxes(s, y, u"⑨취득 시 부담할\n조세의 종류 및 세율"_s);
    paperNote(s);
}

void page3(FormSheet &s)
{
    pageMark(s, 3);
    double y = band(s, 6, 7, u"Ⅱ. 개업공인중개사 세부 확인사항"_s);
    y = unregisteredRights(s, y, 28, u"⑩실제 권리관계\n또는 공시되지\n않은 물건의\n권리 사항"_s);
    y = facilities2024(s, y);
    y = walls2024(s, y);
    y = environment(s, y, 7.5, u"⑬환경조건"_s);
    guide(s, y);
    paperNote(s);
}

void page4(FormSheet &s)
{
    pageMark(s, 4);
    double y = band(s, 6, 7, u"Ⅲ. 중개보수 등에 관한 사항"_s);
    const Closing closing{
        .caption = u"⑮중개보수\n및 실비의 금\n액과 산출내역"_s,
        .note = {u"※ 중개보수는 시ㆍ도 조례로 정한 요율한도에서 중개의뢰인과"_s,
                 u"개업공인중개사가 서로 협의하여 결정하며 부가가치세는 별도로"_s, u"부과될 수 있습니다."_s},
        .receipt = currentReceiptLines()};
    // commission returns the y where its rows end, receipt continues below that, and the
    // signatures close the page.
    y = commission(s, y, closing);
    y = receipt(s, y, closing);
    signatures(s, y);
    paperNote(s);
}

Report::Document layout(const Additions &more)
{
    // Adapts the two-argument page functions to the one-argument form the other pages already
    // have.
    const auto first = [&more](FormSheet &s) { page1(s, more); };
    const auto second = [&more](FormSheet &s) { page2(s, more); };
    // The commission block's own captions follow the wording of the day.
    return reworded(formDocument(u"중개대상물 확인ㆍ설명서 (주거용 건축물)"_s, {5, 7, 5, 5},
                                 {{first}, {second}, {page3}, {page4}}),
                    {{u"중개수수료"_s, u"중개보수"_s}});
}

} // namespace

Report::Document residential2024Layout()
{
    // Default Additions draw neither extra row.
    return layout({});
}

Report::Document residential2026Layout()
{
    // Turns both rows on, then rewrites the heading's revision marker; all other text is that of
    // layout.
    return reworded(layout({.trustAndJointSecurity = true, .commonFee = true}),
                    {{u"<개정 2024. 7. 10.>"_s, u"<개정 2026. 8. 28.>"_s}});
}

} // namespace ExplainReport
