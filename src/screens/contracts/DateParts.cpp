/*
 * Converts between the three typed date parts and the stored "yyyy-mm-dd" text. join() pads a
 * one-digit month or day, and firstInvalid() checks year, then month, then day. split() reads
 * strict or unpadded text and otherwise falls back to ContractPrint::datePart.
 */
#include "DateParts.h"

#include "reports/contracts/ContractReport.h"

#include <QDate>
#include <QRegularExpression>

namespace DateParts {

namespace {

QString twoDigits(const QString &part)
{
    // "4" becomes "04"; two digits and the empty text pass unchanged.
    return part.size() == 1 ? QLatin1Char('0') + part : part;
}

bool allDigits(const QString &s)
{
    // Only ASCII digits are accepted, so a sign or space that toInt() would take is refused.
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QString join(const QString &year, const QString &month, const QString &day)
{
    const QString y = year.trimmed(), m = month.trimmed(), d = day.trimmed();
    if (y.isEmpty() && m.isEmpty() && d.isEmpty())
        return QStringLiteral(""); // no date: the empty text, not null
    return y + QLatin1Char('-') + twoDigits(m) + QLatin1Char('-') + twoDigits(d);
}

int firstInvalid(const QString &year, const QString &month, const QString &day)
{
    const QString y = year.trimmed(), m = month.trimmed(), d = day.trimmed();
    if (y.isEmpty() && m.isEmpty() && d.isEmpty())
        return -1;
    // The year needs exactly four digits: "28" fails as part 0.
    if (y.size() != 4 || !allDigits(y))
        return 0;
    if (m.isEmpty() || m.size() > 2 || !allDigits(m) || m.toInt() < 1 || m.toInt() > 12)
        return 1;
    // QDate catches days past the month's end: 2027, 2, 29 gives 2.
    if (d.isEmpty() || d.size() > 2 || !allDigits(d) || !QDate(y.toInt(), m.toInt(), d.toInt()).isValid())
        return 2;
    return -1;
}

QStringList split(const QString &stored)
{
    // Compiled once. "2028-4-1" yields "2028", "04", "01".
    static const QRegularExpression loose(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch m = loose.match(stored.trimmed());
    if (m.hasMatch())
        return {m.captured(1), twoDigits(m.captured(2)), twoDigits(m.captured(3))};
    // Text that is not year-month-day goes to datePart at its fixed positions.
    return {ContractPrint::datePart(stored, 0), ContractPrint::datePart(stored, 1), ContractPrint::datePart(stored, 2)};
}

} // namespace DateParts
