// The backups on the start view and the office program's own backup: the view's line in its
// states under a fixed clock, the backup of this process when due (and not when fresh), and the
// real program making one at its start and being closed in the middle of one.
#include "../dbopt/BackupFixture.h"
#include "Fakes.h"
#include "TestDatabase.h"

#include "dbopt/BackupFiles.h"
#include "dbopt/BackupMaker.h"
#include "screens/dashboard/BackgroundBackup.h"
#include "screens/dashboard/BackupStatus.h"
#include "screens/dashboard/BackupStatusBox.h"
#include "screens/dashboard/OfficeMonthView.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// ZE_Voza.ini of an office whose database is `database`, with more lines after it.
bool writeIni(const QString &path, const QString &database, const QByteArray &more = {}, const QByteArray &host = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write("[DataBase Configuration]\r\nDATABASE=" + QFile::encodeName(database) + "\r\nHOSTNAME=" + host
            + "\r\nPROTOCOL=firebird-2.5\r\nPORTSPEC=0\r\nUSERNAMR=SYSDBA\r\nPASSWORD=\r\nCONFIRM=Y\r\n" + more);
    return true;
}

// Files of the backup folder: "name" is ours (in the record), "!name" a file of that name that
// the program did not make; "name=bytes" gives its size.
bool makeFolder(const QString &folder, const QStringList &files)
{
    QDir().mkpath(folder);
    BackupRecord record(folder);
    QString error;
    if (!record.load(&error))
        return false;
    for (QString spec : files) {
        const bool ours = !spec.startsWith(u'!');
        if (!ours)
            spec.remove(0, 1);
        const QString name = spec.section(u'=', 0, 0);
        QFile f(folder + u'/' + name);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(spec.section(u'=', 1).toLongLong()))
            return false;
        if (ours && !record.add(name, &error))
            return false;
    }
    return true;
}

using BackupFixture::filesIn;

QStringList goodBackups(const QString &folder)
{
    QStringList out;
    for (const QString &name : filesIn(folder)) {
        if (name.endsWith(u".fbk"_s) && !name.endsWith(u"-failed.fbk"_s))
            out.append(name);
    }
    return out;
}

// The start view as the office program builds it, with the backups' line.
struct StartView
{
    TestContext t;
    QWidget container;
    OfficeMonthView *view = nullptr;
    BackupStatusBox *box = nullptr;

    StartView(TestDatabase &db, const QString &ini, const QString &connection)
        : t(connection)
    {
        db.connect(connection);
        auto *layout = new QVBoxLayout(&container);
        view = new OfficeMonthView(t.ctx, &container);
        box = new BackupStatusBox(t.ctx, ini);
        view->addLine(box);
        layout->addWidget(view);
        container.resize(1105, 760);
    }
    QLabel *line() const { return box->findChild<QLabel *>(u"BackupLine"_s); }
    QPushButton *manage() const { return box->findChild<QPushButton *>(u"BackupManage"_s); }
};

} // namespace

class TestBackupStart : public QObject
{
    Q_OBJECT

    TestDatabase m_db;
    QTemporaryDir m_dir;
    int m_office = 0;
    QString m_template;

    // A folder of its own for one case, with its settings file: the database ZAVA.FDB in it
    // (whose backups go to "backup" beside it), or the shared test database with that folder
    // named for its backups.
    QString office(const QByteArray &more = {}, const QByteArray &host = {}, bool realDatabase = false)
    {
        const QString folder = m_dir.filePath(u"office%1"_s.arg(++m_office));
        QDir().mkpath(folder);
        const QString ini = folder + u"/ZE_Voza.ini"_s;
        if (realDatabase)
            return writeIni(ini, m_db.path(), "[Backup Configuration]\r\nFOLDER=" + QFile::encodeName(folder) + "/backup\r\n")
                       ? ini : QString();
        return writeIni(ini, folder + u"/ZAVA.FDB"_s, more, host) ? ini : QString();
    }
    QString folderOf(const QString &ini) const { return QFileInfo(ini).absolutePath() + u"/backup"_s; }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_db.isValid(), qPrintable(m_db.error()));
        m_template = m_dir.filePath(u"template.fdb"_s);
        const QString error = BackupFixture::makeFilled(m_template, 20000);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void line_data();
    void line();
    void failureOfThisRunWithItsReason();
    void manageButtonOpensTheBackupsWindowOnceRegistered();
    void backupWhenDueNotWhenFresh();
    void programBacksUpAtStartWhenDue();
    void programClosedDuringABackup();
};

