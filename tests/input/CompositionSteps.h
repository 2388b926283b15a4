#pragma once

#include <QTest>

// The cases shared by the simulated and the real input-method test: a syllable is composed in
// one field, then the mouse clicks another (or the same field elsewhere) and "1" is typed there.
inline void compositionCases()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("sourceText");
    QTest::addColumn<QString>("targetText");

    const QString syllable = QStringLiteral("동");
    QTest::newRow("line edit to line edit") << "lineA" << "lineB" << syllable << "1";
    QTest::newRow("line edit to memo") << "lineA" << "memo" << syllable << "1";
    QTest::newRow("memo to line edit") << "memo" << "lineB" << syllable << "1";
    QTest::newRow("rich memo to combo box") << "richMemo" << "comboEdit" << syllable << "1";
    QTest::newRow("combo box to rich memo") << "comboEdit" << "richMemo" << syllable << "1";
    // Clicked before the syllable: it stays once, the caret moves in front of it.
    QTest::newRow("same line edit, in front") << "lineA" << "lineA" << QString(QStringLiteral("1") + syllable)
                                             << QString(QStringLiteral("1") + syllable);
}

// Where to click: the middle of the field, or its left edge when clicking into the field that
// holds the syllable (in front of it).
inline QPoint clickPoint(QWidget *clickTarget, bool sameField)
{
    const QRect r = clickTarget->rect();
    return sameField ? QPoint(2, r.height() / 2) : r.center();
}
