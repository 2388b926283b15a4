#pragma once

#include "PageModel.h"

#include <QStringList>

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

// How an item's text is set on the page: the size it is drawn in and each line in its place.
// Painting and the layout checks both go by it, so what a test measures is what is printed.
//
// Data labels keep to their box: a value too wide for it is set smaller, down to
// kSmallestValuePt; still too wide, it takes further lines inside the box (the largest size at
// which they fit); only when even that fails are the lines at the floor size cut, the last one
// ending in kClippedMark. Memos (wrap) are set the same way from their lines. Fixed texts are
// the form's own: `fit` ones shrink to their width, the others print as designed.
inline constexpr double kSmallestValuePt = 7;
inline const QString kClippedMark = QStringLiteral("\u2026"); // …

struct PlacedLine
{
    QString text;
    QRectF mm; // the line's box: its advance width and the font's height
};
struct TextLayout
{
    Font font; // the size it is drawn in
    QList<PlacedLine> lines;
    bool clipped = false; // the text did not fit even at the floor size; the end is cut
};
TextLayout layoutText(const Item &item);

// A text of several paragraphs (LF, CR LF or CR breaks) as the lines a memo of width
// `widthMm` shows, by breakLines.
QStringList wrapText(const QString &text, const Font &font, double widthMm);

// Height of a line of text in millimetres (ascent and descent of the font).
double lineHeightMm(const Font &font);

// Paints one page onto a painter whose device has `dotsPerMm` resolution; the page's top-left
// corner is the device's origin (margins are already part of the item positions).
void paintPage(QPainter &painter, const Page &page, double dotsPerMm);

// Prints every page onto a configured printer (A4, full page, no extra margins); false when the
// printer cannot be started.
bool print(const Document &doc, QPrinter &printer);

// Writes the document as an A4 PDF file; false on failure.
bool writePdf(const Document &doc, const QString &path);

} // namespace Report
