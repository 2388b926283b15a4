/*
 * Builds the printed contract for transferring a business's rights, one page plus continuation
 * pages. The builder first collects every label's value into a map from label name to Content. It
 * then lays the page out top to bottom through a ContractSheet::Sheet whose contents callback
 * reads that map, so each row grows to hold its value. Once the frame is drawn, the map's texts
 * and point-size overrides are written into the labels by name. Only after that are the scope and
 * special-terms memos continued onto further pages and those pages numbered, because continuation
 * works from the labels' filled text.
 */
#include "RightsContractReport.h"

#include "ContractReport.h"
#include "ContractSheet.h"

#include "core/Formats.h"
#include "core/Hangul.h"
#include "data/RightsContractTable.h"
#include "reports/PageRenderer.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace ContractSheet;

// The list is built once on first call. A paragraph with an empty heading is a further clause of
// the article before it and is flowed without indent. Only the fee article holds "{}" blanks, two
// of them, which articlesBox fills with labels y_23 and y_24.
const QList<RightsPrint::Paragraph> &RightsPrint::articles()
{
    static const QList<Paragraph> list{
        {u"제 2 조 (임차물의 양도)"_s,
         u"양도인은 위 부동산을 임대차 개시일 전일까지 사용·수익할 수 있는 상태로 양수인에게 인도하고 임차에 지장이 "
         u"되는 모든 사항을 제거하며, 잔금 수령과 동시에 양수인이 즉시 영업할 수 있도록 모든 시설물과 영업권을 "
         u"양수인에게 인도한다. 다만, 별도의 약정이 있는 경우에는 그에 따른다."_s},
        {u"제 3 조 (수익 및 조세의 귀속)"_s,
         u"위 부동산에 관하여 발생한 수익과 제세공과금 등의 부담은 인도일까지는 양도인에게, 그 다음 날부터는 "
         u"양수인에게 귀속한다. 다만, 지방세의 납부의무 및 납부책임은 지방세법의 규정에 의한다."_s},
        {u"제 4 조 (계약의 해제)"_s,
         u"① 양수인이 양도인에게 중도금(중도금이 없을 때에는 잔금)을 지불하기 전까지 양도인은 계약금의 배액을 "
         u"상환하고, 양수인은 계약금을 포기하고 본 계약을 해제할 수 있다."_s},
        {QString(),
         u"② 양도인 또는 양수인이 본 계약상의 내용에 대하여 불이행이 있을 경우 그 상대방은 불이행한 자에 대하여 "
         u"서면으로 최고하고 계약을 해제할 수 있으며, 계약금을 위약금으로 청구할 수 있다."_s},
        {QString(),
         u"③ 양도인은 소유자가 아래 3.의 임대차 조건으로 양수인과 임대차계약을 체결하도록 노력하며, 임대차계약이 "
         u"체결되지 아니한 때에는 본 계약은 해제되고 양도인은 수령한 계약금과 중도금을 즉시 양수인에게 반환한다."_s},
        {u"제 5 조 (용역수수료)"_s,
         u"중개업자는 양도인 또는 양수인의 본 계약 불이행에 대하여 책임을 지지 아니한다. 용역수수료는 본 계약 "
         u"체결과 동시에 양수인은 양도가액의 ({})%, 양도인은 양도가액의 ({})%를 지불하며, 계약 당사자의 사정으로 "
         u"본 계약이 해제되어도 지급한다. 다만, 제4조 ③의 경우에는 그러하지 아니하다."_s},
    };
    return list;
}

