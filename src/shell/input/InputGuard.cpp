/*
 * Keeps text typed into line edits and plain-text memos within what Cp949 can hold, and caps the
 * length of line edits. refuseUnstorable walks a widget tree and marks each edit once with a
 * property. It connects a handler that strips characters Cp949 cannot hold using Cp949::keepHeld,
 * moves the cursor back by the number removed, and queues a warning for the next event-loop turn.
 * The IMessages object is captured by reference, so it has to outlive every guarded field.
 */
#include "InputGuard.h"

#include "core/Cp949.h"
#include "shell/Platform.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace InputGuard {

namespace {

// This dynamic property is set on each guarded edit, so a second refuseUnstorable over the same
// tree connects no second handler and shows no duplicate warning.
const char *const kGuarded = "broker_cp949_guarded";

QString fieldName(const QWidget *w)
{
    const QString name = w->accessibleName().trimmed();
    return name.isEmpty() ? w->objectName() : name;
}

// Tells the user after the edit has finished, then gives the field back ready to type in.
void tellLater(QWidget *field, IMessages &messages)
{
    // A zero-delay single shot runs after the edit's signal has returned. The QPointer skips a
    // field that was destroyed in the meantime.
    QTimer::singleShot(0, field, [field = QPointer<QWidget>(field), &messages] {
        if (!field)
            return;
        messages.warning(unstorableMessage(fieldName(field)), field->window());
        field->setFocus();
    });
}

void guard(QLineEdit *edit, IMessages &messages)
{
    // textEdited fires only for user edits, not for the setText below, so this handler does not
    // run again on the kept text.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, &messages](const QString &text) {
        if (Cp949::holds(text))
            return;
        const QString kept = Cp949::keepHeld(text);
        // The cursor moves back by the count removed. For example, five characters with the cursor
        // at the end and three kept gives position 3, clamped to 0 and to the kept length.
        const int cursor = std::max(0, int(edit->cursorPosition() - (text.size() - kept.size())));
        edit->setText(kept);
        edit->setCursorPosition(std::min(cursor, int(kept.size())));
        tellLater(edit, messages);
    });
}

void guard(QPlainTextEdit *memo, IMessages &messages)
{
    // setPlainText emits textChanged again, so this handler runs a second time on the kept text.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, &messages] {
        const QString text = memo->toPlainText();
        if (Cp949::holds(text))
            return;
        const QString kept = Cp949::keepHeld(text);
        const int cursor = std::max(0, int(memo->textCursor().position() - (text.size() - kept.size())));
        memo->setPlainText(kept);
        QTextCursor c = memo->textCursor();
        c.setPosition(std::min(cursor, int(kept.size())));
        memo->setTextCursor(c);
        tellLater(memo, messages);
    });
}

void guardOne(QObject *object, IMessages &messages)
{
    if (object->property(kGuarded).toBool())
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(object)) {
        object->setProperty(kGuarded, true);
        guard(edit, messages);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(object)) {
        object->setProperty(kGuarded, true);
        guard(memo, messages);
    }
}

} // namespace

QString unstorableMessage(const QString &field)
{
    return QStringLiteral("  %1 : 저장할 수 없는 문자(이모지 등)는 입력할 수 없습니다. !!!  ").arg(field);
}

void limit(QLineEdit *edit, int width)
{
    // The limit only tightens: a width that is not positive, or at or above the current maximum,
    // leaves the edit untouched.
    if (!edit || width <= 0 || width >= edit->maxLength())
        return;
    // A text already longer (imported from a wider column) is not cut here: its save is
    // refused naming the column instead, so nothing is lost without a word.
    edit->setMaxLength(std::max(width, int(edit->text().size())));
}

void refuseUnstorable(QWidget *root, IMessages &messages)
{
    for (QLineEdit *edit : root->findChildren<QLineEdit *>())
        guardOne(edit, messages);
    for (QPlainTextEdit *memo : root->findChildren<QPlainTextEdit *>())
        guardOne(memo, messages);
}

} // namespace InputGuard
