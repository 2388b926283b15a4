#pragma once

#include <QGroupBox>

class QLineEdit;
class QRadioButton;

// The "출력조건" box of the contract screens: preview or printer, and the number of copies
// ("3" at start) between "매수" and "장".
class PrintStrip : public QGroupBox
{
    Q_OBJECT
public:
    explicit PrintStrip(const QString &objectName, QWidget *parent = nullptr);

    bool toPrinter() const;
    QString copiesText() const;

private:
    QRadioButton *m_preview = nullptr;
    QRadioButton *m_printer = nullptr;
    QLineEdit *m_pages = nullptr;
};
