#pragma once

// Pieces every benchmark uses: the median of timed rounds, and the bare PDF baseline that draws
// a document's items straight with QPainter, without the page model's renderer.

#include "reports/PageModel.h"

#include <QBrush>
#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace Bench {

inline double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// The same texts in the same fonts at the same places, and as many frames, drawn straight onto a
// PDF QPrinter; milliseconds.
inline double barePdf(const Report::Document &doc, const QString &path)
{
    QElapsedTimer t;
    t.start();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    QPainter p(&printer);
    const double k = printer.resolution() / 25.4;
    for (qsizetype n = 0; n < doc.pages.size(); ++n) {
        if (n > 0)
            printer.newPage();
        for (const Report::Item &i : doc.pages.at(n).items) {
            const QRectF r(i.mm.x() * k, i.mm.y() * k, i.mm.width() * k, i.mm.height() * k);
            if (i.kind == Report::ItemKind::Line) {
                p.drawLine(r.topLeft(), r.bottomRight());
            } else if (i.kind == Report::ItemKind::Frame) {
                p.setBrush(i.fill ? QBrush(QColor(235, 235, 235)) : QBrush(Qt::NoBrush));
                p.drawRect(r);
            } else if (!i.text.isEmpty()) {
                QFont f(i.font.family);
                f.setPointSizeF(i.font.pointSize);
                f.setBold(i.font.bold);
                p.setFont(f);
                p.drawText(r, i.align | (i.wrap ? Qt::TextWordWrap : 0), i.text);
            }
        }
    }
    p.end();
    return t.nsecsElapsed() / 1e6;
}

} // namespace Bench
