#include "EnterNavigator.h"
#include "CompositionKeeper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

const char *const kOwnsEnter = "ownsEnterKey";

bool isEditableMemo(const QWidget *w)
{
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w))
        return !plain->isReadOnly();
    if (const auto *rich = qobject_cast<const QTextEdit *>(w))
        return !rich->isReadOnly();
    return false;
}

} // namespace

EnterNavigator::EnterNavigator(QWidget *window)
    : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
    // Every program's windows come through here; a click must not carry a composed syllable off.
    CompositionKeeper::install();
}

EnterNavigator::~EnterNavigator()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void EnterNavigator::setOwnsEnter(QWidget *widget, bool owns)
{
    widget->setProperty(kOwnsEnter, owns);
}

bool EnterNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Ctrl/Alt/Meta+Enter belong to shortcuts.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;

    auto *target = static_cast<QWidget *>(watched);
    // Only the first delivery, to the focused control of our window; an event that control
    // ignored and that now travels up to its parents is no longer ours to turn into Tab.
    if (target != QApplication::focusWidget() || target->window() != m_window)
        return false;
    if (QApplication::activePopupWidget())
        return false;
    if (isEditableMemo(target) || target->property(kOwnsEnter).toBool())
        return false;

    // Hand the control a Tab of its own, so anything that treats Tab specially (a grid's cell
    // editor, for one) moves on exactly as with the Tab key.
    const bool backwards = key->modifiers() & Qt::ShiftModifier;
    QKeyEvent tab(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(target, &tab);
    return true;
}
