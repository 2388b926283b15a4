#pragma once

#include <QHash>
#include <QString>

class IMessages;
class QLineEdit;
class QWidget;

// Keeps typed text within what the database and the office's code page can hold, so a save
// never stores less than was typed.
namespace InputGuard {

// The edit takes `width` characters at most (a smaller limit it has already stays).
void limit(QLineEdit *edit, int width);

// Every line edit and memo under `root`: a character code page 949 cannot hold
// (an emoji, say) is taken out again at once and the user is told in which field.
void refuseUnstorable(QWidget *root, IMessages &messages);

// The message naming the field.
QString unstorableMessage(const QString &field);

} // namespace InputGuard
