#include "PageRenderer.h"

#include <QFont>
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
    // Point sizes are physical: let the device's resolution decide pixels.
    Q_UNUSED(device);
    return font;
}

void paintText(QPainter &p, const Item &i, double k)
{
    if (i.text.isEmpty())
        return;
    p.setFont(qfont(i.font, p.device()));
    int flags = i.align;
    if (i.wrap)
        flags |= Qt::TextWordWrap;
    p.drawText(toDevice(i.mm, k), flags, i.text);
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
