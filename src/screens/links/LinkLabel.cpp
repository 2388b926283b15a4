/*
 * A QLabel that behaves as a link. It emits clicked for a left button pressed and released inside
 * it, or for Return, Enter or Space with no modifier. It underlines itself while hovered or
 * focused and paints its text in a readable link colour. Clicks and keys act only when it was
 * built with a target. While isBlank() is true, mouse presses, releases and double clicks are
 * ignored, so Qt passes them to the parent widget.
 */
#include "LinkLabel.h"

#include "shell/Skins.h"

#include "shell/input/EnterNavigator.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

LinkLabel::LinkLabel(const QString &caption, bool hasTarget, QWidget *parent)
    : QLabel(caption, parent), m_hasTarget(hasTarget)
{
    QFont f = font();
    f.setPixelSize(16);
    setFont(f);
    setAccessibleName(caption);

    // Without a target the label takes no focus, keeps the default cursor and never emits clicked.
    if (m_hasTarget) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        EnterNavigator::setOwnsEnter(this);
    }
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (isBlank()) {
        event->ignore();
        return;
    }
    // The press is recorded only for the left button. Any other button leaves m_pressed false, so
    // its release cannot click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (isBlank()) {
        event->ignore();
        return;
    }
    // A click needs the recorded press, the left button again and a release inside the label, so
    // pressing and then dragging out cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click && m_hasTarget)
        emit clicked();
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first click of a double-click has opened the link already; the second one is not a
    // double-click on the board.
    if (isBlank())
        event->ignore();
    else
        event->accept();
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    // KeypadModifier is masked off so that the keypad Enter counts. Any other modifier, such as
    // Shift, sends the key on to QLabel.
    if (m_hasTarget && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    updateUnderline();
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    m_hovered = false;
    updateUnderline();
    QLabel::leaveEvent(event);
}

void LinkLabel::focusInEvent(QFocusEvent *event)
{
    updateUnderline();
    QLabel::focusInEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent *event)
{
    updateUnderline();
    QLabel::focusOutEvent(event);
}

void LinkLabel::updateUnderline()
{
    QFont f = font();
    // hasFocus() already reports the new state inside focusInEvent and focusOutEvent, so one
    // method serves hover and both focus changes.
    f.setUnderline(m_hasTarget && (m_hovered || hasFocus()));
    setFont(f);
}

void LinkLabel::paintEvent(QPaintEvent *)
{
    // The palette's link colour, made readable on the background it is drawn on.
    const QColor background = palette().color(backgroundRole());
    const QColor colour = Skins::readable(palette().color(QPalette::Link), {background});
    QPainter painter(this);
    painter.setPen(colour);
    // Draws only text(), with the label's alignment and contents rectangle, in place of QLabel's
    // own painting.
    painter.drawText(contentsRect(), int(alignment()), text());
}
