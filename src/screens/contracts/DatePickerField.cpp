/*
 * A QDateEdit whose minimum date, 1900-01-01, stands for "blank" and is shown as a space.
 * dateText() and setDateText() map blank to and from the empty text. left() fires on leaving the
 * field or clicking a calendar day.
 */
#include "DatePickerField.h"

#include <QCalendarWidget>
#include <QFocusEvent>

namespace {
const QDate kBlank(1900, 1, 1);
}

DatePickerField::DatePickerField(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
    setMinimumDate(kBlank);
    // The special value text is shown whenever the date equals the minimum, which isBlank() also
    // tests.
    setSpecialValueText(QStringLiteral(" "));
    setDate(kBlank);
    connect(calendarWidget(), &QCalendarWidget::clicked, this, [this] { emit left(); });
}

QString DatePickerField::dateText() const
{
    return isBlank() ? QString() : date().toString(QStringLiteral("yyyy-MM-dd"));
}

void DatePickerField::setDateText(const QString &text)
{
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    // "2028-13-01" is not a valid date and the minimum date itself is not after the minimum, so
    // both leave the picker blank.
    setDate(d.isValid() && d > kBlank ? d : kBlank);
}

void DatePickerField::focusOutEvent(QFocusEvent *event)
{
    QDateEdit::focusOutEvent(event);
    // Opening the calendar popup or switching windows does not count as leaving the field.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit left();
}
