#pragma once

#include "shell/Screen.h"

#include <QPointer>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The special-clause picker: lists the whole clause library, lets the user tick any number of
// clauses and appends them, numbered, to the special terms of the contract screen that opened
// it. It lies over a panel of that screen and frees itself when it closes.
class TFSpecQuery : public Screen
{
    Q_OBJECT
public:
    // `owner` is the contract screen; gSpecKind names its kind ("MM", "JJ", "WW", "SS").
    TFSpecQuery(ScreenContext &ctx, QWidget *owner);

    int count() const;
    // Ticks or unticks a row, as a double-click or a click on its check box does.
    void toggleRow(int row);
    bool isRowChosen(int row) const;

    void b_OKClick();

protected:
    bool reenablesMenuOnClose() const override { return false; }
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void showChoice(int row);
    QPlainTextEdit *targetMemo() const;
    QWidget *titlePanel() const;

    QPointer<QWidget> m_owner;
    QString m_kind;                   // gSpecKind when the picker was opened
    QTableWidget *m_grid = nullptr;   // SMDBGrid1
    QLineEdit *m_count = nullptr;     // spec_Count
    QPushButton *m_ok = nullptr;      // b_OK
};
