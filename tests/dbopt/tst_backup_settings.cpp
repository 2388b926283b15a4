// The backup section of ZE_Voza.ini: defaults for files without it, values read and written
// through the settings file in code page 949, and the folder a backup goes to.
#include "core/BackupSettings.h"
#include "core/ConnectionConfig.h"
#include "core/IniFile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray cp949(const QString &text)
{
    QStringEncoder encoder("CP949");
    return encoder.encode(text);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Truncate empties a reused path first, and success needs both a successful open and every
    // byte written, so a short write fails the QVERIFY that wraps this call.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file comes back as empty bytes, so the startsWith and contains
    // checks on it fail instead of the test crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// This holds only the connection section, with CRLF line ends and no backup section, so reading it
// gives the defaults. PASSWORD=secret lets roundTrip check that a write leaves the connection
// lines intact.
const QByteArray kOlderFile = "[DataBase Configuration]\r\nDATABASE=/home/office/ZAVA.FDB\r\nHOSTNAME=\r\n"
                              "PASSWORD=secret\r\nCONFIRM=Y\r\n";

} // namespace

class TestBackupSettings : public QObject
{
    Q_OBJECT

private slots:
    // A settings file from before backups, or no file at all, reads as the defaults.
    void olderFileTakesDefaults()
    {
        // The file does not exist yet, so the first comparison checks that a missing file reads as
        // the defaults before the older file is written.
        QTemporaryDir dir;
        const QString ini = dir.filePath(u"ZE_Voza.ini"_s);
        QCOMPARE(BackupSettings::read(ini), BackupSettings());
        QVERIFY(writeFile(ini, kOlderFile));
        const BackupSettings s = BackupSettings::read(ini);
        QCOMPARE(s, BackupSettings());
        // These explicit numbers pin the defaults, so changing a default member value fails here
        // and not only in the equality check above.
        QCOMPARE(s.intervalDays, 1);
        QCOMPARE(s.keepDaily, 7);
        QCOMPARE(s.keepWeekly, 4);
        QCOMPARE(s.keepMonthly, 12);
        QVERIFY(s.folder.isEmpty());
    }