namespace {

constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr double kArticlePitch = 3.5;
constexpr double kLabelW = 24; // the label column, about 90 px
// The tallest 양도 범위 box; a longer scope goes on over further pages.
constexpr double kScopeMostH = 30;

const Font kHeading = Font::serif(10, true);
const Font kArticleText = Font::serif(8);
const Font kArticleBold = Font::serif(8, true);

// Year, month and day blanks of 9, 7 and 6 spaces, right-aligned against 년, 월 and 일.
Blanks datePartsOf(const QString &y, const QString &m, const QString &d)
{
    return {{y, 9, kRight}, {m, 7, kRight}, {d, 6, kRight}};
}

QString text(const QVariantMap &row, const QString &column)
{
    return row.value(column).toString();
}

QString words(const QVariantMap &row, const QString &column)
{
    return AmountToHangul(1, row.value(column).toDouble());
}

QString memo(const QVariantMap &row, const QString &column)
{
    QString m = text(row, column);
    // CR LF must be replaced before lone CR, or each CR LF would become two breaks; memoLineCount
    // and the wrapping then see one kind of break.
    return m.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

// Bytes in code page 949: a Hangul syllable takes two.
int cp949Bytes(const QString &s)
{
    int n = 0;
    for (const QChar c : s)
        n += c.unicode() < 0x80 ? 1 : 2;
    return n;
}

// A label box with its caption: caption cell, then the value cell up to `right`, `h` high.
void labelled(Sheet &s, double x, double y, double captionW, double right, const QString &caption,
              const QString &name, double h = kRow)
{
    s.caption(x, y, captionW, h, caption);
    s.box(x + captionW, y, right - x - captionW, h);
    // The value is inset kPad on each side; valueCell gives the same width so the measured row
    // matches the drawn one.
    s.field(name, x + captionW + kPad, y, right - x - captionW - 2 * kPad, h);
}

// The value cell of `labelled`, for measuring its row.
Sheet::Cell valueCell(double x, double captionW, double right, const QString &name)
{
    return {name, right - x - captionW - 2 * kPad};
}

// Words start 9 mm into the value cell, after the "금" drawn before them.
constexpr double kWordsX = kLabelW + 9;

// The height of a payment row: as tall as its words or the values in its blanks need.
double paymentHeight(const Sheet &s, const QString &wordsName, const Blanks &blanks, double tailX)
{
    // Measures the words cell and each blank at the width it takes in kFixed text.
    QList<Sheet::Cell> cells{{wordsName, tailX - kWordsX - 1}};
    for (const Blank &b : blanks)
        cells.append({b.role, s.blankWidth(b, kFixed)});
    return s.rowHeight(cells);
}

// One payment row: "금", the words, then the tail with its blanks. Returns its height.
double paymentRow(Sheet &s, double y, const QString &wordsName, const QString &tail, const Blanks &blanks, double tailX)
{
    const double h = paymentHeight(s, wordsName, blanks, tailX);
    s.box(kLabelW, y, kGridW - kLabelW, h);
    s.text(kLabelW + kPad + 1, y, 6, h, u"금"_s);
    s.field(wordsName, kWordsX, y, tailX - kWordsX - 1, h);
    // The tail is flowed with the row's height as its pitch, so a one-line tail centres in a grown
    // row.
    s.flow(tailX, y, kGridW - tailX, h, tail, kFixed, blanks);
    return h;
}

// Each heading is drawn bold, and its body's first line starts after the heading plus two spaces'
// width. Each paragraph moves down by its line count times 3.5 mm. Text starts kPad−0.5 below the
// box top and the box closes kPad−1 below the last line.
double articlesBox(Sheet &s, double y)
{
    const double width = kGridW - 2 * kPad;
    const double gap = Report::textWidthMm(u"  "_s, kArticleText);
    double top = y + kPad - 0.5;
    // A fee wider than its gap widens the gap; the article takes more lines.
    const Blanks fees{{u"y_23"_s, 10, Qt::AlignCenter, true}, {u"y_24"_s, 10, Qt::AlignCenter, true}};
    for (const RightsPrint::Paragraph &p : RightsPrint::articles()) {
        double indent = 0;
        if (!p.heading.isEmpty()) {
            s.text(kPad, top, width, kArticlePitch, p.heading, kArticleBold);
            indent = Report::textWidthMm(p.heading, kArticleBold) + gap;
        }
        const int lines = s.flow(kPad, top, width, kArticlePitch, p.body, kArticleText,
                                 p.body.contains(u"{}"_s) ? fees : Blanks(), indent);
        top += lines * kArticlePitch;
    }
    const double height = top - y + kPad - 1;
    s.box(0, y, kGridW, height);
    return y + height;
}

namespace PartyColumns {
// Column edges in mm from the grid's left; c7 at 174 leaves 12 mm for the seal column.
constexpr double c1 = 14, c2 = 38, c3 = 78, c4 = 94, c5 = 126, c6 = 140, c7 = kGridW - 12;
}

// Heights of a party's two rows, each as tall as its longest value needs.
std::array<double, 2> partyRows(const Sheet &s, int first, const QString &idCaption)
{
    using namespace PartyColumns;
    // Labels first..first+3 are address, ID number, phone and name. With first 43 they are y_43,
    // y_44, y_45 and y_46.
    const auto name = [first](int k) { return u"y_%1"_s.arg(first + k); };
    return {s.rowHeight({valueCell(c1, c2 - c1, c7, name(0))}),
            s.rowHeight({{idCaption, c2 - c1, kFixed, true},
                         {name(1), c3 - c2 - 2 * kPad},
                         valueCell(c3, c4 - c3, c5, name(2)),
                         valueCell(c5, c6 - c5, c7, name(3))})};
}

double partyBlock(Sheet &s, double y, const QString &caption, int first, const QString &idCaption)
{
    using namespace PartyColumns;
    const std::array<double, 2> h = partyRows(s, first, idCaption);
    s.caption(0, y, c1, h[0] + h[1], caption);
    labelled(s, c1, y, c2 - c1, c7, u"주    소"_s, u"y_%1"_s.arg(first), h[0]);
    const double row = y + h[0];
    s.box(c1, row, c2 - c1, h[1]);
    // The design wording, replaced when the labels are filled if the row names another kind of ID.
    s.named(idCaption, c1, row, c2 - c1, h[1], kFixed, kCentre).text = u"주민등록번호"_s;
    s.box(c2, row, c3 - c2, h[1]);
    s.field(u"y_%1"_s.arg(first + 1), c2 + kPad, row, c3 - c2 - 2 * kPad, h[1]);
    labelled(s, c3, row, c4 - c3, c5, u"전화번호"_s, u"y_%1"_s.arg(first + 2), h[1]);
    labelled(s, c5, row, c6 - c5, c7, u"성  명"_s, u"y_%1"_s.arg(first + 3), h[1]);
    s.caption(c7, y, kGridW - c7, h[0] + h[1], u"印"_s);
    return y + h[0] + h[1];
}

QString brokerLabel(int column, int row)
{
    // Column 0 rows 0–4 are y_51..y_55; column 1 rows 0–4 are y_56..y_60.
    return u"y_%1"_s.arg(51 + 5 * column + row);
}

// Memos in 9 points, long ones in 7.
double memoSize(const QString &memo)
{
    // Counts lines after CR LF normalisation; memos from RightsPrint::kSmallMemoFromLines lines on
    // are printed at 7 pt, others at 9.
    return ContractPrint::memoLineCount(memo) >= RightsPrint::kSmallMemoFromLines ? 7 : 9;
}

} // namespace

Report::Document buildRightsContractReport(const QVariantMap &row)
{
    Report::Document doc;
    doc.title = RightsPrint::kTitle;
    doc.marginsMm = QMarginsF(kMarginLeft, kMarginTop, kMarginRight, kMarginBottom);
    Report::Page &page = doc.addPage();
    page.text(QRectF(kGridX, kMarginTop + 0.5, kGridW, 9), RightsPrint::kTitle, Font::serif(16, true), kCentre).fit =
        true;

    // Every label's value, filled before layout and written into the labels after it.
    QHash<QString, Content> values;
    const auto put = [&values](const QString &name, const QString &value) { values.insert(name, {value}); };
    // Both ID captions start with the design wording, so they are measured and set even when no
    // kind was typed.
    values.insert(RightsPrint::kTransferorIdCaption, {u"주민등록번호"_s});
    values.insert(RightsPrint::kTransfereeIdCaption, {u"주민등록번호"_s});
    // The values, in the order of the form, known before the layout so that rows can grow to
    // take them whole. The row's columns are named by the screen field that
    // holds them (RightsContractTable), the printout's labels by their own numbers.
    const auto col = [](const char16_t *screenField) {
        // Maps a screen field to its stored column; an unknown field trips the assertion in debug
        // builds.
        const QString column = RightsContractTable::columnOf(QString::fromUtf16(screenField));
        Q_ASSERT_X(!column.isEmpty(), "RightsContractReport", "no such field");
        return column;
    };
    const auto screenField = [](int n) { return u"y_%1"_s.arg(n); };
    // Splits the stored date into labels first, first+1 and first+2: date(u"y_99", 11) fills y_11,
    // y_12 and y_13.
    const auto date = [&](const char16_t *field, int first) {
        for (int part = 0; part < 3; ++part)
            put(u"y_%1"_s.arg(first + part), ContractPrint::datePart(text(row, col(field)), part));
    };
    // Screen fields y_1..y_5 fill labels of the same numbers.
    for (int n = 1; n <= 5; ++n) // location, trade name, area, business, permit
        put(u"y_%1"_s.arg(n), text(row, RightsContractTable::columnOf(screenField(n))));
    put(u"y_6"_s, words(row, col(u"y_6")));
    // The premium's words and its figure both come from the screen field y_6.
    put(u"y_7"_s, Won::withSign(row.value(col(u"y_6")).toDouble()));
    put(u"y_8"_s, words(row, col(u"y_7")));
    put(u"y_9"_s, text(row, col(u"y_8")));
    put(u"y_10"_s, words(row, col(u"y_9")));
    date(u"y_99", 11);
    put(u"y_14"_s, words(row, col(u"y_10")));
    date(u"y_109", 15);
    put(u"y_18"_s, words(row, col(u"y_11")));
    date(u"y_119", 19);
    put(u"y_22"_s, memo(row, col(u"y_12")));
    // The override travels with the value, so the scope row is measured at the memo's printed
    // size.
    values[u"y_22"_s].pointSize = memoSize(values.value(u"y_22"_s).text);
    put(u"y_23"_s, text(row, col(u"y_13")));
    put(u"y_24"_s, text(row, col(u"y_14")));
    put(u"y_25"_s, text(row, col(u"y_15")));
    put(u"y_26"_s, text(row, col(u"y_16")));
    put(u"y_27"_s, text(row, col(u"y_17")));
    // Deposit words and figure go to y_28/y_29, rent to y_30/y_31. Words over 6 CP949 bytes, i.e.
    // more than three Hangul syllables, drop to 8 pt.
    const std::pair<QString, int> lease[] = {{col(u"y_18"), 28}, {col(u"y_19"), 30}};
    for (const auto &[column, first] : lease) {
        const QString w = words(row, column);
        put(u"y_%1"_s.arg(first), w);
        if (cp949Bytes(w) > 6)
            values[u"y_%1"_s.arg(first)].pointSize = 8;
        put(u"y_%1"_s.arg(first + 1), Won::grouped(row.value(column).toDouble()));
    }
    date(u"y_201", 32);
    date(u"y_231", 35);
    put(u"y_38"_s, text(row, col(u"y_26")));
    put(u"y_39"_s, memo(row, col(u"y_27")));
    values[u"y_39"_s].pointSize = memoSize(values.value(u"y_39"_s).text);
    date(u"y_28", 40);
    for (int n = 0; n < 2; ++n) {
        const int label = 43 + 4 * n;
        // Transferor: labels from y_43, screen fields from y_31; transferee: labels from y_47,
        // fields from y_40. Screen field first+1 is the ID kind, and first+2..first+4 go to labels
        // label+1..label+3.
        const int first = 31 + 9 * n; // the party's address on the screen; its kind, number, phone and name follow
        const auto party = [&](int k) { return text(row, RightsContractTable::columnOf(screenField(first + k))); };
        put(u"y_%1"_s.arg(label), party(0));
        const QString kind = party(1).trimmed();
        // An empty kind or 주민번호 keeps the design caption; any other kind replaces it at 8 pt.
        if (!kind.isEmpty() && kind != u"주민번호"_s) // else the design caption stays
            values.insert(n == 0 ? RightsPrint::kTransferorIdCaption : RightsPrint::kTransfereeIdCaption, {kind, 8});
        for (int k = 1; k <= 3; ++k)
            put(u"y_%1"_s.arg(label + k), party(1 + k));
    }
    // The second broker's five labels take the screen's values only when the checkbox column,
    // trimmed, is exactly "Y"; otherwise they are set empty.
    const bool joint = text(row, col(u"sCheckBox1")).trimmed() == u"Y"_s;
    for (int n = 0; n < 5; ++n) {
        put(u"y_%1"_s.arg(51 + n), text(row, RightsContractTable::columnOf(screenField(49 + n))));
        put(u"y_%1"_s.arg(56 + n),
                     joint ? text(row, RightsContractTable::columnOf(screenField(54 + n))) : QString());
    }

    // The labels are named as the form names them, so a role is the label's own name.
    Sheet s(page, [](const QString &role) { return role; }, [&values](const QString &name) { return values.value(name); });
    double y = 0;
    s.box(0, y, kGridW, kTwoLineBox);
    // 4.75 mm per line of a two-line heading box.
    const double half = (kTwoLineBox - 1) / 2;
    s.text(kPad, y + 0.5, kGridW - 2 * kPad, half,
           u"본 부동산 권리에 대하여 양도인과 양수인은 다음과 같이 합의하고 부동산 권리 양수·양도계약을 체결한다."_s, kHeading)
        .fit = true;
    s.text(kPad, y + 0.5 + half, kGridW - 2 * kPad, half, u"1. 부동산의 표시"_s, kHeading);
    y += kTwoLineBox;

    // 1. The premises and the business; each row as tall as its longest value needs.
    constexpr double mid = 104, midLabel = 30;
    const double unitW = Report::textWidthMm(u"㎡"_s, kFixed) + kPad;
    // The area value ends a pad before the ㎡ drawn at the grid's right edge.
    const double areaW = kGridW - mid - midLabel - unitW - kPad;
    double h = s.rowHeight({valueCell(0, kLabelW, kGridW, u"y_1"_s)});
    labelled(s, 0, y, kLabelW, kGridW, u"소 재 지"_s, u"y_1"_s, h);
    y += h;
    h = s.rowHeight({valueCell(0, kLabelW, mid, u"y_2"_s), {u"y_3"_s, areaW}});
    labelled(s, 0, y, kLabelW, mid, u"상     호"_s, u"y_2"_s, h);
    s.caption(mid, y, midLabel, h, u"면    적"_s);
    s.box(mid + midLabel, y, kGridW - mid - midLabel, h);
    s.field(u"y_3"_s, mid + midLabel + kPad, y, areaW, h);
    s.text(kGridW - unitW, y, unitW, h, u"㎡"_s);
    y += h;
    h = s.rowHeight({valueCell(0, kLabelW, mid, u"y_4"_s), valueCell(mid, midLabel, kGridW, u"y_5"_s)});
    labelled(s, 0, y, kLabelW, mid, u"업     종"_s, u"y_4"_s, h);
    labelled(s, mid, y, midLabel, kGridW, u"허가(신고)번호"_s, u"y_5"_s, h);
    y += h;

    // 2. The premium and its payment.
    s.box(0, y, kGridW, kTwoLineBox);
    s.text(kPad, y + 0.5, kGridW - 2 * kPad, half, u"2. 계약 내용"_s, kHeading);
    s.text(kPad, y + 0.5 + half, kGridW - 2 * kPad, half,
           u"제 1 조 (목적)  위 부동산에 대하여 권리양도인과 양수인은 합의에 의하여 다음과 같이 권리양수도 계약을 체결한다."_s,
           kArticleBold)
        .fit = true;
    y += kTwoLineBox;

    const QString interimTail = u"원정은{}년{}월{}일에 지불하고,"_s;
    const QString balanceTail = u"원정은{}년{}월{}일에 지불한다."_s;
    const QString downTail = u"원정은 계약시에 지불하고 영수함.  영수자({}인 )"_s;
    const QString premiumTail = u"원정 ({})"_s;
    const Blanks premiumBlank{{u"y_7"_s, 30}};
    const Blanks receiverBlank{{u"y_9"_s, 22}};
    // The down-payment tail is the widest, so every payment tail starts where that one must begin
    // to end kPad from the right edge.
    const double tailX = kGridW - kPad - s.widthOf(downTail, kFixed, receiverBlank);
    // Heights are measured before drawing so each caption spans its rows; the interim caption
    // spans both interim rows.
    h = paymentHeight(s, u"y_6"_s, premiumBlank, tailX);
    s.caption(0, y, kLabelW, h, u"총권리금"_s);
    y += paymentRow(s, y, u"y_6"_s, premiumTail, premiumBlank, tailX);
    h = paymentHeight(s, u"y_8"_s, receiverBlank, tailX);
    s.caption(0, y, kLabelW, h, u"계 약 금"_s);
    y += paymentRow(s, y, u"y_8"_s, downTail, receiverBlank, tailX);
    const Blanks interim1 = datePartsOf(u"y_11"_s, u"y_12"_s, u"y_13"_s);
    const Blanks interim2 = datePartsOf(u"y_15"_s, u"y_16"_s, u"y_17"_s);
    h = paymentHeight(s, u"y_10"_s, interim1, tailX) + paymentHeight(s, u"y_14"_s, interim2, tailX);
    s.caption(0, y, kLabelW, h, u"중 도 금"_s);
    y += paymentRow(s, y, u"y_10"_s, interimTail, interim1, tailX);
    y += paymentRow(s, y, u"y_14"_s, interimTail, interim2, tailX);
    const Blanks balance = datePartsOf(u"y_19"_s, u"y_20"_s, u"y_21"_s);
    h = paymentHeight(s, u"y_18"_s, balance, tailX);
    s.caption(0, y, kLabelW, h, u"잔    금"_s);
    y += paymentRow(s, y, u"y_18"_s, balanceTail, balance, tailX);
    // What is handed over: the box grows to what was typed, up to kScopeMostH; beyond that it goes
    // on over further pages as the special terms do.
    const double scopeW = kGridW - kLabelW - 2 * kPad;
    // At least 2·kRow−1 = 11.7 mm, plus 1 mm of margin, capped at 30 mm; anything longer is
    // carried over by continueTerms after the labels are filled.
    const double scopeH = qMin(kScopeMostH, s.heightFor(u"y_22"_s, scopeW, kData, 2 * kRow - 1) + 1);
    s.caption(0, y, kLabelW, scopeH, u"양도 범위\n(시설범위 등)"_s);
    s.box(kLabelW, y, kGridW - kLabelW, scopeH);
    Report::Item &scope = s.field(u"y_22"_s, kLabelW + kPad, y + 0.5, scopeW, scopeH - 1, Qt::AlignLeft | Qt::AlignTop);
    scope.wrap = true;
    y += scopeH;

    y = articlesBox(s, y);

    // 3. The lease the owner is to grant.
    s.box(0, y, kGridW, kRow);
    s.text(kPad, y, kGridW - 2 * kPad, kRow, u"3. 양도·양수할 대상 물건의 임대차 계약내용"_s, kHeading);
    y += kRow;
    // Name and phone share a row as tall as the longer of them; the address row below is measured
    // on its own.
    const double ownerH = s.rowHeight({valueCell(kLabelW, 20, mid, u"y_25"_s), valueCell(mid, 20, kGridW, u"y_26"_s)});
    const double addressH = s.rowHeight({valueCell(kLabelW, 20, kGridW, u"y_27"_s)});
    s.caption(0, y, kLabelW, ownerH + addressH, u"소 유 자\n인적사항"_s);
    labelled(s, kLabelW, y, 20, mid, u"성  명"_s, u"y_25"_s, ownerH);
    labelled(s, mid, y, 20, kGridW, u"연락처"_s, u"y_26"_s, ownerH);
    labelled(s, kLabelW, y + ownerH, 20, kGridW, u"주  소"_s, u"y_27"_s, addressH);
    y += ownerH + addressH;

    const Blanks depositFigure{{u"y_29"_s, 22, kRight}};
    const Blanks rentFigure{{u"y_31"_s, 22, kRight}};
    const auto moneyHeight = [&](const QString &wordsName, const Blanks &figure) {
        return s.rowHeight({{wordsName, 70}, {figure.first().role, s.blankWidth(figure.first(), kFixed)}});
    };
    // Fixed offsets from the value cell's inner edge: "금" at 0, words 6–76 mm, "원" at 77, and the
    // figure flowed from 84 mm in a 60 mm width.
    const auto money = [&](double top, const QString &caption, const QString &wordsName, const Blanks &figure) {
        const double rh = moneyHeight(wordsName, figure);
        s.caption(kLabelW, top, 20, rh, caption);
        s.box(kLabelW + 20, top, kGridW - kLabelW - 20, rh);
        const double x = kLabelW + 20 + kPad;
        s.text(x, top, 6, rh, u"금"_s);
        s.field(wordsName, x + 6, top, 70, rh);
        s.text(x + 77, top, 6, rh, u"원"_s);
        s.flow(x + 84, top, 60, rh, u"(￦{})"_s, kFixed, figure);
        return rh;
    };
    Blanks period = datePartsOf(u"y_32"_s, u"y_33"_s, u"y_34"_s) + datePartsOf(u"y_35"_s, u"y_36"_s, u"y_37"_s);
    // Six date blanks, then the month count y_38 centred in 9 spaces.
    period.append({u"y_38"_s, 9, kCentre});
    QList<Sheet::Cell> periodCells;
    for (const Blank &b : period)
        periodCells.append({b.role, s.blankWidth(b, kFixed)});
    const double periodH = s.rowHeight(periodCells);
    s.caption(0, y, kLabelW, moneyHeight(u"y_28"_s, depositFigure) + moneyHeight(u"y_30"_s, rentFigure) + periodH,
              u"임 대 차\n관    계"_s);
    y += money(y, u"임차보증금"_s, u"y_28"_s, depositFigure);
    y += money(y, u"월차임"_s, u"y_30"_s, rentFigure);
    s.caption(kLabelW, y, 20, periodH, u"계약 기간"_s);
    s.box(kLabelW + 20, y, kGridW - kLabelW - 20, periodH);
    s.flow(kLabelW + 20 + kPad, y, kGridW - kLabelW - 20 - 2 * kPad, periodH,
           u"{}년{}월{}일부터{}년{}월{}일까지 ({}개월)"_s, kFixed, period);
    y += periodH;

    // Special terms take what the blocks below leave (less when long values make them taller;
    // what the box cannot hold goes on over further pages).
    double below = kTwoLineBox;
    for (double rh : partyRows(s, 43, RightsPrint::kTransferorIdCaption))
        below += rh;
    for (double rh : partyRows(s, 47, RightsPrint::kTransfereeIdCaption))
        below += rh;
    for (double rh : brokerRowHeights(s, brokerLabel))
        below += rh;
    const double termsH = qMax(kTermsLeastH, kGridH - y - below);
    s.box(0, y, kGridW, termsH);
    s.text(kPad, y + 0.5, 40, 5.5, u"특약사항"_s, kHeading);
    Report::Item &terms = s.field(u"y_39"_s, kPad, y + 6, kGridW - 2 * kPad, termsH - 6.5, Qt::AlignLeft | Qt::AlignTop);
    terms.wrap = true;
    // Unlike other fields this one does not shrink; its overflow is carried to further pages.
    terms.fit = false; // what does not fit goes on over further pages
    y += termsH;

    s.box(0, y, kGridW, kTwoLineBox);
    s.text(kPad, y + 0.5, kGridW - 2 * kPad, half,
           u"본 계약을 증명하기 위하여 계약당사자가 이의 없음을 확인하고 각자 서명ㆍ날인한다. "_s)
        .fit = true;
    const Blanks signedOn = datePartsOf(u"y_40"_s, u"y_41"_s, u"y_42"_s);
    const QString signedText = u"{}년{}월{}일"_s;
    const double signedW = s.widthOf(signedText, kFixed, signedOn);
    // Right-aligns the signing date 2 mm further in from the right pad, with 2 mm of slack so the
    // flow keeps it on one line.
    s.flow(kGridW - kPad - signedW - 2, y + 0.5 + half, signedW + 2, half, signedText, kFixed, signedOn);
    y += kTwoLineBox;

    y = partyBlock(s, y, u"양\n도\n인"_s, 43, RightsPrint::kTransferorIdCaption);
    y = partyBlock(s, y, u"양\n수\n인"_s, 47, RightsPrint::kTransfereeIdCaption);
    brokerBlock(s, y, u"대표자 명"_s, brokerLabel);
    page.frame(QRectF(kFrameX, kFrameY, kFrameW, kFrameH), kFramePen);

    // Each collected name must match a label on the page (asserted in debug builds). Its size
    // override is applied to every label of that name.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        [[maybe_unused]] const bool there = doc.setLabel(it.key(), it.value().text);
        Q_ASSERT_X(there, "RightsContractReport", qPrintable(it.key()));
        if (it.value().pointSize > 0)
            for (Report::Item *i : doc.labels(it.key()))
                i->font.pointSize = it.value().pointSize;
    }

    // Special terms are never cut: what the box cannot hold goes on over further pages.
    const ContractFields::Table &table = RightsContractTable::table();
    const QString contractDate = text(row, col(u"y_28"));
    // The line naming the contract on each continuation page: title, work number, date from the
    // table's own columns, and the contract date's parts.
    const QString particulars = u"%1   작업번호 %2 (%3)   계약일 %4년 %5월 %6일"_s.arg(
        RightsPrint::kTitle, text(row, table.number), text(row, table.date), ContractPrint::datePart(contractDate, 0),
        ContractPrint::datePart(contractDate, 1), ContractPrint::datePart(contractDate, 2));
    // The scope continues under the heading 양도 범위 and the terms under the default heading, both
    // shrinking to 7 pt first; numbering comes only after both are continued.
    continueTerms(doc, u"y_22"_s, 7, particulars, u"소재지 "_s + text(row, col(u"y_1")), u"양도 범위"_s);
    continueTerms(doc, u"y_39"_s, 7, particulars, u"소재지 "_s + text(row, col(u"y_1")));
    numberFurtherPages(doc);
    return doc;
}
