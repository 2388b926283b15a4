/*
 * Builds the whole application look from a fixed table of named skins. Each entry's few seed
 * colours are expanded into a full QPalette and a style sheet for the menu bar, buttons, fields
 * and status bar. Every text colour passes through readable, which moves it towards black or white
 * until it meets the WCAG 2 contrast ratio against each background it is drawn on. apply sets the
 * Fusion style, then the palette, then the sheet. chooserItems puts the prompt before the skin
 * names, so a chooser index is one more than the table index.
 */
#include "Skins.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace Skins {

namespace {

// One skin's seed colours. paletteOf and styleSheet derive every other colour from these (borders,
// alternate rows, status bar, disabled text), and radius goes into the sheet in pixels.
struct Look
{
    QString name;
    QColor window;    // frames and panels
    QColor base;      // input fields
    QColor text;
    QColor button;
    QColor highlight;
    QColor barTop;    // menu bar gradient
    QColor barBottom;
    QColor barText;
    int radius;       // corner rounding of buttons and fields
};

const QList<Look> &looks()
{
    // Built once on first use and never changed, so pointers returned by find stay valid for the
    // whole run. The order here is the chooser's order after the prompt.
    static const QList<Look> list = {
        {QStringLiteral("BluePlastic"), QColor(0xdc, 0xe8, 0xf6), QColor(0xff, 0xff, 0xff), QColor(0x10, 0x20, 0x40),
         QColor(0xc4, 0xd9, 0xf2), QColor(0x2f, 0x6e, 0xc4), QColor(0x6f, 0xa5, 0xe8), QColor(0x1f, 0x5a, 0xb0),
         QColor(0xff, 0xff, 0xff), 6},
        {QStringLiteral("DarkGlass"), QColor(0x2b, 0x2f, 0x36), QColor(0x1e, 0x21, 0x26), QColor(0xe8, 0xea, 0xed),
         QColor(0x3a, 0x40, 0x4a), QColor(0x4f, 0x9d, 0xde), QColor(0x4a, 0x52, 0x5e), QColor(0x15, 0x18, 0x1c),
         QColor(0xe8, 0xea, 0xed), 4},
        {QStringLiteral("iOS4"), QColor(0xe3, 0xe6, 0xea), QColor(0xff, 0xff, 0xff), QColor(0x22, 0x22, 0x22),
         QColor(0xf4, 0xf5, 0xf7), QColor(0x3b, 0x7c, 0xd9), QColor(0xb0, 0xbc, 0xcd), QColor(0x6d, 0x84, 0xa2),
         QColor(0xff, 0xff, 0xff), 9},
        {QStringLiteral("LongHorn"), QColor(0xd6, 0xdf, 0xd0), QColor(0xfb, 0xfd, 0xf8), QColor(0x1e, 0x2a, 0x14),
         QColor(0xc7, 0xd6, 0xbb), QColor(0x5a, 0x8a, 0x2e), QColor(0x8e, 0xb8, 0x62), QColor(0x3f, 0x6b, 0x1a),
         QColor(0xff, 0xff, 0xff), 3},
        {QStringLiteral("MacOS2"), QColor(0xec, 0xec, 0xec), QColor(0xff, 0xff, 0xff), QColor(0x1a, 0x1a, 0x1a),
         QColor(0xfa, 0xfa, 0xfa), QColor(0x0a, 0x84, 0xff), QColor(0xf6, 0xf6, 0xf6), QColor(0xcf, 0xcf, 0xcf),
         QColor(0x22, 0x22, 0x22), 7},
        {QStringLiteral("Neutral4"), QColor(0xe9, 0xe4, 0xdc), QColor(0xff, 0xfe, 0xfb), QColor(0x2d, 0x27, 0x20),
         QColor(0xdd, 0xd5, 0xc8), QColor(0x8c, 0x6d, 0x46), QColor(0xcf, 0xc3, 0xb0), QColor(0xa8, 0x95, 0x78),
         QColor(0x2d, 0x27, 0x20), 2},
        {QStringLiteral("NextAlpha2"), QColor(0x3c, 0x33, 0x4a), QColor(0x2a, 0x24, 0x33), QColor(0xf1, 0xea, 0xfa),
         QColor(0x55, 0x48, 0x6a), QColor(0xc0, 0x6b, 0xe8), QColor(0x7a, 0x5c, 0x9e), QColor(0x3a, 0x28, 0x52),
         QColor(0xf1, 0xea, 0xfa), 5},
        {QStringLiteral("Office2010 Blue"), QColor(0xcf, 0xdd, 0xee), QColor(0xff, 0xff, 0xff), QColor(0x15, 0x42, 0x8b),
         QColor(0xe3, 0xed, 0xf9), QColor(0xf5, 0xc6, 0x4e), QColor(0xe4, 0xee, 0xfb), QColor(0xbc, 0xd1, 0xec),
         QColor(0x15, 0x42, 0x8b), 3},
        {QStringLiteral("Ubuntu"), QColor(0xf2, 0xf1, 0xf0), QColor(0xff, 0xff, 0xff), QColor(0x3c, 0x3c, 0x3c),
         QColor(0xe6, 0xe4, 0xe1), QColor(0xe9, 0x54, 0x20), QColor(0x5e, 0x27, 0x50), QColor(0x2c, 0x00, 0x1e),
         QColor(0xff, 0xff, 0xff), 4},
        {QStringLiteral("WEB2"), QColor(0xf0, 0xf7, 0xe9), QColor(0xff, 0xff, 0xff), QColor(0x20, 0x30, 0x10),
         QColor(0xdf, 0xf0, 0xcc), QColor(0xff, 0x7f, 0x00), QColor(0x9a, 0xd8, 0x4f), QColor(0x4c, 0x9a, 0x1c),
         QColor(0xff, 0xff, 0xff), 10},
        {QStringLiteral("Windows 8"), QColor(0xf0, 0xf0, 0xf0), QColor(0xff, 0xff, 0xff), QColor(0x00, 0x00, 0x00),
         QColor(0xe1, 0xe1, 0xe1), QColor(0x00, 0x78, 0xd7), QColor(0x1b, 0xa1, 0xe2), QColor(0x1b, 0xa1, 0xe2),
         QColor(0xff, 0xff, 0xff), 0},
    };
    return list;
}

// Exact, case-sensitive linear search; nullptr for the prompt, an empty string or any unknown
// name.
const Look *find(const QString &name)
{
    for (const Look &l : looks())
        if (l.name == name)
            return &l;
    return nullptr;
}

// Channel-wise average with integer division: 255 and 0 give 127. The result is opaque whatever
// the inputs' alpha.
QColor mixed(const QColor &a, const QColor &b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// Lightness is on Qt's 0 to 255 scale; a dark skin gets the light link colours in paletteOf.
bool isDark(const Look &l)
{
    return l.window.lightness() < 110;
}

// Qt percentage factors: 104 makes the window about 4% lighter for alternate rows, statusOf's 108
// darker for the status bar. Both are also among the backgrounds text is checked against.
QColor alternateOf(const Look &l)
{
    return l.window.lighter(104);
}

QColor statusOf(const Look &l)
{
    return l.window.darker(108);
}

// One text colour serves window, field, button and tooltip text, so it is made readable against
// all five grounds at once, at the default ratio of 5. Highlighted text starts from white against
// the highlight, and placeholders from a half-mix with the field background.
QPalette paletteOf(const Look &l)
{
    // Texts are measured against every background they are drawn on.
    const QList<QColor> grounds = {l.window, l.base, alternateOf(l), l.button, statusOf(l)};
    const QColor text = readable(l.text, grounds);
    QPalette p;
    p.setColor(QPalette::Window, l.window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, l.base);
    p.setColor(QPalette::AlternateBase, alternateOf(l));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, l.button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, l.highlight);
    p.setColor(QPalette::HighlightedText, readable(QColor(Qt::white), {l.highlight}));
    p.setColor(QPalette::ToolTipBase, l.base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, readable(mixed(l.text, l.base), {l.base}));
    // Dark skins get fixed light link colours and light skins a darkened highlight; either is then
    // adjusted against the same grounds as the main text.
    p.setColor(QPalette::Link, readable(isDark(l) ? QColor(0x8c, 0xc8, 0xff) : l.highlight.darker(130), grounds));
    p.setColor(QPalette::LinkVisited, readable(isDark(l) ? QColor(0xc8, 0xa0, 0xff) : QColor(0x55, 0x1a, 0x8b), grounds));
    // Disabled texts are plain halfway mixes of the text and their background and do not go
    // through readable.
    p.setColor(QPalette::Disabled, QPalette::Text, mixed(l.text, l.window));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, mixed(l.text, l.button));
    p.setColor(QPalette::Disabled, QPalette::WindowText, mixed(l.text, l.window));
    return p;
}

} // namespace

