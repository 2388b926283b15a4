// A backup put back as the database, with the real embedded engine and real files: the rows
// come back as the backup holds them and the previous file stays; a database in use, a failed
// backup, a cut one, one we did not make: all refused with the database untouched.
#include "BackupFixture.h"

#include "dbopt/BackupFiles.h"
#include "dbopt/BackupMaker.h"
#include "dbopt/BackupRestore.h"
#include "dbopt/FileGuard.h"
#include "dbopt/FirebirdClient.h"
#include "dbopt/RestoredObjects.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace BackupFixture;

namespace {

const QDateTime kWhen(QDate(2026, 12, 13), QTime(9, 2));

qint64 rowsOf(FirebirdServices &services, const QString &database, const QString &table)
{
    const DatabaseFacts facts = services.inspect(database, true);
    return facts.opened ? facts.contents.rows.value(table, -1) : -1;
}

} // namespace

class TestBackupRestore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_templates;
    QString m_template;
    QString m_templateBackup; // a good backup of the template, made once
    QTemporaryDir *m_dir = nullptr;
    QString m_database;
    QString m_folder;
    QString m_backup;

    // A database of 300 listings with a verified backup of it, then 100 listings deleted.
    void freshCopy()
    {
        delete m_dir;
        m_dir = new QTemporaryDir;
        m_database = m_dir->filePath(u"ZAVA.FDB"_s);
        m_folder = m_dir->filePath(u"backup"_s);
        QVERIFY(QFile::copy(m_template, m_database));
        QVERIFY(QFile::setPermissions(m_database, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        FirebirdServices services = localServices();
        BackupMaker maker(services);
        const BackupOutcome made = maker.make(m_database, m_folder, kWhen);
        QVERIFY2(made.good, qPrintable(made.headline + u'\n' + made.details.join(u'\n')));
        m_backup = made.file;
        const QString error = DboptFixture::isql(m_database, "DELETE FROM T_CUSTOMER WHERE C_WKNO <= 100;\nCOMMIT;\n");
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(rowsOf(services, m_database, u"T_CUSTOMER"_s), 200);
    }

private slots:
    void initTestCase()
    {
        m_template = m_templates.filePath(u"template.fdb"_s);
        const QString error = makeFilled(m_template, 300);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void cleanupTestCase() { delete m_dir; }

    // What the restore read and what the copy holds, case by case.
    void differences_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("difference");
        QTest::newRow("same") << u"none"_s << QString();
        QTest::newRow("rows lost") << u"rows"_s << u"rows T_A: 300 in the backup -> 299 restored"_s;
        QTest::newRow("empty table") << u"empty"_s << QString();
        QTest::newRow("index inactive") << u"inactive"_s << u"index PK_A: inactive"_s;
        QTest::newRow("index missing") << u"no index"_s << u"index PK_A: missing"_s;
        QTest::newRow("generator behind") << u"generator"_s << u"generator SEQ_A: value=301 -> value=7"_s;
        QTest::newRow("table added") << u"extra table"_s << u"table T_X: not in the backup"_s;
    }
    void differences()
    {
        QFETCH(QString, change);
        QFETCH(QString, difference);
        RestoredObjects read;
        const QStringList lines = {
            u"gbak:restoring table T_A"_s,
            u"gbak:restoring table T_B"_s,
            u"gbak:restoring generator SEQ_A value: 301"_s,
            u"gbak:restoring data for table T_A"_s,
            u"gbak:   300 records restored"_s,
            u"gbak:    restoring index PK_A"_s,
            u"gbak:finishing, closing, and going home"_s,
        };
        for (const QString &line : lines)
            read.feed(line);
        DatabaseInventory copy;
        copy.objects[u"table"_s] = {{u"T_A"_s, u"type=0"_s}, {u"T_B"_s, u"type=0"_s}};
        copy.objects[u"index"_s] = {{u"PK_A"_s, u"table=T_A inactive=0"_s}};
        copy.objects[u"generator"_s] = {{u"SEQ_A"_s, u"value=301"_s}};
        copy.rows = {{u"T_A"_s, 300}, {u"T_B"_s, 0}};
        if (change == u"rows"_s)
            copy.rows[u"T_A"_s] = 299;
        else if (change == u"inactive"_s)
            copy.objects[u"index"_s][u"PK_A"_s] = u"table=T_A inactive=1"_s;
        else if (change == u"no index"_s)
            copy.objects[u"index"_s].clear();
        else if (change == u"generator"_s)
            copy.objects[u"generator"_s][u"SEQ_A"_s] = u"value=7"_s;
        else if (change == u"extra table"_s)
            copy.objects[u"table"_s][u"T_X"_s] = u"type=0"_s;
        QCOMPARE(restoreDifferences(read, copy), difference.isEmpty() ? QStringList() : QStringList{difference});
    }

    // The rows deleted after the backup are back; the database as it was stays under its own
    // name with its 200 rows; a second restore keeps the first kept file and takes the next name.
    void restoresAndKeepsThePrevious()
    {
        freshCopy();
        FirebirdServices services = localServices();
        const QByteArray changed = DboptFixture::digest(m_database);
        QStringList steps;
        BackupRestore restorer(services, [&](int, const QString &step) { steps.append(step); });
        const RestoreOutcome first = restorer.restore(m_backup, m_database);
        QVERIFY2(first.restored, qPrintable(first.headline + u'\n' + first.details.join(u'\n')));
        QCOMPARE(first.keptAs, m_dir->filePath(u"ZAVA-before-restore.FDB"_s));
        QCOMPARE(beforeRestorePathFor(m_database), first.keptAs);
        QCOMPARE(DboptFixture::digest(first.keptAs), changed);
        QCOMPARE(rowsOf(services, m_database, u"T_CUSTOMER"_s), 300);
        QCOMPARE(rowsOf(services, first.keptAs, u"T_CUSTOMER"_s), 200);
        QCOMPARE(QFile::permissions(m_database), QFile::permissions(first.keptAs));
        QCOMPARE(steps.last(), u"복원 완료"_s);
        QVERIFY(QFileInfo::exists(m_backup));
        const QByteArray kept = DboptFixture::digest(first.keptAs);

        const RestoreOutcome second = restorer.restore(m_backup, m_database);
        QVERIFY2(second.restored, qPrintable(second.headline));
        QCOMPARE(second.keptAs, m_dir->filePath(u"ZAVA-before-restore-1.FDB"_s));
        QCOMPARE(DboptFixture::digest(first.keptAs), kept);
        QCOMPARE(filesIn(m_dir->path()),
                 QStringList({u"ZAVA-before-restore-1.FDB"_s, u"ZAVA-before-restore.FDB"_s, u"ZAVA.FDB"_s}));
    }

    // The database file was lost: the verified backup takes its place, nothing to keep.
    void restoresALostDatabase()
    {
        freshCopy();
        QVERIFY(QFile::remove(m_database));
        FirebirdServices services = localServices();
        BackupRestore restorer(services);
        const RestoreOutcome outcome = restorer.restore(m_backup, m_database);
        QVERIFY2(outcome.restored, qPrintable(outcome.headline + u'\n' + outcome.details.join(u'\n')));
        QVERIFY(outcome.keptAs.isEmpty());
        QCOMPARE(rowsOf(services, m_database, u"T_CUSTOMER"_s), 300);
        QCOMPARE(filesIn(m_dir->path()), QStringList({u"ZAVA.FDB"_s}));
    }

    // Another attachment holds the database: refused before anything is written; asked to
    // verify all the same (the office program's own case), the backup is restored and checked
    // beside it and that file removed. The database is the same file either way.
    void refusedWhileInUse_data()
    {
        QTest::addColumn<bool>("verify");
        QTest::newRow("refused at once") << false;
        QTest::newRow("verified, not swapped") << true;
    }
    void refusedWhileInUse()
    {
        QFETCH(bool, verify);
        freshCopy();
        FirebirdServices services = localServices();
        // The attachment itself writes to the file: its inode shows it was not replaced.
        const FileIdentity before = FileIdentity::of(m_database);
        const QStringList files = filesIn(m_dir->path());
        RestoreOutcome outcome;
        {
            Attachment other;
            QVERIFY2(other.attach(QFile::encodeName(m_database), "SYSDBA", "quietfern"), qPrintable(other.error()));
            BackupRestore restorer(services);
            outcome = restorer.restore(m_backup, m_database, verify);
        }
        QVERIFY(!outcome.restored);
        QVERIFY(outcome.inUse);
        QCOMPARE(outcome.prepared, verify);
        QCOMPARE(outcome.headline, RestoreText::InUse);
        QVERIFY(outcome.headline.startsWith(u"다른 프로그램이 데이터베이스를 사용하고 있어 복원할 수 없습니다"_s));
        QCOMPARE(FileIdentity::of(m_database).inode, before.inode);
        QCOMPARE(filesIn(m_dir->path()), files);
        QCOMPARE(rowsOf(services, m_database, u"T_CUSTOMER"_s), 200);
    }

    // Backups that must never become the database: the database stays byte for byte and
    // nothing is left beside it.
    void refusedBackups_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("headline");
        QTest::newRow("failed") << u"failed"_s << RestoreText::Failed;
        QTest::newRow("cut at its tail") << u"tail"_s << RestoreText::NotRestorable;
        QTest::newRow("cut in the middle") << u"middle"_s << RestoreText::NotRestorable;
        QTest::newRow("not in the record") << u"unrecorded"_s << RestoreText::NotOurs;
        QTest::newRow("of another database") << u"other"_s << RestoreText::NotOurs;
    }
    void refusedBackups()
    {
        QFETCH(QString, fault);
        QFETCH(QString, headline);
        freshCopy();
        QString backup = m_backup;
        if (fault == u"failed"_s) {
            // A failed backup is kept under its own name and in the record.
            backup = m_folder + u'/' + BackupNames::make(u"ZAVA"_s, kWhen, 0, true);
            QVERIFY(QFile::rename(m_backup, backup));
            BackupRecord record(m_folder);
            QString error;
            QVERIFY(record.load(&error) && record.add(QFileInfo(backup).fileName(), &error));
        } else if (fault == u"tail"_s || fault == u"middle"_s) {
            QVERIFY(DboptFixture::damageBackup(backup, fault));
        } else if (fault == u"unrecorded"_s) {
            backup = m_folder + u'/' + BackupNames::make(u"ZAVA"_s, kWhen.addDays(1));
            QVERIFY(QFile::copy(m_backup, backup));
        } else if (fault == u"other"_s) {
            const QString other = m_dir->filePath(u"OTHER.FDB"_s);
            QVERIFY(QFile::rename(m_database, other));
            m_database = other;
        }
        const QByteArray before = DboptFixture::digest(m_database);
        const QStringList files = filesIn(m_dir->path());
        FirebirdServices services = localServices();
        BackupRestore restorer(services);
        const RestoreOutcome outcome = restorer.restore(backup, m_database);
        QVERIFY(!outcome.restored);
        QVERIFY(!outcome.prepared);
        QVERIFY2(outcome.headline.startsWith(headline), qPrintable(outcome.headline));
        if (fault == u"tail"_s || fault == u"middle"_s)
            QVERIFY(!outcome.details.isEmpty());
        QCOMPARE(DboptFixture::digest(m_database), before);
        QCOMPARE(filesIn(m_dir->path()), files);
    }
};

QTEST_GUILESS_MAIN(TestBackupRestore)
#include "tst_backup_restore.moc"