void TestBackupStart::line_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");

    // The clock says 2026-03-05 09:30.
    const QString last = u"마지막 백업: %1 · %2 · 확인됨"_s;
    QTest::newRow("none yet") << QByteArray() << QByteArray() << QStringList() << BackupText::LineNone << false;
    QTest::newRow("fresh") << QByteArray() << QByteArray()
                           << QStringList{u"ZAVA-2026-03-04-1200.fbk=1048576"_s, u"ZAVA-2026-03-05-0200.fbk=1572864"_s}
                           << last.arg(u"2026-03-05 02:00"_s, u"1.5 MB"_s) << false;
    QTest::newRow("two days old is not yet stale")
        << QByteArray() << QByteArray() << QStringList{u"ZAVA-2026-03-03-0931.fbk=0"_s}
        << last.arg(u"2026-03-03 09:31"_s, u"0.0 MB"_s) << false;
    QTest::newRow("stale") << QByteArray() << QByteArray() << QStringList{u"ZAVA-2026-03-02-0900.fbk=2097152"_s}
                           << last.arg(u"2026-03-02 09:00"_s, u"2.0 MB"_s) + u" · 백업한 지 3일이 지났습니다"_s << true;
    QTest::newRow("a longer interval") << QByteArray("[Backup Configuration]\r\nINTERVAL DAYS=3\r\n") << QByteArray()
                                       << QStringList{u"ZAVA-2026-03-02-0900.fbk=0"_s}
                                       << last.arg(u"2026-03-02 09:00"_s, u"0.0 MB"_s) << false;
    QTest::newRow("last attempt failed")
        << QByteArray() << QByteArray()
        << QStringList{u"ZAVA-2026-03-04-1200.fbk=0"_s, u"ZAVA-2026-03-05-0900-failed.fbk=0"_s}
        << last.arg(u"2026-03-04 12:00"_s, u"0.0 MB"_s) + u"\n마지막 백업 시도가 실패했습니다: 실패한 백업이 남아 있습니다 (ZAVA-2026-03-05-0900-failed.fbk)"_s
        << true;
    QTest::newRow("a failure before a good one")
        << QByteArray() << QByteArray()
        << QStringList{u"ZAVA-2026-03-04-1200-failed.fbk=0"_s, u"ZAVA-2026-03-05-0900.fbk=0"_s}
        << last.arg(u"2026-03-05 09:00"_s, u"0.0 MB"_s) << false;
    // A backup's name alone is not ours: copied from elsewhere, it proves nothing of this database.
    QTest::newRow("not in the record") << QByteArray() << QByteArray() << QStringList{u"!ZAVA-2026-03-05-0200.fbk=0"_s}
                                       << BackupText::LineNone << false;
    QTest::newRow("server without a folder") << QByteArray() << QByteArray("fileserver") << QStringList()
                                             << BackupText::LineServer + BackupText::LineNoFolder << false;
}

void TestBackupStart::line()
{
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, host);
    QFETCH(QStringList, files);
    QFETCH(QString, text);
    QFETCH(bool, red);

    const QString ini = office(settings, host);
    QVERIFY(!ini.isEmpty());
    QVERIFY(makeFolder(folderOf(ini), files));
    StartView start(m_db, ini, u"line"_s);
    start.t.clock.fixed = QDateTime(QDate(2026, 3, 5), QTime(9, 30));
    start.container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start.container));
    QCOMPARE(start.line()->text(), text);
    QCOMPARE(start.line()->property("alarm").toBool(), red);
    QCOMPARE(start.line()->styleSheet().contains(u"color"_s), red);
}

