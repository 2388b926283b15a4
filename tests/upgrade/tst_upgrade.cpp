/*
 * Tests the schema upgrade against a database built the way the earlier program built it: a
 * Firebird file made by piping the old schema, the seed and a few typed rows into isql. Each test
 * makes that file in its own temporary folder through OldDatabase and opens connections to it
 * through the program's Connection code. It then compares three things before and after
 * SchemaUpgrade::run: the row snapshot of the original tables, the catalogue's list of new
 * objects, and the recorded version. Runs are tried by the owner, by a user without rights, beside
 * another connection's open transaction, and through the main window's start.
 */
#include "Fakes.h"
#include "TestDatabase.h"
#include "core/Global.h"
#include "core/IniFile.h"
#include "data/Connection.h"
#include "data/DatabaseCreator.h"
#include "data/ExplainTable.h"
#include "data/SchemaUpgrade.h"
#include "shell/TFMain.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The tables the upgrade must not touch; snapshot reads them in this order.
const QStringList kOriginalTables{u"T_MASTER"_s, u"T_SPEC"_s, u"T_CUSTOMER"_s, u"T_MCONTRACT"_s, u"T_YCONTRACT"_s,
                                  u"T_EXPLAIN"_s};

// Kept in the order the upgrade is expected to report them, since QCOMPARE against Result::created
// compares the lists item by item.
const QStringList kVersion1Objects{u"T_BROKER_SCHEMA"_s,    u"T_EXPLAIN_EXT"_s,       u"SEQ_CUSTOMER_WKNO"_s,
                                   u"SEQ_MCONTRACT_WKNO"_s, u"SEQ_YCONTRACT_WKNO"_s,  u"IX_T_MCONTRACT_WKDT"_s,
                                   u"IX_T_YCONTRACT_WKDT"_s, u"IX_T_EXPLAIN_WKDT"_s};

// Rows an office had typed before the upgrade, one of each kind.
const char kOldRows[] = R"SQL(
INSERT INTO T_CUSTOMER (C_WKNO, C_WKDT, C_MMGB, C_GRGB) VALUES (3, '2013-05-02', '아파트', '매매');
INSERT INTO T_MCONTRACT (M_WKNO, M_WKDT, M_MMGB, M_GRGB, M_MLOC, M_C45)
  VALUES (41, '2013-06-01', '아파트', '전세', '서울시 강남구 역삼동 1-1', '첫 줄' || ASCII_CHAR(13) || ASCII_CHAR(10) || '둘째 줄');
INSERT INTO T_YCONTRACT (Y_WKNO, Y_WKDT, Y_MMGB, Y_GRGB) VALUES (7, '2013-06-02', '상가', '권리이전');
INSERT INTO T_EXPLAIN (E_WKNO, E_WKDT, E_EDATE, E_E0005, E_E0020) VALUES (41, '2013-06-01', '2013-06-01', 'Y', '메모');
COMMIT;
)SQL";

// Returns an empty string when the file cannot be opened, which makeOldDatabase treats as failure.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// An office database as the program made it before the upgrade existed, with data in it.
bool makeOldDatabase(const QString &path, QString *error)
{
    // The scripts are found from the source tree, not the build folder, so the test reads the same
    // files that are kept with the code.
    const QString source = TestDatabase::sourceDir();
    const QString schema = readText(source + u"/tests/upgrade/schema-before-upgrade.sql"_s);
    const QString seed = readText(source + u"/db/seed.sql"_s);
    // An empty file is treated like a missing one, so a blank schema cannot produce a database
    // with no tables.
    if (schema.isEmpty() || seed.isEmpty()) {
        *error = u"cannot read the old schema or the seed"_s;
        return false;
    }
    // One script creates the database, then runs the old schema, the seed and kOldRows in it; the
    // newlines keep each part's last statement apart from the next part's first.
    const QString script = u"SET SQL DIALECT 3;\nCREATE DATABASE '%1' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;\n"_s.arg(path)
                           + schema + u"\n"_s + seed + u"\n"_s + QString::fromUtf8(kOldRows);
    // The ISQL environment variable overrides the isql binary; isql-fb is used when it is unset.
    const QString isql = qEnvironmentVariable("ISQL", u"isql-fb"_s);
    QProcess p;
    // -b makes isql stop at the first failing statement with a non-zero exit code, which is what
    // the check below relies on; -ch UTF8 keeps the Hangul rows intact.
    p.start(isql, {u"-q"_s, u"-b"_s, u"-ch"_s, u"UTF8"_s, u"-user"_s, u"SYSDBA"_s});
    p.write(script.toUtf8());
    p.closeWriteChannel();
    // Waits at most two minutes; a process still running then is caught by the exit checks below.
    p.waitForFinished(120000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
        return false;
    }
    return true;
}

