#pragma once

#include "shell/Platform.h"

#include <Qt>

class QString;
class QWidget;

// Shows the program's real modal message box and closes it with a key press once it has
// taken the focus, as a user does: the focus leaves the window and comes back when the box
// closes, which a recorder alone never exercises. Like a display without a window manager, the
// offscreen platform activates no window after the box has gone; with `reactivateAfterMs` of 0
// or more the parent's window is activated that much later, standing in for a window manager.
void showModalBoxAndPress(MessageKind kind, const QString &text, QWidget *parent, int reactivateAfterMs = -1,
                          Qt::Key key = Qt::Key_Return);
