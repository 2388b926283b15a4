#pragma once

#include "RecordStore.h"

#include <QDate>
#include <QMap>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

// T_EXPLAIN: the explanation documents of all four kinds in one table, one row per contract
// (same key). A kind leaves the columns of the other kinds NULL.
namespace ExplainTable {

// Every column in table order (the order of the insert statement).
const QStringList &columns();

// The date column; every other column apart from the key holds text.
inline const QString kDateColumn = QStringLiteral("E_EDATE");

// Does a document exist; read it; may it be printed.
inline const QString kSelectByKey =
    QStringLiteral(" select * from t_explain where e_wkno = :e_wkno and e_wkdt = :e_wkdt ");

// select (existence test before saving), insert and update; a key is never drawn here: it is
// the contract's.
const TableStatements &statements();
// The same for a document of a later form: its select also reads the extension row, so the row
// version a save compares covers the items kept there as well.
const TableStatements &statementsWithExtension();

// Reads one document as column -> value (upper-case names, the date as "yyyy-MM-dd" text);
// empty when none is stored. *ok is false when the statement failed.
QVariantMap read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok = nullptr);

// The confirmation date as the three fields give it ("yyyy-m-d" parts joined by "-"): the date
// when they form one, an invalid QDate otherwise (all parts empty included).
QVariant dateValue(const QString &joined);

// What a document written on a later form keeps beside its T_EXPLAIN row, in T_EXPLAIN_EXT:
// the day its form took effect and the items the original columns have no room for.
struct Extension
{
    QDate formVersion;            // invalid: the original form, which keeps nothing there
    QMap<QString, QString> items; // item number -> value; empty values are not kept
};

// The items as stored: "number=value" lines; inside a value a line feed is written as a
// backslash and "n", a carriage return as a backslash and "r", a backslash as two.
QString encodeItems(const QMap<QString, QString> &items);
QMap<QString, QString> decodeItems(const QString &text);

// The extension of a stored document; formVersion invalid when it has none (original form).
// *ok is false when it could not be read (a database not brought up to date included).
Extension readExtension(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok = nullptr);

// Insert-or-update of one document. `values` names the columns a kind writes; every other
// column is written NULL, so a save by one kind clears what another kind stored. The
// confirmation date comes as its joined text; one that is not a date fails the save (with the
// insert or update error, whichever the save would have been) instead of storing a wrong date.
// `expectedVersion` as for RecordStore::save (RecordStore::kNotStored for a document imported
// from its contract and not stored yet). A document of a later form (extension.formVersion
// valid) writes its extension row in the same transaction; one of the original form leaves
// T_EXPLAIN_EXT alone.
SaveOutcome save(QSqlDatabase db, const QString &workNo, const QString &workDate, const QVariantMap &values,
                 const QByteArray &expectedVersion = {}, bool overwrite = false, const Extension &extension = {});

} // namespace ExplainTable
