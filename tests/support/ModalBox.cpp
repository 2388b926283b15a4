/*
 * Shows a real message box and answers it from a 10 ms polling timer that is started first, so the
 * key press arrives while the box's own event loop runs. The timer waits until the box has the
 * focus, or stops waiting on its 30th tick and sends the key to the box itself. Either way it then
 * deletes itself.
 */
#include "ModalBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

void showModalBoxAndPress(MessageKind kind, const QString &text, QWidget *parent, int reactivateAfterMs, Qt::Key key)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, key, tries = 0]() mutable {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QWidget *focused = QApplication::focusWidget();
        const bool ready = box && box->isVisible() && focused && focused->window() == box;
        // A box that gets no focus (no window active) is answered directly after a moment.
        if (!ready && ++tries < 30)
            return;
        poll->stop();
        poll->deleteLater();
        if (box)
            QTest::keyClick(ready ? focused : box, key);
    });
    poll->start();
    QtMessages().show(kind, text, parent);

    // Runs only with a parent and a delay of 0 or more. The timer is tied to the window, the
    // QPointer check skips a destroyed window, and nothing is activated while another modal box is
    // up.
    if (!parent || reactivateAfterMs < 0)
        return;
    QTimer::singleShot(reactivateAfterMs, parent->window(), [window = QPointer<QWidget>(parent->window())] {
        if (window && !QApplication::activeModalWidget()) {
            QApplication::setActiveWindow(window);
            window->activateWindow();
        }
    });
}
