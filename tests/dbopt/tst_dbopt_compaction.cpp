// The backup and compaction steps on real database files with the local engine: a compaction
// that succeeds, and every way it can fail, none of which may cost the original a single byte.

#include "DboptFixture.h"
#include "RecordingSink.h"

#include "dbopt/FirebirdServices.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using namespace DboptFixture;
using namespace Qt::Literals::StringLiterals;

namespace {

FirebirdServices localServices()
{
    return FirebirdServices(ServiceLogin{QString(), 0, QStringLiteral("SYSDBA"), QStringLiteral("quietfern")});
}

// An isql session that keeps the database open until it is ended.
class Holder
{
public:
    explicit Holder(const QString &database)
    {
        m_p.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), database});
        m_p.waitForStarted();
        m_p.write("select count(*) from rdb$database;\n");
        m_p.waitForReadyRead(20000);
    }
    ~Holder()
    {
        m_p.write("quit;\n");
        m_p.closeWriteChannel();
        m_p.waitForFinished(20000);
    }

private:
    QProcess m_p;
};

// The server as one that calls a restore a success whatever happened: what the compaction
// checks itself must still keep a damaged copy out.
class SilentRestore final : public IDatabaseServices
{
public:
    explicit SilentRestore(IDatabaseServices &real)
        : m_real(real)
    {
    }
    ServiceResult backup(const QString &database, const QString &backupFile, const ServiceOutput &output) override
    {
        return m_real.backup(database, backupFile, output);
    }
    ServiceResult restore(const QString &backupFile, const QString &database, int pageSize, const ServiceOutput &output) override
    {
        m_real.restore(backupFile, database, pageSize, output);
        return {true, QString()};
    }
    DatabaseFacts inspect(const QString &database, bool readContents) override
    {
        return m_real.inspect(database, readContents);
    }

private:
    IDatabaseServices &m_real;
};

// Every line says in Korean what happened; the server's or the system's own words only follow
// such a line, indented.
bool allLinesKorean(const RecordingSink &sink, QString *offending)
{
    static const QRegularExpression hangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"));
    for (const RecordingSink::Line &l : sink.lines) {
        if (!l.text.startsWith(QLatin1String("    ")) && !hangul.match(l.text).hasMatch()) {
            *offending = l.text;
            return false;
        }
    }
    return true;
}

// Makes a folder take no new entries (as an unwritable share does), even for root.
bool freezeFolder(const QString &folder, bool frozen)
{
    return run(QStringLiteral("chattr"), {frozen ? QStringLiteral("+i") : QStringLiteral("-i"), folder}).isEmpty();
}

// Waits until the probe says `word` (or ends without saying it).
bool waitFor(QProcess &probe, const QByteArray &word)
{
    QByteArray out;
    while (probe.waitForReadyRead(120000) || probe.bytesAvailable()) {
        out += probe.readAllStandardOutput();
        if (out.contains(word))
            return true;
    }
    return false;
}

} // namespace

