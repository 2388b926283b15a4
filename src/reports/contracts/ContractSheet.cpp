/*
 * Draws the ruled contract sheet. Sheet places boxes, captions, fixed text and data labels at grid
 * coordinates on one Report::Page. Its Names callback turns a role into a label name, and its
 * Contents callback gives the value a label will hold, so a row can be measured before anything is
 * drawn. In a fixed sentence, each "{}" blank is held together by non-breaking spaces while lines
 * are broken, and a label is then laid over the blank wherever it lands. After the labels are
 * filled, continueTerms moves memo overflow onto added pages, and numberFurtherPages runs last so
 * its page count includes all of them.
 */
#include "ContractSheet.h"

#include "reports/PageRenderer.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace ContractSheet {

namespace {
// Shared name of the empty page-number texts that continueTerms adds and numberFurtherPages fills.
const QString kPageNumber = u"pageNumber"_s;
}

// Each part gets the caller's space count as its blank width and is right-aligned so the figure
// sits against the word after it; role "paid" gives labels paid.y, paid.m and paid.d.
Blanks dateBlanks(const QString &role, int year, int month, int day)
{
    constexpr int right = Qt::AlignRight | Qt::AlignVCenter;
    return {{role + u".y"_s, year, right}, {role + u".m"_s, month, right}, {role + u".d"_s, day, right}};
}

// Returns `least` when there is no contents callback, when the value is empty, or when the value
// lays out unclipped in a box `least` high. Otherwise it wraps the value at the smaller of its
// size and Report::kSmallestValuePt and returns the lines times the line height plus
// kGrownRowSlack. For example, three lines of height L give 3L + 0.8 mm, never less than `least`.
double Sheet::heightFor(const QString &name, double width, const Font &font, double least) const
{
    if (!m_contents)
        return least;
    const Content content = m_contents(name);
    if (content.text.isEmpty())
        return least;
    Report::Item probe;
    probe.kind = Report::ItemKind::Label;
    probe.mm = QRectF(0, 0, width, least);
    probe.font = font;
    // A size known from the row's content overrides the label's font, so the measuring uses the
    // size the label will be printed at.
    if (content.pointSize > 0)
        probe.font.pointSize = content.pointSize;
    probe.text = content.text;
    if (!Report::layoutText(probe).clipped)
        return least;
    // As many lines as the value takes at the smallest size, each whole.
    Font smallest = probe.font;
    smallest.pointSize = qMin(probe.font.pointSize, Report::kSmallestValuePt);
    const qsizetype lines = Report::wrapText(content.text, smallest, width).size();
    return qMax(least, lines * Report::lineHeightMm(smallest) + kGrownRowSlack);
}

// A cell marked byName names its label directly; any other cell's role goes through the Names
// callback. The row takes the tallest cell, never less than `least`.
double Sheet::rowHeight(const QList<Cell> &cells, double least) const
{
    double h = least;
    for (const Cell &c : cells)
        h = qMax(h, heightFor(c.byName ? c.role : m_names(c.role), c.width, c.font, least));
    return h;
}

int Sheet::spacesOf(const Blank &blank, const Font &font) const
{
    // Only blanks marked `widens` grow, and only when their value is known; every other blank
    // keeps the form's count.
    if (!blank.widens || !m_contents)
        return blank.spaces;
    const Content content = m_contents(m_names(blank.role));
    if (content.text.isEmpty())
        return blank.spaces;
    Font smallest = kData;
    smallest.pointSize = Report::kSmallestValuePt;
    // Room for the value at the smallest value size, plus 0.6 mm. It is rounded up to whole spaces
    // of the sentence's font. With 7 mm needed and 1 mm spaces this gives 7, and a form count of
    // 10 keeps 10.
    const double need = Report::textWidthMm(content.text, smallest) + 0.6;
    const double space = Report::textWidthMm(u" "_s, font);
    return qMax(blank.spaces, int(std::ceil(need / space)));
}

double Sheet::blankWidth(const Blank &blank, const Font &font) const
{
    // 0.4 mm short of the spaces' width, so a right-aligned date stops just before the character
    // after its blank.
    return Report::textWidthMm(QString(spacesOf(blank, font), u' '), font) - 0.4;
}

