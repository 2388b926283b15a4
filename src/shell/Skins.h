#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

class QApplication;

// The looks the office can choose from the main window. Each is a palette plus a style sheet.
namespace Skins {

// The chooser's items: the prompt at index 0, then the skin names.
const QStringList &chooserItems();
inline const QString kPrompt = QStringLiteral("Select SkinName .....");

// True when `name` names a skin (the prompt does not).
bool exists(const QString &name);

// Applies a skin to the whole application; an unknown name falls back to the plain look.
void apply(const QString &name);

// The style sheet of a skin (empty for an unknown name); exposed for tests.
QString styleSheet(const QString &name);

// Contrast ratio of two colours as the accessibility guidelines (WCAG 2) define it: 1 to 21.
double contrast(const QColor &a, const QColor &b);
// Every text must stand out from its background at least this much.
inline constexpr double kMinimumContrast = 4.5;
// What colours are chosen for: smoothed glyph edges and thin strokes of small type show a little
// less than the colour itself.
inline constexpr double kTargetContrast = 5.0;
// `text`, darkened or lightened only as far as needed to reach `ratio` against every background.
QColor readable(const QColor &text, const QList<QColor> &backgrounds, double ratio = kTargetContrast);

} // namespace Skins
