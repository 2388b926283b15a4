// Several workstations (separate processes) saving contracts against one real Firebird server:
// what each was told must match what is stored, whatever the server does meanwhile.

#include "FirebirdServer.h"
#include "WorkstationProcess.h"

#include "data/Connection.h"
#include "data/RecordStore.h"
#include "data/ReferenceTables.h"
#include "data/Sql.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using namespace WorkstationTest;

namespace {

// The date of the 2000 listings made in initTestCase; save commands name listings by number/date.
const QString kListingDate = QStringLiteral("2026-01-02");
// A connection of the test's own, used to check what the workstations stored.
const QString kMonitor = QStringLiteral("monitor");

} // namespace

class TestWorkstations : public QObject
{
    Q_OBJECT

private:
    FirebirdServer m_server;

    QSqlDatabase monitor() { return QSqlDatabase::database(kMonitor, false); }

    // A failed query returns its error in angle brackets, so the QCOMPARE that uses it shows the
    // error instead of a bare mismatch.
    QString scalar(const QString &statement)
    {
        QSqlQuery q(monitor());
        if (!q.exec(statement) || !q.next())
            return QStringLiteral("<%1>").arg(q.lastError().text());
        return q.value(0).toString();
    }

    int contractsAt(const QString &location)
    {
        QSqlQuery q(monitor());
        q.prepare(QStringLiteral("select count(*) from t_mcontract where m_mloc = ?"));
        q.addBindValue(location);
        // -1 on a failed query, which no expected count matches.
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }

    // Finds a reply's contract by its number and date; empty when it is not stored.
    QString locationOf(const Reply &r)
    {
        QSqlQuery q(monitor());
        q.prepare(QStringLiteral("select m_mloc from t_mcontract where m_wkno = ? and m_wkdt = ?"));
        q.addBindValue(r.number.toInt());
        q.addBindValue(r.date);
        return q.exec() && q.next() ? q.value(0).toString() : QString();
    }

