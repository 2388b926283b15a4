#include "PageRenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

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

void paintText(QPainter &p, const Item &i, double k)
{
    if (i.text.isEmpty())
        return;
    QFont font = qfont(i.font, p.device());
    const QRectF box = toDevice(i.mm, k);
    if (i.fit && !i.wrap) {
        const QFontMetricsF metrics(font, p.device());
        double widest = 0;
        for (const QString &line : i.text.split(QLatin1Char('\n')))
            widest = qMax(widest, metrics.horizontalAdvance(line));
        if (widest > box.width())
            font.setPointSizeF(qMax(4.0, i.font.pointSize * box.width() / widest * 0.98));
    }
    p.setFont(font);
    int flags = i.align;
    if (i.wrap)
        flags |= Qt::TextWordWrap;
    p.drawText(box, flags, i.text);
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
    const QPaintDevice *device = measuringDevice();
    const QFontMetricsF metrics(qfont(font, device), device);
    return metrics.horizontalAdvance(text) / kMeasuringDotsPerMm;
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