// Index 0 is kPrompt, so table entry i sits at index i + 1.
const QStringList &chooserItems()
{
    static const QStringList items = [] {
        QStringList names{kPrompt};
        for (const Look &l : looks())
            names.append(l.name);
        return names;
    }();
    return items;
}

bool exists(const QString &name)
{
    return find(name) != nullptr;
}

QString styleSheet(const QString &name)
{
    const Look *l = find(name);
    if (!l)
        return QString();
    const QString r = QString::number(l->radius);
    // %1 and %2 are the menu bar gradient ends, %3 bar text readable on both, %4 the radius and %5
    // a border from the window darkened by factor 140. %6 is the field background, %7 the
    // highlight for hover and focus borders and %8 the status bar. %9 is text readable on the
    // status bar and both button gradient ends, %10 and %11 are those ends, and %12 is disabled
    // button text. The first arg call fills %1 to %9, the second %10 to %12.
    return QStringLiteral(
               "QFrame#MenuBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
               " border-bottom: 1px solid %2; }"
               "QFrame#MenuBar QPushButton { color: %3; background: transparent; border: 1px solid transparent;"
               " border-radius: %4px; padding: 3px 10px; font-weight: bold; }"
               "QFrame#MenuBar QPushButton:hover { background: rgba(255,255,255,60); border-color: %3; }"
               "QFrame#MenuBar QPushButton:pressed { background: rgba(0,0,0,50); }"
               "QFrame#MenuBar QPushButton:disabled { color: rgba(128,128,128,200); }"
               "QPushButton { border: 1px solid %5; border-radius: %4px; padding: 3px 10px;"
               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %10, stop:1 %11); color: %9; }"
               "QPushButton:hover { border-color: %7; }"
               "QPushButton:pressed { background: %11; }"
               "QPushButton:disabled { color: %12; }"
               "QLineEdit, QComboBox, QPlainTextEdit, QTextEdit { border: 1px solid %5; border-radius: %4px;"
               " padding: 1px 3px; background: %6; }"
               "QLineEdit:focus, QComboBox:focus, QPlainTextEdit:focus { border: 1px solid %7; }"
               "QStatusBar { background: %8; color: %9; }"
               "QStatusBar QLabel { border: 1px solid %5; border-radius: 2px; padding: 0 4px; }")
        .arg(l->barTop.name(), l->barBottom.name(), readable(l->barText, {l->barTop, l->barBottom}).name(), r,
             l->window.darker(140).name(), l->base.name(), l->highlight.name(), statusOf(*l).name(),
             readable(l->text, {statusOf(*l), l->button.lighter(106), l->button.darker(108)}).name())
        .arg(l->button.lighter(106).name(), l->button.darker(108).name(), mixed(l->text, l->button).name());
}

