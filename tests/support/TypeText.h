#pragma once

#include <QPlainTextEdit>
#include <QtTest>

// Types text key by key as a keyboard does; Hangul and other non-ASCII characters arrive as
// key events carrying their text (QTest::keyClicks only takes ASCII).
inline void typeText(QWidget *field, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(field, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Leaves the focused field as a user going through the form does: Enter or Tab, alternately by
// `step`; from a memo, where Enter would add a line, on to the next field that takes the focus.
inline void moveOn(QWidget *at, int step)
{
    if (qobject_cast<QPlainTextEdit *>(at)) {
        QWidget *next = at->nextInFocusChain();
        while (next != at && (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled()
                              || at->isAncestorOf(next)))
            next = next->nextInFocusChain();
        next->setFocus(Qt::TabFocusReason);
    } else {
        QTest::keyClick(at, step % 2 ? Qt::Key_Return : Qt::Key_Tab);
    }
}