class TestDboptCompaction : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_templates;
    QString m_small;
    QString m_large;
    QTemporaryDir *m_dir = nullptr;
    QString m_database;

    // A fresh copy of a prepared database, named as an office names it.
    void freshCopy(const QString &source)
    {
        delete m_dir;
        m_dir = new QTemporaryDir;
        m_database = m_dir->filePath(QStringLiteral("ZAVA.FDB"));
        QVERIFY(QFile::copy(source, m_database));
        QFile::setPermissions(m_database, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    }

    // The original is whole: the same bytes as before, and it opens with its rows.
    void verifyUntouched(const QByteArray &digestBefore, const QMap<QString, qint64> &rows)
    {
        QCOMPARE(digest(m_database), digestBefore);
        FirebirdServices services = localServices();
        const DatabaseFacts facts = services.inspect(m_database, true);
        QVERIFY2(facts.opened, qPrintable(facts.error));
        QCOMPARE(facts.contents.rows, rows);
        QVERIFY(!QFileInfo::exists(restoredPathFor(m_database)));
    }

private slots:
    void initTestCase()
    {
        m_small = m_templates.filePath(QStringLiteral("small.fdb"));
        QString error = makeDatabase(m_small, 3000);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_large = m_templates.filePath(QStringLiteral("large.fdb"));
        error = makeDatabase(m_large, 20000);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void cleanupTestCase() { delete m_dir; }

    void backupNames_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("backup");
        QTest::newRow("three-letter extension") << u"/office/ZAVA.FDB"_s << u"/office/ZAVA.BAK"_s;
        QTest::newRow("lower case") << u"/office/zava.gdb"_s << u"/office/zava.BAK"_s;
        QTest::newRow("no extension") << u"/x/DATA"_s << u"/x/DATA.BAK"_s;
        QTest::newRow("short extension") << u"/x/office.fb"_s << u"/x/office.fb.BAK"_s;
        QTest::newRow("long extension") << u"/x/office.fdb3"_s << u"/x/office.fdb3.BAK"_s;
        QTest::newRow("named like its backup") << u"/x/ZAVA.BAK"_s << u"/x/ZAVA.BAK.BAK"_s;
        QTest::newRow("dot in the folder only") << u"/x.y/DATA"_s << u"/x.y/DATA.BAK"_s;
        QTest::newRow("hidden name") << u"/x/.fdb"_s << u"/x/.fdb.BAK"_s;
    }
    void backupNames()
    {
        QFETCH(QString, database);
        QFETCH(QString, backup);
        QCOMPARE(backupPathFor(database), backup);
    }

    // Backed up and compacted: a new, smaller file with page size 4096 and the same rows
    // stands at the original path; the backup stays for 확인; no other file is left.
    void compactionSucceeds()
    {
        freshCopy(m_large);
        const qint64 sizeBefore = QFileInfo(m_database).size();
        const FileIdentity original = FileIdentity::of(m_database);
        // On a server the file belongs to the server's account: the new file must too.
        if (::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(m_database).constData(), 4321, 4321), 0);
        const QFile::Permissions permissions = QFile::permissions(m_database);
        const uint owner = QFileInfo(m_database).ownerId();
        FirebirdServices services = localServices();
        const QMap<QString, qint64> rows = services.inspect(m_database, true).contents.rows;
        RecordingSink sink;
        CompactionSteps steps(services, sink);
        CompactionRun run{.database = m_database, .backup = backupPathFor(m_database)};
        QVERIFY2(steps.backup(run), qPrintable(sink.texts().join(u'\n')));
        // The backup is no more readable than the database: its mode and owner.
        QCOMPARE(QFile::permissions(run.backup), permissions);
        QCOMPARE(QFileInfo(run.backup).ownerId(), owner);
        QCOMPARE(QFileInfo(run.backup).groupId(), QFileInfo(m_database).groupId());
        bool notReady = true;
        QVERIFY2(steps.compact(run, &notReady), qPrintable(sink.texts().join(u'\n')));
        QVERIFY(!notReady);

        const DatabaseFacts after = services.inspect(m_database, true);
        QVERIFY2(after.opened, qPrintable(after.error));
        QCOMPARE(after.pageSize, 4096);
        QCOMPARE(after.contents.rows, rows);
        QCOMPARE(after.contents.rows.value(QStringLiteral("T_MCONTRACT")), 20000);
        QVERIFY(FileIdentity::of(m_database).inode != original.inode);
        QVERIFY2(QFileInfo(m_database).size() < sizeBefore,
                 qPrintable(QStringLiteral("%1 -> %2").arg(sizeBefore).arg(QFileInfo(m_database).size())));
        QCOMPARE(QFile::permissions(m_database), permissions);
        QCOMPARE(QFileInfo(m_database).ownerId(), owner);
        QVERIFY(QFileInfo::exists(run.backup));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

        // The lines keep their order and colours; the old file goes only after the swap.
        const QStringList texts = sink.texts();
        const QStringList expected{
            m_database + u" 원본 연결 확인"_s, m_database + u" 원본 정보 확인"_s, run.backup + u" 백업 만들기 시작"_s,
            run.backup + u" 백업 만들기 성공"_s, run.backup + u" 백업 완료"_s, run.backup + u" 백업 연결 확인"_s,
            run.backup + u" 데이터베이스 정보 확인"_s, m_database + u" 데이터베이스 만들기 시작"_s,
            m_database + u" 데이터베이스 만들기 성공"_s, m_database + u" 데이터베이스 최적화 수행"_s, m_database + u" 원본 삭제"_s,
            m_database + u" 데이터베이스 최적화 완료"_s};
        QCOMPARE(texts, expected);
        QCOMPARE(sink.lines.at(0).colour, LineColour::Blue);
        QCOMPARE(sink.lines.at(1).colour, LineColour::Maroon);
        QCOMPARE(sink.lines.at(10).colour, LineColour::Red);
        // Real progress: the operation's share climbs in several steps while it runs.
        QVERIFY2(std::count_if(sink.shares.begin(), sink.shares.end(), [](int s) { return s > 0 && s < 100; }) >= 4,
                 qPrintable(QString::number(sink.shares.size())));
        QVERIFY(std::is_sorted(sink.progressValues.begin(), sink.progressValues.end()));
        QCOMPARE(sink.progressValues.last(), 90);
    }

    // Each failure leaves the original file as it was, byte for byte, and usable.
    void failuresLeaveTheOriginal_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("expectedLine");
        QTest::addColumn<QStringList>("headlines"); // one of these says what failed
        const QStringList none;
        const QStringList restoreFailed{CompactionText::RestoreFailed};
        const QStringList copyDiffers{CompactionText::CopyDiffers};
        QTest::newRow("backup refused: the folder takes no new file")
            << u"backup-refused"_s << u" 백업 오류"_s << QStringList{CompactionText::BackupFileNotMade};
        QTest::newRow("backup refused: no services manager")
            << u"backup-no-server"_s << u" 백업 오류"_s << QStringList{CompactionText::BackupNotWritten};
        QTest::newRow("database in use when backing up") << u"in-use-backup"_s << u" 백업 오류"_s << none;
        QTest::newRow("database in use when compacting") << u"in-use-compact"_s << u" 최적화 오류"_s << none;
        QTest::newRow("corrupt backup") << u"corrupt-backup"_s << u" 최적화 오류"_s << restoreFailed + copyDiffers;
        QTest::newRow("backup cut at its tail") << u"tail"_s << u" 최적화 오류"_s << restoreFailed;
        QTest::newRow("backup cut in the middle") << u"middle"_s << u" 최적화 오류"_s << restoreFailed;
        QTest::newRow("backup's last block altered") << u"last-block"_s << u" 최적화 오류"_s << restoreFailed;
        // The server keeps quiet about it: the comparison with the original still refuses.
        QTest::newRow("backup cut at its tail, server silent") << u"silent-tail"_s << u" 최적화 오류"_s << copyDiffers;
        QTest::newRow("backup cut in the middle, server silent") << u"silent-middle"_s << u" 최적화 오류"_s << copyDiffers;
        QTest::newRow("backup's last block altered, server silent")
            << u"silent-last-block"_s << u" 최적화 오류"_s << copyDiffers;
        QTest::newRow("backup file gone") << u"no-backup"_s << u"아직 준비가 되지않았습니다."_s << none;
    }
    void failuresLeaveTheOriginal()
    {
        QFETCH(QString, failure);
        QFETCH(QString, expectedLine);
        QFETCH(QStringList, headlines);
        auto saysWhatFailed = [&](const RecordingSink &sink) {
            QString offending;
            if (!allLinesKorean(sink, &offending)) {
                qWarning("not in Korean: %s", qPrintable(offending));
                return false;
            }
            if (headlines.isEmpty())
                return true;
            for (const RecordingSink::Line &l : sink.lines) {
                for (const QString &h : headlines) {
                    if (l.text.endsWith(h) && l.colour == LineColour::Red)
                        return true;
                }
            }
            return false;
        };
        freshCopy(m_small);
        FirebirdServices services = localServices();
        const QMap<QString, qint64> rows = services.inspect(m_database, true).contents.rows;
        RecordingSink sink;
        CompactionSteps steps(services, sink);
        CompactionRun run{.database = m_database, .backup = backupPathFor(m_database)};
        QByteArray before = digest(m_database);

        if (failure.startsWith(QLatin1String("backup-")) || failure == QLatin1String("in-use-backup")) {
            std::unique_ptr<Holder> holder;
            // No server where one is asked for: the services manager cannot be reached.
            FirebirdServices unreachable(ServiceLogin{u"127.0.0.1"_s, 9, u"SYSDBA"_s, u"quietfern"_s});
            CompactionSteps toNowhere(unreachable, sink);
            auto thaw = qScopeGuard([&] { freezeFolder(m_dir->path(), false); });
            if (failure == QLatin1String("backup-refused")) {
                if (!freezeFolder(m_dir->path(), true))
                    QSKIP("chattr +i is not permitted here");
            } else if (failure == QLatin1String("in-use-backup"))
                holder = std::make_unique<Holder>(m_database);
            before = digest(m_database);
            QVERIFY(!(failure == QLatin1String("backup-no-server") ? toNowhere : steps).backup(run));
            QVERIFY2(sink.has(run.backup + expectedLine), qPrintable(sink.texts().join(u'\n')));
            QVERIFY2(saysWhatFailed(sink), qPrintable(sink.texts().join(u'\n')));
            thaw.dismiss();
            freezeFolder(m_dir->path(), false);
            // Compared while the other program still has it open: our step did not touch it.
            QCOMPARE(digest(m_database), before);
            if (holder)
                QVERIFY(sink.has(m_database + CompactionText::InUse));
            else
                QVERIFY(!QFileInfo(run.backup).isFile());
            holder.reset();
            if (failure == QLatin1String("in-use-backup"))
                before = digest(m_database);
            verifyUntouched(before, rows);
            return;
        }

        QVERIFY2(steps.backup(run), qPrintable(sink.texts().join(u'\n')));
        before = digest(m_database);
        std::unique_ptr<Holder> holder;
        SilentRestore silent(services);
        CompactionSteps quietServer(silent, sink);
        const bool serverSilent = failure.startsWith(QLatin1String("silent-"));
        if (serverSilent)
            failure = failure.mid(7);
        if (failure == QLatin1String("in-use-compact")) {
            holder = std::make_unique<Holder>(m_database);
        } else if (failure == QLatin1String("corrupt-backup")) {
            QFile f(run.backup);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(f.size() / 3);
            f.write(QByteArray(4096, '\x5a'));
        } else if (failure != QLatin1String("no-backup")) {
            QVERIFY(damageBackup(run.backup, failure));
        } else {
            QVERIFY(QFile::remove(run.backup));
        }
        if (holder)
            before = digest(m_database);
        bool notReady = false;
        QVERIFY(!(serverSilent ? quietServer : steps).compact(run, &notReady));
        QCOMPARE(digest(m_database), before);
        QCOMPARE(notReady, failure == QLatin1String("no-backup"));
        QVERIFY2(saysWhatFailed(sink), qPrintable(sink.texts().join(u'\n')));
        QVERIFY2(sink.has(notReady ? expectedLine : m_database + expectedLine), qPrintable(sink.texts().join(u'\n')));
        QVERIFY(!sink.has(m_database + u" 원본 삭제"_s));
        if (holder) {
            QVERIFY(sink.has(m_database + CompactionText::InUse));
            holder.reset();
            before = digest(m_database);
        }
        verifyUntouched(before, rows);
    }

    // A file of the backup's name that the user made (a copy kept by hand, or a folder) is never
    // written, replaced or deleted: the backup goes under the first free name, the log says
    // which, the compaction restores from it, and only that file is removed afterwards.
    void usersBackupIsKept_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a file named ZAVA.BAK") << false;
        QTest::newRow("a folder named ZAVA.BAK") << true;
    }
    void usersBackupIsKept()
    {
        QFETCH(bool, folder);
        freshCopy(m_small);
        const QString users = m_dir->filePath(u"ZAVA.BAK"_s);
        const QString taken = m_dir->filePath(u"ZAVA-1.BAK"_s);
        const QString ours = m_dir->filePath(u"ZAVA-2.BAK"_s);
        // ZAVA-1.BAK is taken too: the first free name is used.
        for (const QString &path : {users, taken}) {
            if (folder) {
                QVERIFY(QDir().mkdir(path));
            } else {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("kept by hand");
            }
        }
        const FileIdentity usersBefore = FileIdentity::of(users);
        FirebirdServices services = localServices();
        const QMap<QString, qint64> rows = services.inspect(m_database, true).contents.rows;
        RecordingSink sink;
        CompactionSteps steps(services, sink);
        CompactionRun run{.database = m_database, .backup = backupPathFor(m_database)};
        QVERIFY2(steps.backup(run), qPrintable(sink.texts().join(u'\n')));
        QCOMPARE(run.backup, ours);
        QVERIFY(sink.has(users + CompactionText::BackupNameTaken + ours));
        QVERIFY(sink.has(ours + u" 백업 완료"_s));
        QVERIFY(ownsBackup(run));
        // Backed up again in the same run: its own file is replaced, no third name is taken.
        QVERIFY(steps.backup(run));
        QCOMPARE(run.backup, ours);
        QVERIFY(!QFileInfo::exists(m_dir->filePath(u"ZAVA-3.BAK"_s)));
        bool notReady = false;
        QVERIFY2(steps.compact(run, &notReady), qPrintable(sink.texts().join(u'\n')));
        QCOMPARE(services.inspect(m_database, true).contents.rows, rows);
        QVERIFY(removeOwnBackup(run));
        QVERIFY(!QFileInfo::exists(ours));
        QCOMPARE(FileIdentity::of(users), usersBefore);
        QVERIFY(QFileInfo::exists(taken));
        if (!folder) {
            QFile f(users);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("kept by hand"));
        }
        // Not this run's file: removing "its" backup leaves the user's alone.
        CompactionRun other{.database = m_database, .backup = users};
        QVERIFY(!removeOwnBackup(other));
        QVERIFY(QFileInfo::exists(users));
    }

    // Somebody works in the database between the backup and the compaction: the backup is out
    // of date, and restoring it would lose that work.
    void changeAfterBackupIsRefused()
    {
        freshCopy(m_small);
        FirebirdServices services = localServices();
        RecordingSink sink;
        CompactionSteps steps(services, sink);
        CompactionRun run{.database = m_database, .backup = backupPathFor(m_database)};
        QVERIFY(steps.backup(run));
        QVERIFY(isql(m_database, "UPDATE T_CUSTOMER SET C_C6 = '김철수' WHERE C_WKNO = 1;\nCOMMIT;\n").isEmpty());
        const QByteArray before = digest(m_database);
        bool notReady = false;
        QVERIFY(!steps.compact(run, &notReady));
        QVERIFY(sink.has(m_database + CompactionText::ChangedSinceBackup));
        QCOMPARE(digest(m_database), before);
        // Backed up again, it goes through, and the change is in the compacted file.
        QVERIFY(steps.backup(run));
        QVERIFY2(steps.compact(run, &notReady), qPrintable(sink.texts().join(u'\n')));
        QVERIFY(isql(m_database, "SET LIST ON; SELECT C_C6 FROM T_CUSTOMER WHERE C_WKNO = 1 AND C_C6 = '김철수';\n"
                                 "EXIT;\n").isEmpty());
    }

    // The restore cannot write the whole new file (the process's file-size limit): the
    // compaction fails in that process and the original is whole.
    void fileSizeLimitDuringRestore()
    {
        freshCopy(m_large);
        FirebirdServices services = localServices();
        const QMap<QString, qint64> rows = services.inspect(m_database, true).contents.rows;
        QProcess probe;
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dbopt_probe"),
                    {m_database, QString::number(QFileInfo(m_database).size() / 4)});
        QVERIFY(probe.waitForStarted());
        QVERIFY2(waitFor(probe, "backed-up"), probe.readAllStandardError().constData());
        const QByteArray before = digest(m_database);
        probe.write("go\n");
        QVERIFY(probe.waitForFinished(120000));
        const QByteArray err = probe.readAllStandardError();
        QCOMPARE(probe.exitCode(), 1);
        QVERIFY2(err.contains(QString(m_database + u" 최적화 오류"_s).toUtf8()), err.constData());
        verifyUntouched(before, rows);
    }

    // The restore of a backup cut at its tail asks the console for the next volume. In a
    // program whose standard input stays open (a terminal, a pipe) nobody answers: the step
    // still ends at once, as a failure, with the server's words under a Korean line.
    void cutBackupWaitsForNoAnswer()
    {
        freshCopy(m_small);
        QProcess probe;
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dbopt_probe"), {m_database});
        QVERIFY(probe.waitForStarted());
        QVERIFY2(waitFor(probe, "backed-up"), probe.readAllStandardError().constData());
        const QByteArray before = digest(m_database);
        QVERIFY(damageBackup(backupPathFor(m_database), u"tail"_s));
        probe.write("go\n"); // and the input stays open
        QVERIFY(probe.waitForBytesWritten(20000));
        const bool ended = probe.waitForFinished(120000);
        if (!ended)
            probe.kill();
        QVERIFY2(ended, "the restore waits for an answer on standard input");
        const QString err = QString::fromUtf8(probe.readAllStandardError());
        QCOMPARE(probe.exitCode(), 1);
        QVERIFY2(err.contains(m_database + CompactionText::RestoreFailed + u"\n    "_s), qPrintable(err));
        QVERIFY2(err.contains(u"Backup incomplete"_s), qPrintable(err));
        QCOMPARE(digest(m_database), before);
    }

    // The program is killed while the server writes the new file: the original is whole, and
    // the next compaction clears the half-made file and succeeds.
    void killedDuringRestore()
    {
        freshCopy(m_large);
        FirebirdServices services = localServices();
        const QMap<QString, qint64> rows = services.inspect(m_database, true).contents.rows;
        QProcess probe;
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dbopt_probe"), {m_database});
        QVERIFY(probe.waitForStarted());
        QVERIFY2(waitFor(probe, "backed-up"), probe.readAllStandardError().constData());
        const QByteArray before = digest(m_database);
        probe.write("go\n");
        QVERIFY(probe.waitForBytesWritten(20000));
        const QString restored = restoredPathFor(m_database);
        QElapsedTimer waited;
        waited.start();
        const pid_t pid = pid_t(probe.processId());
        // Killed once the new file has grown a little: the restore is well under way.
        while (QFileInfo(restored).size() < 1024 * 1024 && ::kill(pid, 0) == 0 && waited.elapsed() < 120000)
            QThread::msleep(2);
        QVERIFY2(QFileInfo(restored).size() >= 1024 * 1024, "the restore ended before it could be interrupted");
        ::kill(pid, SIGKILL);
        QVERIFY(probe.waitForFinished(20000));
        QVERIFY(QFileInfo::exists(restored));
        QCOMPARE(digest(m_database), before);
        const DatabaseFacts facts = services.inspect(m_database, true);
        QVERIFY2(facts.opened, qPrintable(facts.error));
        QCOMPARE(facts.contents.rows, rows);

        RecordingSink sink;
        CompactionSteps steps(services, sink);
        CompactionRun run{.database = m_database, .backup = backupPathFor(m_database)};
        bool notReady = false;
        QVERIFY(steps.backup(run));
        QVERIFY2(steps.compact(run, &notReady), qPrintable(sink.texts().join(u'\n')));
        QVERIFY(!QFileInfo::exists(restored));
        QCOMPARE(services.inspect(m_database, true).contents.rows, rows);
    }
};

QTEST_GUILESS_MAIN(TestDboptCompaction)
#include "tst_dbopt_compaction.moc"