namespace {

// Relative luminance: each channel is linearised from sRGB (a division below 0.03928, a 2.4 power
// curve above), then weighted most towards green. Black gives 0 and white gives 1.
double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// Straight per-channel blend in RGB: t = 0 gives from and t = 1 gives to. Black to white at t =
// 0.5 gives 0.5 in each channel.
QColor towards(const QColor &from, const QColor &to, double t)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Starts at 21, the highest possible ratio, so an empty list yields 21 and readable returns the
// text unchanged.
double worst(const QColor &text, const QList<QColor> &backgrounds)
{
    double least = 21;
    for (const QColor &b : backgrounds)
        least = std::min(least, contrast(text, b));
    return least;
}

} // namespace

// Symmetric and never below 1: equal colours give 1, and black against white gives (1 + 0.05) / (0
// + 0.05) = 21.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable(const QColor &text, const QList<QColor> &backgrounds, double ratio)
{
    if (worst(text, backgrounds) >= ratio)
        return text;
    // Towards black or white, whichever the backgrounds leave more room for; keep the hue as far
    // as the ratio allows.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Ties go to black; the end with the better worst-case contrast is chosen even when neither
    // reaches ratio.
    const QColor end = worst(black, backgrounds) >= worst(white, backgrounds) ? black : white;
    // Returns the first of twenty 5% blends that passes. Step 20 blends all the way to end, so the
    // fallback below is reached only when even pure black or white falls short. For example, one
    // background of luminance 0.18 gives black 0.23 / 0.05 = 4.6 and white 1.05 / 0.23 ≈ 4.57,
    // both under 5, so black is returned.
    for (int step = 1; step <= 20; ++step) {
        const QColor c = towards(text, end, step / 20.0);
        if (worst(c, backgrounds) >= ratio)
            return c;
    }
    return end;
}

void apply(const QString &name)
{
    // With no QApplication (none at all, or only a QCoreApplication) there are no widgets to
    // style, so nothing changes.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    // Fusion is set on every call when the factory can create it; otherwise the current style
    // stays.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    const Look *l = find(name);
    // An unknown name, the prompt included, restores the style's standard palette, and styleSheet
    // then returns an empty sheet, which clears the previous skin's rules.
    QApplication::setPalette(l ? paletteOf(*l) : QApplication::style()->standardPalette());
    app->setStyleSheet(styleSheet(name));
}

} // namespace Skins
