#pragma once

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
