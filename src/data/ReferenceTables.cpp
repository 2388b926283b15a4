/*
 * Describes how the special-clause library and the code master are saved through RecordStore,
 * reads the entries of one code list, and marks a listing completed inside another save's
 * transaction. Each statement set is built once, on first call, into a function-local static, so
 * every caller shares the same TableStatements object for the rest of the program. Only the clause
 * set names key parameters and a numbering statement, so among these sets only clause keys are
 * drawn; the code-master sets leave both empty, and their keys are never drawn.
 */
#include "ReferenceTables.h"

#include "FbTransaction.h"
#include "Sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace ReferenceTables {

const TableStatements &clause()
{
    static const TableStatements t = [] {
        TableStatements s;
        s.select = Sql::lines({QStringLiteral("select * from t_spec"), QStringLiteral(" where c_spid = :c_spid"),
                    QStringLiteral("   and c_spky = :c_spky")});
        s.insert = Sql::lines({QStringLiteral("insert into t_spec"), QStringLiteral("   (c_spid, c_spky, c_spct)"),
                    QStringLiteral(" values"), QStringLiteral("   (:c_spid, :c_spky, :c_spct)")});
        s.update = Sql::lines({QStringLiteral("update t_spec"), QStringLiteral("   set c_spct = :c_spct"),
                    QStringLiteral(" where c_spid = :c_spid"), QStringLiteral("   and c_spky = :c_spky")});
        s.remove = Sql::lines({QStringLiteral("delete from t_spec"), QStringLiteral(" where c_spid = :c_spid"),
                    QStringLiteral("   and c_spky = :c_spky")});
        // The clause-number statement is the two texts run together, exactly so.
        s.numbering = QStringLiteral(" select COALESCE(max(c_spid), 0) c_spid From t_spec ")
                     + QStringLiteral("where c_spky = :c_spky ");
        // The numbering statement returns the highest clause number stored under the bound C_SPKY,
        // or 0 when that kind has none yet, so clause numbers are counted separately for each
        // kind.
        s.numberParam = QStringLiteral("C_SPID");
        s.dateParam = QStringLiteral("C_SPKY");
        return s;
    }();
    return t;
}

const TableStatements &listRegistration()
{
    // Numbering and key parameters stay empty here, so a registration's key is never drawn.
    static const TableStatements t = [] {
        TableStatements s;
        s.select = Sql::lines({QStringLiteral("Select * from T_MASTER"), QStringLiteral(" where C_MTID = :C_MTID"),
                    QStringLiteral("   and C_MTKY = :C_MTKY")});
        s.insert = Sql::lines({QStringLiteral("insert into T_MASTER "), QStringLiteral("        (C_MTID, C_MTKY, C_MTCT, C_MTSQ)"),
                    QStringLiteral(" Values "), QStringLiteral("        (:C_MTID, :C_MTKY, :C_MTCT, :C_MTSQ)")});
        s.update = Sql::lines({QStringLiteral("Update T_MASTER"), QStringLiteral("Set   "), QStringLiteral("     C_MTKY = :C_MTKY,"),
                    QStringLiteral("     C_MTCT = :C_MTCT,"), QStringLiteral("     C_MTSQ = :C_MTSQ"),
                    QStringLiteral("Where  "), QStringLiteral("     C_MTID = :C_MTID  and "),
                    QStringLiteral("     C_MTKY = :C_MTKY")});
        return s;
    }();
    return t;
}

const TableStatements &listEntry()
{
    static const TableStatements t = [] {
        TableStatements s;
        s.select = Sql::lines({QStringLiteral("select * from t_master"), QStringLiteral(" where c_mtid = :c_mtid"),
                    QStringLiteral("   and c_mtky = :c_mtky")});
        s.insert = Sql::lines({QStringLiteral("insert into t_master"), QStringLiteral("      (c_mtid, c_mtky, c_mtct, C_MTSQ)"),
                    QStringLiteral("values"), QStringLiteral("      (:c_mtid, :c_mtky, :c_mtct, :C_MTSQ)")});
        s.update = Sql::lines({QStringLiteral("update t_master"), QStringLiteral("   set"), QStringLiteral("      c_mtky = :c_mtky,"),
                    QStringLiteral("      c_mtct = :c_mtct,"), QStringLiteral("      C_MTSQ = :C_MTSQ"),
                    QStringLiteral(" where"), QStringLiteral("      c_mtid = :c_mtid  and"),
                    QStringLiteral("      c_mtky = :c_mtky")});
        s.remove = Sql::lines({QStringLiteral("delete from t_master"), QStringLiteral(" where c_mtid = :c_mtid"),
                    QStringLiteral("   and c_mtky = :c_mtky")});
        return s;
    }();
    return t;
}

QStringList codeList(QSqlDatabase db, const QString &listId, const QString &statement, QString *error)
{
    QStringList entries;
    QSqlQuery q(db);
    // The rows are read once, front to back, so the query need not keep them for scrolling back.
    q.setForwardOnly(true);
    // The list id is bound as C_MTID whichever statement is passed; a failed read gives back the
    // empty list.
    if (!Sql::execRead(q, db, statement, {{QStringLiteral("C_MTID"), listId}}, error))
        return entries;
    // The column is looked up once by name because the statements select *; if C_MTKY were
    // missing, indexOf would give -1 and every entry would come out as an empty string.
    const int column = q.record().indexOf(QStringLiteral("C_MTKY"));
    while (q.next())
        entries.append(q.value(column).toString());
    return entries;
}

} // namespace ReferenceTables

namespace ListingStatus {

bool markCompleted(FbTransaction &tx, const QString &workNo, const QString &workDate, QString *error)
{
    // The work number is bound as an integer: " 12 " trims to "12" and binds 12, while text that
    // is not a number binds 0. The date is bound as trimmed text.
    const QVariantMap values{{QStringLiteral("C_STAT"), kCompleted},
                             {QStringLiteral("C_WKNO"), workNo.trimmed().toInt()},
                             {QStringLiteral("C_WKDT"), workDate.trimmed()}};
    // True means the update ran, even when it matched no listing. Committing or undoing is left to
    // the caller's transaction, together with the rest of the save.
    if (!tx.exec(kMarkStatement, values)) {
        if (error)
            *error = tx.errorText();
        return false;
    }
    return true;
}

} // namespace ListingStatus
