#pragma once

#include "RecordStore.h"

#include <QSqlDatabase>
#include <QStringList>

// The code master (every drop-down list) and the special-clause library.
namespace ReferenceTables {

const TableStatements &clause();       // T_SPEC
const TableStatements &listRegistration(); // T_MASTER row of the pseudo-list ROOT
const TableStatements &listEntry();    // T_MASTER entry of one list

// Statements that read a code list; the drop-downs differ only in ordering and spelling.
inline const QString kListOrdered = QStringLiteral(" Select * From T_MASTER Where C_MTID = :C_MTID Order by C_MTSQ ");
inline const QString kListForSelector =
    QStringLiteral("select * from t_master where c_mtid = :c_mtid order by C_MTSQ ");
inline const QString kListUnordered = QStringLiteral(" select * from t_master where C_MTID = :C_MTID ");

inline const QString kPropertyKinds = QStringLiteral("MEGB");
inline const QString kTransactionKinds = QStringLiteral("GRGB");
inline const QString kLandCategories = QStringLiteral("JIMK");
inline const QString kStructures = QStringLiteral("GUJO");

// The entries (C_MTKY) of one list in the statement's order; empty on failure.
QStringList codeList(QSqlDatabase db, const QString &listId, const QString &statement = kListOrdered,
                     QString *error = nullptr);

} // namespace ReferenceTables

class FbTransaction;

namespace ListingStatus {

inline const QString kReceived = QStringLiteral("접수");
inline const QString kCompleted = QStringLiteral("완료");
inline const QString kMarkStatement =
    QStringLiteral(" update t_customer set c_stat = :c_stat  where c_wkno = :c_wkno and c_wkdt = :c_wkdt ");

// Marks the listing a contract was written from as completed. Run it inside the contract's
// save (SaveRequest::alsoInSameTransaction) so the two land together or not at all.
bool markCompleted(FbTransaction &tx, const QString &workNo, const QString &workDate, QString *error = nullptr);

} // namespace ListingStatus
