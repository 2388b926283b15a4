#pragma once

#include <QString>
#include <QStringList>

// A date typed as three fields (year, month, day) and its stored text "yyyy-mm-dd". Lists sort
// and reports compare these texts, and the parts are cut back out at fixed positions, so a
// one-digit month or day is written with its leading zero.
namespace DateParts {

// The stored text: "2028-04-01" from "2028", "4", "1"; the empty text when all three are empty.
QString join(const QString &year, const QString &month, const QString &day);

// The first part (0 year, 1 month, 2 day) that keeps the three from being stored as a date, or
// -1 when they make a calendar date or are all empty.
int firstInvalid(const QString &year, const QString &month, const QString &day);

// Year, month and day of a stored text; also of one written by hand or by older versions
// without the leading zeros ("2028-4-1").
QStringList split(const QString &stored);

} // namespace DateParts
