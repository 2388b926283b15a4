#pragma once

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

} // namespace Skins
