// The backups window through its real widgets: the list of the configured folder as the office
// reads it, a backup made now in the background, and a restore asked for while the office
// program itself holds the database (its everyday case) or after it let go.
#include "Fakes.h"
#include "TestDatabase.h"

#include "core/BackupSettings.h"
#include "dbopt/BackupFiles.h"
#include "dbopt/BackupMaker.h"
#include "dbopt/BackupRestore.h"
#include "dbopt/FileGuard.h"
#include "dbopt/FirebirdServices.h"
#include "screens/backup/TFBackup.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A database, a settings file that puts its backups in a folder of the test, and a window.
struct Office
{
    TestDatabase db;
    TestContext t;
    QTemporaryDir dir;
    QString ini;
    QString folder;

    Office()
    {
        folder = dir.filePath(u"backup"_s);
        ini = dir.filePath(u"ZE_Voza.ini"_s);
        BackupSettings settings;
        settings.folder = folder;
        settings.write(ini);
        t.ctx.global.gDbDatabase = db.path();
        t.ctx.global.gDbUser = u"SYSDBA"_s;
        t.ctx.global.gDbPassword = u"masterkey"_s;
    }

    // A file of ours in the backup folder (in the record), or a stranger's (not in it).
    void place(const QString &name, qint64 size, bool ours = true)
    {
        QDir().mkpath(folder);
        QFile f(folder + u'/' + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
        if (ours) {
            BackupRecord record(folder);
            QString error;
            QVERIFY(record.load(&error) && record.add(name, &error));
        }
    }

    QStringList row(TFBackup &w, int r)
    {
        auto *list = w.findChild<QTableWidget *>(u"backupList"_s);
        QStringList out;
        for (int c = 0; c < list->columnCount(); ++c)
            out.append(list->item(r, c)->text());
        return out;
    }
};

void waitIdle(TFBackup &w)
{
    QTRY_VERIFY_WITH_TIMEOUT(!w.isBusy(), 300000);
}

} // namespace

class TestBackupWindow : public QObject
{
    Q_OBJECT

private slots:
    // Newest first, kinds as the generations keep them, a failed one as such, a stranger's file
    // not at all; restore only for a good one.
    void listsTheFolder()
    {
        Office o;
        QVERIFY(o.db.isValid());
        o.place(u"ZAVA-2026-03-04-0900.fbk"_s, 2048);
        o.place(u"ZAVA-2026-03-05-0900.fbk"_s, 3 * 1024 * 1024 + 200 * 1024);
        o.place(u"ZAVA-2026-03-05-0900-1-failed.fbk"_s, 4096);
        o.place(u"ZAVA-2026-03-05-0800.fbk"_s, 1024, false);
        o.place(u"ZAVA-2026-02-10-0900.fbk"_s, 1024);
        TFBackup w(o.t.ctx, nullptr, o.ini);
        auto *list = w.findChild<QTableWidget *>(u"backupList"_s);
        QVERIFY(list);
        QCOMPARE(w.folder(), o.folder);
        QCOMPARE(list->rowCount(), 4);
        QCOMPARE(o.row(w, 0), QStringList({u"2026-03-05 09:00 (2)"_s, u"실패"_s, u"4 KB"_s, u"아니요"_s}));
        QCOMPARE(o.row(w, 1), QStringList({u"2026-03-05 09:00"_s, u"일간, 주간, 월간"_s, u"3.2 MB"_s, u"예"_s}));
        QCOMPARE(o.row(w, 2), QStringList({u"2026-03-04 09:00"_s, u"일간"_s, u"2 KB"_s, u"예"_s}));
        QCOMPARE(o.row(w, 3), QStringList({u"2026-02-10 09:00"_s, u"일간, 주간, 월간"_s, u"1 KB"_s, u"예"_s}));

        auto *restore = w.findChild<QPushButton *>(u"restore"_s);
        QVERIFY(!restore->isEnabled());
        list->selectRow(0);
        QVERIFY(!restore->isEnabled());
        list->selectRow(1);
        QVERIFY(restore->isEnabled());
        QVERIFY(o.t.messages.shown.isEmpty());
    }

    // "지금 백업": busy and not closable while it runs, then a verified backup at the clock's
    // minute at the top of the list, the step and bar at their end, and one message saying so.
    void backupNow()
    {
        Office o;
        QVERIFY(o.db.isValid());
        TFBackup w(o.t.ctx, nullptr, o.ini);
        w.show();
        auto *list = w.findChild<QTableWidget *>(u"backupList"_s);
        QCOMPARE(list->rowCount(), 0);
        QTest::mouseClick(w.findChild<QPushButton *>(u"backupNow"_s), Qt::LeftButton);
        QVERIFY(w.isBusy());
        QVERIFY(!w.findChild<QPushButton *>(u"close"_s)->isEnabled());
        QVERIFY(!w.findChild<QPushButton *>(u"backupNow"_s)->isEnabled());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        waitIdle(w);
        QCOMPARE(o.t.messages.shown.size(), 1);
        QCOMPARE(o.t.messages.shown.first().kind, MessageKind::Information);
        QVERIFY2(o.t.messages.lastText().startsWith(BackupText::Made), qPrintable(o.t.messages.lastText()));
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(o.row(w, 0).at(0), u"2026-03-05 09:30"_s);
        QCOMPARE(o.row(w, 0).at(3), u"예"_s);
        QVERIFY(QFileInfo::exists(o.folder + u"/ZAVA-2026-03-05-0930.fbk"_s));
        QCOMPARE(w.findChild<QProgressBar *>(u"progress"_s)->value(), 100);
        QCOMPARE(w.findChild<QLabel *>(u"stepLabel"_s)->text(), u"백업 완료"_s);
        QVERIFY(w.findChild<QPushButton *>(u"close"_s)->isEnabled());
    }

