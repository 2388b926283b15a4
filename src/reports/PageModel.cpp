/*
 * Builds a report as plain data: pages of items in millimetres, which Document keeps in order.
 * Each Page method appends one item of its kind and returns a reference to it for further
 * settings. Labels are looked up by name across all pages, in page order. Setting a name writes
 * every label with that name, while reading it returns the first one found.
 */
#include "PageModel.h"

namespace Report {

namespace {

Item &add(QList<Item> &items, ItemKind kind, const QRectF &mm)
{
    Item i;
    i.kind = kind;
    i.mm = mm;
    items.append(i);
    return items.last();
}

} // namespace

Item &Page::frame(const QRectF &mm, double penMm)
{
    Item &i = add(items, ItemKind::Frame, mm);
    i.penMm = penMm;
    return i;
}

Item &Page::line(QPointF fromMm, QPointF toMm, double penMm)
{
    // The two points are kept as the corners of the rectangle. The renderer draws from its
    // left-top to its right-bottom.
    Item &i = add(items, ItemKind::Line, QRectF(fromMm, toMm));
    i.penMm = penMm;
    return i;
}

Item &Page::text(const QRectF &mm, const QString &t, const Font &font, int align)
{
    Item &i = add(items, ItemKind::Text, mm);
    i.text = t;
    i.font = font;
    i.align = align;
    return i;
}

Item &Page::label(const QString &name, const QRectF &mm, const Font &font, int align)
{
    Item &i = add(items, ItemKind::Label, mm);
    i.name = name;
    i.font = font;
    i.align = align;
    return i;
}

Item &Page::mark(const QString &name, const QRectF &mm, const QString &glyph)
{
    Item &i = add(items, ItemKind::Mark, mm);
    i.name = name;
    i.text = glyph;
    i.font = Font::sans(9, true);
    // 0x0004 and 0x0080 are Qt's AlignHCenter and AlignVCenter.
    i.align = 0x0004 | 0x0080; // centred
    return i;
}

Page &Document::addPage()
{
    pages.append(Page());
    return pages.last();
}

QList<Item *> Document::labels(const QString &name)
{
    QList<Item *> found;
    for (Page &p : pages)
        for (Item &i : p.items)
            if (i.kind == ItemKind::Label && i.name == name)
                found.append(&i);
    return found;
}

bool Document::setLabel(const QString &name, const QString &value)
{
    const QList<Item *> found = labels(name);
    for (Item *i : found)
        i->text = value;
    // Every label with the name gets the same value. The result is false only when none exists.
    return !found.isEmpty();
}

QString Document::label(const QString &name) const
{
    for (const Page &p : pages)
        for (const Item &i : p.items)
            if (i.kind == ItemKind::Label && i.name == name)
                return i.text;
    return QString();
}

QString withWonSign(const QString &stored)
{
    QString s = stored;
    // Each backslash becomes U+20A9, so "\1,000" reads "₩1,000".
    return s.replace(QLatin1Char('\\'), QChar(0x20A9));
}

} // namespace Report
