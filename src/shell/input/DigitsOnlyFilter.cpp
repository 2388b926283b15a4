/*
 * Keeps non-digit text out of a field at three points: key presses, input-method events and, on
 * line edits, a validator for pasted or dropped text. The filter is a child of the field, so it
 * lives as long as the field.
 */
#include "DigitsOnlyFilter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

bool allDigits(const QString &text)
{
    for (QChar c : text) {
        // Only ASCII 0-9 count. An empty text counts as all digits, so an input-method event with
        // no preedit and an empty commit passes.
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Control characters (Backspace, Tab, Enter, Escape, Delete) are keys, not text.
bool isControlText(const QString &text)
{
    for (QChar c : text) {
        // Codes below 0x20 and 0x7f, such as "\b" for Backspace or "\r" for Enter, pass through to
        // the field.
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            return false;
    }
    return true;
}

} // namespace

DigitsOnlyFilter *DigitsOnlyFilter::install(QWidget *field)
{
    auto *filter = new DigitsOnlyFilter(field);
    field->installEventFilter(filter);
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        // With the input method off, Hangul composition cannot start in a line edit.
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    return filter;
}

bool DigitsOnlyFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Modified keys pass, so Ctrl+V works; the validator then judges the pasted text.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QString text = key->text();
        if (text.isEmpty() || isControlText(text))
            return false;
        // Returning true swallows the key; for example "a" or "-" is dropped and "7" is typed.
        return !allDigits(text);
    }
    case QEvent::InputMethod: {
        // Composed input (Hangul) never yields digits; a digit committed through an input
        // method passes.
        const auto *im = static_cast<QInputMethodEvent *>(event);
        return !im->preeditString().isEmpty() || !allDigits(im->commitString());
    }
    default:
        // Events of every other type go on to the field unchanged.
        return QObject::eventFilter(watched, event);
    }
}