// Connection settings for the database file at path, opened as user, which is SYSDBA unless
// another user is given.
ConnectionSettings settingsFor(const QString &path, const QString &user = u"SYSDBA"_s)
{
    return {u"firebird-2.5"_s, QString(), u"0"_s, path, user, u"masterkey"_s};
}

// Every row of the original tables as text, in key order: what the upgrade must leave alone.
QStringList snapshot(QSqlDatabase db)
{
    // Each row becomes "TABLE|v1|v2|…", so rows from different tables can never compare equal.
    QStringList out;
    for (const QString &table : kOriginalTables) {
        QSqlQuery q(db);
        // Ordered by the first two columns, the key, so two snapshots of the same data give the
        // same list.
        if (!q.exec(u"select * from %1 order by 1, 2"_s.arg(table)))
            return {q.lastError().text()};
        while (q.next()) {
            QStringList row{table};
            for (int i = 0; i < q.record().count(); ++i)
                row.append(q.value(i).isNull() ? u"<null>"_s : q.value(i).toString());
            out.append(row.join(u'|'));
        }
    }
    return out;
}

// The names among `names` the catalogue knows (tables, sequences or indexes).
QStringList existing(QSqlDatabase db, const QStringList &names)
{
    QStringList out;
    for (const QString &name : names) {
        QSqlQuery q(db);
        // One query looks the name up among relations, generators and indices, so a single list
        // can mix tables, sequences and indexes.
        q.prepare(u"select 1 from rdb$database where exists (select 1 from rdb$relations where rdb$relation_name = :n) "
                  u"or exists (select 1 from rdb$generators where rdb$generator_name = :n) "
                  u"or exists (select 1 from rdb$indices where rdb$index_name = :n)"_s);
        q.bindValue(u":n"_s, name);
        if (q.exec() && q.next())
            out.append(name);
    }
    return out;
}

// Members are initialised in declaration order: path needs dir, and ok needs path, so reordering
// them would build the database at an empty path.
struct OldDatabase
{
    QTemporaryDir dir;
    QString path = dir.filePath(u"ZAVA.FDB"_s);
    QString error;
    bool ok = makeOldDatabase(path, &error);
    // Every connection opened through connect, so the destructor can close them all.
    QStringList names;

    QSqlDatabase connect(const QString &name, const QString &user = u"SYSDBA"_s)
    {
        // On failure the error lands in this object's error field and an invalid handle comes
        // back, which callers check with isOpen.
        if (!Connection::open(settingsFor(path, user), name, &error))
            return {};
        names.append(name);
        // false takes the connection Connection::open just made without opening it a second time.
        return QSqlDatabase::database(name, false);
    }
    // The body runs before the members are destroyed, so the connections are closed before dir
    // removes the database file.
    ~OldDatabase()
    {
        for (const QString &n : std::as_const(names))
            Connection::close(n);
    }
};

} // namespace

class TestUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void oldDatabaseIsUpgradedOnce();
    void olderWorkstationStillSavesExplanations();
    void upgradeWhileAnotherWorkstationWorks_data();
    void upgradeWhileAnotherWorkstationWorks();
    void freshDatabaseNeedsNoUpgrade();
    void upgradeWithoutRightsLeavesTheDatabaseAsItWas_data();
    void upgradeWithoutRightsLeavesTheDatabaseAsItWas();
    void programStartUpgradesOrWarnsOnce_data();
    void programStartUpgradesOrWarnsOnce();
};

