#pragma once

#include "ContractFields.h"
#include "RecordStore.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

// T_MCONTRACT: sale, jeonse and monthly-rent contracts share one table and one number sequence.
// A field is named after what it holds; each kind's screen has the fields it needs.
namespace ContractTable {

// The screen fields and their columns.
const QList<ContractFields::Field> &fields();

// The description the screens, the printout and the browser read.
const ContractFields::Table &table();

// The column of the field called `name` (empty for none).
QString columnOf(const QString &name);

// Every column in insert order.
const QStringList &columns();

const TableStatements &statements();

// The select used by the printouts and the explanation documents.
inline const QString kSelectForPrint =
    QStringLiteral(" select * from t_mcontract where m_wkno = :m_wkno and m_wkdt = :m_wkdt ");

// Reads one contract as column -> value (upper-case names); empty when it is not stored.
// *ok is false when the statement failed.
QVariantMap read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok = nullptr);

// Columns the program writes itself.
inline const QString kPropertyKind = QStringLiteral("M_MMGB");
inline const QString kTransaction = QStringLiteral("M_GRGB");
inline const QString kExplainKind = QStringLiteral("M_C99");

} // namespace ContractTable
