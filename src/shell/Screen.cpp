#include "Screen.h"

#include "Platform.h"

#include <QCloseEvent>
#include <QLayout>
#include <QVBoxLayout>

Screen::Screen(ScreenContext &ctx, QWidget *owner)
    : QWidget(owner), m_ctx(ctx)
{
    setAttribute(Qt::WA_DeleteOnClose);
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

void Screen::closeEvent(QCloseEvent *event)
{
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