// Checks an old database end to end: nothing new before, every new object after one run, the data
// untouched, and a second run that changes nothing.
void TestUpgrade::oldDatabaseIsUpgradedOnce()
{
    OldDatabase old;
    QVERIFY2(old.ok, qPrintable(old.error));
    QSqlDatabase db = old.connect(u"old"_s);
    QVERIFY2(db.isOpen(), qPrintable(old.error));
    const QStringList before = snapshot(db);
    // kOldRows adds one row to each of four tables and the seed only fills T_MASTER and T_SPEC, so
    // with, say, 12 master and 30 spec rows the snapshot holds 4 + 12 + 30 = 46 lines.
    QCOMPARE(before.size(), 4 + before.filter(u"T_MASTER|"_s).size() + before.filter(u"T_SPEC|"_s).size());
    QCOMPARE(existing(db, kVersion1Objects), QStringList{});
    QCOMPARE(SchemaUpgrade::version(db), 0);

    const SchemaUpgrade::Result first = SchemaUpgrade::run(db);
    QVERIFY2(first.ok, qPrintable(first.error));
    QVERIFY(first.changed);
    // The upgrade reports exactly the objects it made, in the order of kVersion1Objects.
    QCOMPARE(first.created, kVersion1Objects);
    QCOMPARE(existing(db, kVersion1Objects), kVersion1Objects);
    QCOMPARE(SchemaUpgrade::version(db), SchemaUpgrade::kCurrentVersion);
    QCOMPARE(snapshot(db), before);

    // The second start finds nothing to do, and the recorded moment stays the first one's.
    QSqlQuery at(db);
    QVERIFY(at.exec(u"select upgraded_at from t_broker_schema"_s) && at.next());
    const QDateTime upgradedAt = at.value(0).toDateTime();
    // Releases the open result set before the second run and before at runs its next select.
    at.finish();
    const SchemaUpgrade::Result second = SchemaUpgrade::run(db);
    QVERIFY2(second.ok, qPrintable(second.error));
    QVERIFY(!second.changed);
    QCOMPARE(second.created, QStringList{});
    // A second run must neither add a row to t_broker_schema nor move the recorded time.
    QVERIFY(at.exec(u"select count(*), max(upgraded_at) from t_broker_schema"_s) && at.next());
    QCOMPARE(at.value(0).toInt(), 1);
    QCOMPARE(at.value(1).toDateTime(), upgradedAt);
    QCOMPARE(snapshot(db), before);

    // The new objects work: a document's extra items beside its row, and the sequences.
    QSqlQuery ext(db);
    // Document 41 of 2013-06-01 exists from kOldRows, so its extra items can sit beside it.
    QVERIFY(ext.prepare(u"insert into t_explain_ext (e_wkno, e_wkdt, form_version, items) values (41, '2013-06-01', ?, ?)"_s));
    ext.addBindValue(QDate(2024, 7, 10));
    ext.addBindValue(u"내진설계=Y\n바닥면=강화마루"_s);
    QVERIFY2(ext.exec(), qPrintable(ext.lastError().text()));
    QVERIFY(ext.exec(u"select form_version, items from t_explain_ext where e_wkno = 41"_s) && ext.next());
    QCOMPARE(ext.value(0).toDate(), QDate(2024, 7, 10));
    QCOMPARE(ext.value(1).toString(), u"내진설계=Y\n바닥면=강화마루"_s);
    // The new sequence starts empty, so its first step returns 1.
    QVERIFY(ext.exec(u"select gen_id(seq_mcontract_wkno, 1) from rdb$database"_s) && ext.next());
    QCOMPARE(ext.value(0).toInt(), 1);
}

