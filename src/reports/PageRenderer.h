#pragma once

#include "PageModel.h"

class QPainter;
class QPrinter;

namespace Report {

// Width in millimetres of a one-line text as the renderer draws it, on any device.
double textWidthMm(const QString &text, const Font &font);

// A paragraph broken into lines no wider than `widthMm` (the first one `firstIndentMm`
// narrower): lines break at blanks, as Korean text breaks between words, and at line breaks;
// a no-break space (U+00A0) holds its neighbours together and measures as a blank. Each line is
// its start and length in `text`, without the blanks it broke at.
struct TextLine
{
    qsizetype start = 0;
    qsizetype length = 0;
};
QList<TextLine> breakLines(const QString &text, const Font &font, double widthMm, double firstIndentMm = 0);

// Paints one page onto a painter whose device has `dotsPerMm` resolution; the page's top-left
// corner is the device's origin (margins are already part of the item positions).
void paintPage(QPainter &painter, const Page &page, double dotsPerMm);

// Prints every page onto a configured printer (A4, full page, no extra margins); false when the
// printer cannot be started.
bool print(const Document &doc, QPrinter &printer);

// Writes the document as an A4 PDF file; false on failure.
bool writePdf(const Document &doc, const QString &path);

} // namespace Report