    // A backup that cannot be made: an error with the server's own words as its details.
    void backupFailureShowsTheServersWords()
    {
        Office o;
        o.t.ctx.global.gDbDatabase = o.dir.filePath(u"nothere/ZAVA.FDB"_s);
        TFBackup w(o.t.ctx, nullptr, o.ini);
        QTest::mouseClick(w.findChild<QPushButton *>(u"backupNow"_s), Qt::LeftButton);
        waitIdle(w);
        QCOMPARE(o.t.messages.shown.size(), 1);
        QCOMPARE(o.t.messages.shown.first().kind, MessageKind::Error);
        QVERIFY2(o.t.messages.lastText().startsWith(BackupText::DatabaseUnreadable), qPrintable(o.t.messages.lastText()));
        QVERIFY(!o.t.messages.shown.first().details.isEmpty());
    }

    // "복원" asks first, naming the backup and the name the database keeps; No does nothing.
    // Yes while the office holds the database: the backup is restored and checked beside it,
    // nothing is swapped, and the window says to close and finish with BrokerBackup. Once the
    // database is let go, the restore goes through.
    void restore()
    {
        Office o;
        QVERIFY(o.db.isValid());
        {
            FirebirdServices fb(ServiceLogin{});
            BackupMaker maker(fb);
            const BackupOutcome made = maker.make(o.db.path(), o.folder, QDateTime(QDate(2026, 3, 4), QTime(18, 0)));
            QVERIFY2(made.good, qPrintable(made.headline + u'\n' + made.details.join(u'\n')));
        }
        const QString backup = o.folder + u"/ZAVA-2026-03-04-1800.fbk"_s;
        TFBackup w(o.t.ctx, nullptr, o.ini);
        w.show();
        auto *list = w.findChild<QTableWidget *>(u"backupList"_s);
        auto *restore = w.findChild<QPushButton *>(u"restore"_s);
        list->selectRow(0);
        QTest::mouseClick(restore, Qt::LeftButton); // answered No
        QCOMPARE(o.t.messages.questions.size(), 1);
        QVERIFY(o.t.messages.questions.first().contains(u"2026-03-04 18:00"_s));
        QVERIFY(o.t.messages.questions.first().contains(u"ZAVA-before-restore.FDB"_s));
        QVERIFY(!w.isBusy());
        QVERIFY(o.t.messages.shown.isEmpty());

        int backedUpRows = 0;
        {
            // The office program's own connection, with its work since the backup.
            QSqlDatabase conn = o.db.connect(u"office"_s);
            QSqlQuery q(conn);
            QVERIFY(q.exec(u"select count(*) from T_SPEC"_s) && q.next());
            backedUpRows = q.value(0).toInt();
            QVERIFY(backedUpRows > 0);
            QVERIFY(q.exec(u"delete from T_SPEC"_s));
            conn.commit();
            const FileIdentity before = FileIdentity::of(o.db.path());
            o.t.messages.answers = {true};
            QTest::mouseClick(restore, Qt::LeftButton);
            QVERIFY(w.isBusy());
            waitIdle(w);
            QCOMPARE(o.t.messages.shown.size(), 1);
            QCOMPARE(o.t.messages.shown.first().kind, MessageKind::Warning);
            const QString said = o.t.messages.lastText();
            QVERIFY2(said.startsWith(u"다른 프로그램이 데이터베이스를 사용하고 있어 복원할 수 없습니다"_s), qPrintable(said));
            QVERIFY(said.contains(u"BrokerBackup --restore \""_s + backup + u'"'));
            QCOMPARE(FileIdentity::of(o.db.path()).inode, before.inode);
            QVERIFY(!QFileInfo::exists(beforeRestorePathFor(o.db.path())));
            QVERIFY(q.exec(u"select count(*) from T_SPEC"_s) && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        QSqlDatabase::database(u"office"_s, false).close();

        o.t.messages.answers = {true};
        list->selectRow(0);
        QTest::mouseClick(restore, Qt::LeftButton);
        waitIdle(w);
        QCOMPARE(o.t.messages.shown.size(), 2);
        QCOMPARE(o.t.messages.shown.last().kind, MessageKind::Information);
        QVERIFY2(o.t.messages.lastText().startsWith(RestoreText::Restored), qPrintable(o.t.messages.lastText()));
        QVERIFY(QFileInfo::exists(beforeRestorePathFor(o.db.path())));
        QSqlDatabase again = o.db.connect(u"again"_s);
        QSqlQuery r(again);
        QVERIFY(r.exec(u"select count(*) from T_SPEC"_s) && r.next());
        QCOMPARE(r.value(0).toInt(), backedUpRows);
    }
};

QTEST_MAIN(TestBackupWindow)
#include "tst_backup_window.moc"
