#include "ExplainLayouts.h"

#include "reports/PageRenderer.h"

using namespace Qt::StringLiterals;
using Report::Font;

namespace ExplainReport {

namespace {

// 96-dpi pixel heights of the form, in points.
const Font kCaption = Font::sans(9.75);      // 13 px
const Font kSmall = Font::sans(8.6);         // long notes, crowded captions (11-12 px)
const Font kTitle = Font::sans(15.75, true); // 21 px
const Font kTypeLine = Font::sans(12);       // 16 px
const Font kPaper = Font::serif(8.25);       // the header and the paper note (11 px)
const Font kData = Font::serif(9.75);        // data texts (13 px)
const Font kRights = Font::serif(9);         // the rights memos (12 px)
const Font kHeading = Font::sans(9.75, true);
const Font kTight = Font::sans(7.5);         // two-line captions of a single row
const Font kPageDefault = Font::sans(9.75);  // what elements without a font of their own take (13 px)

constexpr double W = FormSheet::kWidth;
constexpr double C1 = 31.8; // section captions
constexpr double V = 60.8;  // values start after the row captions (C1 + 29)
constexpr int kCentre = Qt::AlignCenter;
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;

void band(FormSheet &s, double y, double h, const QString &text, int align = Qt::AlignLeft | Qt::AlignVCenter)
{
    s.frame(0, y, W, h);
    s.text(2, y, W - 4, h, text, kHeading, align);
}

void paperNote(FormSheet &s)
{
    s.text(0, 281, W, 4, u"210mm×297mm [일반용지 70g/㎡(재활용품)]"_s, kPaper, kRight);
}

// A value cell: its box and, when named, a data label inside it.
void cell(FormSheet &s, double x, double y, double w, double h, const QString &name = {}, const Font &font = kData)
{
    s.frame(x, y, w, h);
    if (!name.isEmpty())
        s.value(name, x + 1.2, y, w - 2.4, h, font);
}

// A value cell ending in a unit ("%"): the value keeps clear of it.
void cellWithUnit(FormSheet &s, double x, double y, double w, double h, const QString &name, const QString &unit)
{
    constexpr double unitW = 6;
    s.frame(x, y, w, h);
    s.value(name, x + 1.2, y, w - 2.4 - unitW - 0.5, h, kData);
    s.text(x + w - unitW - 2, y, unitW, h, unit, kCaption, kRight);
}

// A travel row of section ④: place, 도보 or 차량, minutes.
void travel(FormSheet &s, double x, double y, double w, double h, const QString &templ, int first)
{
    auto n = [first](int offset) { return u"q_%1"_s.arg(first + offset); };
    s.frame(x, y, w, h);
    s.blanks(x + 1.2, y, w - 2.4, h, templ, {n(0), n(1), n(2), n(3)}, kCaption, x + w);
}

void page1(FormSheet &s)
{
    // Header
    s.text(0, 0, 160, 5, u"■ 공인중개사의 업무 및 부동산 거래신고에 관한 법률 시행규칙 [별지 제20호서식]"_s, kPaper);
    s.text(160, 0, W - 160, 5, u"(제1쪽)"_s, kSmall, kRight);
    s.text(0, 5.5, W, 8, u"중개대상물 확인ㆍ설명서[Ⅰ] (주거용 건축물)"_s, kTitle, kCentre);
    s.blanks(42, 13.5, 120, 5.5, u"(［  ］단독주택  ［  ］공동주택  ［  ］매매ㆍ교환  ［  ］임대 )"_s,
             {u"q_001"_s, u"q_002"_s, u"q_003"_s, u"q_004"_s}, kTypeLine);
    s.text(0, 18.5, W, 4.5, u"※ [  ]에는 해당되는 곳에 √표를 합니다."_s, kSmall);

    // Evidence
    s.caption(0, 23, C1, 21, u"확인ㆍ설명\n자  료"_s, kCaption);
    s.caption(C1, 23, V - C1, 11, u"확인ㆍ설명\n근거자료 등"_s, kCaption);
    s.frame(V, 23, W - V, 11);
    s.blanks(V + 1.5, 23.3, W - V - 3, 5.2,
             u"[  ] 등기권리증  [  ] 등기사항증명서  [  ] 토지대장  [  ] 건축물대장  [  ] 지적도"_s,
             {u"q_011"_s, u"q_012"_s, u"q_013"_s, u"q_014"_s, u"q_015"_s}, kCaption);
    s.blanks(V + 1.5, 28.5, W - V - 3, 5.2,
             u"[  ] 임야도       [  ] 토지이용계획확인서        [  ] 기타 (§                         )"_s,
             {u"q_016"_s, u"q_017"_s, u"q_018"_s, u"q_019"_s}, kCaption);
    s.caption(C1, 34, V - C1, 10, u"대상물건의 상태에\n관한 자료요구 사항"_s, kSmall);
    s.frame(V, 34, W - V, 10);
    s.memo(u"q_020"_s, V + 0.8, 34.5, 137.1, 9.0, kData);

    // Notes
    band(s, 44, 7, u"유  의  사  항"_s, kCentre);
    s.caption(0, 51, C1, 11, u"중개업자의\n확인ㆍ설명 의무"_s, kCaption);
    s.frame(C1, 51, W - C1, 11);
    s.lines(C1 + 1, 51.5, W - C1 - 2, 10,
            u"중개업자는 중개대상물에 관한 권리를 취득하려는 중개의뢰인에게 성실ㆍ정확하게 설명하고, 토지대장등본ㆍ\n"
            u"등기사항증명서 등 설명의 근거자료를 제시하여야 합니다."_s,
            kSmall, Qt::AlignLeft | Qt::AlignVCenter);
    s.caption(0, 62, C1, 15, u"실제거래가격\n신  고"_s, kCaption);
    s.frame(C1, 62, W - C1, 15);
    s.lines(C1 + 1, 62.5, W - C1 - 2, 14,
            u"「공인중개사의 업무 및 부동산 거래신고에 관한 법률」 제27조 및 같은 법 시행령 제23조제1항제5호의 실제거래 가격은 \n"
            u"매수인이 매수한 부동산을 양도하는 경우 「소득세법」 제97조제1항 및 제7항과 같은 법 시행령  제163조제11항제2호에\n"
            u"따라 취득당시의 실제거래가액으로 보아 양도차익이 계산될 수 있음을 유의하시기 바랍니다."_s,
            kSmall, Qt::AlignLeft | Qt::AlignVCenter);

    band(s, 77, 7, u"I. 중개업자 기본 확인사항"_s);

    // ① the object: block, row caption, value, inner caption, sub-caption, value.
    {
        const double y = 84;
        const double r = 6.75;
        const double block = C1 + 12;
        const double cap = 68.8;
        const double inner = 120;
        const double sub = 140;
        const double val2 = 163;
        s.caption(0, y, C1, 8 * r, u"①대상물건의\n표  시"_s, kCaption);
        s.caption(C1, y, block - C1, 3 * r, u"토  지"_s, kCaption);
        s.caption(block, y, cap - block, r, u"소  재  지"_s, kCaption);
        cell(s, cap, y, W - cap, r, u"q_101"_s);
        s.caption(block, y + r, cap - block, 2 * r, u"면  적(㎡)"_s, kCaption);
        cell(s, cap, y + r, inner - cap, 2 * r, u"q_102"_s);
        s.caption(inner, y + r, sub - inner, 2 * r, u"지  목"_s, kCaption);
        s.caption(sub, y + r, val2 - sub, r, u"공부상 지목"_s, kSmall);
        cell(s, val2, y + r, W - val2, r, u"q_103"_s);
        s.caption(sub, y + 2 * r, val2 - sub, r, u"실제이용 상태"_s, kSmall);
        cell(s, val2, y + 2 * r, W - val2, r, u"q_104"_s);

        s.caption(C1, y + 3 * r, block - C1, 5 * r, u"건축물"_s, kCaption);
        s.caption(block, y + 3 * r, cap - block, r, u"전용면적(㎡)"_s, kCaption);
        cell(s, cap, y + 3 * r, inner - cap, r, u"q_105"_s);
        s.caption(inner, y + 3 * r, val2 - inner, r, u"대지지분(㎡)"_s, kCaption);
        cell(s, val2, y + 3 * r, W - val2, r, u"q_106"_s);
        s.caption(block, y + 4 * r, cap - block, 2 * r, u"준공년도\n(증개축년도)"_s, kCaption);
        cell(s, cap, y + 4 * r, inner - cap, 2 * r, u"q_107"_s);
        s.caption(inner, y + 4 * r, sub - inner, 2 * r, u"용  도"_s, kCaption);
        s.caption(sub, y + 4 * r, val2 - sub, r, u"건축물대장상 용도"_s, kSmall);
        cell(s, val2, y + 4 * r, W - val2, r, u"q_108"_s);
        s.caption(sub, y + 5 * r, val2 - sub, r, u"실제용도"_s, kSmall);
        cell(s, val2, y + 5 * r, W - val2, r, u"q_109"_s);
        s.caption(block, y + 6 * r, cap - block, r, u"구   조"_s, kCaption);
        cell(s, cap, y + 6 * r, inner - cap, r, u"q_110"_s);
        // The direction takes the room of the narrow 용도 column, so that it and its 기준 each
        // have a cell of their own.
        s.caption(inner, y + 6 * r, sub - inner, r, u"방  향"_s, kCaption);
        s.frame(sub, y + 6 * r, W - sub, r);
        s.value(u"q_111"_s, sub + 1.2, y + 6 * r, 17, r, kData);
        s.blanks(sub + 19, y + 6 * r, W - sub - 20, r, u"기준 (§                  )"_s, {u"q_112"_s}, kCaption);
        s.caption(block, y + 7 * r, cap - block, r, u"건축물대장상\n위반건축물 여부"_s, kTight);
        s.frame(cap, y + 7 * r, inner - cap, r);
        s.blanks(cap + 2, y + 7 * r, inner - cap - 4, r, u"[  ] 위반  [  ] 적법"_s, {u"q_113"_s, u"q_114"_s}, kCaption);
        s.caption(inner, y + 7 * r, val2 - inner, r, u"위반내용"_s, kCaption);
        cell(s, val2, y + 7 * r, W - val2, r, u"q_115"_s);
    }

    // ② rights: two halves, each a small caption and a memo box of 44.6 mm.
    {
        const double y = 138;
        const double half = (W - V) / 2;
        const double small = half - 44.6;
        s.caption(0, y, C1, 27, u"②권리관계"_s, kCaption);
        s.caption(C1, y, V - C1, 27, u"등기부\n기재사항"_s, kCaption);
        s.caption(V, y, half, 6.6, u"소유권에 관한 사항"_s, kCaption);
        s.caption(V + half, y, half, 6.6, u"소유권 외의 권리사항"_s, kCaption);
        const QString names[2][2] = {{u"q_201"_s, u"q_203"_s}, {u"q_202"_s, u"q_204"_s}};
        const QString rows[2] = {u"토  지"_s, u"건축물"_s};
        for (int r = 0; r < 2; ++r) {
            const double top = y + 6.6 + r * 10.2;
            for (int side = 0; side < 2; ++side) {
                const double x = V + side * half;
                s.caption(x, top, small, 10.2, rows[r], kCaption);
                s.frame(x + small, top, 44.6, 10.2);
                s.memo(names[r][side], x + small + 0.3, top + 0.6, 44.0, 9.0, kRights);
            }
        }
    }

    // ③ land-use regulation
    {
        const double y = 165;
        const double r = 6.6;
        const double sub = 85;
        const double coverage = 140;
        const double ratio = 170;
        s.caption(0, y, C1, 43, u"③토지이용계획,\n공법상이용제한\n및 거래규제에\n관한 사항(토지)"_s, kCaption);
        s.caption(C1, y, V - C1, 3 * r, u"지역지구"_s, kCaption);
        const QString districts[3] = {u"용도지역"_s, u"용도지구"_s, u"용도구역"_s};
        for (int n = 0; n < 3; ++n) {
            s.caption(V, y + n * r, sub - V, r, districts[n], kCaption);
            cell(s, sub, y + n * r, coverage - sub, r, u"q_30%1"_s.arg(n + 1));
        }
        s.caption(coverage, y, ratio - coverage, r, u"건폐율 상한"_s, kCaption);
        s.caption(ratio, y, W - ratio, r, u"용적률 상한"_s, kCaption);
        cellWithUnit(s, coverage, y + r, ratio - coverage, 2 * r, u"q_304"_s, u"%"_s);
        cellWithUnit(s, ratio, y + r, W - ratio, 2 * r, u"q_305"_s, u"%"_s);

        const double zone = 100;
        const double zoneValue = 120;
        s.caption(C1, y + 3 * r, V - C1, 2 * r, u"도시계획시설"_s, kCaption);
        cell(s, V, y + 3 * r, zone - V, 2 * r, u"q_306"_s);
        s.caption(zone, y + 3 * r, zoneValue - zone, r, u"허가ㆍ신고\n구역여부"_s, kTight);
        s.frame(zoneValue, y + 3 * r, W - zoneValue, r);
        s.blanks(zoneValue + 1.2, y + 3 * r, W - zoneValue - 2.4, r, u"[  ] 토지거래허가구역   [  ] 주택거래신고지역"_s,
                 {u"q_307"_s, u"q_308"_s}, kCaption);
        s.caption(zone, y + 4 * r, zoneValue - zone, r, u"투기지역여부"_s, kSmall);
        s.frame(zoneValue, y + 4 * r, W - zoneValue, r);
        s.blanks(zoneValue + 1.2, y + 4 * r, W - zoneValue - 2.4, r, u"[  ] 토지투기지역 [  ] 주택투기지역 [  ] 투기과열지구"_s,
                 {u"q_309"_s, u"q_310"_s, u"q_311"_s}, kCaption);

        const double last = y + 5 * r;
        const double h = 43 - 5 * r;
        s.caption(C1, last, V - C1, h, u"지구단위계획구역,\n그 밖의 도시관리계획"_s, kSmall);
        cell(s, V, last, 125 - V, h, u"q_312"_s);
        s.caption(125, last, 150 - 125, h, u"그 밖의 이용제한 및\n거래규제사항"_s, kSmall);
        cell(s, 150, last, W - 150, h, u"q_313"_s);
    }

    // ④ location
    {
        const double y = 208;
        const double r = 62.0 / 9;
        const double sub = 78;
        const double access = 150;
        const double accessValue = 165;
        s.caption(0, y, C1, 62, u"④입지조건"_s, kCaption);
        s.caption(C1, y, V - C1, r, u"도로와의 관계"_s, kCaption);
        s.frame(V, y, access - V, r);
        s.blanks(V + 1.2, y, access - V - 2.4, r, u"(§     m ×§     m )도로에 접함     [  ] 포장  [  ] 비포장"_s,
                 {u"q_401"_s, u"q_402"_s, u"q_403"_s, u"q_404"_s}, kCaption, access);
        s.caption(access, y, accessValue - access, r, u"접근성"_s, kCaption);
        s.frame(accessValue, y, W - accessValue, r);
        s.blanks(accessValue + 1.2, y, W - accessValue - 2.4, r, u"[  ] 용이함  [  ] 불편함"_s, {u"q_405"_s, u"q_406"_s},
                 kCaption);

        const QString busRow = u"(§                      ) 정류장,    소요시간:([  ] 도보,    [  ] 차량)    약 (§        )분"_s;
        const QString subwayRow =
            u"(§                            ) 역,    소요시간:([  ] 도보,    [  ] 차량)    약 (§        )분"_s;
        const QString schoolRow =
            u"(§                         ) 학교,   소요시간:([  ] 도보,    [  ] 차량)    약 (§        )분"_s;
        const QString placeRow =
            u"(§                               ),    소요시간:([  ] 도보,    [  ] 차량)    약 (§        )분"_s;

        s.caption(C1, y + r, sub - C1 - 17, 2 * r, u"대중교통"_s, kCaption);
        const double subX = sub - 17;
        s.caption(subX, y + r, 17, r, u"버  스"_s, kCaption);
        travel(s, sub, y + r, W - sub, r, busRow, 407);
        s.caption(subX, y + 2 * r, 17, r, u"지하철"_s, kCaption);
        travel(s, sub, y + 2 * r, W - sub, r, subwayRow, 411);

        s.caption(C1, y + 3 * r, sub - C1, r, u"주차장"_s, kCaption);
        s.frame(sub, y + 3 * r, W - sub, r);
        s.blanks(sub + 1.2, y + 3 * r, W - sub - 2.4, r,
                 u" [  ] 없음   [  ] 전용주차시설    [  ] 공동주차시설   [  ] 기타 (§                     )"_s,
                 {u"q_415"_s, u"q_416"_s, u"q_417"_s, u"q_418"_s, u"q_419"_s}, kCaption);

        s.caption(C1, y + 4 * r, subX - C1, 3 * r, u"교육시설"_s, kCaption);
        const QString schools[3] = {u"초등학교"_s, u"중학교"_s, u"고등학교"_s};
        for (int n = 0; n < 3; ++n) {
            s.caption(subX, y + (4 + n) * r, 17, r, schools[n], kCaption);
            travel(s, sub, y + (4 + n) * r, W - sub, r, schoolRow, 420 + 4 * n);
        }

        s.caption(C1, y + 7 * r, subX - C1, 2 * r, u"판매 및\n의료시설"_s, kCaption);
        s.caption(subX, y + 7 * r, 17, r, u"백화점 및\n할인매장"_s, kTight);
        travel(s, sub, y + 7 * r, W - sub, r, placeRow, 432);
        s.caption(subX, y + 8 * r, 17, r, u"종합의료시설"_s, kSmall);
        travel(s, sub, y + 8 * r, W - sub, r, placeRow, 436);
    }

    // ⑤ management
    {
        const double y = 270;
        const double h = 11;
        s.caption(0, y, C1, h, u"⑤관리에\n관한사항"_s, kCaption);
        s.caption(C1, y, V - C1, h, u"경비실"_s, kCaption);
        s.frame(V, y, 110 - V, h);
        s.blanks(V + 3, y, 110 - V - 6, h, u"[  ] 없음  [  ] 있음"_s, {u"q_501"_s, u"q_502"_s}, kCaption);
        s.caption(110, y, 25, h, u"관리주체"_s, kCaption);
        s.frame(135, y, W - 135, h);
        s.blanks(137, y, W - 139, h, u"[  ] 위탁관리 [  ] 자체관리 [  ] 기타"_s, {u"q_503"_s, u"q_504"_s, u"q_505"_s},
                 kCaption);
    }
    paperNote(s);
}

// A row of section ⑩ to ⑫: the choices and a blank in one cell.
void choices(FormSheet &s, double x, double y, double w, double h, const QString &templ, const QStringList &names)
{
    s.frame(x, y, w, h);
    s.blanks(x + 1.2, y, w - 2.4, h, templ, names, kCaption, x + w);
}

QStringList q(std::initializer_list<int> numbers)
{
    QStringList names;
    for (int n : numbers)
        names.append(u"q_%1"_s.arg(n));
    return names;
}

void page2(FormSheet &s)
{
    s.text(160, 0, W - 160, 5.5, u"(제2쪽)"_s, kSmall, kRight);

    // ⑥ undesirable facilities
    s.caption(0, 6, V, 8, u"⑥비선호시설(1km이내)"_s, kCaption);
    choices(s, V, 6, W - V, 8, u" [  ] 없음     [  ] 있음 (종류 및 위치  :§                            )"_s,
            q({601, 602, 603}));

    // ⑦ amounts
    s.caption(0, 14, C1, 15, u"⑦거래예정금액 등"_s, kSmall);
    s.caption(C1, 14, V - C1, 7.5, u"거래예정금액"_s, kCaption);
    cell(s, V, 14, W - V, 7.5, u"q_701"_s);
    s.caption(C1, 21.5, V - C1, 7.5, u"개별공시지가(㎡당)"_s, kSmall);
    cell(s, V, 21.5, 120 - V, 7.5, u"q_702"_s);
    s.caption(120, 21.5, 30, 7.5, u"건물(주택)공시가격"_s, kSmall);
    cell(s, 150, 21.5, W - 150, 7.5, u"q_703"_s);

    // ⑧ taxes
    s.caption(0, 29, C1, 11, u"⑧취득시부담할\n조세의 종류 및 세율"_s, kSmall);
    const double taxX[3] = {C1, 100, 150};
    const QString taxes[3] = {u"취 득 세"_s, u"농어촌특별세"_s, u"지방교육세"_s};
    for (int n = 0; n < 3; ++n) {
        const double x = taxX[n];
        const double end = n == 2 ? W : taxX[n + 1];
        s.caption(x, 29, 22, 11, taxes[n], kCaption);
        cellWithUnit(s, x + 22, 29, end - x - 22, 11, u"q_80%1"_s.arg(n + 1), u"%"_s);
    }

    band(s, 40, 7, u"Ⅱ. 중개업자 세부 확인사항"_s);

    // ⑨ unregistered rights
    s.caption(0, 47, C1, 13, u"⑨실제권리관계 또는\n공시되지 않은\n물건의 권리 사항"_s, kSmall);
    s.frame(C1, 47, W - C1, 13);
    s.memo(u"q_901"_s, C1 + 7.25, 47.7, 153.2, 11.6, kPageDefault);

    // ⑩ facilities
    {
        const double y = 60;
        const double r = 77.0 / 12;
        const double sub = 49.8;
        const double val = 66;
        s.caption(0, y, C1, 77, u"⑩내ㆍ외부\n시설물의 상태\n(건축물)"_s, kCaption);
        const QString damage = u" [  ] 없음       [  ] 있음        (위치 :§                                  )"_s;
        s.caption(C1, y, sub - C1, 2 * r, u"수   도"_s, kCaption);
        s.caption(sub, y, val - sub, r, u"파손여부"_s, kSmall);
        choices(s, val, y, W - val, r, damage, q({1001, 1002, 1003}));
        s.caption(sub, y + r, val - sub, r, u"용 수 량"_s, kSmall);
        choices(s, val, y + r, W - val, r,
                u" [  ] 정상       [  ] 부족함     (위치 :§                                  )"_s, q({1004, 1005, 1006}));
        s.caption(C1, y + 2 * r, sub - C1, r, u"전   기"_s, kCaption);
        s.caption(sub, y + 2 * r, val - sub, r, u"공급상태"_s, kSmall);
        choices(s, val, y + 2 * r, W - val, r,
                u" [  ] 정상       [  ] 교체요함  (교체할 부분 :§                          )"_s, q({1007, 1008, 1009}));
        s.caption(C1, y + 3 * r, sub - C1, r, u"가스(취사용)"_s, kSmall);
        s.caption(sub, y + 3 * r, val - sub, r, u"공급방식"_s, kSmall);
        choices(s, val, y + 3 * r, W - val, r,
                u" [  ] 도시가스  [  ] 기타       (§                                          )"_s, q({1010, 1011, 1012}));
        s.caption(C1, y + 4 * r, sub - C1, 2 * r, u"소   방"_s, kCaption);
        s.caption(sub, y + 4 * r, val - sub, r, u"소 화 전"_s, kSmall);
        choices(s, val, y + 4 * r, W - val, r, damage, q({1013, 1014, 1015}));
        s.caption(sub, y + 5 * r, val - sub, r, u"비 상 벨"_s, kSmall);
        choices(s, val, y + 5 * r, W - val, r, damage, q({1016, 1017, 1018}));
        s.caption(C1, y + 6 * r, sub - C1, 3 * r, u"난방방식 및\n연료공급"_s, kSmall);
        s.caption(sub, y + 6 * r, val - sub, r, u"공급방식"_s, kSmall);
        choices(s, val, y + 6 * r, W - val, r, u" [  ] 중앙공급  [  ] 개별공급"_s, q({1019, 1020}));
        s.caption(sub, y + 7 * r, val - sub, r, u"시설작동"_s, kSmall);
        choices(s, val, y + 7 * r, W - val, r,
                u" [  ] 정상       [  ] 수선요함  (§                                          )"_s, q({1021, 1022, 1023}));
        s.caption(sub, y + 8 * r, val - sub, r, u"종   류"_s, kSmall);
        choices(s, val, y + 8 * r, W - val, r,
                u" [  ] 도시가스  [  ] 기름  [  ] 프로판가스  [  ] 연탄  [  ] 기타 (§         )"_s,
                q({1024, 1025, 1026, 1027, 1028, 1029}));
        s.caption(C1, y + 9 * r, val - C1, r, u"승강기"_s, kCaption);
        choices(s, val, y + 9 * r, W - val, r, u"  [  ] 있음   ([  ] 양호    [  ] 불량)   [  ] 없음"_s,
                q({1030, 1031, 1032, 1033}));
        s.caption(C1, y + 10 * r, val - C1, r, u"배   수"_s, kCaption);
        choices(s, val, y + 10 * r, W - val, r, u"  [  ] 정상    [  ] 수선요함  (§                                 )"_s,
                q({1034, 1035, 1036}));
        s.caption(C1, y + 11 * r, val - C1, r, u"그 밖의 시설물"_s, kCaption);
        cell(s, val, y + 11 * r, W - val, r, u"q_1037"_s);
    }

    // ⑪ walls and wallpaper
    {
        const double y = 137;
        const double r = 19.0 / 3;
        const double sub = 49.8;
        const double val = 66;
        s.caption(0, y, C1, 19, u"⑪벽면 및\n도배상태"_s, kCaption);
        s.caption(C1, y, sub - C1, 2 * r, u"벽   면"_s, kCaption);
        const QString place = u" [  ] 없음      [  ] 있음   (위치 :§                                )"_s;
        s.caption(sub, y, val - sub, r, u"균   열"_s, kSmall);
        choices(s, val, y, W - val, r, place, q({1101, 1102, 1103}));
        s.caption(sub, y + r, val - sub, r, u"누   수"_s, kSmall);
        choices(s, val, y + r, W - val, r, place, q({1104, 1105, 1106}));
        s.caption(C1, y + 2 * r, val - C1, r, u"도   배"_s, kCaption);
        choices(s, val, y + 2 * r, W - val, r, u"[  ] 깨끗함   [  ] 보통임   [  ] 도배필요"_s, q({1107, 1108, 1109}));
    }

    // ⑫ environment
    {
        const double y = 156;
        const double r = 7;
        const double val = 66;
        s.caption(0, y, C1, 14, u"⑫환경조건"_s, kCaption);
        s.caption(C1, y, val - C1, r, u"일 조 량"_s, kCaption);
        choices(s, val, y, W - val, r, u"[  ] 풍부함  [  ] 보통임  [  ] 불충분 (이유 :§                              )"_s,
                q({1201, 1202, 1203, 1204}));
        s.caption(C1, y + r, val - C1, r, u"소   음"_s, kCaption);
        choices(s, val, y + r, 125 - val, r, u"[  ] 미미함  [  ] 보통임  [  ] 심한편임"_s, q({1205, 1206, 1207}));
        s.caption(125, y + r, 17, r, u"진  동"_s, kCaption);
        choices(s, 142, y + r, W - 142, r, u"[  ] 미미함  [  ] 보통임  [  ] 심한편임"_s, q({1208, 1209, 1210}));
    }

    band(s, 170, 7, u"Ⅲ. 중개수수료 등에 관한 사항"_s);

    // ⑬ commission
    {
        const double y = 177;
        const double r = 7.5;
        const double capW = 20;
        const double val = C1 + capW;
        const double right = 92;
        s.caption(0, y, C1, 30, u"⑬중개수수료\n및 실비의 금\n액과 산출내역"_s, kCaption);
        const QString captions[4] = {u"중개수수료"_s, u"V. A. T"_s, u"실      비"_s, u"계"_s};
        for (int n = 0; n < 4; ++n) {
            s.caption(C1, y + n * r, capW, r, captions[n], kCaption);
            cell(s, val, y + n * r, right - val, r, u"q_130%1"_s.arg(n + 1));
        }
        s.frame(right, y, W - right, 30);
        s.text(right + 2, y + 0.5, 30, 5, u"<산 출 내 역> "_s, kCaption);
        s.blanks(right + 60, y + 0.5, 8, 5, u"[  ]"_s, {u"q_1305"_s}, kCaption);
        s.text(right + 67, y + 0.5, 35, 5, u": 부가가치세 포함"_s, kCaption);
        s.text(right + 2, y + 6, 22, 5, u"중개수수료 :"_s, kCaption);
        s.value(u"q_1306"_s, right + 25, y + 6, 40, 5, kData);
        s.text(right + 66, y + 6, 5, 5, u"X"_s, kCaption);
        s.value(u"q_1307"_s, right + 72, y + 6, 12, 5, kData);
        s.text(right + 85, y + 6, 5, 5, u"%"_s, kCaption);
        s.text(right + 2, y + 11.5, 22, 5, u"실       비 :"_s, kCaption);
        s.value(u"q_1308"_s, right + 25, y + 11.5, 40, 5, kData);
        const QString notes[3] = {u"※ 중개수수료는 시ㆍ도 조례로 정한 요율에 따르거나, 시ㆍ도 조례로"_s,
                                  u"정한 요율한도에서 중개의뢰인과 중개업자가 서로 협의하여 결정하 "_s,
                                  u"도록 한 요율에 따르며 부가가치세는 별도로 부과될 수 있습니다."_s};
        for (int n = 0; n < 3; ++n)
            s.text(right + 2, y + 17 + n * 4.2, W - right - 4, 4.2, notes[n], kSmall);
    }

    // Receipt and date
    {
        const double y = 207;
        s.frame(0, y, W, 16);
        s.text(2, y + 1, W - 4, 4.5,
               u"「공인중개사의 업무 및 부동산 거래신고에 관한 법률」 제25조제3항 및 같은 법 시행령 제21조에 따라 "
               u"거래당사자는 중개업자로부터"_s,
               kSmall);
        s.text(2, y + 5.5, W - 4, 4.5,
               u"위 중개대상물에 관하여 확인ㆍ설명을 듣고, 중개업자가 작성ㆍ교부하는 본 확인ㆍ설명서를 수령합니다."_s, kSmall);
        // The date parts stand right-aligned in the blanks before 년, 월 and 일.
        const double dateX = 140;
        s.text(dateX, y + 10.5, 50, 5, u"년        월        일"_s, kCaption).fit = false;
        // Each part's cell is the blank between the captions.
        const auto at = [&](const QString &before) { return dateX + Report::textWidthMm(before, kCaption); };
        s.value(u"q_yy"_s, dateX - 13, y + 10.5, 12.5, 5, kData, kRight);
        s.value(u"q_mm"_s, at(u"년"_s) + 0.3, y + 10.5, at(u"년        "_s) - at(u"년"_s) - 0.6, 5, kData, kRight);
        s.value(u"q_dd"_s, at(u"년        월"_s) + 0.3, y + 10.5,
                at(u"년        월        "_s) - at(u"년        월"_s) - 0.6, 5, kData, kRight);
    }

    // Seller and buyer
    {
        const double r = 6.25;
        auto party = [&](double y, const QString &caption, int first) {
            auto n = [first](int offset) { return u"q_%1"_s.arg(first + offset); };
            s.caption(0, y, C1, 2 * r, caption, kCaption);
            s.caption(C1, y, 24, r, u"주       소"_s, kCaption);
            cell(s, C1 + 24, y, 140 - C1 - 24, r, n(0));
            s.caption(140, y, 20, r, u"전 화 번 호"_s, kCaption);
            cell(s, 160, y, W - 160, r, n(3));
            // The identity-number kind stands where the row caption would.
            s.frame(C1, y + r, 24, r);
            s.value(n(1), C1, y + r, 24, r, kCaption, kCentre);
            cell(s, C1 + 24, y + r, 110 - C1 - 24, r, n(2));
            s.caption(110, y + r, 18, r, u"성       명"_s, kCaption);
            cell(s, 128, y + r, 175 - 128, r, n(4));
            s.caption(175, y + r, W - 175, r, u"서명 또는 날인"_s, kSmall);
        };
        party(223, u"매 도 인\n(임 대 인)"_s, 1401);
        party(223 + 2 * r, u"매 수 인\n(임 차 인)"_s, 1501);
    }

    // Brokers, side by side
    {
        const double y = 248;
        const double r = 6.6;
        const double half = (W - C1) / 2;
        s.caption(0, y, C1, 5 * r, u"중개업자"_s, kCaption);
        const QString rows[5] = {u"사무소 소재지"_s, u"사무소 명칭"_s, u"성       명"_s, u"등 록 번 호"_s, u"전 화 번 호"_s};
        for (int side = 0; side < 2; ++side) {
            const double x = C1 + side * half;
            const int first = side == 0 ? 1601 : 1701;
            for (int n = 0; n < 5; ++n) {
                s.caption(x, y + n * r, 24, r, rows[n], kCaption);
                const QString name = u"q_%1"_s.arg(first + n);
                if (n == 2) {
                    // The name keeps clear of the place to sign.
                    s.frame(x + 24, y + n * r, half - 24, r);
                    s.value(name, x + 24 + 1.2, y + n * r, half - 24 - 2.4 - 21, r, kData);
                    s.text(x + half - 21, y + n * r, 20, r, u"서명 및 날인"_s, kSmall, kRight);
                } else {
                    cell(s, x + 24, y + n * r, half - 24, r, name);
                }
            }
        }
    }
    paperNote(s);
}

} // namespace

Report::Document residentialLayout()
{
    Report::Document doc;
    doc.title = u"중개대상물 확인ㆍ설명서 (주거용 건축물)"_s;
    doc.marginsMm = {5, 7, 5, 5};
    FormSheet first(doc.addPage());
    page1(first);
    FormSheet second(doc.addPage());
    page2(second);
    // The tick of the VAT box has no font of its own on the form: the page default, not the
    // check marks' size.
    for (Report::Item *tick : doc.labels(u"q_1305"_s))
        tick->font = kPageDefault;
    return doc;
}

} // namespace ExplainReport
