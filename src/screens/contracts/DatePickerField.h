#pragma once

#include <QDateEdit>

// A date picker that can also be blank: contracts leave the dates of payments that are not
// agreed empty. Its text is the stored date text yyyy-mm-dd, or empty.
class DatePickerField : public QDateEdit
{
    Q_OBJECT
public:
    explicit DatePickerField(QWidget *parent = nullptr);

    QString dateText() const;
    // Any text that is not a valid yyyy-mm-dd date leaves the picker blank.
    void setDateText(const QString &text);
    bool isBlank() const { return date() == minimumDate(); }

signals:
    // The user left the field or picked a day from the calendar.
    void left();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};
