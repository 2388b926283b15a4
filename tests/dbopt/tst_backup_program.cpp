// The BrokerBackup program as a server's timer starts it: its settings file, its output in
// Korean, its exit status, and a run under a file-size limit followed by a good one.
#include "BackupFixture.h"
#include "FirebirdServer.h"

#include "dbopt/BackupCycle.h"
#include "dbopt/BackupRestore.h"
#include "dbopt/FirebirdClient.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace BackupFixture;

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program; a limit > 0 caps the size of every file it writes (a full disk, a quota).
Run backupProgram(const QStringList &args, qint64 fileSizeLimit = 0)
{
    QProcess p;
    if (fileSizeLimit > 0) {
        p.setChildProcessModifier([fileSizeLimit] {
            // Writing past the limit fails with EFBIG instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &r);
        });
    }
    p.start(QCoreApplication::applicationDirPath() + u"/BrokerBackup"_s, args);
    Run run;
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        run.err = u"did not end normally"_s;
        return run;
    }
    run.exitCode = p.exitCode();
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

QStringList goodBackups(const QString &folder)
{
    QStringList out;
    for (const QString &name : filesIn(folder)) {
        if (name.endsWith(u".fbk"_s) && !name.endsWith(u"-failed.fbk"_s))
            out.append(name);
    }
    return out;
}

} // namespace

class TestBackupProgram : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_template;

    // A database and its settings file in a folder of their own.
    QString office(const QString &name, const QByteArray &extraSettings = QByteArray(), const QByteArray &host = QByteArray())
    {
        const QString folder = m_dir.filePath(name);
        QDir().mkpath(folder);
        const QString database = folder + u"/ZAVA.FDB"_s;
        if (!QFile::copy(m_template, database))
            return QString();
        const QString ini = folder + u"/ZE_Voza.ini"_s;
        QFile f(ini);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write("[DataBase Configuration]\r\nDATABASE=" + QFile::encodeName(database)
                + "\r\nHOSTNAME=" + host + "\r\nPROTOCOL=firebird-2.5\r\nPORTSPEC=0\r\nUSERNAMR=SYSDBA\r\nPASSWORD=\r\nCONFIRM=Y\r\n"
                + extraSettings);
        return ini;
    }

    // A settings file for the server's database, backing up into `folder`.
    QString serverSettings(const FirebirdServer &server, const QString &folder, const QString &name)
    {
        const QString ini = m_dir.filePath(name);
        QFile f(ini);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write("[DataBase Configuration]\r\nDATABASE=" + QFile::encodeName(server.databasePath())
                + "\r\nHOSTNAME=127.0.0.1\r\nPORTSPEC=" + QByteArray::number(server.port())
                + "\r\nUSERNAMR=SYSDBA\r\nPASSWORD=" + server.settings().password.toUtf8() + "\r\nCONFIRM=Y\r\n"
                + "[Backup Configuration]\r\nFOLDER=" + QFile::encodeName(folder) + "\r\n");
        return ini;
    }

