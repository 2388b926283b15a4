// One verified backup with the real embedded engine and real files: made, checked by a
// restore, restorable; saved to while it runs; cut at its tail; in a folder that refuses
// writes; and the run after each fault.
#include "BackupFixture.h"

#include "dbopt/BackupCycle.h"
#include "dbopt/BackupMaker.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace BackupFixture;

namespace {

const QDateTime kWhen(QDate(2026, 12, 13), QTime(9, 2));

// The real services, with the backup file cut at its tail after the server wrote it: what a
// full disk or a dropped network share leaves behind.
class CuttingServices final : public IDatabaseServices
{
public:
    explicit CuttingServices(IDatabaseServices &real)
        : m_real(real)
    {
    }
    ServiceResult backup(const QString &database, const QString &file, const ServiceOutput &output) override
    {
        ServiceResult r = m_real.backup(database, file, output);
        if (r.ok && !DboptFixture::damageBackup(file, QStringLiteral("tail")))
            return {false, QStringLiteral("the test could not cut the backup")};
        return r;
    }
    ServiceResult restore(const QString &file, const QString &database, int pageSize, const ServiceOutput &output) override
    {
        return m_real.restore(file, database, pageSize, output);
    }
    DatabaseFacts inspect(const QString &database, bool readContents) override
    {
        return m_real.inspect(database, readContents);
    }

private:
    IDatabaseServices &m_real;
};

} // namespace

class TestBackupMake : public QObject
{
    Q_OBJECT

    QTemporaryDir m_templates;
    QString m_template;
    QTemporaryDir *m_dir = nullptr;
    QString m_database;
    QString m_folder;

