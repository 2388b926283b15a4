#include "PageRenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace Report {

namespace {

QRectF toDevice(const QRectF &mm, double k)
{
    return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k);
}

QFont qfont(const Font &f, const QPaintDevice *device)
{
    QFont font(f.family);
    font.setPointSizeF(f.pointSize);
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    font.setItalic(f.italic);
    // Unhinted outlines advance the same on every device, so a line measured for the layout
    // (textWidthMm) is as wide on the printer, the PDF and the preview.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Point sizes are physical: let the device's resolution decide pixels.
    Q_UNUSED(device);
    return font;
}

// The device the layout is measured on: the resolution of the PDF output.
const QPaintDevice *measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(600 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

constexpr double kMeasuringDotsPerMm = 600 / 25.4;

// Metrics of a font on the measuring device; layouts ask for the same few fonts many times.
const QFontMetricsF &metricsOf(const Font &f)
{
    thread_local QHash<QString, QFontMetricsF> cache;
    const QString key = f.family + QString::number(f.pointSize, 'f', 3) + (f.bold ? u'b' : u'-') + (f.italic ? u'i' : u'-');
    auto found = cache.constFind(key);
    if (found == cache.cend())
        found = cache.insert(key, QFontMetricsF(qfont(f, measuringDevice()), measuringDevice()));
    return *found;
}

QStringList paragraphs(const QString &text)
{
    QString t = text;
    return t.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').split(u'\n');
}

QStringList wrapped(const QString &text, const Font &f, double widthMm)
{
    return wrapText(text, f, widthMm);
}

double widestMm(const QStringList &lines, const Font &f)
{
    double widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, textWidthMm(line, f));
    return widest;
}

// The last line shortened until it holds the clipped mark.
QString withClippedMark(QString line, const Font &f, double widthMm)
{
    while (!line.isEmpty() && textWidthMm(line + kClippedMark, f) > widthMm)
        line.chop(1);
    return line.trimmed() + kClippedMark;
}

// Point sizes from `base` down to `floor` (both included), a quarter point apart.
QList<double> sizesDown(double base, double floor)
{
    QList<double> sizes;
    for (double size = base; size > floor + 1e-9; size -= 0.25)
        sizes.append(size);
    sizes.append(floor);
    return sizes;
}

// Lines and size of a data label under the rule of its box.
TextLayout fitToCell(const Item &i)
{
    const double w = i.mm.width();
    const double h = i.mm.height();
    const double floor = qMin(i.font.pointSize, kSmallestValuePt);
    constexpr double slack = 1e-6;
    TextLayout out;
    out.font = i.font;
    const auto fits = [&](const QStringList &lines, const Font &f) {
        return lines.size() * lineHeightMm(f) <= h + slack && widestMm(lines, f) <= w + slack;
    };
    const auto take = [&out](const QStringList &lines) {
        for (const QString &l : lines)
            out.lines.append({l, {}});
        return out;
    };

    // As it stands (a memo: its own lines wrapped at the width), then smaller.
    const QList<double> sizes = sizesDown(i.font.pointSize, floor);
    for (double size : sizes) {
        out.font.pointSize = size;
        const QStringList lines = i.wrap ? wrapped(i.text, out.font, w) : paragraphs(i.text);
        if (fits(lines, out.font))
            return take(lines);
    }
    // Further lines inside the box, as large as they fit.
    if (!i.wrap) {
        for (double size : sizes) {
            out.font.pointSize = size;
            const QStringList lines = wrapped(i.text, out.font, w);
            if (fits(lines, out.font))
                return take(lines);
        }
    }
    // Cut at the floor size, with a mark where the text stops.
    out.font.pointSize = floor;
    out.clipped = true;
    const int room = qMax(1, int((h + slack) / lineHeightMm(out.font)));
    QStringList lines = wrapped(i.text, out.font, w).mid(0, room);
    lines.last() = withClippedMark(lines.last(), out.font, w);
    return take(lines);
}

void paintText(QPainter &p, const Item &i, double k)
{
    if (i.text.isEmpty())
        return;
    const TextLayout layout = layoutText(i);
    p.setFont(qfont(layout.font, p.device()));
    // Each line was measured to fit its box; never lose a glyph to rounding.
    for (const PlacedLine &line : layout.lines)
        p.drawText(toDevice(line.mm, k), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, line.text);
}

// Pages one after the other onto a started painter of a paged device.
bool paintPages(const Document &doc, QPagedPaintDevice &device, int resolution)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    const double k = resolution / 25.4;
    for (qsizetype n = 0; n < doc.pages.size(); ++n) {
        if (n > 0)
            device.newPage();
        paintPage(p, doc.pages.at(n), k);
    }
    return p.end();
}

} // namespace

