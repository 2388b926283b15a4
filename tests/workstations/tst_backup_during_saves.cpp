// A backup through a server while workstations, processes of their own, save 1,000 contracts:
// restored into a scratch file, it holds every contract committed before the backup began, each
// exactly as stored, and nothing else.
#include "FirebirdServer.h"
#include "WorkstationProcess.h"

#include "data/Connection.h"
#include "dbopt/BackupMaker.h"
#include "dbopt/FirebirdServices.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace WorkstationTest;

namespace {

// Every contract, whole: its key and every column, as text.
QMap<QString, QString> contracts(const QString &connection, QString *error)
{
    QMap<QString, QString> out;
    QSqlQuery q(QSqlDatabase::database(connection, false));
    if (!q.exec(u"select * from t_mcontract"_s)) {
        *error = q.lastError().text();
        return out;
    }
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values.append(q.record().fieldName(i) + u'=' + q.value(i).toString());
        out.insert(q.value(u"m_wkno"_s).toString() + u'/' + q.value(u"m_wkdt"_s).toString(), values.join(u'|'));
    }
    return out;
}

int count(const QString &connection)
{
    QSqlQuery q(QSqlDatabase::database(connection, false));
    return q.exec(u"select count(*) from t_mcontract"_s) && q.next() ? q.value(0).toInt() : -1;
}

} // namespace

class TestBackupDuringSaves : public QObject
{
    Q_OBJECT

private slots:
    void backupHoldsEveryContractCommittedBeforeIt();
};

void TestBackupDuringSaves::backupHoldsEveryContractCommittedBeforeIt()
{
    FirebirdServer server;
    QVERIFY2(server.createDatabase(), qPrintable(server.error()));
    QVERIFY2(server.start(), qPrintable(server.error()));
    QString error;
    QVERIFY2(Connection::open(server.settings(), u"monitor"_s, &error), qPrintable(error));

    const int stations = 2;
    const int each = 500;
    std::vector<std::unique_ptr<Workstation>> ws;
    for (int w = 0; w < stations; ++w) {
        ws.push_back(std::make_unique<Workstation>(server));
        QVERIFY(ws.back()->isReady());
    }
    for (auto &w : ws)
        w->start(u"bulk %1 1"_s.arg(each));
    // The saves are well under way, and go on through the backup.
    QTRY_VERIFY_WITH_TIMEOUT(count(u"monitor"_s) >= 150, 120000);

    // What was committed before the backup began: every one of these must be in it.
    const QMap<QString, QString> before = contracts(u"monitor"_s, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const ConnectionSettings s = server.settings();
    FirebirdServices services(ServiceLogin{s.host, s.port.toInt(), s.user, s.password});
    QTemporaryDir folder;
    BackupMaker maker(services);
    const BackupOutcome outcome = maker.make(server.databasePath(), folder.path(), QDateTime::currentDateTime());
    QVERIFY2(outcome.good, qPrintable(outcome.headline + u'\n' + outcome.details.join(u'\n')));
    const int afterBackup = count(u"monitor"_s);

    for (auto &w : ws) {
        const QList<Reply> replies = w->collect();
        QCOMPARE(replies.size(), each);
        for (const Reply &r : replies)
            QVERIFY2(r.ok && r.inserted, qPrintable(r.line));
    }
    const QMap<QString, QString> all = contracts(u"monitor"_s, &error);
    QCOMPARE(all.size(), stations * each);
    // Otherwise the test proved nothing about saves during the backup.
    QVERIFY2(before.size() < afterBackup, "no contract was saved while the backup ran");

    // Restored by the server into a scratch file, read through the server.
    const QString scratch = folder.filePath(u"restored.fdb"_s);
    const ServiceResult restored = services.restore(outcome.file, scratch, 8192, {});
    QVERIFY2(restored.ok, qPrintable(restored.error));
    ConnectionSettings copy = s;
    copy.database = scratch;
    QVERIFY2(Connection::open(copy, u"copy"_s, &error), qPrintable(error));
    const QMap<QString, QString> inCopy = contracts(u"copy"_s, &error);
    Connection::close(u"copy"_s);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    for (auto it = before.begin(); it != before.end(); ++it)
        QVERIFY2(inCopy.value(it.key()) == it.value(), qPrintable(u"missing or changed: "_s + it.key()));
    // No half rows: every contract of the copy is one the workstations committed, whole.
    for (auto it = inCopy.begin(); it != inCopy.end(); ++it)
        QVERIFY2(all.value(it.key()) == it.value(), qPrintable(u"not as committed: "_s + it.key()));
    QVERIFY(inCopy.size() >= before.size() && inCopy.size() <= afterBackup);
    qInfo("contracts committed before the backup: %lld, in the backup: %lld, after it: %d, in the end: %lld",
          qlonglong(before.size()), qlonglong(inCopy.size()), afterBackup, qlonglong(all.size()));
    Connection::close(u"monitor"_s);
}

QTEST_GUILESS_MAIN(TestBackupDuringSaves)
#include "tst_backup_during_saves.moc"
