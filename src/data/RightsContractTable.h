#pragma once

#include "ContractFields.h"
#include "RecordStore.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

// T_YCONTRACT: contracts for the transfer of a business's rights and facilities, with a number
// sequence of their own. The contract screen, its printout and the data browser read it
// through these statements and this one field <-> column table.
namespace RightsContractTable {

// Every column in insert order (53).
const QStringList &columns();

using FieldKind = ContractFields::Kind;
using Field = ContractFields::Field;

// One screen field a column, named after its control (y_1 …; for DateParts the year box, the
// month and day follow it). The columns written by the program itself (the key, the kind of
// property and of transaction, the explanation kind) have no field.
const QList<Field> &fields();

// The column a screen field is stored in (empty for none).
QString columnOf(const QString &control);

// The description the screen, the printout and the browser read.
const ContractFields::Table &table();

// Select, insert, update and delete by key, the numbering statement and the sequence.
const TableStatements &statements();

// The select of the printout.
inline const QString kSelectForPrint =
    QStringLiteral(" select * from t_ycontract where y_wkno = :y_wkno and y_wkdt = :y_wkdt ");

// Fixed values of every row this program writes.
inline const QString kTransaction = QStringLiteral("권리이전");
inline const QString kExplainKind = QStringLiteral("EC");

// Reads one contract as column -> value (upper-case names); empty when it is not stored.
// *ok is false when the statement failed.
QVariantMap read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok = nullptr);

// The browser's list: "select", "order by", an empty line and two single blanks.
QStringList browseLines();

// The same statements as statements(); kept for the browser's delete.
const TableStatements &deleteStatements();

} // namespace RightsContractTable
