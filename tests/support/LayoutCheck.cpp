/*
 * Checks laid-out pages with the same text layout the renderer uses. faults() sorts a page's items
 * into cells (labels and marks), non-blank captions and frames, and measures each caption's ink
 * once. It then tests every cell against its own box, the sheet, the captions' ink, the other
 * cells and the frames. clipped() reports labels whose layout had to cut text. columnWidths() and
 * fullWidthText() give test values as long as a schema column allows.
 */
#include "LayoutCheck.h"

#include "TestDatabase.h"

#include "reports/PageRenderer.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace LayoutCheck {

namespace {

// Slack for rounding: edges that merely touch, or miss by up to 0.02 mm, count neither as overlap
// nor as leaving a box.
constexpr double kTolerance = 0.02; // mm

bool overlaps(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    // Both sides of the intersection must exceed the tolerance, so two cells that share an edge
    // are not reported.
    return common.width() > kTolerance && common.height() > kTolerance;
}

bool inside(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() - kTolerance && inner.right() <= outer.right() + kTolerance
           && inner.top() >= outer.top() - kTolerance && inner.bottom() <= outer.bottom() + kTolerance;
}

// Where a fixed text puts ink: each run of non-blank characters of each line.
QList<QRectF> inkOf(const Report::Item &text)
{
    QList<QRectF> runs;
    const Report::TextLayout layout = Report::layoutText(text);
    for (const Report::PlacedLine &line : layout.lines) {
        // The no-break space counts as blank, so it splits runs just as an ordinary space does.
        const auto blank = [](QChar c) { return c.isSpace() || c == QChar(0x00A0); };
        qsizetype start = 0;
        while (start < line.text.size()) {
            while (start < line.text.size() && blank(line.text.at(start)))
                ++start;
            qsizetype end = start;
            while (end < line.text.size() && !blank(line.text.at(end)))
                ++end;
            if (end > start) {
                // A run starts after the measured width of the text before it on that line, and it
                // covers the full line height.
                const double x = line.mm.left() + Report::textWidthMm(line.text.left(start), layout.font);
                const double w = Report::textWidthMm(line.text.mid(start, end - start), layout.font);
                runs.append(QRectF(x, line.mm.top(), w, line.mm.height()));
            }
            start = end;
        }
    }
    return runs;
}

QString where(const QRectF &r)
{
    return u"(%1, %2 %3×%4 mm)"_s.arg(r.left(), 0, 'f', 1).arg(r.top(), 0, 'f', 1).arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

} // namespace

QStringList faults(const Report::Page &page, int pageNumber)
{
    QStringList out;
    const QString pageName = u"page %1: "_s.arg(pageNumber);
    QList<const Report::Item *> labels, texts, frames;
    for (const Report::Item &i : page.items) {
        if (i.kind == Report::ItemKind::Label || i.kind == Report::ItemKind::Mark)
            labels.append(&i);
        else if (i.kind == Report::ItemKind::Text && !i.text.trimmed().isEmpty())
            texts.append(&i);
        else if (i.kind == Report::ItemKind::Frame)
            frames.append(&i);
    }
    QHash<const Report::Item *, QList<QRectF>> ink;
    for (const Report::Item *t : std::as_const(texts))
        ink.insert(t, inkOf(*t));

    for (const Report::Item *l : std::as_const(labels)) {
        // Each message names the cell by its name, the first 12 characters of its text and its
        // box, so it can be traced back to the form.
        const QString name = pageName + l->name + u" \""_s + l->text.left(12) + u"\" "_s + where(l->mm);
        // The value inside its cell.
        for (const Report::PlacedLine &line : Report::layoutText(*l).lines)
            if (!inside(line.mm, l->mm))
                out << name + u" leaves its cell: \""_s + line.text + u"\" at "_s + where(line.mm);
        // The sheet is taken as 210 by 297 mm, with the origin at its top left.
        if (!inside(l->mm, QRectF(0, 0, 210, 297)))
            out << name + u" lies off the sheet"_s;
        // Texts of one character or none are checked only for staying in their box and on the
        // sheet.
        if (l->text.size() <= 1)
            continue;
        // The cell clear of the captions, of the other cells and of the ruled lines.
        for (const Report::Item *t : std::as_const(texts))
            for (const QRectF &run : ink.value(t))
                if (overlaps(l->mm, run)) {
                    out << name + u" overlaps the caption \""_s + t->text + u"\" at "_s + where(run);
                    // One message per caption is enough, so the remaining runs of that caption are
                    // not tested.
                    break;
                }
        // Each overlapping pair of cells is reported twice, once from each side.
        for (const Report::Item *other : std::as_const(labels))
            if (other != l && other->text.size() > 1 && overlaps(l->mm, other->mm))
                out << name + u" overlaps the cell of "_s + other->name;
        // A frame that wholly holds the cell, or lies wholly inside it, is not a crossing; only a
        // partial overlap is.
        for (const Report::Item *f : std::as_const(frames))
            if (overlaps(l->mm, f->mm) && !inside(l->mm, f->mm) && !inside(f->mm, l->mm))
                out << name + u" crosses the frame "_s + where(f->mm);
    }
    return out;
}

QStringList clipped(const Report::Page &page)
{
    QStringList out;
    // Only labels are checked here; marks are not.
    for (const Report::Item &i : page.items)
        if (i.kind == Report::ItemKind::Label && Report::layoutText(i).clipped)
            out << i.name;
    return out;
}

QHash<QString, int> columnWidths()
{
    QHash<QString, int> widths;
    QFile schema(TestDatabase::sourceDir() + u"/db/schema.sql"_s);
    // Without the schema file the map is empty, so callers get no width for any column.
    if (!schema.open(QIODevice::ReadOnly))
        return widths;
    // Matches lines that begin with a column name followed by VARCHAR(N). Names are upper-cased,
    // so lookups need not match the schema's case.
    static const QRegularExpression column(u"^\\s*(\\w+)\\s+VARCHAR\\((\\d+)\\)"_s,
                                           QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(schema.readAll());
    for (auto m = column.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        widths.insert(match.captured(1).toUpper(), match.captured(2).toInt());
    }
    return widths;
}

QString fullWidthText(int bytes)
{
    const QString word = u"가나다라마"_s; // 10 bytes, then a blank
    QString out;
    int used = 0;
    int inWord = 0;
    // Each character counts two bytes and each blank one byte. The blank after a word is added
    // only if another character still fits after it. For 13 bytes: five characters make 10, then
    // 10 + 3 <= 13 adds a blank (11), and one more character gives 13. For 12 bytes no blank fits,
    // so six characters follow each other.
    while (used + 2 <= bytes) {
        if (inWord == word.size() && used + 3 <= bytes) {
            out += u' ';
            ++used;
            inWord = 0;
        }
        out += word.at(inWord % word.size());
        ++inWord;
        used += 2;
    }
    return out;
}

} // namespace LayoutCheck
