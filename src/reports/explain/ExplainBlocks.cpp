/*
 * Draws the shared sections of the printed explanation forms onto FormSheet pages in millimetres.
 * Each block takes its top y and returns its bottom, so a caller chains the blocks down the page.
 * Most cells pair a frame with a data label named q_NNN, and blanks templates place their tick
 * boxes and fill-ins by the names given, in order. closing chains band, commission, receipt,
 * parties and brokers, stretching the brokers down to a given bottom. formDocument adds one page
 * per Sheet, draws it, then resets the font of every q_1305 label.
 */
#include "ExplainBlocks.h"

#include "reports/PageRenderer.h"

using namespace Qt::StringLiterals;
using Report::Font;

namespace ExplainReport::Blocks {

// The number is padded to at least three digits, so 11 gives q_011 while 401 and 1301 stay q_401
// and q_1301.
QStringList q(std::initializer_list<int> numbers)
{
    QStringList names;
    for (int n : numbers)
        names.append(u"q_%1"_s.arg(n, 3, 10, QChar(u'0')));
    return names;
}

// The text is inset 2 mm on each side of the full-width frame, and returning y + h lets the next
// block start right below the band.
double band(FormSheet &s, double y, double h, const QString &text, int align)
{
    s.frame(0, y, W, h);
    s.text(2, y, W - 4, h, text, kHeading, align);
    return y + h;
}

void paperNote(FormSheet &s, double y)
{
    s.text(0, y, W, 4, u"210mm×297mm [일반용지 70g/㎡(재활용품)]"_s, kPaper, kRight);
}

// The label is inset 1.2 mm on both sides of the box; an empty name leaves a bare box for the
// caller to fill.
void cell(FormSheet &s, double x, double y, double w, double h, const QString &name, const Font &font)
{
    s.frame(x, y, w, h);
    if (!name.isEmpty())
        s.value(name, x + 1.2, y, w - 2.4, h, font);
}

// The unit is 6 mm wide and ends 2 mm inside the right edge, and the value stops 0.5 mm before it.
// For w = 30, the value is 30 - 2.4 - 6.5 = 21.1 mm wide and the unit spans x + 22 to x + 28.
void cellWithUnit(FormSheet &s, double x, double y, double w, double h, const QString &name, const QString &unit)
{
    constexpr double unitW = 6;
    s.frame(x, y, w, h);
    s.value(name, x + 1.2, y, w - 2.4 - unitW - 0.5, h, kData);
    s.text(x + w - unitW - 2, y, unitW, h, unit, kCaption, kRight);
}

// The cell's right edge x + w is passed on to blanks as its last argument.
void choices(FormSheet &s, double x, double y, double w, double h, const QString &templ, const QStringList &names)
{
    s.frame(x, y, w, h);
    s.blanks(x + 1.2, y, w - 2.4, h, templ, names, kCaption, x + w);
}

// For height 23, extra is 0: the title sits at top + 5.5, the type line at top + 13.5 and the note
// at top + 18.5. For height 33, extra is 10, so these move down 4, 7 and 10 mm, and the note ends
// at top + 33. Heights below 23 still take 23.
double heading(FormSheet &s, double top, double height, const Heading &h)
{
    // Room beyond the least height goes between the title, the type line and the note.
    const double extra = qMax(0.0, height - 23);
    s.text(0, top, 160, 5, h.reference, kPaper);
    s.text(160, top, W - 160, 5, u"(제1쪽)"_s, kSmall, kRight);
    s.text(0, top + 5.5 + extra * 0.4, W, 8, h.title, kTitle, kCentre);
    s.blanks(h.typeX, top + 13.5 + extra * 0.7, h.typeWidth, 5.5, h.typeLine, h.typeNames, kTypeLine);
    s.text(0, top + 18.5 + extra, W, 4.5, u"※ [  ]에는 해당되는 곳에 √표를 합니다."_s, kSmall);
    return top + qMax(23.0, height);
}

double evidence(FormSheet &s, double top, double height)
{
    // For height 21, first = 11, second = 10 and inset = 0. For height 25, first = 13, second = 12
    // and inset = 1, which centres the two tick lines in the taller first row.
    const double first = 11 + (height - 21) / 2;
    const double second = height - first;
    const double inset = (first - 11) / 2;
    s.caption(0, top, C1, height, u"확인ㆍ설명\n자  료"_s, kCaption);
    s.caption(C1, top, V - C1, first, u"확인ㆍ설명\n근거자료 등"_s, kCaption);
    s.frame(V, top, W - V, first);
    s.blanks(V + 1.5, top + 0.3 + inset, W - V - 3, 5.2,
             u"[  ] 등기권리증  [  ] 등기사항증명서  [  ] 토지대장  [  ] 건축물대장  [  ] 지적도"_s,
             q({11, 12, 13, 14, 15}), kCaption);
    s.blanks(V + 1.5, top + 5.5 + inset, W - V - 3, 5.2,
             u"[  ] 임야도       [  ] 토지이용계획확인서        [  ] 기타 (§                         )"_s,
             {u"q_016"_s, u"q_017"_s, u"q_018"_s, u"q_019"_s}, kCaption);
    s.caption(C1, top + first, V - C1, second, u"대상물건의 상태에\n관한 자료요구 사항"_s, kSmall);
    s.frame(V, top + first, W - V, second);
    s.memo(u"q_020"_s, V + 0.8, top + first + 0.5, 137.1, second - 1, kData);
    return top + height;
}

double notes(FormSheet &s, double top, const Notes &n)
{
    // The block is always 40 mm: the 7 mm band, the 11 mm duty note, the 15 mm price note and the
    // 7 mm section heading band, which is left-aligned by default.
    band(s, top, 7, u"유  의  사  항"_s, kCentre);
    const double duty = top + 7;
    s.caption(0, duty, C1, 11, n.dutyCaption, kCaption);
    s.frame(C1, duty, W - C1, 11);
    s.lines(C1 + 1, duty + 0.5, W - C1 - 2, 10, n.duty, kSmall, kLeft);
    const double price = duty + 11;
    s.caption(0, price, C1, 15, n.priceCaption, kCaption);
    s.frame(C1, price, W - C1, 15);
    s.lines(C1 + 1, price + 0.5, W - C1 - 2, 14, n.price, kSmall, kLeft);
    return band(s, price + 15, 7, n.heading);
}

double notes(FormSheet &s, double top)
{
    // This overload has the (FormSheet &, double) shape that Edition::notes points to, so an
    // edition can choose this wording.
    return notes(s, top,
                 {u"중개업자의\n확인ㆍ설명 의무"_s,
                  u"중개업자는 중개대상물에 관한 권리를 취득하려는 중개의뢰인에게 성실ㆍ정확하게 설명하고, 토지대장등본ㆍ\n"
                  u"등기사항증명서 등 설명의 근거자료를 제시하여야 합니다."_s,
                  u"실제거래가격\n신  고"_s,
                  u"「공인중개사의 업무 및 부동산 거래신고에 관한 법률」 제27조 및 같은 법 시행령 제23조제1항제5호의 실제거래 가격은 \n"
                  u"매수인이 매수한 부동산을 양도하는 경우 「소득세법」 제97조제1항 및 제7항과 같은 법 시행령  제163조제11항제2호에\n"
                  u"따라 취득당시의 실제거래가액으로 보아 양도차익이 계산될 수 있음을 유의하시기 바랍니다."_s,
                  u"I. 중개업자 기본 확인사항"_s});
}

// The block is a fixed 43 mm with rows of 6.6 mm. Three district rows carry q_301 to q_303, the
// coverage and ratio values (q_304, q_305) span the two rows under their captions, and two rows
// hold the planning facility and zone ticks.
double landUse(FormSheet &s, double y)
{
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

    // The last row takes what is left of the 43 mm: 43 - 5 × 6.6 = 10 mm.
    const double last = y + 5 * r;
    const double h = 43 - 5 * r;
    s.caption(C1, last, V - C1, h, u"지구단위계획구역,\n그 밖의 도시관리계획"_s, kSmall);
    cell(s, V, last, 125 - V, h, u"q_312"_s);
    s.caption(125, last, 150 - 125, h, u"그 밖의 이용제한 및\n거래규제사항"_s, kSmall);
    cell(s, 150, last, W - 150, h, u"q_313"_s);
    return y + 43;
}

// The block is three rows of r. The 대중교통 caption spans the bus and subway rows, whose 17 mm
// captions start at groupX, and their choices begin at sub. The road row fills q_401 to q_404 and
// access q_405 and q_406.
double roadAndTransport(FormSheet &s, double y, double r, double groupX)
{
    const double access = 150;
    const double accessValue = 165;
    const double sub = groupX + 17;
    s.caption(C1, y, V - C1, r, u"도로와의 관계"_s, kCaption);
    s.frame(V, y, access - V, r);
    s.blanks(V + 1.2, y, access - V - 2.4, r, u"(§     m ×§     m )도로에 접함     [  ] 포장  [  ] 비포장"_s,
             q({401, 402, 403, 404}), kCaption, access);
    s.caption(access, y, accessValue - access, r, u"접근성"_s, kCaption);
    s.frame(accessValue, y, W - accessValue, r);
    s.blanks(accessValue + 1.2, y, W - accessValue - 2.4, r, u"[  ] 용이함  [  ] 불편함"_s, q({405, 406}), kCaption);

    // The bus row fills q_407 to q_410 and the subway row q_411 to q_414, in template order.
    s.caption(C1, y + r, groupX - C1, 2 * r, u"대중교통"_s, kCaption);
    s.caption(groupX, y + r, 17, r, u"버  스"_s, kCaption);
    choices(s, sub, y + r, W - sub, r,
            u"(§                      ) 정류장,    소요시간:([  ] 도보,    [  ] 차량)    약 (§        )분"_s,
            q({407, 408, 409, 410}));
    s.caption(groupX, y + 2 * r, 17, r, u"지하철"_s, kCaption);
    choices(s, sub, y + 2 * r, W - sub, r,
            u"(§                            ) 역,    소요시간:([  ] 도보,    [  ] 차량)    약 (§        )분"_s,
            q({411, 412, 413, 414}));
    return y + 3 * r;
}

// The section caption spans both rows, so with the default r of 7.5 the block is 15 mm.
double amounts(FormSheet &s, double y, const QString &caption, double r)
{
    s.caption(0, y, C1, 2 * r, caption, kSmall);
    s.caption(C1, y, V - C1, r, u"거래예정금액"_s, kCaption);
    cell(s, V, y, W - V, r, u"q_701"_s);
    s.caption(C1, y + r, V - C1, r, u"개별공시지가(㎡당)"_s, kSmall);
    cell(s, V, y + r, 120 - V, r, u"q_702"_s);
    s.caption(120, y + r, 30, r, u"건물(주택)공시가격"_s, kSmall);
    cell(s, 150, y + r, W - 150, r, u"q_703"_s);
    return y + 2 * r;
}

double taxes(FormSheet &s, double y, const QString &caption, double h)
{
    s.caption(0, y, C1, h, caption, kSmall);
    // Each tax has a 22 mm caption and a value cell running to the next tax's start, or to W for
    // the last. This gives q_801 to q_803, each ending in "%".
    const double taxX[3] = {C1, 100, 150};
    const QString names[3] = {u"취 득 세"_s, u"농어촌특별세"_s, u"지방교육세"_s};
    for (int n = 0; n < 3; ++n) {
        const double x = taxX[n];
        const double end = n == 2 ? W : taxX[n + 1];
        s.caption(x, y, 22, h, names[n], kCaption);
        cellWithUnit(s, x + 22, y, end - x - 22, h, u"q_80%1"_s.arg(n + 1), u"%"_s);
    }
    return y + h;
}

double unregisteredRights(FormSheet &s, double y, double h, const QString &caption)
{
    s.caption(0, y, C1, h, caption, kSmall);
    s.frame(C1, y, W - C1, h);
    // The memo ignores the 1.2 mm cell inset: it starts 7.25 mm into the frame and keeps 0.7 mm
    // clear at top and bottom.
    s.memo(u"q_901"_s, C1 + 7.25, y + 0.7, 153.2, h - 1.4, kPageDefault);
    return y + h;
}

QStringList receiptLines()
{
    return {u"「공인중개사의 업무 및 부동산 거래신고에 관한 법률」 제25조제3항 및 같은 법 시행령 제21조에 따라 "
            u"거래당사자는 중개업자로부터"_s,
            u"위 중개대상물에 관하여 확인ㆍ설명을 듣고, 중개업자가 작성ㆍ교부하는 본 확인ㆍ설명서를 수령합니다."_s};
}

// The font is a copy of kSmall, so setting italic here leaves kSmall unchanged.
Report::Font signFont(const Closing &c)
{
    Report::Font f = kSmall;
    f.italic = c.italicSigns;
    return f;
}

// Each of the four rows is h / 4, which is 7.5 mm at the default 30. The cells q_1301 to q_1304
// run from C1 + 20 to x = 92, and the calculation box fills 92 to W.
double commission(FormSheet &s, double y, const Closing &c)
{
    const double h = c.commissionHeight;
    const double r = h / 4;
    const double capW = 20;
    const double val = C1 + capW;
    const double right = 92;
    s.caption(0, y, C1, h, c.caption, kCaption);
    const QString captions[4] = {u"중개수수료"_s, u"V. A. T"_s, u"실      비"_s, u"계"_s};
    for (int n = 0; n < 4; ++n) {
        s.caption(C1, y + n * r, capW, r, captions[n], kCaption);
        cell(s, val, y + n * r, right - val, r, u"q_130%1"_s.arg(n + 1));
    }
    s.frame(right, y, W - right, h);
    s.text(right + 2, y + 0.5, 30, 5, u"<산 출 내 역> "_s, kCaption);
    // With no vatLine, a lone box is drawn and vatText follows it at a fixed offset. Otherwise the
    // whole line is a template whose single box is q_1305.
    if (c.vatLine.isEmpty()) {
        s.blanks(right + 60, y + 0.5, 8, 5, u"[  ]"_s, {u"q_1305"_s}, kCaption);
        s.text(right + 67, y + 0.5, 35, 5, c.vatText, kCaption);
    } else {
        s.blanks(right + 60, y + 0.5, W - right - 62, 5, c.vatLine, {u"q_1305"_s}, kCaption);
    }
    s.text(right + 2, y + 6, 22, 5, u"중개수수료 :"_s, kCaption);
    s.value(u"q_1306"_s, right + 25, y + 6, 40, 5, kData);
    s.text(right + 66, y + 6, 5, 5, u"X"_s, kCaption);
    s.value(u"q_1307"_s, right + 72, y + 6, 12, 5, kData);
    s.text(right + 85, y + 6, 5, 5, u"%"_s, kCaption);
    s.text(right + 2, y + 11.5, 22, 5, u"실       비 :"_s, kCaption);
    s.value(u"q_1308"_s, right + 25, y + 11.5, 40, 5, kData);
    // Note lines start 17 mm down at a 4.2 mm pitch. In the default 30 mm, three lines end at 17 +
    // 3 × 4.2 = 29.6 mm.
    for (int n = 0; n < c.note.size(); ++n)
        s.text(right + 2, y + 17 + n * 4.2, W - right - 4, 4.2, c.note.at(n), kSmall);
    return y + h;
}

double receipt(FormSheet &s, double y, const Closing &c)
{
    // With two lines and receiptHeight 0, dateY = y + 1.5 + 9 = y + 10.5 and the box is 16 mm.
    // With receiptHeight 20, dateY = y + 14.5 and the box is 20 mm.
    const double pitch = 4.5;
    // A receipt taller than its lines need has the date at its foot.
    const double dateY = qMax(y + 1.5 + c.receipt.size() * pitch, y + c.receiptHeight - 5.5);
    s.frame(0, y, W, dateY + 5.5 - y);
    for (int n = 0; n < c.receipt.size(); ++n)
        s.text(2, y + 1 + n * pitch, W - 4, pitch, c.receipt.at(n), c.receiptFont);
    // The date parts stand right-aligned in the blanks before 년, 월 and 일.
    const double dateX = 140;
    s.text(dateX, dateY, 50, 5, u"년        월        일"_s, kCaption).fit = false;
    // Offsets are measured from the printed template in kCaption, so each value box fills the
    // spaces between 년, 월 and 일, kept 0.3 mm clear of each character. The year is placed 13 mm
    // left of dateX instead.
    const auto at = [&](const QString &before) { return dateX + Report::textWidthMm(before, kCaption); };
    s.value(u"q_yy"_s, dateX - 13, dateY, 12.5, 5, kData, kRight);
    s.value(u"q_mm"_s, at(u"년"_s) + 0.3, dateY, at(u"년        "_s) - at(u"년"_s) - 0.6, 5, kData, kRight);
    s.value(u"q_dd"_s, at(u"년        월"_s) + 0.3, dateY, at(u"년        월        "_s) - at(u"년        월"_s) - 0.6, 5,
            kData, kRight);
    return dateY + 5.5;
}

namespace {

// Two parties of two 6.25 mm rows each make 25 mm. For the seller (first = 1401), the address is
// q_1401, the id kind q_1402, the id q_1403, the phone q_1404 and the name q_1405. The buyer uses
// 1501 to 1505.
double parties(FormSheet &s, double top, const Report::Font &sign)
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
        // The place to sign is the right end of the name's cell, as the brokers' is.
        s.frame(128, y + r, W - 128, r);
        s.value(n(4), 128 + 1.2, y + r, 175 - 128 - 2.4, r, kData);
        s.lines(175, y + r, W - 175, r, u"서명 또는 날인"_s, sign);
    };
    party(top, u"매 도 인\n(임 대 인)"_s, 1401);
    party(top + 2 * r, u"매 수 인\n(임 차 인)"_s, 1501);
    return top + 4 * r;
}