// A backup of this process that failed says why, in red, until one succeeds.
void TestBackupStart::failureOfThisRunWithItsReason()
{
    const QString folder = m_dir.filePath(u"missing-database"_s);
    QDir().mkpath(folder);
    const QString ini = folder + u"/ZE_Voza.ini"_s;
    QVERIFY(writeIni(ini, folder + u"/ZAVA.FDB"_s));
    StartView start(m_db, ini, u"failure"_s);
    start.t.clock.fixed = QDateTime::currentDateTime();
    BackgroundBackup backup(ini, start.t.clock);
    start.box->follow(&backup);
    start.container.show();
    QCOMPARE(start.line()->text(), BackupText::LineNone);

    QSignalSpy finished(&backup, &BackgroundBackup::finished);
    QVERIFY(backup.startIfDue());
    QVERIFY(start.line()->text().endsWith(BackupText::LineRunning));
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.first().first().toBool(), false);
    const QString text = start.line()->text();
    QVERIFY2(text.startsWith(BackupText::LineNone + u'\n' + BackupText::LineFailed + BackupText::DatabaseUnreadable
                             + folder + u"/ZAVA.FDB"_s),
             qPrintable(text));
    QCOMPARE(start.line()->property("alarm").toBool(), true);
    QVERIFY(goodBackups(folder + u"/backup"_s).isEmpty());
}

void TestBackupStart::manageButtonOpensTheBackupsWindowOnceRegistered()
{
    const QString ini = office();
    StartView start(m_db, ini, u"manage"_s);
    start.container.show();
    QCOMPARE(start.manage()->text(), u"백업 관리"_s);
    QVERIFY(!start.manage()->isEnabled());

    int opened = 0;
    start.t.ctx.openers.setDocument(u"BK"_s, [&](ScreenContext &, QWidget *parent) {
        ++opened;
        QCOMPARE(parent, static_cast<QWidget *>(start.box));
    });
    // The window registers itself after the view exists; the view asks again when shown.
    start.container.hide();
    start.container.show();
    QVERIFY(start.manage()->isEnabled());
    QTest::mouseClick(start.manage(), Qt::LeftButton);
    QCOMPARE(opened, 1);
}

// The real services of this process's engine: a verified backup when none is there, none when
// the last one is fresh, another once a whole interval has passed; the view follows.
void TestBackupStart::backupWhenDueNotWhenFresh()
{
    const QString ini = office({}, {}, true);
    const QString folder = folderOf(ini);
    StartView start(m_db, ini, u"due"_s);
    start.t.clock.fixed = QDateTime::currentDateTime();
    BackgroundBackup backup(ini, start.t.clock);
    start.box->follow(&backup);
    start.container.show();

    QSignalSpy started(&backup, &BackgroundBackup::started);
    QSignalSpy finished(&backup, &BackgroundBackup::finished);
    QVERIFY(backup.startIfDue());
    QCOMPARE(started.size(), 1);
    QVERIFY(!backup.startIfDue()); // one at a time
    QVERIFY(finished.wait(120000));
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY2(backup.lastFailure().isEmpty(), qPrintable(backup.lastFailure()));
    const QStringList made = goodBackups(folder);
    QCOMPARE(made.size(), 1);
    QVERIFY2(start.line()->text().startsWith(u"마지막 백업: "_s + start.t.clock.fixed.toString(u"yyyy-MM-dd HH:mm"_s)),
             qPrintable(start.line()->text()));
    QVERIFY(!start.line()->property("alarm").toBool());

    // Fresh: nothing starts, also for a new start of the program the same day.
    BackgroundBackup again(ini, start.t.clock);
    QSignalSpy againStarted(&again, &BackgroundBackup::started);
    QVERIFY(!again.startIfDue());
    QCOMPARE(againStarted.size(), 0);
    QCOMPARE(goodBackups(folder), made);

    // The next day it is due again.
    start.t.clock.fixed = start.t.clock.fixed.addDays(1);
    QVERIFY(again.startIfDue());
    QSignalSpy againFinished(&again, &BackgroundBackup::finished);
    QVERIFY(againFinished.wait(120000));
    QCOMPARE(againFinished.first().first().toBool(), true);
    QCOMPARE(goodBackups(folder).size(), 2);

    // A server's database is the server's timer's to back up.
    const QString server = office({}, "fileserver");
    BackgroundBackup workstation(server, start.t.clock);
    QVERIFY(!workstation.startIfDue());
}