    void freshCopy()
    {
        delete m_dir;
        m_dir = new QTemporaryDir;
        m_database = m_dir->filePath(u"ZAVA.FDB"_s);
        m_folder = m_dir->filePath(u"backup"_s);
        QVERIFY(QFile::copy(m_template, m_database));
        QVERIFY(QFile::setPermissions(m_database, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    }

private slots:
    void initTestCase()
    {
        m_template = m_templates.filePath(u"template.fdb"_s);
        const QString error = makeFilled(m_template, 2000);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void cleanup()
    {
        if (m_dir && QFileInfo::exists(m_folder))
            refuseWrites(m_folder, false);
    }
    void cleanupTestCase() { delete m_dir; }

    // The check of a restored copy, case by case: the database read before and after the
    // backup, the copy, and the rows the backup said it wrote.
    void differences_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("difference");
        QTest::newRow("same") << u"none"_s << QString();
        QTest::newRow("saved meanwhile") << u"rows after"_s << QString();
        QTest::newRow("numbered meanwhile") << u"generator after"_s << QString();
        QTest::newRow("rows lost") << u"rows copy"_s << u"rows T_CUSTOMER: 3000 written -> 2999 restored"_s;
        QTest::newRow("rows not reported") << u"rows unreported"_s
                                           << u"rows T_CUSTOMER: the backup did not report writing them"_s;
        QTest::newRow("table missing") << u"table copy"_s << u"rows T_CUSTOMER: missing"_s;
        QTest::newRow("index inactive") << u"index copy"_s << u"index PK_T: inactive=0 -> inactive=1"_s;
        QTest::newRow("index dropped meanwhile") << u"index after"_s
                                                 << u"changed during the backup: index PK_T: missing"_s;
        QTest::newRow("generator behind") << u"generator copy"_s
                                          << u"generator SEQ: value=5, the database had 7 to 9"_s;
    }
    void differences()
    {
        QFETCH(QString, change);
        QFETCH(QString, difference);
        DatabaseInventory before;
        before.objects[u"table"_s] = {{u"T_CUSTOMER"_s, u"type=0"_s}};
        before.objects[u"index"_s] = {{u"PK_T"_s, u"inactive=0"_s}};
        before.objects[u"generator"_s] = {{u"SEQ"_s, u"value=7"_s}};
        before.rows = {{u"T_CUSTOMER"_s, 3000}};
        DatabaseInventory after = before;
        after.objects[u"generator"_s] = {{u"SEQ"_s, u"value=9"_s}};
        DatabaseInventory copy = before;
        copy.objects[u"generator"_s] = {{u"SEQ"_s, u"value=8"_s}};
        QMap<QString, qint64> written{{u"T_CUSTOMER"_s, 3000}};
        if (change == u"rows after"_s)
            after.rows[u"T_CUSTOMER"_s] = 3005;
        else if (change == u"generator after"_s)
            after.objects[u"generator"_s][u"SEQ"_s] = u"value=20"_s;
        else if (change == u"rows copy"_s)
            copy.rows[u"T_CUSTOMER"_s] = 2999;
        else if (change == u"rows unreported"_s)
            written.clear();
        else if (change == u"table copy"_s)
            copy.rows.clear();
        else if (change == u"index copy"_s)
            copy.objects[u"index"_s][u"PK_T"_s] = u"inactive=1"_s;
        else if (change == u"index after"_s)
            after.objects[u"index"_s].clear(), copy.objects[u"index"_s].clear();
        else if (change == u"generator copy"_s)
            copy.objects[u"generator"_s][u"SEQ"_s] = u"value=5"_s;
        const QStringList found = backupDifferences(before, after, copy, written);
        QCOMPARE(found, difference.isEmpty() ? QStringList() : QStringList{difference});
    }

    // Made in a folder that did not exist, under a name of its date, with the database's mode;
    // checked, nothing else left in the folder, and it restores to the same database.
    void verifiedBackupIsRestorable()
    {
        freshCopy();
        // On a server the file belongs to the server's account: so must its backups.
        if (::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(m_database).constData(), 4321, 4321), 0);
        FirebirdServices services = localServices();
        QList<int> shares;
        QStringList steps;
        BackupMaker maker(services, [&](int percent, const QString &step) {
            shares.append(percent);
            steps.append(step);
        });
        QVERIFY(!QFileInfo::exists(m_folder));
        const BackupOutcome outcome = maker.make(m_database, m_folder, kWhen);
        QVERIFY2(outcome.good, qPrintable(outcome.headline + u'\n' + outcome.details.join(u'\n')));
        const QString file = m_folder + u"/ZAVA-2026-12-13-0902.fbk"_s;
        QCOMPARE(outcome.file, file);
        QCOMPARE(outcome.headline, BackupText::Made + file);
        QCOMPARE(filesIn(m_folder), (QStringList{u"ZAVA-2026-12-13-0902.fbk"_s, u"broker-backup.list"_s}));
        QCOMPARE(recordOf(m_folder), QStringList{u"ZAVA-2026-12-13-0902.fbk"_s});
        QCOMPARE(QFile::permissions(file), QFile::permissions(m_database));
        QCOMPARE(QFileInfo(file).ownerId(), QFileInfo(m_database).ownerId());
        QCOMPARE(QFileInfo(file).groupId(), QFileInfo(m_database).groupId());
        // The progress climbs to its end through the backup and the restore.
        QVERIFY(std::is_sorted(shares.begin(), shares.end()));
        QCOMPARE(shares.last(), 100);
        QVERIFY(steps.contains(u"백업 만들기"_s));
        QVERIFY(steps.contains(u"백업 되살려 보기"_s));

        const QString restored = m_dir->filePath(u"RESTORED.FDB"_s);
        const ServiceResult r = services.restore(file, restored, 4096, {});
        QVERIFY2(r.ok, qPrintable(r.error));
        const DatabaseFacts original = services.inspect(m_database, true);
        const DatabaseFacts copy = services.inspect(restored, true);
        QVERIFY2(copy.opened, qPrintable(copy.error));
        QCOMPARE(inventoryDifferences(original.contents, copy.contents), QStringList());
        QCOMPARE(copy.contents.rows.value(u"T_CUSTOMER"_s), 2000);
    }

    // A name taken (a second backup in the same minute, a file of the office's own) is left
    // alone: the backup takes the next free number, and no name is ever written over.
    void namesAreNeverReused()
    {
        freshCopy();
        FirebirdServices services = localServices();
        BackupMaker maker(services);
        QVERIFY(maker.make(m_database, m_folder, kWhen).good);
        QFile own(m_folder + u"/ZAVA-2026-12-13-0902-1.fbk"_s);
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("the office's own file");
        own.close();
        const BackupOutcome second = maker.make(m_database, m_folder, kWhen);
        QVERIFY2(second.good, qPrintable(second.headline));
        QCOMPARE(second.file, m_folder + u"/ZAVA-2026-12-13-0902-2.fbk"_s);
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), QByteArray("the office's own file"));
        own.close();

