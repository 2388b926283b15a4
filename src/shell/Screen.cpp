#include "Screen.h"

#include "Platform.h"
#include "input/InputGuard.h"
#include "UnsavedChanges.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QVBoxLayout>

Screen::Screen(ScreenContext &ctx, QWidget *owner)
    : QWidget(owner), m_ctx(ctx)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

Screen::~Screen()
{
    if (m_over) {
        // Going away first: the screen on top must not bring this one back.
        disconnect(m_over, nullptr, this, nullptr);
        delete m_over;
    }
}

void Screen::embedIn(QWidget *container)
{
    hide();
    setWindowFlags(Qt::Widget);
    setParent(container);
    if (!container->layout()) {
        auto *layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    container->layout()->addWidget(this);
    show();
}

void Screen::openOver(Screen *screen)
{
    m_over = screen;
    connect(screen, &QObject::destroyed, this, &Screen::overDestroyed);
    QWidget *container = parentWidget();
    if (!container) {
        // Not embedded (a stand-alone screen): the new one gets a window of its own.
        screen->setWindowFlags(Qt::Window);
        screen->show();
        return;
    }
    // The new screen takes this one's place in the container; hidden, this one gives up its share
    // of the container's layout and keeps what it shows for when the new one closes. Hidden
    // first: for a moment both would count in the layout, and the main window would grow to
    // hold the two and stay that tall.
    hide();
    screen->embedIn(container);
    screen->raise();
    // Keep a field the new screen focused itself; otherwise start at the screen.
    const QWidget *focused = QApplication::focusWidget();
    if (!focused || !screen->isAncestorOf(focused))
        screen->setFocus();
}

void Screen::overDestroyed()
{
    show();
    screenOverClosed();
}

void Screen::showEvent(QShowEvent *event)
{
    InputGuard::refuseUnstorable(this, m_ctx.messages);
    QWidget::showEvent(event);
}

void Screen::trackChanges(QWidget *part, std::function<void()> save)
{
    m_changes.append(new UnsavedChanges(part, std::move(save)));
}

void Screen::markSaved(QWidget *part)
{
    for (UnsavedChanges *c : std::as_const(m_changes))
        if (!part || c->parent() == part)
            c->markSaved();
}

bool Screen::confirmClose()
{
    return UnsavedChanges::allowClose(m_changes, m_ctx.messages, this);
}

void Screen::closeEvent(QCloseEvent *event)
{
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    if (reenablesMenuOnClose())
        m_ctx.shell.setMenuEnabled(true);
    event->accept();
}

void Screen::tell(BoxKind kind, const QString &text)
{
    switch (kind) {
    case BoxKind::None:
        return;
    case BoxKind::Information:
        m_ctx.messages.information(text, this);
        return;
    case BoxKind::Warning:
        m_ctx.messages.warning(text, this);
        return;
    case BoxKind::Error:
        m_ctx.messages.error(text, this);
        return;
    }
}
