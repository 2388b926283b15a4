/*
 * A widget of three digit-only boxes whose text is the stored date. text() joins the boxes through
 * DateParts, and setText() cuts a stored text back into them. invalidBox() names the first box
 * that keeps them from being a date. of() finds the field from the field itself or from one of its
 * boxes.
 */
#include "DatePartsField.h"

#include "DateParts.h"

#include "shell/input/DigitsOnlyFilter.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

DatePartsField::DatePartsField(const QStringList &boxNames, const QString &accessible, QWidget *parent,
                               const QString &dayTail)
    : QWidget(parent)
{
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    const QString units[] = {QStringLiteral("년"), QStringLiteral("월"), QStringLiteral("일")};
    for (int i = 0; i < 3; ++i) {
        auto *e = new QLineEdit(this);
        e->setObjectName(boxNames.value(i));
        e->setAccessibleName(accessible + QLatin1Char(' ') + units[i]);
        // The year box takes four digits and the month and day boxes two each, matching what
        // firstInvalid() accepts.
        e->setMaxLength(i == 0 ? 4 : 2);
        e->setFixedWidth(i == 0 ? 52 : 32);
        e->setAlignment(Qt::AlignCenter);
        DigitsOnlyFilter::install(e);
        m_boxes[i] = e;
        h->addWidget(e);
        // Only the day's unit label gets `dayTail`.
        h->addWidget(new QLabel(i == 2 ? units[i] + dayTail : units[i], this));
    }
}

QString DatePartsField::text() const
{
    return DateParts::join(m_boxes[0]->text(), m_boxes[1]->text(), m_boxes[2]->text());
}

void DatePartsField::setText(const QString &stored)
{
    const QStringList parts = DateParts::split(stored);
    // split() returns three parts in both of its branches, so at(i) stays in range.
    for (int i = 0; i < 3; ++i)
        m_boxes[i]->setText(parts.at(i));
}

void DatePartsField::setDate(const QDate &date)
{
    // Going through setText() pads the month and day the same way a stored text is padded.
    setText(date.toString(QStringLiteral("yyyy-MM-dd")));
}

QLineEdit *DatePartsField::invalidBox() const
{
    const int bad = DateParts::firstInvalid(m_boxes[0]->text(), m_boxes[1]->text(), m_boxes[2]->text());
    // firstInvalid() returns 0 to 2 for a box, or -1 for none.
    return bad < 0 ? nullptr : m_boxes[bad];
}

DatePartsField *DatePartsField::of(QWidget *w)
{
    if (!w)
        return nullptr;
    if (auto *f = qobject_cast<DatePartsField *>(w))
        return f;
    // Each box is created as a direct child of the field, so parentWidget() reaches the field from
    // a box.
    return qobject_cast<DatePartsField *>(w->parentWidget());
}
