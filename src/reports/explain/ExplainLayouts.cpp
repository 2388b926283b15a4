/*
 * Provides FormSheet, which draws a printed form onto a Report::Page in millimetres offset by a
 * left and top margin, and reworded, which rewrites the text items of a finished document. caption
 * frames a box and centres its lines through lines and text. blanks prints a template holding
 * checkbox and blank anchors and lays a named label on each anchor, shrinking the font or widening
 * a blank so the row fits its cell.
 */
#include "ExplainLayouts.h"

#include "reports/PageRenderer.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace ExplainReport {

namespace {

constexpr int kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
// Width in mm of the label centred on each checkbox.
constexpr double kMarkWidth = 4;

} // namespace

// Applies every pair to every text item in list order, so a later pair sees the earlier pairs'
// output; other item kinds are left unchanged.
Report::Document reworded(Report::Document doc, const Rewording &changes)
{
    for (Report::Page &page : doc.pages)
        for (Report::Item &item : page.items)
            if (item.kind == Report::ItemKind::Text)
                for (const auto &[from, to] : changes)
                    item.text.replace(from, to);
    return doc;
}

const Rewording &wordingSince2014()
{
    static const Rewording changes{{u"중개업자"_s, u"개업공인중개사"_s}, {u"중개수수료"_s, u"중개보수"_s}};
    return changes;
}

FormSheet::FormSheet(Report::Page &page, double leftMm, double topMm) : m_page(page), m_left(leftMm), m_top(topMm) {}

void FormSheet::frame(double x, double y, double w, double h)
{
    m_page.frame(at(x, y, w, h), 0.15);
}

Report::Item &FormSheet::text(double x, double y, double w, double h, const QString &text, const Report::Font &font,
                              int align)
{
    Report::Item &i = m_page.text(at(x, y, w, h), text, font, align);
    i.fit = true;
    return i;
}

void FormSheet::lines(double x, double y, double w, double h, const QString &text, const Report::Font &font, int align)
{
    const QStringList parts = text.split(u'\n');
    // Each line gets the font's line height unless the lines would overflow h, and the block is
    // then centred vertically. Example: three lines in 8 mm with a 4 mm line height get 2.67 mm
    // each; one line in 8 mm with a 3.5 mm line height starts 2.25 mm down.
    const double pitch = qMin(Report::lineHeightMm(font), h / parts.size());
    double top = y + (h - pitch * parts.size()) / 2;
    for (const QString &part : parts) {
        this->text(x + 0.5, top, w - 1, pitch, part, font, align);
        top += pitch;
    }
}

void FormSheet::caption(double x, double y, double w, double h, const QString &text, const Report::Font &font)
{
    frame(x, y, w, h);
    lines(x, y, w, h, text, font);
}

void FormSheet::blanks(double x, double y, double w, double h, const QString &templ, const QStringList &names,
                       const Report::Font &font, double rightMm)
{
    static const QRegularExpression anchor(u"\\[ +\\]|［ +］|§"_s);
    QString printed = templ;
    // The printed text drops every §, so each § before an anchor shifts later positions left by
    // one; removed tracks this below.
    printed.remove(u'§');
    Report::Font f = font;
    const double wide = Report::textWidthMm(printed, f);
    if (wide > w) {
        // When the text is too wide, the point size is scaled by the width ratio with 2% to spare.
        // For example, 120 mm of text in 100 mm at 10 pt gives 8.17 pt.
        f.pointSize = font.pointSize * w / wide * 0.98;
    } else if (templ.contains(u'§')) {
        // Room left in the cell widens the longest blank (the place, the reason, the kind), so
        // that values of ordinary length fit it whole.
        static const QRegularExpression blank(u"§ *"_s);
        QRegularExpressionMatch longest;
        for (auto m = blank.globalMatch(templ); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            if (!longest.hasMatch() || match.capturedLength() > longest.capturedLength())
                longest = match;
        }
        // Counts the spaces that fit in the spare room, less one. The widened template is then
        // nearly w wide, so the recursive call finds extra ≤ 0 and stops.
        const int extra = int((w - wide) / Report::textWidthMm(u" "_s, f)) - 1;
        const bool short_ = longest.capturedLength() < 10; // a figure's blank: "(§     m ×"
        if (extra > 0 && !short_) {
            QString widened = templ;
            widened.insert(longest.capturedEnd(), QString(extra, u' '));
            blanks(x, y, w, h, widened, names, font, rightMm);
            return;
        }
    }
    // fit is turned off because the font has already been sized to the cell here.
    text(x, y, w, h, printed, f, kLeftMiddle).fit = false;

    qsizetype n = 0;
    qsizetype removed = 0; // "§" before the anchor, not printed
    for (auto m = anchor.globalMatch(templ); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        // names must hold one entry per anchor; in a build without assertions, extra anchors get
        // no label.
        Q_ASSERT_X(n < names.size(), "FormSheet::blanks", qPrintable(templ));
        if (n >= names.size())
            break;
        const QString before = printed.left(match.capturedStart() - removed);
        const double left = x + Report::textWidthMm(before, f);
        if (match.captured() == u"§") {
            // The value's cell is the printed blank: the run of spaces up to the closing text.
            const qsizetype from = match.capturedStart() - removed;
            qsizetype to = from;
            while (to < printed.size() && printed.at(to) == u' ')
                ++to;
            const double blankW = Report::textWidthMm(printed.mid(from, to - from), f);
            // Only a blank that runs to the end of the printed text may reach out to rightMm.
            const double right = to >= printed.size() ? qMax(left + blankW, rightMm) : left + blankW;
            // Insets the value 0.3 mm on each side and draws it in serif at the template's point
            // size.
            value(names.at(n), left + 0.3, y, right - left - 0.6, h, Report::Font::serif(f.pointSize));
            ++removed;
        } else {
            // Centred between the brackets: a full-width bracket draws its stroke off the middle of
            // its advance, so its left edge is no guide.
            const double middle = left + Report::textWidthMm(match.captured(), f) / 2;
            m_page.label(names.at(n), at(middle - kMarkWidth / 2, y, kMarkWidth, h), Report::Font::sans(9),
                         Qt::AlignCenter);
        }
        ++n;
    }
    Q_ASSERT_X(n == names.size(), "FormSheet::blanks", qPrintable(templ));
}

Report::Item &FormSheet::value(const QString &name, double x, double y, double w, double h, const Report::Font &font,
                               int align)
{
    return m_page.label(name, at(x, y, w, h), font, align);
}

Report::Item &FormSheet::memo(const QString &name, double x, double y, double w, double h, const Report::Font &font)
{
    Report::Item &i = m_page.label(name, at(x, y, w, h), font, Qt::AlignLeft | Qt::AlignTop);
    i.wrap = true;
    return i;
}

} // namespace ExplainReport