private slots:
    void initTestCase()
    {
        m_template = m_dir.filePath(u"template.fdb"_s);
        const QString error = makeFilled(m_template, 10000);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The first run makes a backup in the default folder beside the database; the next one the
    // same day has nothing to do; --now makes one all the same.
    void dueAndNow()
    {
        const QString ini = office(u"due"_s);
        QVERIFY(!ini.isEmpty());
        const QString folder = QFileInfo(ini).absolutePath() + u"/backup"_s;
        const Run first = backupProgram({u"--config"_s, ini});
        QCOMPARE(first.exitCode, 0);
        QVERIFY2(first.err.isEmpty(), qPrintable(first.err));
        QVERIFY2(first.out.startsWith(BackupText::Made + folder + u"/ZAVA-"_s), qPrintable(first.out));
        QCOMPARE(goodBackups(folder).size(), 1);

        const Run second = backupProgram({u"--config"_s, ini});
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.out.trimmed(), BackupText::NotDue + goodBackups(folder).first());
        QCOMPARE(goodBackups(folder).size(), 1);

        const Run forced = backupProgram({u"--now"_s, u"--config"_s, ini});
        QCOMPARE(forced.exitCode, 0);
        QVERIFY2(forced.out.startsWith(BackupText::Made), qPrintable(forced.out));
        // Two of the same day: the generations keep the newer one only.
        QCOMPARE(goodBackups(folder).size(), 1);
        QVERIFY2(forced.out.contains(BackupText::Deleted + first.out.section(u'/', -1).trimmed()), qPrintable(forced.out));
    }

    // The folder named in the settings file; a server's database without one is refused, as
    // are unknown arguments and a missing settings file.
    void settingsAndArguments_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("named folder") << QByteArray("[Backup Configuration]\r\nFOLDER=NAMED\r\n") << QStringList()
                                      << 0 << BackupText::Made;
        QTest::newRow("server without folder")
            << QByteArray("SERVER") << QStringList() << 2
            << u"서버의 데이터베이스는 백업 폴더를 정해야 합니다"_s;
        QTest::newRow("unknown argument") << QByteArray() << QStringList{u"--later"_s} << 2 << u"사용법: "_s;
        QTest::newRow("no settings file") << QByteArray() << QStringList{u"--config"_s, u"/nonexistent/ZE_Voza.ini"_s}
                                          << 2 << u"설정 파일이 없습니다: /nonexistent/ZE_Voza.ini"_s;
    }
    void settingsAndArguments()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        QByteArray extra = settings;
        const QString named = m_dir.filePath(name + u"-named"_s);
        extra.replace("NAMED", QFile::encodeName(named));
        const QString ini = settings == "SERVER" ? office(name, {}, "127.0.0.1") : office(name, extra);
        QVERIFY(!ini.isEmpty());
        const Run run = backupProgram(arguments.contains(u"--config"_s) ? arguments
                                                                        : QStringList{u"--config"_s, ini} + arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2((exitCode == 0 ? run.out : run.err).startsWith(said), qPrintable(run.out + run.err));
        if (exitCode == 0)
            QCOMPARE(goodBackups(named).size(), 1);
        else
            QVERIFY(run.out.isEmpty());
    }

    // A database on a server, with a workstation attached and saving: the backup goes through
    // the server into the folder the office named, and is verified there.
    void serverDatabase()
    {
        FirebirdServer server;
        QVERIFY2(server.createDatabase(), qPrintable(server.error()));
        QVERIFY2(server.start(), qPrintable(server.error()));
        const ConnectionSettings s = server.settings();
        QVERIFY2(Connection::open(s, u"workstation"_s), "the workstation could not connect");
        {
            QSqlQuery q(QSqlDatabase::database(u"workstation"_s));
            QVERIFY(q.exec(u"INSERT INTO T_CUSTOMER (C_WKNO, C_WKDT, C_MMGB, C_GRGB, C_CSGB, C_STAT, C_C6) VALUES "
                           "(1, CURRENT_DATE, '아파트', '매매', '매도', '접수', '김영희')"_s));
        }
        const QString folder = m_dir.filePath(u"server-backups"_s);
        const QString ini = serverSettings(server, folder, u"server.ini"_s);
        QVERIFY(!ini.isEmpty());
        const Run run = backupProgram({u"--config"_s, ini});
        Connection::close(u"workstation"_s);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(BackupText::Made + folder + u"/ZAVA-"_s), qPrintable(run.out + run.err));
        QVERIFY(!run.out.contains(s.password) && !run.err.contains(s.password));
        QCOMPARE(goodBackups(folder).size(), 1);
        QCOMPARE(filesIn(folder).size(), 2); // the backup and the record
    }

    // The server goes away while it writes the backup: the run fails and says so, nothing good
    // is deleted or counted; once the server is back the next run succeeds.
    void serverGoneMidBackup()
    {
        FirebirdServer server;
        QVERIFY2(server.createDatabase(), qPrintable(server.error()));
        QVERIFY2(server.start(), qPrintable(server.error()));
        const ConnectionSettings s = server.settings();
        QVERIFY2(Connection::open(s, u"filler"_s), "could not connect");
        {
            // Enough rows that the backup takes a while.
            QSqlQuery q(QSqlDatabase::database(u"filler"_s));
            QVERIFY2(q.exec(u"execute block as declare i integer = 1; begin while (i <= 150000) do begin "
                            "insert into t_customer (c_wkno, c_wkdt, c_csgb, c_stat, c_c6) values "
                            "(:i, '2026-01-02', '매도', '접수', '긴 이름으로 채운 고객 ' || :i); i = i + 1; end end"_s),
                     qPrintable(q.lastError().text()));
        }
        Connection::close(u"filler"_s);
        const QString folder = m_dir.filePath(u"gone-backups"_s);
        const QString ini = serverSettings(server, folder, u"gone.ini"_s);
        QVERIFY(!ini.isEmpty());
        QCOMPARE(backupProgram({u"--config"_s, ini}).exitCode, 0);
        const QStringList good = goodBackups(folder);
        QCOMPARE(good.size(), 1);

        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + u"/BrokerBackup"_s, {u"--now"_s, u"--config"_s, ini});
        const auto writing = [&] {
            const QStringList files = filesIn(folder);
            return std::any_of(files.begin(), files.end(), [](const QString &n) { return n.endsWith(u".part"_s); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(writing() || p.state() == QProcess::NotRunning, 60000);
        QVERIFY2(p.state() != QProcess::NotRunning, "the backup ended before the server could be stopped");
        QVERIFY2(server.kill(), qPrintable(server.error()));
        QVERIFY(p.waitForFinished(300000));
        QCOMPARE(p.exitCode(), 1);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(!err.trimmed().isEmpty(), "no reason given");
        QCOMPARE(goodBackups(folder), good);

        QVERIFY2(server.start(), qPrintable(server.error()));
        const Run next = backupProgram({u"--now"_s, u"--config"_s, ini});
        QCOMPARE(next.exitCode, 0);
        QVERIFY2(next.out.startsWith(BackupText::Made), qPrintable(next.out + next.err));
    }

    // A file-size limit stops the backup, or the restore that checks it: the run fails with
    // the reason, counts nothing good, deletes nothing; the next run succeeds.
    void fileSizeLimit_data()
    {
        QTest::addColumn<double>("share");
        // The engine's own shared files take a megabyte: the limits lie above it.
        QTest::newRow("backup cut") << 0.5;
        QTest::newRow("check cut") << 1.5;
    }
    void fileSizeLimit()
    {
        QFETCH(double, share);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const QString ini = office(name);
        QVERIFY(!ini.isEmpty());
        const QString folder = QFileInfo(ini).absolutePath() + u"/backup"_s;
        QCOMPARE(backupProgram({u"--config"_s, ini}).exitCode, 0);
        const QStringList good = goodBackups(folder);
        QCOMPARE(good.size(), 1);
        const qint64 size = QFileInfo(folder + u'/' + good.first()).size();
        const qint64 database = QFileInfo(QFileInfo(ini).absolutePath() + u"/ZAVA.FDB"_s).size();
        // The restored copy is larger than the backup: a limit above the backup cuts only it.
        QVERIFY(database > size * 2);

        const Run limited = backupProgram({u"--now"_s, u"--config"_s, ini}, qint64(size * share));
        QCOMPARE(limited.exitCode, 1);
        QVERIFY(limited.out.isEmpty());
        const QStringList files = filesIn(folder);
        QCOMPARE(goodBackups(folder), good);
        QVERIFY(!std::any_of(files.begin(), files.end(),
                             [](const QString &n) { return n.endsWith(u".part"_s) || n.endsWith(u".verify"_s); }));
        const bool keptFailed = std::any_of(files.begin(), files.end(), [](const QString &n) { return n.endsWith(u"-failed.fbk"_s); });
        if (share < 1) {
            // The server removes the file of a backup it could not finish.
            QVERIFY2(limited.err.startsWith(BackupText::NotWritten + u"\n    "_s), qPrintable(limited.err));
            QVERIFY(!keptFailed);
        } else {
            QVERIFY2(limited.err.startsWith(BackupText::NotRestorable + u'\n' + BackupText::KeptAsFailed + folder),
                     qPrintable(limited.err));
            QVERIFY(keptFailed);
        }
        QVERIFY2(limited.err.contains(u"File too large"_s) || limited.err.contains(u"disk space"_s), qPrintable(limited.err));

        const Run next = backupProgram({u"--now"_s, u"--config"_s, ini});
        QCOMPARE(next.exitCode, 0);
        QVERIFY2(next.out.startsWith(BackupText::Made), qPrintable(next.out + next.err));
    }
    // --restore: refused while another program has the database attached, the database left
    // as it is; once free, the backup becomes the database and the previous file is kept; a
    // file that is not one of our verified backups is refused.
    void restoreOption()
    {
        const QString ini = office(u"restore"_s);
        QVERIFY(!ini.isEmpty());
        const QString database = QFileInfo(ini).absolutePath() + u"/ZAVA.FDB"_s;
        const QString folder = QFileInfo(ini).absolutePath() + u"/backup"_s;
        const Run made = backupProgram({u"--config"_s, ini, u"--now"_s});
        QCOMPARE(made.exitCode, 0);
        const QStringList backups = goodBackups(folder);
        QCOMPARE(backups.size(), 1);
        const QString backup = folder + u'/' + backups.first();
        QString error = DboptFixture::isql(database, "DELETE FROM T_CUSTOMER;\nCOMMIT;\n");
        QVERIFY2(error.isEmpty(), qPrintable(error));
        FirebirdServices services = localServices();
        const qint64 rows = services.inspect(database, true).contents.rows.value(u"T_CUSTOMER"_s, -1);
        QCOMPARE(rows, 0);

        {
            Attachment other;
            QVERIFY2(other.attach(QFile::encodeName(database), "SYSDBA", "quietfern"), qPrintable(other.error()));
            const Run refused = backupProgram({u"--config"_s, ini, u"--restore"_s, backup});
            QCOMPARE(refused.exitCode, 1);
            QVERIFY2(refused.err.contains(RestoreText::InUse), qPrintable(refused.err));
        }
        QVERIFY(!QFileInfo::exists(beforeRestorePathFor(database)));
        QCOMPARE(services.inspect(database, true).contents.rows.value(u"T_CUSTOMER"_s, -1), 0);

        const Run stranger = backupProgram({u"--config"_s, ini, u"--restore"_s, database});
        QCOMPARE(stranger.exitCode, 1);
        QVERIFY2(stranger.err.contains(RestoreText::NotOurs), qPrintable(stranger.err));

        const Run restored = backupProgram({u"--config"_s, ini, u"--restore"_s, backup});
        QCOMPARE(restored.exitCode, 0);
        QVERIFY2(restored.out.contains(RestoreText::Restored + backup), qPrintable(restored.out + restored.err));
        QVERIFY(restored.out.contains(RestoreText::KeptAs + beforeRestorePathFor(database)));
        QVERIFY(services.inspect(database, true).contents.rows.value(u"T_CUSTOMER"_s, -1) > 0);
        QCOMPARE(services.inspect(beforeRestorePathFor(database), true).contents.rows.value(u"T_CUSTOMER"_s, -1), 0);
    }
};

QTEST_GUILESS_MAIN(TestBackupProgram)
#include "tst_backup_program.moc"
