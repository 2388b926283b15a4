#pragma once

#include <QObject>

class QWidget;

// Amount and date-part fields take the digits 0-9 and Backspace; any other key that would
// type text (letters, blanks, signs, Korean input) is discarded. Keys that type nothing —
// arrows, Home/End, Delete, Tab, Enter, Ctrl shortcuts — keep working.
class DigitsOnlyFilter : public QObject
{
    Q_OBJECT
public:
    explicit DigitsOnlyFilter(QObject *parent = nullptr) : QObject(parent) {}

    // Installs a filter owned by `field`. On a QLineEdit it also turns off the input method
    // and adds a "[0-9]*" validator, so pasted or dropped text with other characters is refused.
    static DigitsOnlyFilter *install(QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
