#pragma once

#include "RecordStore.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

// T_CUSTOMER: listings (매도) and customers (매수) in one register.
namespace CustomerTable {

// C_CSGB of the two kinds of row.
inline const QString kListing = QStringLiteral("매도");
inline const QString kCustomer = QStringLiteral("매수");

// Every column in insert order.
const QStringList &columns();

// The register's updatable record set (and the browser's delete).
const TableStatements &statements();

// Reads one row for display.
inline const QString kReadOne =
    QStringLiteral(" select * from t_customer where c_wkno = :c_wkno and c_wkdt = :c_wkdt ");

// The browser's list: eight lines, the filter goes into lines 3 and 4 (indexes 2 and 3).
QStringList browseLines();
inline const QString kFilterTransaction = QStringLiteral(" Where c_grgb = :c_grgb ");
inline const QString kFilterProperty = QStringLiteral("   And c_mmgb = :c_mmgb ");

// The listing picker's list: every row, newest first (the filter line is commented out).
QStringList pickLines();

// Reads one row as column -> value (upper-case names); empty when it is not stored.
// *ok is false when the statement failed.
QVariantMap read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok = nullptr);

} // namespace CustomerTable
