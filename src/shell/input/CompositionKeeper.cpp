#include "CompositionKeeper.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

CompositionKeeper *CompositionKeeper::install()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    if (auto *existing = app->findChild<CompositionKeeper *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new CompositionKeeper(app);
}

CompositionKeeper::CompositionKeeper(QObject *application)
    : QObject(application)
{
    application->installEventFilter(this);
}

bool CompositionKeeper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::InputMethod: {
        const auto *im = static_cast<QInputMethodEvent *>(event);
        const QString &commit = im->commitString();
        if (!im->preeditString().isEmpty()) {
            // Typing goes on: whatever comes now is new text.
            forgetCommitted();
            m_composingIn = watched;
            m_composing = im->preeditString();
            return false;
        }
        if (!m_committed.isEmpty() && commit == m_committed && im->replacementLength() == 0
            && (m_copyMayComeAnywhere || watched != m_committedIn.data())) {
            // A late copy. Both the engine and the ibus daemon may send one, so the text is
            // refused until typing goes on.
            return true;
        }
        if (!commit.isEmpty() && commit != m_committed)
            forgetCommitted();
        if (watched == m_composingIn.data()) {
            if (!commit.isEmpty() && commit == m_composing) {
                m_committedIn = watched;
                m_committed = commit;
                m_copyMayComeAnywhere = false;
            }
            m_composingIn = nullptr;
            m_composing.clear();
        }
        return false;
    }
    case QEvent::KeyPress:
        forgetCommitted();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Seen first on the window, before the press reaches a widget and moves the focus.
        commitBeforeClick();
        return false;
    case QEvent::FocusAboutToChange:
        // A press delivered straight to a widget moves the focus before this filter sees it.
        if (watched == m_composingIn.data() && static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
            commitBeforeClick();
        return false;
    default:
        return false;
    }
}

void CompositionKeeper::commitBeforeClick()
{
    if (m_composing.isEmpty() || !m_composingIn || m_composingIn.data() != QGuiApplication::focusObject())
        return;
    QGuiApplication::inputMethod()->commit();
    if (!m_composing.isEmpty()) {
        // The input method did not hand the composition over; the field shows it, so it keeps it.
        QInputMethodEvent committed;
        committed.setCommitString(m_composing);
        QCoreApplication::sendEvent(m_composingIn.data(), &committed);
    }
    m_copyMayComeAnywhere = true;
}

void CompositionKeeper::forgetCommitted()
{
    m_committedIn = nullptr;
    m_committed.clear();
    m_copyMayComeAnywhere = false;
}
