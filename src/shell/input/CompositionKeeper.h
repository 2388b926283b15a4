#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// Keeps a syllable still being composed by an input method in the field where it was typed when
// the mouse moves the focus (or the caret) elsewhere.
//
// Under Qt's ibus support a click commits the composition to its field and resets the engine; the
// Hangul engine answers the reset with a second copy of the same syllable (the ibus daemon may
// send one more), which arrives after the focus has moved and lands in the field clicked. Enter
// and Tab pass through the engine first, so they are not affected.
//
// It watches the whole application: before a mouse press is handled, a composition still open
// is committed to the field that holds it; commits of exactly that text that follow without any
// typing in between (a new composition or a key) are late copies and are dropped.
class CompositionKeeper : public QObject
{
    Q_OBJECT
public:
    // Makes the one keeper of the running application (later calls return it). Needs the
    // application object; without one it does nothing.
    static CompositionKeeper *install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CompositionKeeper(QObject *application);
    void commitBeforeClick();
    void forgetCommitted();

    QPointer<QObject> m_composingIn; // the field showing the composition
    QString m_composing;
    QPointer<QObject> m_committedIn; // where the last composition went as it stood
    QString m_committed;
    bool m_copyMayComeAnywhere = false; // after a click, even into the same field
};
