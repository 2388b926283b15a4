// The services client against the real engine: the local engine of this process (no host, as
// the tool runs) and a private server reached by address, port and password.

#include "DboptFixture.h"
#include "FirebirdServer.h"

#include "dbopt/FirebirdServices.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace DboptFixture;

class TestDboptServices : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_source;

private slots:
    void initTestCase()
    {
        m_source = m_dir.filePath(QStringLiteral("source.fdb"));
        const QString error = makeDatabase(m_source, 3000);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // A backup and a restore of the local engine give a file with the same rows at page size
    // 4096, and the verbose output names each table with its row count.
    void localBackupAndRestore()
    {
        FirebirdServices services(ServiceLogin{QString(), 0, QStringLiteral("SYSDBA"), QStringLiteral("quietfern")});
        const DatabaseFacts original = services.inspect(m_source, true);
        QVERIFY2(original.opened, qPrintable(original.error));
        QCOMPARE(original.pageSize, 8192);
        QCOMPARE(original.contents.rows.value(QStringLiteral("T_CUSTOMER")), 1500);
        QCOMPARE(original.contents.rows.value(QStringLiteral("T_MCONTRACT")), 3000);
        QVERIFY(original.contents.rows.contains(QStringLiteral("T_MASTER")));
        QVERIFY(!original.inUse);

        const QString backup = m_dir.filePath(QStringLiteral("local.fbk"));
        QStringList lines;
        const ServiceResult b = services.backup(m_source, backup, [&](const QString &l) { lines.append(l); });
        QVERIFY2(b.ok, qPrintable(b.error));
        QVERIFY(QFileInfo(backup).size() > 0);
        QVERIFY2(lines.join(u'\n').contains(QLatin1String("writing data for table T_MCONTRACT")), qPrintable(lines.join(u'\n')));
        QVERIFY(lines.join(u'\n').contains(QLatin1String("3000 records written")));

        const QString restored = m_dir.filePath(QStringLiteral("local-restored.fdb"));
        lines.clear();
        const ServiceResult r = services.restore(backup, restored, 4096, [&](const QString &l) { lines.append(l); });
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY2(lines.join(u'\n').contains(QLatin1String("restoring data for table T_MCONTRACT")), qPrintable(lines.join(u'\n')));
        const DatabaseFacts copy = services.inspect(restored, true);
        QVERIFY2(copy.opened, qPrintable(copy.error));
        QCOMPARE(copy.pageSize, 4096);
        QCOMPARE(copy.contents.rows, original.contents.rows);

        // Only a new file is created: restoring onto an existing one is refused and leaves its
        // data be (the server opens it to find out, which rewrites its header page).
        const ServiceResult again = services.restore(backup, restored, 4096, {});
        QVERIFY(!again.ok);
        QVERIFY(!again.error.isEmpty());
        QCOMPARE(services.inspect(restored, true).contents.rows, original.contents.rows);
    }

    // What the server reports as a failure comes back as one, with its words.
    void failuresAreReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("backup of a missing database") << QStringLiteral("missing");
        QTest::newRow("restore of a file that is no backup") << QStringLiteral("garbage");
        QTest::newRow("restore of a backup cut at its tail") << QStringLiteral("tail");
        QTest::newRow("restore of a backup cut in the middle") << QStringLiteral("middle");
        QTest::newRow("restore of a backup with its last block altered") << QStringLiteral("last-block");
    }
    void failuresAreReported()
    {
        QFETCH(QString, kind);
        FirebirdServices services(ServiceLogin{QString(), 0, QStringLiteral("SYSDBA"), QStringLiteral("quietfern")});
        QTemporaryDir dir;
        ServiceResult result;
        if (kind == QLatin1String("missing")) {
            result = services.backup(dir.filePath(QStringLiteral("none.fdb")), dir.filePath(QStringLiteral("none.fbk")), {});
        } else {
            const QString backup = dir.filePath(QStringLiteral("bad.fbk"));
            if (kind == QLatin1String("garbage")) {
                QFile f(backup);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(100000, 'x'));
            } else {
                QVERIFY(services.backup(m_source, backup, {}).ok);
                QVERIFY(damageBackup(backup, kind));
            }
            // The restore runs to the end of what it has and stops there; that is a failure,
            // whatever it managed to make.
            result = services.restore(backup, dir.filePath(QStringLiteral("new.fdb")), 4096, {});
        }
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QVERIFY(!result.error.contains(QLatin1String("quietfern")));
    }

    // The tool on the server's machine may also be pointed at a server: the same requests go
    // through its services manager, a wrong password is refused, and the server tells the
    // attachments of a database that a program holds open.
    void privateServer()
    {
        FirebirdServer server;
        QVERIFY2(server.createDatabase(), qPrintable(server.error()));
        QVERIFY2(server.start(), qPrintable(server.error()));
        const ConnectionSettings s = server.settings();
        FirebirdServices services(ServiceLogin{QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("SYSDBA"), s.password});
        const QString backup = QFileInfo(server.databasePath()).absolutePath() + QStringLiteral("/server.fbk");
        const ServiceResult b = services.backup(server.databasePath(), backup, {});
        QVERIFY2(b.ok, qPrintable(b.error));
        const QString restored = QFileInfo(server.databasePath()).absolutePath() + QStringLiteral("/server-restored.fdb");
        const ServiceResult r = services.restore(backup, restored, 4096, {});
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(services.inspect(restored, true).contents.rows, services.inspect(server.databasePath(), true).contents.rows);

        FirebirdServices wrong(ServiceLogin{QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("SYSDBA"),
                                            QStringLiteral("quietfern")});
        const ServiceResult refused = wrong.backup(server.databasePath(), backup + QStringLiteral("2"), {});
        QVERIFY(!refused.ok);
        QVERIFY(!QFileInfo::exists(backup + QStringLiteral("2")));

        // A program attached through the server: the look sees it.
        QProcess holder;
        holder.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                                 QStringLiteral("-password"), s.password,
                                                 QStringLiteral("127.0.0.1/%1:%2").arg(server.port()).arg(server.databasePath())});
        QVERIFY(holder.waitForStarted());
        holder.write("select 1 from rdb$database;\n");
        QTRY_VERIFY_WITH_TIMEOUT(services.inspect(server.databasePath(), false).inUse, 20000);
        // The local engine cannot open a file the server holds: that too is "in use".
        FirebirdServices local(ServiceLogin{QString(), 0, QStringLiteral("SYSDBA"), QStringLiteral("quietfern")});
        const DatabaseFacts fromHere = local.inspect(server.databasePath(), false);
        QVERIFY(!fromHere.opened);
        QVERIFY2(fromHere.inUse, qPrintable(fromHere.error));
        holder.write("quit;\n");
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(20000));
        QTRY_VERIFY_WITH_TIMEOUT(!services.inspect(server.databasePath(), false).inUse, 20000);
    }
};

QTEST_GUILESS_MAIN(TestDboptServices)
#include "tst_dbopt_services.moc"
