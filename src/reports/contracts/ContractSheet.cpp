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

} // namespace ContractSheet
