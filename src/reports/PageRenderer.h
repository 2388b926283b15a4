#pragma once

#include "PageModel.h"

class QPainter;
class QPrinter;

namespace Report {

// Paints one page onto a painter whose device has `dotsPerMm` resolution; the page's top-left
// corner is the device's origin (margins are already part of the item positions).
void paintPage(QPainter &painter, const Page &page, double dotsPerMm);

// Prints every page onto a configured printer (A4, full page, no extra margins); false when the
// printer cannot be started.
bool print(const Document &doc, QPrinter &printer);

// Writes the document as an A4 PDF file; false on failure.
bool writePdf(const Document &doc, const QString &path);

} // namespace Report
