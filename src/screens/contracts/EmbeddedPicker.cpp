#include "EmbeddedPicker.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Owned by the picker, so it stops following the panel when the picker goes.
class FollowPanel final : public QObject
{
public:
    FollowPanel(QWidget *panel, QWidget *picker) : QObject(picker), m_panel(panel), m_picker(picker)
    {
        panel->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_panel && event->type() == QEvent::Resize)
            m_picker->setGeometry(m_panel->rect());
        return false;
    }

private:
    QPointer<QWidget> m_panel;
    QWidget *m_picker;
};

} // namespace

void embedPicker(QWidget *picker, QWidget *panel, QWidget *titleBar)
{
    titleBar->setEnabled(false);
    picker->hide();
    picker->setWindowFlags(Qt::Widget);
    picker->setParent(panel);
    picker->setGeometry(panel->rect());
    new FollowPanel(panel, picker);
    picker->show();
    picker->raise();
    // Bound to the title bar, so a picker outliving the bar (screen closing) touches nothing.
    QObject::connect(picker, &QObject::destroyed, titleBar, [titleBar] { titleBar->setEnabled(true); });
}