    // Removes every contract and puts every listing back to 접수, so each test counts only its own
    // saves and marks.
    void resetTables()
    {
        QSqlQuery q(monitor());
        QVERIFY(q.exec(QStringLiteral("delete from t_mcontract")));
        QVERIFY(q.exec(QStringLiteral("update t_customer set c_stat = '접수'")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.createDatabase(), qPrintable(m_server.error()));
        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
        QString error;
        QVERIFY2(Connection::open(m_server.settings(), kMonitor, &error), qPrintable(error));
        QSqlQuery q(monitor());
        // Listings 1..2000 for the contracts to be written from.
        QVERIFY2(q.exec(QStringLiteral(
                     "execute block as declare i integer = 1; begin while (i <= 2000) do begin "
                     "insert into t_customer (c_wkno, c_wkdt, c_csgb, c_stat) values (:i, '2026-01-02', '매도', '접수'); "
                     "i = i + 1; end end")),
                 qPrintable(q.lastError().text()));
        // A commit the server refuses, for one marked contract.
        QVERIFY(q.exec(QStringLiteral("create exception E_REFUSED 'commit refused by the test'")));
        // The trigger runs at every commit on the database and refuses it while any contract has
        // the location REFUSE-COMMIT, so only that save's commit fails.
        QVERIFY2(q.exec(QStringLiteral(
                     "create trigger TR_REFUSE_COMMIT on transaction commit as begin "
                     "if (exists(select 1 from t_mcontract where m_mloc = 'REFUSE-COMMIT')) then exception E_REFUSED; end")),
                 qPrintable(q.lastError().text()));
    }

    void cleanupTestCase()
    {
        Connection::close(kMonitor);
        m_server.stop();
    }

    void concurrentSavesAllLand_data()
    {
        QTest::addColumn<int>("workstations");
        QTest::newRow("two") << 2;
        QTest::newRow("four") << 4;
    }
    // Every workstation saves `each` contracts from its own range of listings at once; all saves
    // must succeed and every listing be marked once.
    void concurrentSavesAllLand()
    {
        QFETCH(int, workstations);
        resetTables();
        const int each = 100;
        std::vector<std::unique_ptr<Workstation>> stations;
        for (int w = 0; w < workstations; ++w) {
            stations.push_back(std::make_unique<Workstation>(m_server));
            QVERIFY(stations.back()->isReady());
        }
        for (int w = 0; w < workstations; ++w)
            stations[size_t(w)]->start(QStringLiteral("bulk %1 %2 %3").arg(each).arg(1 + w * each).arg(kListingDate));
        QList<QList<Reply>> runs;
        for (auto &s : stations)
            runs.append(s->collect());
        // Every save succeeded at the first press.
        for (const QList<Reply> &run : std::as_const(runs)) {
            QCOMPARE(run.size(), each);
            for (const Reply &r : run)
                QVERIFY2(r.ok && r.inserted && r.message == QStringLiteral("  Data INSERT OK !!!  "), qPrintable(r.line));
        }
        QSet<QString> numbers;
        for (const QList<Reply> &run : std::as_const(runs))
            for (const Reply &r : run)
                numbers.insert(r.number);
        // Distinct numbers among the replies: no two workstations were told the same key.
        QCOMPARE(numbers.size(), workstations * each);
        QCOMPARE(scalar(QStringLiteral("select count(*) from t_mcontract")), QString::number(workstations * each));
        QCOMPARE(scalar(QStringLiteral("select count(distinct m_wkno) from t_mcontract")), QString::number(workstations * each));
        QCOMPARE(scalar(QStringLiteral("select count(*) from t_customer where c_stat = '완료'")),
                 QString::number(workstations * each));
    }

    void failedSaveNeverTakesAnotherRecord_data()
    {
        QTest::addColumn<QString>("tooLong");
        // The row name gives the width as 180 characters, so 181 syllables are one too many.
        QTest::newRow("one character over") << QString(181, QChar(u'가'));
        QString emoji;
        for (int i = 0; i < 181; ++i)
            emoji += QString::fromUcs4(U"\U0001F600", 1);
        // Each emoji is one character but two UTF-16 units, so this string is 362 units long.
        QTest::newRow("emoji over the width") << emoji;
    }
    void failedSaveNeverTakesAnotherRecord()
    {
        QFETCH(QString, tooLong);
        resetTables();
        Workstation a(m_server), b(m_server);
        QVERIFY(a.isReady() && b.isReady());
        // Saving from listing 1001 fails on the location's width; the error must name the column
        // and leave the reply without a key.
        const Reply failed = a.send(QStringLiteral("save 1001/%1 %2").arg(kListingDate, tooLong));
        QVERIFY(!failed.ok);
        QCOMPARE(failed.message, QStringLiteral("  Insert Data Error !!!  "));
        QVERIFY2(failed.detail.contains(QStringLiteral("M_MLOC")), qPrintable(failed.line));
        QVERIFY(failed.number.isEmpty()); // the key boxes stay empty

        // The other workstation saves in between, so a key drawn by the failed save could have
        // been handed on to it.
        const Reply other = b.send(QStringLiteral("save - B의 계약"));
        QVERIFY2(other.ok, qPrintable(other.line));
        // Pressing 등록 again draws anew: the other workstation's contract is untouched.
        const Reply again = a.send(QStringLiteral("save 1001/%1 A의 계약").arg(kListingDate));
        QVERIFY2(again.ok && again.inserted, qPrintable(again.line));
        QVERIFY(again.number != other.number);
        QCOMPARE(locationOf(other), QStringLiteral("B의 계약"));
        QCOMPARE(locationOf(again), QStringLiteral("A의 계약"));
        // Only the save that landed marks listing 1001, and no other listing is marked.
        QCOMPARE(scalar(QStringLiteral("select c_stat from t_customer where c_wkno = 1001")), QStringLiteral("완료"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from t_customer where c_stat = '완료'")), QStringLiteral("1"));
    }

    void refusedCommitLeavesNothingOpen()
    {
        resetTables();
        Workstation a(m_server), b(m_server);
        QVERIFY(a.isReady() && b.isReady());
        // The insert itself goes through; the commit trigger refuses it, and the reply carries the
        // trigger's message.
        const Reply refused = a.send(QStringLiteral("save 1002/%1 REFUSE-COMMIT").arg(kListingDate));
        QVERIFY(!refused.ok);
        QCOMPARE(refused.message, QStringLiteral("  Insert Data Error !!!  "));
        QVERIFY2(refused.detail.contains(QStringLiteral("commit refused")), qPrintable(refused.line));
        // The workstation holds no transaction on the server any more.
        QCOMPARE(scalar(QStringLiteral("select count(*) from mon$transactions t join mon$attachments a on "
                                       "a.mon$attachment_id = t.mon$attachment_id where a.mon$remote_pid = %1")
                            .arg(a.pid())),
                 QStringLiteral("0"));
        QCOMPARE(contractsAt(QStringLiteral("REFUSE-COMMIT")), 0);
        // The listing keeps its status, since its marking was in the refused transaction.
        QCOMPARE(scalar(QStringLiteral("select c_stat from t_customer where c_wkno = 1002")), QStringLiteral("접수"));

        // Both go on saving; the listing is marked once its contract lands.
        QVERIFY(b.send(QStringLiteral("save - B 다음 계약")).ok);
        const Reply again = a.send(QStringLiteral("save 1002/%1 A 다시").arg(kListingDate));
        QVERIFY2(again.ok && again.inserted, qPrintable(again.line));
        QCOMPARE(scalar(QStringLiteral("select c_stat from t_customer where c_wkno = 1002")), QStringLiteral("완료"));
    }

    void lockedRowIsAnOrdinaryError()
    {
        resetTables();
        Workstation a(m_server);
        QVERIFY(a.isReady());
        // Another program holds the listing's row in an open transaction.
        QString error;
        // A connection of the test's own stands for the other program holding the lock.
        QVERIFY2(Connection::open(m_server.settings(), QStringLiteral("holder"), &error), qPrintable(error));
        {
            QSqlDatabase holder = QSqlDatabase::database(QStringLiteral("holder"), false);
            QVERIFY(holder.transaction());
            QSqlQuery q(holder);
            // The update stays uncommitted, so the listing's row 1003 is locked for others.
            QVERIFY(q.exec(QStringLiteral("update t_customer set c_stat = '보류' where c_wkno = 1003")));
            const Reply blocked = a.send(QStringLiteral("save 1003/%1 잠긴 매물의 계약").arg(kListingDate));
            QVERIFY(!blocked.ok);
            QCOMPARE(blocked.message, QStringLiteral("  Insert Data Error !!!  "));
            // The save fails like any other error, with a detail mentioning the lock, no key and
            // no contract.
            QVERIFY2(blocked.detail.contains(QStringLiteral("lock"), Qt::CaseInsensitive), qPrintable(blocked.line));
            QVERIFY(blocked.number.isEmpty());
            QCOMPARE(contractsAt(QStringLiteral("잠긴 매물의 계약")), 0);
            // Releasing the lock lets the same save go through afterwards.
            QVERIFY(holder.rollback());
        }
        Connection::close(QStringLiteral("holder"));
        const Reply freed = a.send(QStringLiteral("save 1003/%1 잠긴 매물의 계약").arg(kListingDate));
        QVERIFY2(freed.ok, qPrintable(freed.line));
        QCOMPARE(contractsAt(QStringLiteral("잠긴 매물의 계약")), 1);
        QCOMPARE(scalar(QStringLiteral("select c_stat from t_customer where c_wkno = 1003")), QStringLiteral("완료"));
    }

    // Workstation b keeps an opened contract while a changes it and later deletes it; each of b's
    // saves is refused with the matching conflict until b forces it.
    void changedOrDeletedRecordIsNotOverwritten()
    {
        resetTables();
        Workstation a(m_server), b(m_server);
        QVERIFY(a.isReady() && b.isReady());
        const Reply first = a.send(QStringLiteral("save - 원래 가격"));
        QVERIFY(first.ok);
        // b opens the contract a just saved, by number and date.
        QVERIFY(b.send(QStringLiteral("open %1 %2").arg(first.number, first.date)).ok);

        QVERIFY(a.send(QStringLiteral("save - A가 고친 가격")).ok);
        // b's version is older than a's change, so its save is refused as Changed and a's text
        // stays.
        const Reply stale = b.send(QStringLiteral("save - B가 고친 가격"));
        QVERIFY(!stale.ok);
        QCOMPARE(stale.conflict, int(SaveConflict::Changed));
        QCOMPARE(locationOf(first), QStringLiteral("A가 고친 가격"));
        const Reply forced = b.send(QStringLiteral("force B가 고친 가격"));
        // A forced save updates the existing row rather than inserting one.
        QVERIFY2(forced.ok && !forced.inserted, qPrintable(forced.line));
        QCOMPARE(locationOf(first), QStringLiteral("B가 고친 가격"));

        // Deleted meanwhile (the browser of another workstation): not inserted again unasked.
        QVERIFY(a.send(QStringLiteral("delete")).ok);
        const Reply gone = b.send(QStringLiteral("save - 지워진 뒤 저장"));
        QVERIFY(!gone.ok);
        QCOMPARE(gone.conflict, int(SaveConflict::Deleted));
        QCOMPARE(contractsAt(QStringLiteral("지워진 뒤 저장")), 0);
        // After the delete a forced save inserts the contract again.
        const Reply restored = b.send(QStringLiteral("force 지워진 뒤 저장"));
        QVERIFY2(restored.ok && restored.inserted, qPrintable(restored.line));
        QCOMPARE(contractsAt(QStringLiteral("지워진 뒤 저장")), 1);
    }

    // A workstation left open while the server restarts reads again without a save first: every
    // read opens the connection once more, and says plainly when the server is still away.
    void readsReconnectAfterARestart()
    {
        const QString name = QStringLiteral("reader");
        QString error;
        QVERIFY2(Connection::open(m_server.settings(), name, &error), qPrintable(error));
        QSqlDatabase db = QSqlDatabase::database(name, false);
        const QString count = QStringLiteral("select count(*) from t_customer");
        QSqlQuery q(db);
        QVERIFY(Sql::execRead(q, db, count, {}, &error) && q.next());
        const int listings = q.value(0).toInt();

        // Killing the server leaves the reader connection's handle open on the client side.
        QVERIFY2(m_server.kill(), qPrintable(m_server.error()));
        q = QSqlQuery(db);
        QVERIFY(!Sql::execRead(q, db, count, {}, &error));
        // The failed read's error starts with the program's own text for an absent server.
        QVERIFY2(error.startsWith(Connection::serverAwayText()), qPrintable(error));

        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
        // The grid's read, a record's read and a code list, each on the connection left open.
        q = QSqlQuery(db);
        QVERIFY2(Sql::execRead(q, db, count, {}, &error) && q.next(), qPrintable(error));
        QCOMPARE(q.value(0).toInt(), listings);
        // reconnect must succeed before the server is killed and started again for the next read.
        QVERIFY2(RecordStore::reconnect(db), "closed for the next reads");
        QVERIFY(m_server.kill() && m_server.start());
        bool ok = false;
        const QVariantMap row = Sql::readOne(db, QStringLiteral("select c_wkno from t_customer where c_wkno = :N"),
                                             {{QStringLiteral("N"), 7}}, &ok);
        QVERIFY(ok);
        QCOMPARE(row.value(QStringLiteral("C_WKNO")).toInt(), 7);
        QVERIFY(m_server.kill() && m_server.start());
        // A code list read after another restart must still return entries.
        QVERIFY(!ReferenceTables::codeList(db, QStringLiteral("GRGB")).isEmpty());
        // Both handles are dropped before close removes the connection, so Qt does not warn about
        // a connection still in use.
        q = QSqlQuery();
        db = QSqlDatabase();
        Connection::close(name);
        // The monitor connection also lost its server through the restarts, so it is opened again
        // for the tests that follow.
        QVERIFY(RecordStore::reconnect(monitor()));
    }

    void serverGoingAwayLosesNothing()
    {
        resetTables();
        Workstation a(m_server), b(m_server);
        QVERIFY(a.isReady() && b.isReady());
        QVERIFY(a.send(QStringLiteral("save - 재시작 전")).ok);

        // Killed while B saves back to back.
        b.start(QStringLiteral("bulk 400 1 %1").arg(kListingDate));
        QString line;
        QList<Reply> run;
        // Collects B's first 50 replies, so the server is killed while B is well into its run.
        while (run.size() < 50) {
            if (b.pollLine(&line))
                run.append(parse(line));
        }
        QVERIFY2(m_server.kill(), qPrintable(m_server.error()));
        // new clears A's screen, so the next save asks for a fresh key while the server is down.
        QVERIFY(a.send(QStringLiteral("new")).ok);
        const Reply away = a.send(QStringLiteral("save - 서버 없음"));
        QVERIFY(!away.ok);
        QCOMPARE(away.message, QStringLiteral("  Insert Data Error !!!  "));
        QVERIFY(!away.detail.isEmpty());
        QVERIFY(away.number.isEmpty());

        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
        const Reply back = a.send(QStringLiteral("save - 서버 돌아옴"));
        QVERIFY2(back.ok && back.inserted, qPrintable(back.line));
        // B's remaining replies, including failures during the outage and the saves after the
        // restart.
        run += b.collect();
        // The restart dropped the monitor connection's attachment, so it is opened again before
        // the counts.
        QVERIFY(RecordStore::reconnect(monitor()));
        QCOMPARE(contractsAt(QStringLiteral("서버 없음")), 0);
        QCOMPARE(contractsAt(QStringLiteral("서버 돌아옴")), 1);
        QCOMPARE(contractsAt(QStringLiteral("재시작 전")), 1);

        // What B was told matches what is stored. B saves each contract once more after a failure
        // (as a user presses 등록 again), with the key its screen then shows.
        // Item i of the run is the contract at "계약 <pid>-<i>": stored once when told saved,
        // nowhere when told failed for certain, at most once when told it may have landed.
        int stored = 0;
        int item = 0;
        for (qsizetype i = 0; i < run.size(); ++i) {
            const Reply &first = run.at(i);
            // A failed reply is followed by B's retry of the same contract, so the pair counts as
            // one item; for replies ok, fail, ok, ok, items 0, 1 and 2 take run[0], run[1] with
            // run[2], and run[3]. A failure that is the last reply has no retry and is its own
            // final answer.
            const Reply &final = first.ok || i + 1 >= run.size() ? first : run.at(++i);
            for (const Reply *r : {&first, &final}) {
                if (!r->ok)
                    QVERIFY2(!r->detail.isEmpty(), qPrintable(r->line));
                // No key until an insert landed, but the one of an uncertain save is kept for its retry.
                if (!r->ok && !r->uncertain && !(r == &final && first.uncertain))
                    QVERIFY2(r->number.isEmpty(), qPrintable(r->line));
            }
            // item counts contracts, not replies, so it matches B's numbering of its locations.
            const int at = contractsAt(QStringLiteral("계약 %1-%2").arg(b.pid()).arg(item++));
            QVERIFY2(at <= 1, qPrintable(QStringLiteral("stored twice: ") + final.line));
            if (final.ok)
                QVERIFY2(at == 1, qPrintable(QStringLiteral("reported saved, missing: ") + final.line));
            else if (!final.uncertain)
                QVERIFY2(at == 0, qPrintable(QStringLiteral("reported failed, stored: ") + final.line));
            stored += at;
        }
        // No contract of the run is stored that the loop did not count.
        QCOMPARE(scalar(QStringLiteral("select count(*) from t_mcontract where m_mloc starting with '계약 '")).toInt(),
                 stored);
        // Each listing is marked exactly when its contract is stored.
        QCOMPARE(scalar(QStringLiteral("select count(*) from t_customer where c_stat = '완료' and c_wkno <= 400")),
                 QString::number(stored));
    }
};

QTEST_GUILESS_MAIN(TestWorkstations)
#include "tst_workstations.moc"
