#include "ContractSheet.h"

#include "reports/PageRenderer.h"

using namespace Qt::StringLiterals;

namespace ContractSheet {

Blanks dateBlanks(const QString &role, int year, int month, int day)
{
    constexpr int right = Qt::AlignRight | Qt::AlignVCenter;
    return {{role + u".y"_s, year, right}, {role + u".m"_s, month, right}, {role + u".d"_s, day, right}};
}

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
        text += QString(blank.spaces, kNoBreak);
        from = at + 2;
    }
    text += templ.mid(from);

    const QList<Report::TextLine> lines = Report::breakLines(text, font, w, indent);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const Report::TextLine &line = lines.at(n);
        const double left = x + (n == 0 ? indent : 0);
        const double top = y + n * pitch;
        QString shown = text.mid(line.start, line.length);
        this->text(left, top, x + w - left, pitch, shown.replace(kNoBreak, u' '), font);
        for (const Run &run : runs) {
            if (run.start < line.start || run.start >= line.start + line.length)
                continue;
            const double before = Report::textWidthMm(text.mid(line.start, run.start - line.start)
                                                          .replace(kNoBreak, u' '), font);
            const double blank = Report::textWidthMm(QString(run.blank.spaces, u' '), font);
            // The blank is the field's cell, a hair short of its end so a date never touches
            // the 년 after it; a 10 pt field in an 8 pt sentence is set to the line's height.
            field(run.blank.role, left + before, top, blank - 0.4, pitch, run.blank.align);
        }
    }
    return int(lines.size());
}

double Sheet::widthOf(const QString &templ, const Font &font, const Blanks &blanks) const
{
    QString text = templ;
    for (const auto &blank : blanks)
        text.replace(text.indexOf(u"{}"_s), 2, QString(blank.spaces, u' '));
    return Report::textWidthMm(text, font);
}

void twoLineBox(Sheet &s, double y, const QString &first, const Font &firstFont, const QString &second,
                const Font &secondFont)
{
    s.box(0, y, kGridW, kTwoLineBox);
    const double line = (kTwoLineBox - 1) / 2;
    s.text(kPad, y + 0.5, kGridW - 2 * kPad, line, first, firstFont).fit = true;
    s.text(kPad, y + 0.5 + line, kGridW - 2 * kPad, line, second, secondFont).fit = true;
}

void continueTerms(Report::Document &doc, const QString &name, double smallPt, const QString &particulars,
                   const QString &location)
{
    Report::Item &box = *doc.labels(name).first();
    if (box.text.isEmpty())
        return;
    const double width = box.mm.width();
    const auto room = [](const Report::Font &font, double height) {
        return int(height / Report::lineHeightMm(font) + 1e-6);
    };
    QStringList lines = Report::wrapText(box.text, box.font, width);
    if (lines.size() > room(box.font, box.mm.height()) && box.font.pointSize > smallPt) {
        box.font.pointSize = smallPt;
        lines = Report::wrapText(box.text, box.font, width);
    }
    const Report::Font font = box.font;
    const double pitch = Report::lineHeightMm(font);
    const int first = room(font, box.mm.height());
    if (lines.size() <= first)
        return;

    // The box keeps what fits above one line for the note.
    const QString note = u"(특약사항 다음 쪽에 계속)"_s;
    const Font noteFont = Font::serif(qMin(8.0, font.pointSize), true); // no taller than a line of the terms
    const QRectF boxMm = box.mm;
    box.text = lines.mid(0, first - 1).join(u'\n');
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
    const int perPage = room(font, boxH - 2 * kPad) - 1; // one line for the note
    const int pages = int((lines.size() + perPage - 1) / perPage);
    const Font small = Font::serif(9);
    for (int n = 0; n < pages; ++n) {
        Report::Page &page = doc.addPage();
        page.text(QRectF(left, headTop, kGridW, 7), u"특약사항 계속"_s, Font::serif(14, true)).fit = true;
        page.text(QRectF(left, headTop, kGridW, 7), u"(%1 / %2쪽)"_s.arg(n + 2).arg(pages + 1), small,
                  Qt::AlignRight | Qt::AlignVCenter);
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