void TestUpgrade::olderWorkstationStillSavesExplanations()
{
    // After the upgrade a workstation of the earlier program writes all its columns of T_EXPLAIN
    // with the statements it always used, new documents and changed ones alike.
    OldDatabase old;
    QVERIFY2(old.ok, qPrintable(old.error));
    QSqlDatabase db = old.connect(u"older"_s);
    QVERIFY2(db.isOpen(), qPrintable(old.error));
    // Only the outcome is checked here; the test is about saving after the upgrade.
    QVERIFY(SchemaUpgrade::run(db).ok);

    // Builds a value for every column but the first two, plus the date column; shift makes the two
    // documents' values differ.
    auto allColumns = [](int shift) {
        QVariantMap values;
        const QStringList columns = ExplainTable::columns().mid(2);
        for (int i = 0; i < columns.size(); ++i)
            values.insert(columns.at(i), QString(QChar(u'가' + (i + shift) % 50)));
        // The date is given without leading zeros; the read further down must return it as
        // 2026-03-05.
        values.insert(ExplainTable::kDateColumn, u"2026-3-5"_s);
        return values;
    };
    // Guards the count the older program's statements write; a change here means the table's
    // column list changed.
    QCOMPARE(ExplainTable::columns().size(), 196);

    struct Case
    {
        QString no, date;
        int shift;
    };
    // Document 41 already exists (a changed one), document 42 does not (a new one).
    for (const Case &c : {Case{u"41"_s, u"2013-06-01"_s, 1}, Case{u"42"_s, u"2026-03-05"_s, 2}}) {
        const QVariantMap values = allColumns(c.shift);
        const QByteArray version = RecordStore::version(db, ExplainTable::statements(),
                                                        {{u"E_WKNO"_s, c.no.toInt()}, {u"E_WKDT"_s, c.date}});
        // An empty version means no stored row, so save is told kNotStored and inserts; a
        // non-empty one lets it update that row.
        const SaveOutcome out =
            ExplainTable::save(db, c.no, c.date, values, version.isEmpty() ? RecordStore::kNotStored : version);
        QVERIFY2(out.ok, qPrintable(c.no + u": "_s + out.message + u" "_s + out.detail));
        bool ok = false;
        const QVariantMap row = ExplainTable::read(db, c.no, c.date, &ok);
        QVERIFY(ok);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (it.key() == ExplainTable::kDateColumn)
                QCOMPARE(row.value(it.key()).toString(), u"2026-03-05"_s);
            else
                QVERIFY2(row.value(it.key()).toString() == it.value().toString(), qPrintable(c.no + u" "_s + it.key()));
        }
    }
    // The older program's statements touch T_EXPLAIN only, so the extension table must still be
    // empty.
    QSqlQuery q(db);
    QVERIFY(q.exec(u"select count(*) from t_explain_ext"_s) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

void TestUpgrade::upgradeWhileAnotherWorkstationWorks_data()
{
    QTest::addColumn<bool>("writing");
    QTest::newRow("another one reading") << false;
    QTest::newRow("another one in the middle of a save") << true;
}

void TestUpgrade::upgradeWhileAnotherWorkstationWorks()
{
    // The office's other workstations stay on while one starts the new program. One only
    // reading does not stop the upgrade; one holding changed rows of a table the upgrade adds
    // an index to makes it give up after a while instead of holding the start up, and the next
    // start does it. The other workstation's work goes through either way.
    QFETCH(bool, writing);
    OldDatabase old;
    QVERIFY2(old.ok, qPrintable(old.error));
    QSqlDatabase other = old.connect(u"other"_s);
    QSqlDatabase db = old.connect(u"starting"_s);
    QVERIFY2(other.isOpen() && db.isOpen(), qPrintable(old.error));
    // The other workstation opens its own transaction and keeps a cursor open on t_mcontract.
    QVERIFY(other.transaction());
    QSqlQuery reading(other);
    QVERIFY(reading.exec(u"select m_wkno, m_mloc from t_mcontract where m_wkdt >= '2013-01-01' order by m_wkdt"_s));
    QVERIFY(reading.next());
    QSqlQuery q(other);
    // Only in the writing case it changes document 41 without committing, holding a changed row of
    // T_EXPLAIN.
    if (writing)
        QVERIFY2(q.exec(u"update t_explain set e_e0020 = '고침' where e_wkno = 41"_s), qPrintable(q.lastError().text()));

    const SchemaUpgrade::Result r = SchemaUpgrade::run(db);
    // A reader alone lets the upgrade finish; the uncommitted change makes it fail.
    QCOMPARE(r.ok, !writing);
    if (writing) {
        QVERIFY(!r.error.isEmpty());
        // The failed run leaves none of its objects behind.
        QCOMPARE(existing(db, kVersion1Objects), QStringList{});
    }

    // The other workstation's transaction is still usable after the failed upgrade and commits its
    // second change.
    QVERIFY(q.exec(u"update t_explain set e_e0020 = '다시 고침' where e_wkno = 41"_s));
    QVERIFY2(other.commit(), qPrintable(other.lastError().text()));
    QVERIFY(q.exec(u"select e_e0020 from t_explain where e_wkno = 41"_s) && q.next());
    QCOMPARE(q.value(0).toString(), u"다시 고침"_s);

    const SchemaUpgrade::Result next = SchemaUpgrade::run(db);
    QVERIFY2(next.ok, qPrintable(next.error));
    // After a reader the first run already upgraded, so this one changes nothing; after a writer
    // this is the run that upgrades.
    QCOMPARE(next.changed, writing);
    QCOMPARE(existing(db, kVersion1Objects), kVersion1Objects);
}

// Both ways of making a new database must already be at the current version, so run finds nothing
// to do.
void TestUpgrade::freshDatabaseNeedsNoUpgrade()
{
    // Made by scripts/create-db …
    TestDatabase tdb;
    QVERIFY2(tdb.isValid(), qPrintable(tdb.error()));
    QSqlDatabase db = tdb.connect(u"script"_s);
    QCOMPARE(SchemaUpgrade::version(db), SchemaUpgrade::kCurrentVersion);
    QCOMPARE(existing(db, kVersion1Objects), kVersion1Objects);
    SchemaUpgrade::Result r = SchemaUpgrade::run(db);
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(!r.changed);

    // … and by the program from its compiled-in schema.
    QTemporaryDir dir;
    const ConnectionSettings s = settingsFor(dir.filePath(u"NEW.FDB"_s));
    QString error;
    // DatabaseCreator builds the file from the program's compiled-in schema, not from
    // db/schema.sql.
    QVERIFY2(DatabaseCreator::create(s, &error), qPrintable(error));
    QVERIFY2(Connection::open(s, u"program"_s, &error), qPrintable(error));
    {
        QSqlDatabase made = QSqlDatabase::database(u"program"_s, false);
        QCOMPARE(SchemaUpgrade::version(made), SchemaUpgrade::kCurrentVersion);
        QCOMPARE(existing(made, kVersion1Objects), kVersion1Objects);
        r = SchemaUpgrade::run(made);
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(!r.changed);
    }
    Connection::close(u"program"_s);
}

void TestUpgrade::upgradeWithoutRightsLeavesTheDatabaseAsItWas_data()
{
    QTest::addColumn<QStringList>("grants");
    // No grants: the clerk fails at the first new object.
    QTest::newRow("no rights at all") << QStringList{};
    // Makes the new tables and sequences, then fails on the indexes of the original tables:
    // what it made before must go too.
    QTest::newRow("new objects but not the original tables")
        << QStringList{u"grant create table to user clerk"_s, u"grant create sequence to user clerk"_s};
}

// Runs the upgrade as CLERK, checks that nothing of it remains, then as the owner, which must
// still create everything.
void TestUpgrade::upgradeWithoutRightsLeavesTheDatabaseAsItWas()
{
    // A user who may not change the database's structure: the whole run is undone, nothing
    // half-made stays, and the owner's later start still upgrades it all.
    QFETCH(QStringList, grants);
    OldDatabase old;
    QVERIFY2(old.ok, qPrintable(old.error));
    QSqlDatabase owner = old.connect(u"owner"_s);
    QVERIFY2(owner.isOpen(), qPrintable(old.error));
    // The grants are given by the owner before the clerk connects.
    for (const QString &grant : grants) {
        QSqlQuery q(owner);
        QVERIFY2(q.exec(grant), qPrintable(q.lastError().text()));
    }
    const QStringList before = snapshot(owner);
    QSqlDatabase clerk = old.connect(u"clerk"_s, u"CLERK"_s);
    QVERIFY2(clerk.isOpen(), qPrintable(old.error));

    const SchemaUpgrade::Result failed = SchemaUpgrade::run(clerk);
    QVERIFY(!failed.ok);
    QVERIFY(!failed.error.isEmpty());
    // Even in the case that first made the new tables and sequences, nothing is reported as
    // created once the run is undone.
    QCOMPARE(failed.created, QStringList{});
    QCOMPARE(existing(owner, kVersion1Objects), QStringList{});
    QCOMPARE(SchemaUpgrade::version(owner), 0);
    // The owner's snapshot is taken before the clerk connects and must match after the failed run.
    QCOMPARE(snapshot(owner), before);

    const SchemaUpgrade::Result done = SchemaUpgrade::run(owner);
    QVERIFY2(done.ok, qPrintable(done.error));
    QCOMPARE(done.created, kVersion1Objects);
}

void TestUpgrade::programStartUpgradesOrWarnsOnce_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("upgraded");
    QTest::newRow("the owner") << u"SYSDBA"_s << true;
    QTest::newRow("a user without rights") << u"CLERK"_s << false;
}

