#pragma once

#include "data/ContractTable.h"
#include "data/RightsContractTable.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The statements behind the browser's contract lists and its two expiry reports. Dates are
// compared as date text (yyyy-mm-dd), which sorts like the dates themselves.
namespace ContractReports {

// From today (included) to the same day three calendar months ahead (excluded), clipped to
// the last day of a shorter month: 30 November runs up to 28 or 29 February.
struct Window
{
    QString from;
    QString to;
};
Window threeMonthsFrom(const QDate &today);

// T_MCONTRACT: "select", three empty lines, "order by", an empty line and a blank.
QStringList contractLines();
// Leases (jeonse and monthly rent) whose end date (M_C42) lies in the window: lines 3 and 4.
inline const QString kLeaseEndLine = QStringLiteral(" Where (%1 >= :Min_E42 AND %1 < :Max_E42) ")
                                         .arg(ContractTable::columnOf(QStringLiteral("leaseEnd")));
inline const QString kLeaseKindLine =
    QStringLiteral("   And ((%1 = :M_GR1) OR (%1 = :M_GR2)) ").arg(ContractTable::kTransaction);
QVariantMap leaseEndParams(const QDate &today);

// Rights-transfer contracts whose lease reaches five years within the window: the start of
// the lease (Y_C36) plus five years falls from today up to three months ahead. Offices check
// these tenancies before the fifth year ends (renewal, premium recovery).
inline constexpr int kRightsYears = 5;
inline const QString kFiveYearLine = QStringLiteral(" Where (%1 >= :Min_C36 AND %1 < :Max_C36) ")
                                         .arg(RightsContractTable::columnOf(QStringLiteral("y_201")));
Window fiveYearStarts(const QDate &today);
QStringList fiveYearLines();
QVariantMap fiveYearParams(const QDate &today);

} // namespace ContractReports