    // Each value as typed by hand: numbers in range count, anything else is the default.
    void typedValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("daily");
        QTest::addColumn<int>("monthly");
        // The last three columns are the expected interval, daily and monthly values. Each row
        // sets one key only, so the other two stay at 1, 7 and 12.
        QTest::newRow("interval 3") << u"INTERVAL DAYS"_s << u"3"_s << 3 << 7 << 12;
        // The interval must be at least 1, but daily keep accepts 0: "0" gives 1 here and 0 in the
        // "daily 0" row.
        QTest::newRow("interval 0 is no interval") << u"INTERVAL DAYS"_s << u"0"_s << 1 << 7 << 12;
        QTest::newRow("interval in words") << u"INTERVAL DAYS"_s << u"매일"_s << 1 << 7 << 12;
        // Surrounding spaces are allowed, so " 14 " reads as 14.
        QTest::newRow("daily 14") << u"KEEP DAILY"_s << u" 14 "_s << 1 << 14 << 12;
        QTest::newRow("daily 0") << u"KEEP DAILY"_s << u"0"_s << 1 << 0 << 12;
        QTest::newRow("daily negative") << u"KEEP DAILY"_s << u"-2"_s << 1 << 7 << 12;
        QTest::newRow("daily empty") << u"KEEP DAILY"_s << QString() << 1 << 7 << 12;
        QTest::newRow("monthly 24") << u"KEEP MONTHLY"_s << u"24"_s << 1 << 7 << 24;
        QTest::newRow("monthly fraction") << u"KEEP MONTHLY"_s << u"2.5"_s << 1 << 7 << 12;
        // Keys match whatever their case.
        QTest::newRow("key in lower case") << u"keep monthly"_s << u"6"_s << 1 << 7 << 6;
    }
    void typedValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, interval);
        QFETCH(int, daily);
        QFETCH(int, monthly);
        QTemporaryDir dir;
        const QString ini = dir.filePath(u"ZE_Voza.ini"_s);
        // The backup section is appended after the connection section and encoded in CP949, so the
        // Korean value in "interval in words" arrives as code page 949 bytes.
        QVERIFY(writeFile(ini, kOlderFile + cp949(u"[Backup Configuration]\r\n"_s + key + u'=' + text + u"\r\n"_s)));
        const BackupSettings s = BackupSettings::read(ini);
        QCOMPARE(s.intervalDays, interval);
        QCOMPARE(s.keepDaily, daily);
        QCOMPARE(s.keepMonthly, monthly);
        // No row sets KEEP WEEKLY, so it stays 4 in every row.
        QCOMPARE(s.keepWeekly, 4);
    }

    // Written and read back through the settings file: a Korean folder in code page 949, the
    // connection lines and the file's mode untouched.
    void roundTrip()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(u"ZE_Voza.ini"_s);
        QVERIFY(writeFile(ini, kOlderFile));
        // This mode is set explicitly so that a write which recreated the file with different
        // permissions would fail the comparison below.
        QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QFile::Permissions mode = QFile::permissions(ini);
        BackupSettings s;
        s.folder = u"/srv/사무실/백업"_s;
        s.intervalDays = 2;
        s.keepDaily = 10;
        s.keepWeekly = 6;
        s.keepMonthly = 24;
        QString error;
        QVERIFY2(s.write(ini, &error), qPrintable(error));
        QCOMPARE(BackupSettings::read(ini), s);
        const QByteArray bytes = readFile(ini);
        // The write must leave the original connection bytes in place at the start of the file.
        QVERIFY(bytes.startsWith(kOlderFile));
        QVERIFY(bytes.contains("[Backup Configuration]"));
        QVERIFY(bytes.contains("FOLDER=" + cp949(u"/srv/사무실/백업"_s)));
        // The UTF-8 form of the folder must be absent, so the folder is stored only in code page
        // 949.
        QVERIFY(!bytes.contains(u"사무실"_s.toUtf8()));
        QCOMPARE(QFile::permissions(ini), mode);
        // Reading the password back shows the connection section still parses after the write.
        QCOMPARE(ConnectionConfig::read(ini).password, u"secret"_s);
    }

    // Where backups go: the named folder; else beside an embedded database; a server's
    // database needs a folder the office names.
    void folder_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("folder");
        // Trace: "/home/office/data/ZAVA.FDB" gives its directory "/home/office/data" followed by
        // "/backup".
        QTest::newRow("embedded") << QString() << QString() << u"/home/office/data/ZAVA.FDB"_s
                                  << u"/home/office/data/backup"_s;
        // A host of blanks counts as no host, so this database is treated as embedded:
        // "/d/ZAVA.FDB" gives "/d/backup".
        QTest::newRow("embedded, host of blanks") << QString() << u"  "_s << u"/d/ZAVA.FDB"_s << u"/d/backup"_s;
        QTest::newRow("embedded, named") << u"/mnt/usb/zava"_s << QString() << u"/d/ZAVA.FDB"_s << u"/mnt/usb/zava"_s;
        // With a host and no named folder the result is empty, because no folder is derived for a
        // server's database.
        QTest::newRow("server") << QString() << u"192.168.0.10"_s << u"/var/lib/firebird/ZAVA.FDB"_s << QString();
        QTest::newRow("server, named") << u"/srv/backup"_s << u"office-server"_s << u"/var/lib/firebird/ZAVA.FDB"_s
                                       << u"/srv/backup"_s;
        // With neither a database nor a named folder there is nothing to derive from, so the
        // result is empty.
        QTest::newRow("no database") << QString() << QString() << QString() << QString();
    }
    void folder()
    {
        QFETCH(QString, named);
        QFETCH(QString, host);
        QFETCH(QString, database);
        QFETCH(QString, folder);
        BackupSettings s;
        s.folder = named;
        ConnectionConfig c;
        c.host = host;
        c.database = database;
        QCOMPARE(s.folderFor(c), folder);
    }
};

// The test slots run under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestBackupSettings)
#include "tst_backup_settings.moc"
