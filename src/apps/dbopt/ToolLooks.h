#pragma once

#include <QStringList>

class QWidget;

// The five looks of the tool, in the order of its list (index 0-4).
namespace ToolLooks {

const QStringList &names(); // "BluePlastic", "DarkGlass", "LongHorn", "Neutral2", "NextAlpha"
// The name under which a look is held inside the program: the list text plus " (internal)".
QString internalName(int index);
// Applies the look to the window and everything in it; the log lines keep their own colours.
void apply(QWidget &window, int index);

} // namespace ToolLooks
