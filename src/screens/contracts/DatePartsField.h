#pragma once

#include <QStringList>
#include <QWidget>

class QDate;
class QLineEdit;

// A date typed in three boxes, year (4 digits), month and day (2 each), each followed by its
// unit, bound to one column: its text is the stored "yyyy-mm-dd" (DateParts), or the empty
// text when all three are empty.
class DatePartsField : public QWidget
{
    Q_OBJECT
public:
    // `boxNames`: the object names of the year, month and day boxes; `accessible`: what the date
    // is ("계약일"), each box is named after it and its unit; `dayTail`: text after the day's unit.
    DatePartsField(const QStringList &boxNames, const QString &accessible, QWidget *parent = nullptr,
                   const QString &dayTail = QString());

    QLineEdit *box(int part) const { return m_boxes[part]; }

    QString text() const;
    // Cuts a stored text into the boxes; also one written without leading zeros.
    void setText(const QString &stored);
    void setDate(const QDate &date);

    // The box (year, month, day) that keeps the three from being a calendar date; nullptr when
    // they make one or are all empty.
    QLineEdit *invalidBox() const;

    // The field a box belongs to (nullptr when `w` is neither a field nor one of its boxes).
    static DatePartsField *of(QWidget *w);

private:
    QLineEdit *m_boxes[3];
};