        // The generations see only ours: keeping nothing but the newest, the office's file and
        // one with our pattern that we never made both stay.
        QFile foreign(m_folder + u"/ZAVA-2026-01-01-0900.fbk"_s);
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.close();
        BackupPlan plan{.database = m_database, .folder = m_folder, .policy = {0, 0, 0}, .force = false,
                        .now = kWhen.addSecs(600)};
        const BackupCycleReport report = runBackupCycle(services, plan);
        QVERIFY(!report.due);
        QCOMPARE(report.lastGood, u"ZAVA-2026-12-13-0902-2.fbk"_s);
        QCOMPARE(report.deleted, QStringList{u"ZAVA-2026-12-13-0902.fbk"_s});
        QCOMPARE(filesIn(m_folder), (QStringList{u"ZAVA-2026-01-01-0900.fbk"_s, u"ZAVA-2026-12-13-0902-1.fbk"_s,
                                                 u"ZAVA-2026-12-13-0902-2.fbk"_s, u"broker-backup.list"_s}));
        QCOMPARE(recordOf(m_folder), QStringList{u"ZAVA-2026-12-13-0902-2.fbk"_s});
    }

    // Workstations go on saving while the backup runs: the backup is the snapshot it began
    // with, and its check holds it to the rows it wrote, not to the rows the database has by then.
    void savedToDuringTheBackup()
    {
        freshCopy();
        FirebirdServices services = localServices();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QIBASE"_s, u"workstation"_s);
            db.setDatabaseName(m_database);
            db.setUserName(u"SYSDBA"_s);
            db.setConnectOptions(u"ISC_DPB_LC_CTYPE=UTF8"_s);
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            int saved = 0;
            QString saveError;
            BackupMaker maker(services, [&](int, const QString &step) {
                if (step != u"백업 만들기"_s || saved >= 20)
                    return;
                QSqlQuery q(db);
                const bool ok = q.exec(
                    u"INSERT INTO T_CUSTOMER (C_WKNO, C_WKDT, C_MMGB, C_GRGB, C_CSGB, C_STAT, C_C6) VALUES "
                    "(NEXT VALUE FOR SEQ_CUSTOMER_WKNO + 100000, CURRENT_DATE, '아파트', '매매', '매도', '접수', '김영희')"_s);
                if (!ok)
                    saveError = q.lastError().text();
                else
                    ++saved;
            });
            const BackupOutcome outcome = maker.make(m_database, m_folder, kWhen);
            QVERIFY2(saveError.isEmpty(), qPrintable(saveError));
            QVERIFY2(saved > 0, "nothing was saved while the backup ran");
            QVERIFY2(outcome.good, qPrintable(outcome.headline + u'\n' + outcome.details.join(u'\n')));
            const QString restored = m_dir->filePath(u"RESTORED.FDB"_s);
            QVERIFY(services.restore(outcome.file, restored, 4096, {}).ok);
            const qint64 inCopy = services.inspect(restored, true).contents.rows.value(u"T_CUSTOMER"_s);
            const qint64 inDatabase = services.inspect(m_database, true).contents.rows.value(u"T_CUSTOMER"_s);
            QCOMPARE(inDatabase, 2000 + saved);
            qInfo() << "saved" << saved << "copy" << inCopy;
            QVERIFY2(inCopy >= 2000 && inCopy < inDatabase, qPrintable(QString::number(inCopy)));
            db.close();
        }
        QSqlDatabase::removeDatabase(u"workstation"_s);
    }

    // A backup whose file lost its tail does not restore: it is kept as a failed one with the
    // reason, never taken for a good one, and the next run makes a good one.
    void cutBackupIsKeptAsFailed()
    {
        freshCopy();
        FirebirdServices services = localServices();
        CuttingServices cutting(services);
        BackupMaker maker(cutting);
        const BackupOutcome outcome = maker.make(m_database, m_folder, kWhen);
        QVERIFY(!outcome.good);
        qInfo() << outcome.headline << outcome.details;
        QVERIFY2(outcome.headline == BackupText::NotRestorable || outcome.headline == BackupText::CopyDiffers,
                 qPrintable(outcome.headline));
        QVERIFY(!outcome.details.isEmpty());
        QCOMPARE(outcome.file, m_folder + u"/ZAVA-2026-12-13-0902-failed.fbk"_s);
        QCOMPARE(filesIn(m_folder), (QStringList{u"ZAVA-2026-12-13-0902-failed.fbk"_s, u"broker-backup.list"_s}));
        BackupRecord record(m_folder);
        QString error;
        QVERIFY(record.load(&error));
        const QList<BackupFile> ours = ourBackups(m_folder, u"ZAVA"_s, record);
        QCOMPARE(ours.size(), 1);
        QVERIFY(!ours.first().good);

        // The next run in the same minute: due (no good one yet), good, under a free name.
        const BackupCycleReport next = runBackupCycle(services, {.database = m_database, .folder = m_folder, .now = kWhen});
        QVERIFY(next.due);
        QVERIFY2(next.outcome.good, qPrintable(next.outcome.headline));
        QCOMPARE(next.outcome.file, m_folder + u"/ZAVA-2026-12-13-0902-1.fbk"_s);
        QVERIFY(QFileInfo::exists(outcome.file));
    }

    // What a run stopped in the middle leaves (its file being written, its scratch copy) is
    // dealt with by the next run: the unverified file is kept as a failed one, the scratch copy
    // goes; the same names not in the record are somebody else's and stay.
    void interruptedRunIsCleanedUp()
    {
        freshCopy();
        QVERIFY(QDir().mkpath(m_folder));
        const QStringList left{u"ZAVA-2026-12-12-0902.fbk.part"_s, u"ZAVA-2026-12-12-0902.fbk.verify"_s};
        const QStringList foreign{u"ZAVA-2026-12-11-0902.fbk.part"_s, u"ZAVA-2026-12-11-0902.fbk.verify"_s};
        for (const QString &name : left + foreign) {
            QFile f(m_folder + u'/' + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("half");
        }
        BackupRecord record(m_folder);
        QString error;
        for (const QString &name : left)
            QVERIFY(record.add(name, &error));
        FirebirdServices services = localServices();
        BackupMaker maker(services);
        QVERIFY(maker.make(m_database, m_folder, kWhen).good);
        QCOMPARE(filesIn(m_folder), (QStringList{u"ZAVA-2026-12-11-0902.fbk.part"_s, u"ZAVA-2026-12-11-0902.fbk.verify"_s,
                                                 u"ZAVA-2026-12-12-0902-failed.fbk"_s, u"ZAVA-2026-12-13-0902.fbk"_s,
                                                 u"broker-backup.list"_s}));
        QCOMPARE(recordOf(m_folder), (QStringList{u"ZAVA-2026-12-12-0902-failed.fbk"_s, u"ZAVA-2026-12-13-0902.fbk"_s}));
    }

    // A folder that refuses new files: reported, no good backup deleted, and once it takes
    // files again the next run succeeds.
    void folderRefusingWrites()
    {
        freshCopy();
        FirebirdServices services = localServices();
        BackupPlan plan{.database = m_database, .folder = m_folder, .policy = {0, 0, 0}, .now = kWhen};
        QVERIFY(runBackupCycle(services, plan).outcome.good);
        const QStringList before = filesIn(m_folder);
        QVERIFY(refuseWrites(m_folder, true));
        plan.now = kWhen.addDays(1);
        const BackupCycleReport refused = runBackupCycle(services, plan);
        QVERIFY(refused.due);
        QVERIFY(!refused.ok());
        QVERIFY2(refused.outcome.headline.startsWith(BackupText::FolderNotWritable), qPrintable(refused.outcome.headline));
        QVERIFY(refused.outcome.file.isEmpty());
        QVERIFY(refused.deleted.isEmpty());
        QCOMPARE(filesIn(m_folder), before);
        QVERIFY(refuseWrites(m_folder, false));

        const BackupCycleReport next = runBackupCycle(services, plan);
        QVERIFY2(next.ok(), qPrintable(next.outcome.headline));
        QCOMPARE(next.deleted, QStringList{u"ZAVA-2026-12-13-0902.fbk"_s});
        QCOMPARE(filesIn(m_folder), (QStringList{u"ZAVA-2026-12-14-0902.fbk"_s, u"broker-backup.list"_s}));
    }

    // Two runs at once (the timer and a manual run): the second does nothing and says so; the
    // first one's files are not touched.
    void anotherRunHoldsTheFolder()
    {
        freshCopy();
        QVERIFY(QDir().mkpath(m_folder));
        FirebirdServices services = localServices();
        {
            FolderLock other;
            QVERIFY(other.tryLock(m_folder));
            const BackupCycleReport busy = runBackupCycle(services, {.database = m_database, .folder = m_folder, .now = kWhen});
            QVERIFY(!busy.ok());
            QCOMPARE(busy.outcome.headline, BackupText::Busy + m_folder);
            QVERIFY(busy.outcome.file.isEmpty());
            QCOMPARE(filesIn(m_folder), QStringList());
        }
        QVERIFY(runBackupCycle(services, {.database = m_database, .folder = m_folder, .now = kWhen}).ok());
    }

    // The interval: not due on the same day, due the next calendar day even a minute earlier.
    void interval()
    {
        freshCopy();
        FirebirdServices services = localServices();
        BackupPlan plan{.database = m_database, .folder = m_folder, .now = kWhen};
        QVERIFY(runBackupCycle(services, plan).due);
        plan.now = QDateTime(kWhen.date(), QTime(23, 59));
        QVERIFY(!runBackupCycle(services, plan).due);
        plan.now = kWhen.addDays(1).addSecs(-60);
        const BackupCycleReport next = runBackupCycle(services, plan);
        QVERIFY(next.due);
        QVERIFY(next.ok());
        plan.intervalDays = 3;
        plan.now = kWhen.addDays(3);
        QVERIFY(!runBackupCycle(services, plan).due);
        plan.now = kWhen.addDays(4);
        QVERIFY(runBackupCycle(services, plan).due);
    }
};

QTEST_GUILESS_MAIN(TestBackupMake)
#include "tst_backup_make.moc"
