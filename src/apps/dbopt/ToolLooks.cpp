/*
 * Keeps five fixed colour sets in the same order as the name list and turns one of them into the
 * window's palette. names() gives the combo box texts by index, and apply() takes the colour set
 * at that index, writes it into the window's palette (which the children inherit) and tags the
 * window with internalName() as a dynamic property.
 */
#include "ToolLooks.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ToolLooks {

namespace {

// One colour for each palette role that differs between looks; Base is white in all five entries.
struct Look
{
    QColor window, base, text, button, buttonText, highlight;
};

// Light boxes everywhere: the log lines are blue, maroon, fuchsia, green and red on white.
const Look kLooks[] = {
    {QColor(0xd6, 0xe4, 0xf5), Qt::white, QColor(0x10, 0x20, 0x40), QColor(0xb8, 0xd0, 0xf0), QColor(0x10, 0x20, 0x40), QColor(0x2a, 0x6a, 0xc8)},
    {QColor(0x3a, 0x3f, 0x48), Qt::white, Qt::white, QColor(0x55, 0x5c, 0x68), Qt::white, QColor(0x7a, 0xa7, 0xd8)},
    {QColor(0xe8, 0xec, 0xf0), Qt::white, Qt::black, QColor(0xd8, 0xe0, 0xe8), Qt::black, QColor(0x33, 0x99, 0xff)},
    {QColor(0xec, 0xe9, 0xe2), Qt::white, Qt::black, QColor(0xe0, 0xdc, 0xd2), Qt::black, QColor(0x31, 0x6a, 0xc5)},
    {QColor(0xf0, 0xf0, 0xf0), Qt::white, Qt::black, QColor(0xe4, 0xe8, 0xee), Qt::black, QColor(0x00, 0x78, 0xd7)},
};

} // namespace

const QStringList &names()
{
    // Built once on the first call and handed out by reference, so the combo box and
    // internalName() read the same list.
    static const QStringList list{QStringLiteral("BluePlastic"), QStringLiteral("DarkGlass"), QStringLiteral("LongHorn"),
                                  QStringLiteral("Neutral2"), QStringLiteral("NextAlpha")};
    return list;
}

QString internalName(int index)
{
    return names().value(index) + QStringLiteral(" (internal)");
}

void apply(QWidget &window, int index)
{
    // An index outside 0-4 falls back to entry 4, the same look ToolSettings uses as its default.
    const Look &l = kLooks[index >= 0 && index < 5 ? index : 4];
    QPalette p = window.palette();
    p.setColor(QPalette::Window, l.window);
    // White text is swapped for black only on a light window; in DarkGlass the window's lightness
    // is (0x48 + 0x3a) / 2 = 65, so its white text stays.
    p.setColor(QPalette::WindowText, l.text == Qt::white && l.window.lightness() > 128 ? Qt::black : l.text);
    p.setColor(QPalette::Base, l.base);
    // Box text is black in every look because Base is white in every entry.
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, l.button);
    p.setColor(QPalette::ButtonText, l.buttonText);
    p.setColor(QPalette::Highlight, l.highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    // Disabled boxes (paths, results) still show their text plainly.
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xf4, 0xf4, 0xf4));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
    // A light button text (DarkGlass, white, lightness 255) greys to 0xa0 when disabled, and a
    // dark one greys to 0x80.
    p.setColor(QPalette::Disabled, QPalette::ButtonText, l.buttonText.lightness() > 128 ? QColor(0xa0, 0xa0, 0xa0) : QColor(0x80, 0x80, 0x80));
    window.setPalette(p);
    window.setProperty("look", internalName(index));
}

} // namespace ToolLooks