namespace {

// The office program in a folder of its own (it reads the settings file beside itself).
struct Program
{
    QProcess process;

    bool start(const QString &folder)
    {
        const QString program = folder + u"/BrokerMain"_s;
        if (!QFileInfo::exists(program) && !QFile::copy(QCoreApplication::applicationDirPath() + u"/BrokerMain"_s, program))
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"BROKER_REPORT_SHOWN"_s, u"1"_s);
        process.setProcessEnvironment(env);
        process.start(program);
        return process.waitForStarted(30000);
    }
    bool shown()
    {
        QByteArray out;
        while (!out.contains("shown") && process.waitForReadyRead(30000))
            out += process.readAllStandardOutput();
        return out.contains("shown");
    }
    // Ends it as the session's end does; true when it ended on its own, normally.
    bool end()
    {
        ::kill(pid_t(process.processId()), SIGTERM);
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
};

// A database of its own for the program (the test's engine must not hold it), of a size whose
// backup takes long enough to be cut.
QString ownDatabase(const QString &templateFile, const QString &folder)
{
    const QString path = folder + u"/ZAVA.FDB"_s;
    return QFile::copy(templateFile, path) ? path : QString();
}

} // namespace

void TestBackupStart::programBacksUpAtStartWhenDue()
{
    const QString folder = m_dir.filePath(u"program"_s);
    QDir().mkpath(folder);
    const QString database = ownDatabase(m_template, folder);
    QVERIFY(!database.isEmpty());
    QVERIFY(writeIni(folder + u"/ZE_Voza.ini"_s, database));

    Program first;
    QVERIFY(first.start(folder));
    QVERIFY(first.shown());
    QTRY_COMPARE_WITH_TIMEOUT(goodBackups(folder + u"/backup"_s).size(), 1, 120000);
    QVERIFY(first.end());
    const QStringList made = filesIn(folder + u"/backup"_s);

    // Started again the same day: the backup is fresh, nothing is made.
    Program second;
    QVERIFY(second.start(folder));
    QVERIFY(second.shown());
    QTest::qWait(3000);
    QVERIFY(second.end());
    QCOMPARE(filesIn(folder + u"/backup"_s), made);
}

// Closing the program while its backup runs ends it at once; what was under way never takes a
// good backup's name, and the next start makes a good one.
void TestBackupStart::programClosedDuringABackup()
{
    const QString folder = m_dir.filePath(u"closed"_s);
    QDir().mkpath(folder);
    const QString database = ownDatabase(m_template, folder);
    QVERIFY(!database.isEmpty());
    QVERIFY(writeIni(folder + u"/ZE_Voza.ini"_s, database));
    const QString backups = folder + u"/backup"_s;

    Program program;
    QVERIFY(program.start(folder));
    QTRY_VERIFY_WITH_TIMEOUT(filesIn(backups).filter(u".part"_s).size() == 1, 60000);
    QVERIFY(program.end());
    QVERIFY2(goodBackups(backups).isEmpty(), qPrintable(filesIn(backups).join(u' ')));
    // What is left is a failed backup, in the record, or nothing at all.
    for (const QString &name : filesIn(backups))
        QVERIFY2(name == BackupNames::kRecord || name.endsWith(u"-failed.fbk"_s) || name.endsWith(BackupNames::kPart),
                 qPrintable(name));

    Program next;
    QVERIFY(next.start(folder));
    QTRY_COMPARE_WITH_TIMEOUT(goodBackups(backups).size(), 1, 120000);
    QVERIFY(next.end());
}

QTEST_MAIN(TestBackupStart)
#include "tst_backup_start.moc"