void paintPage(QPainter &p, const Page &page, double k)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Item &i : page.items) {
        QPen pen(Qt::black);
        pen.setWidthF(qMax(1.0, i.penMm * k));
        switch (i.kind) {
        case ItemKind::Frame:
            p.setPen(pen);
            p.setBrush(i.fill ? QBrush(QColor(235, 235, 235)) : Qt::NoBrush);
            p.drawRect(toDevice(i.mm, k));
            break;
        case ItemKind::Line:
            p.setPen(pen);
            p.drawLine(QPointF(i.mm.left() * k, i.mm.top() * k), QPointF(i.mm.right() * k, i.mm.bottom() * k));
            break;
        case ItemKind::Text:
        case ItemKind::Label:
        case ItemKind::Mark:
            p.setPen(Qt::black);
            paintText(p, i, k);
            break;
        }
    }
    p.restore();
}

double textWidthMm(const QString &text, const Font &font)
{
    return metricsOf(font).horizontalAdvance(text) / kMeasuringDotsPerMm;
}

QList<TextLine> breakLines(const QString &text, const Font &font, double widthMm, double firstIndentMm)
{
    QList<TextLine> lines;
    const QChar noBreak(0x00A0);
    auto width = [&font, noBreak](QString s) { return textWidthMm(s.replace(noBreak, u' '), font); };
    qsizetype start = 0;
    while (start <= text.size()) {
        const double room = (lines.isEmpty() ? widthMm - firstIndentMm : widthMm);
        qsizetype hard = text.indexOf(QLatin1Char('\n'), start);
        if (hard < 0)
            hard = text.size();
        // The longest run of whole words that fits; a word longer than the line is cut.
        qsizetype end = hard;
        if (width(text.mid(start, hard - start)) > room) {
            end = -1;
            for (qsizetype blank = text.indexOf(u' ', start); blank >= 0 && blank < hard;
                 blank = text.indexOf(u' ', blank + 1)) {
                if (blank == start)
                    continue;
                if (width(text.mid(start, blank - start)) > room)
                    break;
                end = blank;
            }
            if (end <= start) {
                end = start + 1;
                while (end < hard && width(text.mid(start, end + 1 - start)) <= room)
                    ++end;
            }
        }
        lines.append({start, end - start});
        start = end;
        if (start < text.size() && text.at(start) == QLatin1Char('\n'))
            ++start;
        else
            while (start < hard && text.at(start) == u' ')
                ++start;
        if (start >= text.size())
            break;
    }
    return lines;
}

QStringList wrapText(const QString &text, const Font &font, double widthMm)
{
    QStringList out;
    for (const QString &paragraph : paragraphs(text))
        for (const TextLine &line : breakLines(paragraph, font, widthMm))
            out.append(paragraph.mid(line.start, line.length));
    return out;
}

double lineHeightMm(const Font &font)
{
    return metricsOf(font).height() / kMeasuringDotsPerMm;
}

TextLayout layoutText(const Item &i)
{
    TextLayout out;
    if (i.text.isEmpty()) {
        out.font = i.font;
        return out;
    }
    if (i.kind == ItemKind::Text) {
        out.font = i.font;
        const QStringList lines = i.wrap ? wrapped(i.text, i.font, i.mm.width()) : paragraphs(i.text);
        const double widest = widestMm(lines, i.font);
        if (i.fit && !i.wrap && widest > i.mm.width())
            out.font.pointSize = qMax(4.0, i.font.pointSize * i.mm.width() / widest * 0.98);
        for (const QString &l : lines)
            out.lines.append({l, {}});
    } else {
        out = fitToCell(i);
    }

    // Place the lines: the block aligned vertically in the box, each line horizontally.
    const double pitch = lineHeightMm(out.font);
    const double blockH = pitch * out.lines.size();
    double top = i.mm.top() + (i.mm.height() - blockH) / 2;
    if (i.align & Qt::AlignTop)
        top = i.mm.top();
    else if (i.align & Qt::AlignBottom)
        top = i.mm.bottom() - blockH;
    for (PlacedLine &line : out.lines) {
        const double width = textWidthMm(line.text, out.font);
        double left = i.mm.left();
        if (i.align & Qt::AlignRight)
            left = i.mm.right() - width;
        else if (i.align & Qt::AlignHCenter)
            left = i.mm.left() + (i.mm.width() - width) / 2;
        line.mm = QRectF(left, top, width, pitch);
        top += pitch;
    }
    return out;
}

bool print(const Document &doc, QPrinter &printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    if (!doc.title.isEmpty())
        printer.setDocName(doc.title);
    return paintPages(doc, printer, printer.resolution());
}

bool writePdf(const Document &doc, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setResolution(600);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("BrokerMain"));
    return paintPages(doc, writer, writer.resolution());
}

} // namespace Report
