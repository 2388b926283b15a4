#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

class FbTransaction;
struct TableStatements;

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

// Draws a new number inside a save's transaction: the table's largest plus one, or, for a table
// with a sequence, the sequence's next value, which with `catchUp` (a number drawn before was
// found taken, by an older workstation that draws "largest + 1") is first moved above the
// table's largest. A database without the sequence gets it here; where it cannot be made, the
// table's largest plus one is used. Returns 0 and sets *error when the numbering fails.
int draw(FbTransaction &tx, QSqlDatabase db, const TableStatements &table, const QVariantMap &params, bool catchUp,
         QString *error = nullptr);

} // namespace Numbering
