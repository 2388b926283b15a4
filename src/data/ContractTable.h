#pragma once

#include "RecordStore.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

// T_MCONTRACT: sale, jeonse and monthly-rent contracts share one table and one number sequence.
namespace ContractTable {

// Every column in insert order.
const QStringList &columns();

const TableStatements &statements();

// The select used by the printouts and the explanation documents.
inline const QString kSelectForPrint =
    QStringLiteral(" select * from t_mcontract where m_wkno = :m_wkno and m_wkdt = :m_wkdt ");

// Reads one contract as column -> value (upper-case names); empty when it is not stored.
// *ok is false when the statement failed.
QVariantMap read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok = nullptr);

} // namespace ContractTable
