#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

// Work numbers are the largest number of the table plus one; nothing reserves them.
namespace Numbering {

inline const QString kCustomer = QStringLiteral(" Select COALESCE(max(C_WKNO), 0) KSW_WKNO From T_CUSTOMER ");
inline const QString kContract = QStringLiteral(" Select COALESCE(Max(M_WKNO), 0) M_WKNO From T_MCONTRACT ");
inline const QString kRightsContract = QStringLiteral(" Select COALESCE(Max(Y_WKNO), 0) Y_WKNO From T_YCONTRACT ");
// Clause numbers run separately within each kind.
inline const QString kClause =
    QStringLiteral(" select COALESCE(max(c_spid), 0) c_spid From t_spec where c_spky = :c_spky ");

// Runs a numbering statement and returns its value plus one (1 when it returns no row).
// Returns 0 and sets *error when the statement fails.
int next(QSqlDatabase db, const QString &statement, const QVariantMap &params = {}, QString *error = nullptr);

} // namespace Numbering