// The office's broker at the left, the co-broker at the right.
void brokers(FormSheet &s, double y, double r, const Report::Font &sign)
{
    // Each broker gets half of the width after C1: q_1601 to q_1605 on the left and q_1701 to
    // q_1705 on the right.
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
                // In the name row, 21 mm at the right end is held back for the sign text.
                s.value(name, x + 24 + 1.2, y + n * r, half - 24 - 2.4 - 21, r, kData);
                s.text(x + half - 21, y + n * r, 20, r, u"서명 및 날인"_s, sign, kRight);
            } else {
                cell(s, x + 24, y + n * r, half - 24, r, name);
            }
        }
    }
}

} // namespace

double closing(FormSheet &s, double top, double bottom, const Closing &c)
{
    // The blocks must run in this order, because each starts at the bottom the previous one
    // returned.
    double y = band(s, top, c.headingHeight, u"Ⅲ. 중개수수료 등에 관한 사항"_s);
    y = commission(s, y, c);
    y = receipt(s, y, c);
    y = parties(s, y, signFont(c));
    // The brokers take the rest, at least the usual rows.
    const double r = qMax(6.6, (bottom - y) / 5);
    brokers(s, y, r, signFont(c));
    return y + 5 * r;
}

Report::Document formDocument(const QString &title, const QMarginsF &marginsMm, std::initializer_list<Sheet> sheets)
{
    Report::Document doc;
    doc.title = title;
    doc.marginsMm = marginsMm;
    // Pages are added and drawn in list order, and each sheet starts sheet.top mm down its own
    // page.
    for (const Sheet &sheet : sheets) {
        FormSheet s(doc.addPage(), 5, sheet.top);
        sheet.draw(s);
    }
    // This runs after every sheet is drawn, so it reaches q_1305 on whichever page the tick was
    // placed, replacing the kCaption font that blanks gave it.
    for (Report::Item *tick : doc.labels(u"q_1305"_s))
        tick->font = kPageDefault;
    return doc;
}

} // namespace ExplainReport::Blocks