// Splices a run of non-breaking spaces in for each "{}", in order, and records where each run
// starts, so that no blank is split across lines. A "{}" beyond the given blanks stays in the text
// as printed.
int Sheet::flow(double x, double y, double w, double pitch, const QString &templ, const Font &font,
         const Blanks &blanks, double indent)
{
    struct Run
    {
        qsizetype start; // in `text`
        Blank blank;
    };
    QString text;
    QList<Run> runs;
    qsizetype from = 0;
    for (const auto &blank : blanks) {
        const qsizetype at = templ.indexOf(u"{}"_s, from);
        Q_ASSERT(at >= 0);
        text += templ.mid(from, at - from);
        runs.append({text.size(), blank});
        text += QString(spacesOf(blank, font), kNoBreak);
        from = at + 2;
    }
    text += templ.mid(from);

    const QList<Report::TextLine> lines = Report::breakLines(text, font, w, indent);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const Report::TextLine &line = lines.at(n);
        // Only the first line is indented, leaving room for whatever the caller drew before it.
        const double left = x + (n == 0 ? indent : 0);
        const double top = y + n * pitch;
        QString shown = text.mid(line.start, line.length);
        // Lines are drawn with ordinary spaces; the non-breaking ones only steer the line breaker.
        this->text(left, top, x + w - left, pitch, shown.replace(kNoBreak, u' '), font);
        for (const Run &run : runs) {
            // A run belongs to the line on which its first space falls.
            if (run.start < line.start || run.start >= line.start + line.length)
                continue;
            const double before = Report::textWidthMm(text.mid(line.start, run.start - line.start)
                                                          .replace(kNoBreak, u' '), font);
            // The blank is the field's cell, a hair short of its end so a date never touches
            // the 년 after it; a 10 pt field in an 8 pt sentence is set to the line's height.
            field(run.blank.role, left + before, top, blankWidth(run.blank, font), pitch, run.blank.align);
        }
    }
    // Callers advance by this count times the pitch.
    return int(lines.size());
}

// One-line width of the template with each blank at its (possibly widened) space count; callers
// use it to right-align a sentence before flowing it.
double Sheet::widthOf(const QString &templ, const Font &font, const Blanks &blanks) const
{
    QString text = templ;
    for (const auto &blank : blanks)
        text.replace(text.indexOf(u"{}"_s), 2, QString(spacesOf(blank, font), u' '));
    return Report::textWidthMm(text, font);
}

void twoLineBox(Sheet &s, double y, const QString &first, const Font &firstFont, const QString &second,
                const Font &secondFont)
{
    s.box(0, y, kGridW, kTwoLineBox);
    // The box less 1 mm, split in two: 4.75 mm per line for the 10.5 mm box, starting 0.5 mm below
    // its top.
    const double line = (kTwoLineBox - 1) / 2;
    s.text(kPad, y + 0.5, kGridW - 2 * kPad, line, first, firstFont).fit = true;
    s.text(kPad, y + 0.5 + line, kGridW - 2 * kPad, line, second, secondFont).fit = true;
}

