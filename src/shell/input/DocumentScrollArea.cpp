#include "DocumentScrollArea.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
constexpr int kNotch = 120; // angle delta of one wheel notch
}

DocumentScrollArea::DocumentScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    verticalScrollBar()->setSingleStep(kStep);
    // The wheel is taken before the control under the mouse sees it, wherever inside.
    qApp->installEventFilter(this);
}

DocumentScrollArea::~DocumentScrollArea()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool DocumentScrollArea::isOver(QObject *receiver) const
{
    if (!receiver->isWidgetType())
        return false;
    // The nearest document area around the receiver handles it (areas may nest).
    for (auto *w = static_cast<QWidget *>(receiver); w; w = w->parentWidget()) {
        if (w->isWindow() && w != this)
            return false;
        if (auto *area = qobject_cast<const DocumentScrollArea *>(w))
            return area == this;
    }
    return false;
}

bool DocumentScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || !isOver(watched))
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (wheel->angleDelta().y() == 0)
        return false; // sideways wheels scroll as usual
    setFocus(Qt::MouseFocusReason);
    turnWheel(wheel->angleDelta().y());
    wheel->accept();
    return true;
}

void DocumentScrollArea::turnWheel(int angleDelta)
{
    m_pendingAngle += angleDelta;
    const int notches = m_pendingAngle / kNotch;
    m_pendingAngle -= notches * kNotch;
    // Turning the wheel away from the user (positive delta) moves the view up.
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() - notches * bar->singleStep());
}
