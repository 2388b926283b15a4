/*
 * Checks the Firebird system catalogue for each object the current schema version needs, and
 * creates the missing ones from a fixed table of DDL statements. version() reads the recorded
 * number from the one-row table, and returns 0 when the table or its row is absent. run() stops
 * early when that number is current or later. Otherwise it creates objects inside an FbTransaction
 * with a lock timeout, commits, and writes the version row in a second transaction. Any failing
 * step rolls back and clears the list of created names, and then rereads the version, so an
 * upgrade made meanwhile by another workstation still counts as success.
 */
#include "SchemaUpgrade.h"

#include "FbTransaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace SchemaUpgrade {

namespace {

// Selects which catalogue relation existsQuery looks the name up in.
enum class Kind { Table, Sequence, Index };

// One schema object: its catalogue kind, its name as the catalogue stores it, and the statement
// run when the lookup finds no row.
struct Object
{
    Kind kind;
    const char *name;
    const char *ddl;
};

// Written as in db/schema.sql, so an upgraded database and a fresh one hold the same objects.
const Object kVersion1[] = {
    {Kind::Table, "T_BROKER_SCHEMA",
     "CREATE TABLE T_BROKER_SCHEMA ("
     " ONE_ROW SMALLINT DEFAULT 1 NOT NULL,"
     " SCHEMA_VERSION INTEGER NOT NULL,"
     " UPGRADED_AT TIMESTAMP,"
     " CONSTRAINT PK_T_BROKER_SCHEMA PRIMARY KEY (ONE_ROW),"
     " CONSTRAINT CK_T_BROKER_SCHEMA_ONE_ROW CHECK (ONE_ROW = 1))"},
    {Kind::Table, "T_EXPLAIN_EXT",
     "CREATE TABLE T_EXPLAIN_EXT ("
     " E_WKNO INTEGER NOT NULL,"
     " E_WKDT VARCHAR(20) NOT NULL,"
     " FORM_VERSION DATE NOT NULL,"
     " ITEMS BLOB SUB_TYPE TEXT,"
     " CONSTRAINT PK_T_EXPLAIN_EXT PRIMARY KEY (E_WKNO, E_WKDT))"},
    {Kind::Sequence, "SEQ_CUSTOMER_WKNO", "CREATE SEQUENCE SEQ_CUSTOMER_WKNO"},
    {Kind::Sequence, "SEQ_MCONTRACT_WKNO", "CREATE SEQUENCE SEQ_MCONTRACT_WKNO"},
    {Kind::Sequence, "SEQ_YCONTRACT_WKNO", "CREATE SEQUENCE SEQ_YCONTRACT_WKNO"},
    {Kind::Index, "IX_T_MCONTRACT_WKDT", "CREATE INDEX IX_T_MCONTRACT_WKDT ON T_MCONTRACT (M_WKDT)"},
    {Kind::Index, "IX_T_YCONTRACT_WKDT", "CREATE INDEX IX_T_YCONTRACT_WKDT ON T_YCONTRACT (Y_WKDT)"},
    {Kind::Index, "IX_T_EXPLAIN_WKDT", "CREATE INDEX IX_T_EXPLAIN_WKDT ON T_EXPLAIN (E_WKDT)"},
};

// All three lookups bind the same :name parameter, so exists() and run() can share one binding.
// The comparison is exact, so each name must be spelled as the catalogue stores it.
QString existsQuery(Kind kind)
{
    switch (kind) {
    case Kind::Table:
        return QStringLiteral("select 1 from rdb$relations where rdb$relation_name = :name");
    case Kind::Sequence:
        return QStringLiteral("select 1 from rdb$generators where rdb$generator_name = :name");
    case Kind::Index:
        return QStringLiteral("select 1 from rdb$indices where rdb$index_name = :name");
    }
    return {};
}

// 1 exists, 0 missing, -1 the catalogue could not be read.
int exists(QSqlDatabase &db, Kind kind, const QString &name, QString *error)
{
    QSqlQuery q(db);
    // Forward-only, because only whether a first row exists matters.
    q.setForwardOnly(true);
    if (!q.prepare(existsQuery(kind))) {
        *error = q.lastError().text();
        return -1;
    }
    q.bindValue(QStringLiteral(":name"), name);
    if (!q.exec()) {
        *error = q.lastError().text();
        return -1;
    }
    // Any row means the object is present; the selected value itself is never read.
    return q.next() ? 1 : 0;
}

} // namespace

int version(QSqlDatabase db, QString *error)
{
    QString why;
    // The table is checked first, so a database that never had it reads as version 0 rather than
    // as a failed select; a lookup error passes through as -1 together with its reason.
    const int table = exists(db, Kind::Table, QStringLiteral("T_BROKER_SCHEMA"), &why);
    if (table <= 0) {
        if (table < 0 && error)
            *error = why;
        return table;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select schema_version from t_broker_schema where one_row = 1"))) {
        if (error)
            *error = q.lastError().text();
        return -1;
    }
    // An existing table without its row, as after a run interrupted before its second transaction,
    // also counts as 0.
    return q.next() ? q.value(0).toInt() : 0;
}

Result run(QSqlDatabase db)
{
    Result r;
    // A read error is already in r.error and r.ok stays false, so nothing is created when the
    // catalogue cannot be read.
    const int before = version(db, &r.error);
    if (before < 0)
        return r;
    if (before >= kCurrentVersion) {
        r.ok = true;
        return r;
    }

    // Qt's own transactions wait for ever on a lock: an index on a table another workstation's
    // open transaction uses would hold the start up until that one ends. This one gives up.
    FbTransaction tx(db);
    // Shared exit for every failing step. It forgets the created names because the rollback undoes
    // them, and returns a copy of r.
    auto failed = [&](const QString &why) {
        tx.rollback();
        r.created.clear();
        r.error = why;
        // Another workstation starting at the same moment may have upgraded it meanwhile.
        if (version(db) >= kCurrentVersion) {
            r.ok = true;
            r.error.clear();
        }
        return r;
    };

    if (!tx.begin(kLockTimeoutSeconds))
        return failed(tx.errorText());
    // Each object is looked up inside the same transaction before its DDL runs, so one already
    // present from db/schema.sql or from an earlier interrupted run is skipped rather than failing
    // the run.
    for (const Object &o : kVersion1) {
        const QString name = QString::fromLatin1(o.name);
        QList<QVariantMap> rows;
        if (!tx.exec(existsQuery(o.kind), {{QStringLiteral("name"), name}}, &rows))
            return failed(tx.errorText());
        if (!rows.isEmpty())
            continue;
        if (!tx.exec(QString::fromLatin1(o.ddl), {}))
            return failed(tx.errorText());
        r.created.append(name);
    }
    // Firebird applies the DDL at commit, so a lock conflict with another workstation shows up
    // here and goes through failed().
    if (!tx.commit())
        return failed(tx.errorText());

    // The new table is known to statements only after the commit above.
    if (!tx.begin(kLockTimeoutSeconds)
        || !tx.exec(QStringLiteral("update or insert into t_broker_schema (one_row, schema_version, upgraded_at) "
                                   "values (1, :version, current_timestamp) matching (one_row)"),
                    {{QStringLiteral("version"), kCurrentVersion}})
        || !tx.commit())
        return failed(tx.errorText());
    r.ok = true;
    // Also true when every object already existed and only the version row was written.
    r.changed = true;
    return r;
}

} // namespace SchemaUpgrade