void continueTerms(Report::Document &doc, const QString &name, double smallPt, const QString &particulars,
                   const QString &location, const QString &heading)
{
    // Works on the label's filled text, so it must run after the document's labels are set.
    Report::Item &box = *doc.labels(name).first();
    if (box.text.isEmpty())
        return;
    const double width = box.mm.width();
    const auto room = [](const Report::Font &font, double height) {
        // Whole lines that fit in the height; the 1e-6 keeps a height of exactly n lines from
        // rounding down to n−1.
        return int(height / Report::lineHeightMm(font) + 1e-6);
    };
    QStringList lines = Report::wrapText(box.text, box.font, width);
    // The one step down to smallPt is taken only when the text overflows at its own size.
    if (lines.size() > room(box.font, box.mm.height()) && box.font.pointSize > smallPt) {
        box.font.pointSize = smallPt;
        lines = Report::wrapText(box.text, box.font, width);
    }
    const Report::Font font = box.font;
    const double pitch = Report::lineHeightMm(font);
    // The box may still overflow at smallPt. It then keeps first−1 lines and gives its last line
    // to the note. For example, 30 lines with room for 20 leave 19 in the box and 11 to carry;
    // with 12 lines per page that is one further page.
    const int first = room(font, box.mm.height());
    if (lines.size() <= first)
        return;

    // The box keeps what fits above one line for the note.
    const QString note = u"(%1 다음 쪽에 계속)"_s.arg(heading);
    const Font noteFont = Font::serif(qMin(8.0, font.pointSize), true); // no taller than a line of the terms
    const QRectF boxMm = box.mm;
    box.text = lines.mid(0, first - 1).join(u'\n');
    // The box shrinks to its kept lines so the note line below it stays clear.
    box.mm.setHeight((first - 1) * pitch);
    doc.pages.first().text(QRectF(boxMm.left(), boxMm.top() + (first - 1) * pitch, width, pitch), note, noteFont,
                           Qt::AlignRight | Qt::AlignVCenter);
    lines = lines.mid(first - 1);

    // Further pages: heading and the contract's particulars above a box as wide as the first.
    const double left = kGridX;
    const double headTop = kMarginTop + 0.5;
    const double boxTop = headTop + 18;
    const double boxH = kGridY + kGridH - boxTop;
    const double textTop = boxTop + kPad;
    // Every further page reserves a line for the note, even the last, which leaves it empty.
    const int perPage = room(font, boxH - 2 * kPad) - 1; // one line for the note
    // Ceiling division: 11 lines at 12 per page give one page, 13 give two.
    const int pages = int((lines.size() + perPage - 1) / perPage);
    const Font small = Font::serif(9);
    for (int n = 0; n < pages; ++n) {
        Report::Page &page = doc.addPage();
        page.text(QRectF(left, headTop, kGridW, 7), heading + u" 계속"_s, Font::serif(14, true)).fit = true;
        // Numbered by numberFurtherPages once all further pages are there.
        page.text(QRectF(left, headTop, kGridW, 7), QString(), small, Qt::AlignRight | Qt::AlignVCenter).name =
            kPageNumber;
        // n+2 because the box on the first page holds part 1: name_2, name_3, and so on.
        const QString more = u"%1_%2"_s.arg(name).arg(n + 2);
        page.label(more + u".contract"_s, QRectF(left, headTop + 7, kGridW, 4.5), small).text = particulars;
        page.label(more + u".location"_s, QRectF(left, headTop + 11.5, kGridW, 6), small).text =
            location;
        page.frame(QRectF(kGridX, boxTop, kGridW, boxH), kRule);
        Report::Item &terms = page.label(more, QRectF(left + kPad, textTop, width, perPage * pitch), font,
                                         Qt::AlignLeft | Qt::AlignTop);
        terms.wrap = true;
        terms.text = lines.mid(n * perPage, perPage).join(u'\n');
        if (n + 1 < pages)
            page.text(QRectF(left + kPad, textTop + perPage * pitch, width, pitch), note, noteFont,
                      Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace ContractSheet

// Skips the first page. Each further page's kPageNumber text reads "(n / count쪽)", so the second
// of three pages reads (2 / 3쪽). The count is taken once here, so every continuation must already
// be added.
void ContractSheet::numberFurtherPages(Report::Document &doc)
{
    const qsizetype count = doc.pages.size();
    for (qsizetype n = 1; n < count; ++n)
        for (Report::Item &i : doc.pages[n].items)
            if (i.kind == Report::ItemKind::Text && i.name == kPageNumber)
                i.text = u"(%1 / %2쪽)"_s.arg(n + 1).arg(count);
}

namespace ContractSheet {

namespace {

constexpr double kBrokerLabelW = 24;
// Half the width left after the block caption: (186 − 14) / 2 = 86 mm per column.
constexpr double kBrokerColumnW = (kGridW - kBlockCaptionW) / 2;
const QString kBrokerNote = QStringLiteral("자필 서명날인 하시오.");

Font brokerNoteFont()
{
    Font f = Font::serif(8);
    f.italic = true;
    return f;
}

double brokerNoteWidth()
{
    return Report::textWidthMm(kBrokerNote, brokerNoteFont()) + 2;
}

// A value's width in its row: the representative's row leaves room for the note.
double brokerFieldWidth(int row)
{
    // Row 2 is the representative's row; its value gives up room for the hand-signing note at the
    // cell's right.
    return kBrokerColumnW - kBrokerLabelW - 2 * kPad - (row == 2 ? brokerNoteWidth() : 0);
}

} // namespace

// Each row is as tall as the taller of its two columns' values, measured at the same widths
// brokerBlock draws, so a page that reserves room with these heights gets exactly what is drawn.
std::array<double, 5> brokerRowHeights(const Sheet &s, const BrokerLabel &label)
{
    std::array<double, 5> h{};
    for (int row = 0; row < 5; ++row)
        h[row] = s.rowHeight({{label(0, row), brokerFieldWidth(row)}, {label(1, row), brokerFieldWidth(row)}});
    return h;
}

double brokerBlock(Sheet &s, double y, const QString &representative, const BrokerLabel &label)
{
    const std::array<double, 5> h = brokerRowHeights(s, label);
    double total = 0;
    for (double rh : h)
        total += rh;
    // The caption spans all five rows of both columns.
    s.caption(0, y, kBlockCaptionW, total, u"중\n개\n업\n자"_s);
    const QStringList captions{u"사무소소재지"_s, u"사무소명칭"_s, representative, u"등 록 번 호"_s, u"전 화 번 호"_s};
    const double noteW = brokerNoteWidth();
    for (int column = 0; column < 2; ++column) {
        const double x = kBlockCaptionW + column * kBrokerColumnW;
        double top = y;
        for (int row = 0; row < 5; ++row) {
            s.caption(x, top, kBrokerLabelW, h[row], captions.at(row));
            s.box(x + kBrokerLabelW, top, kBrokerColumnW - kBrokerLabelW, h[row]);
            s.field(label(column, row), x + kBrokerLabelW + kPad, top, brokerFieldWidth(row), h[row]);
            if (row == 2)
                s.text(x + kBrokerColumnW - noteW - 1, top, noteW, h[row], kBrokerNote, brokerNoteFont());
            top += h[row];
        }
    }
    return y + total;
}

} // namespace ContractSheet