// Writes an ini file pointing the main window at the old database as user, starts the window with
// recording fakes, and afterwards checks the version from a fresh connection.
void TestUpgrade::programStartUpgradesOrWarnsOnce()
{
    // The main window's start upgrades an old database silently; one it cannot upgrade is named
    // in one warning, and the window works on with the connection it opened.
    QFETCH(QString, user);
    QFETCH(bool, upgraded);
    OldDatabase old;
    QVERIFY2(old.ok, qPrintable(old.error));
    QTemporaryDir dir;
    // The ini file is in the test's own temporary folder, so the program's real configuration is
    // never read.
    const QString ini = dir.filePath(u"ZE_Voza.ini"_s);
    const QString section = u"DataBase Configuration"_s;
    // The key names are the ones the program reads from its ini file, USERNAMR included.
    QVERIFY(IniFile(ini).writeEntries({{section, u"DATABASE"_s, old.path}, {section, u"HOSTNAME"_s, QString()},
                                       {section, u"PROTOCOL"_s, u"firebird-2.5"_s}, {section, u"PORTSPEC"_s, u"0"_s},
                                       {section, u"USERNAMR"_s, user}, {section, u"PASSWORD"_s, u"secret"_s}}));
    C_Global global;
    RecordingMessages messages;
    RecordingDesktop desktop;
    FixedClock clock;
    RecordingPrintOutput printOutput;
    {
        // The window gets the connection name upgrade-start, the fakes and the ini path; start is
        // expected to open that connection.
        TFMain window(global, u"upgrade-start"_s, messages, desktop, clock, printOutput, ini);
        QVERIFY(window.start());
        QVERIFY(QSqlDatabase::database(u"upgrade-start"_s, false).isOpen());
        if (upgraded) {
            // The owner's upgrade shows no message at all.
            QVERIFY(messages.shown.isEmpty());
        } else {
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.shown.first().kind, MessageKind::Warning);
            // The single warning tells that work can go on with the existing data, and must not
            // contain the password from the ini file.
            QVERIFY(messages.shown.first().text.contains(u"기존 자료로는 그대로 작업할 수 있습니다."_s));
            QVERIFY(!messages.shown.first().text.contains(u"secret"_s));
        }
        // The window is closed and destroyed before the check connection opens.
        window.close();
    }
    QSqlDatabase db = old.connect(u"check"_s);
    // Version is the current one after the owner's start and still 0 after the clerk's.
    QCOMPARE(SchemaUpgrade::version(db), upgraded ? SchemaUpgrade::kCurrentVersion : 0);
}

QTEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
