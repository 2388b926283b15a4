#include "AmountField.h"

#include "DigitsOnlyFilter.h"
#include "core/Formats.h"
#include "core/Hangul.h"

#include <QFocusEvent>
#include <QTimer>

AmountField::AmountField(Display display, QWidget *parent)
    : QLineEdit(parent), m_display(display)
{
    DigitsOnlyFilter::install(this);
    showAmount();
}

void AmountField::setValue(double value)
{
    m_value = value;
    if (m_editing) {
        setText(Won::plain(m_value));
        selectAll();
    } else {
        showAmount();
    }
}

void AmountField::setDisplay(Display display)
{
    m_display = display;
    if (!m_editing)
        showAmount();
}

void AmountField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from another window or a context menu continues the edit in progress.
    if (!m_editing)
        beginEdit(event->reason());
}

void AmountField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another program or opening the context menu (to paste) is not leaving.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (m_editing)
        commit();
}

void AmountField::beginEdit(Qt::FocusReason reason)
{
    m_editing = true;
    setText(Won::plain(m_value));
    selectAll();
    // A click places the cursor after focus-in; select again once the click is done, so the
    // typed number replaces the old one whichever way the field was entered.
    if (reason == Qt::MouseFocusReason) {
        QTimer::singleShot(0, this, [this] {
            if (m_editing)
                selectAll();
        });
    }
}

void AmountField::commit()
{
    m_editing = false;
    double typed = 0;
    // An emptied field is the amount 0. A text that is no number keeps the amount it had.
    const bool emptied = text().trimmed().isEmpty();
    if (!emptied && !Won::parse(text(), &typed)) {
        showAmount();
        return;
    }
    if (m_onlyPositive && !(typed > 0)) {
        showAmount();
        emit amountRefused(typed);
        return;
    }
    m_value = typed;
    showAmount();
    emit amountCommitted(m_value);
}

void AmountField::showAmount()
{
    setText(m_display == Display::Words ? AmountToHangul(1, m_value) : Won::grouped(m_value));
    setCursorPosition(0);
}
