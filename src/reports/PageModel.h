#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>

// A printout as data: frames, lines, fixed texts and named data labels placed in millimetres on
// A4 pages. One renderer paints it onto any QPainter (printer, PDF, preview, image), and tests
// read the labels back by name.
namespace Report {

struct Font
{
    QString family = QStringLiteral("NanumMyeongjo"); // the 바탕 faces of the legal forms
    double pointSize = 9.0;
    bool bold = false;
    bool underline = false;
    bool italic = false; // drawn oblique where the face has no italic of its own

    static Font serif(double pt, bool bold = false) { return {QStringLiteral("NanumMyeongjo"), pt, bold, false, false}; }
    // The 고딕 faces. Nanum Barun Gothic rather than Nanum Gothic: its PDF text maps back to
    // Unicode cleanly, so a PDF'd contract can be searched and copied from.
    static Font sans(double pt, bool bold = false) { return {QStringLiteral("NanumBarunGothic"), pt, bold, false, false}; }
};

enum class ItemKind { Frame, Line, Text, Label, Mark };

struct Item
{
    ItemKind kind = ItemKind::Text;
    QRectF mm;               // position and size in millimetres from the page's top-left corner
    QString text;            // fixed text, label value, or the mark drawn ("V", "■")
    QString name;            // label name (q_101); empty for fixed items
    Font font;
    int align = 0x0001 | 0x0080; // Qt::AlignLeft | Qt::AlignVCenter
    bool wrap = false;       // a memo: its lines are wrapped at the box's width
    bool fit = false;        // fixed texts: drawn smaller rather than run past the box (data
                             // labels always keep to their box, see layoutText)
    double penMm = 0.2;      // frame and line width
    bool fill = false;       // frames: shaded background
};

struct Page
{
    QList<Item> items;

    Item &frame(const QRectF &mm, double penMm = 0.2);
    Item &line(QPointF fromMm, QPointF toMm, double penMm = 0.2);
    Item &text(const QRectF &mm, const QString &text, const Font &font = {}, int align = 0x0001 | 0x0080);
    Item &label(const QString &name, const QRectF &mm, const Font &font = {}, int align = 0x0001 | 0x0080);
    Item &mark(const QString &name, const QRectF &mm, const QString &glyph = QStringLiteral("V"));
};

struct Document
{
    QString title;
    QMarginsF marginsMm{10, 10, 10, 10};
    QList<Page> pages;

    Page &addPage();

    // All items named `name` on all pages (a label may be repeated, e.g. on both pages).
    QList<Item *> labels(const QString &name);
    // Sets every label named `name`; false when there is none (a misspelt name is a fault).
    bool setLabel(const QString &name, const QString &value);
    // Text of the first label named `name`, or a null string when there is none.
    QString label(const QString &name) const;
};

// Stored amount texts hold a backslash where Korean fonts showed the won sign.
QString withWonSign(const QString &stored);

} // namespace Report
