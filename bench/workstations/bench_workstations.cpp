// 1, 2 and 4 workstations (processes) each saving 1,000 new contracts back to back, written from
// listings, on one Firebird server. Prints failed, lost and duplicated saves (all must be 0), the
// saves per second of all together, and the time per save with four workstations against the
// time per save with one in the same run.

#include "FirebirdServer.h"
#include "WorkstationProcess.h"

#include "data/Connection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <memory>
#include <vector>

using namespace WorkstationTest;

namespace {

// The bench's own connection, opened in main, used to reset, fill and count the tables between
// rounds.
const QString kMonitor = QStringLiteral("monitor");

// First column of the first row; -1 when the statement fails or returns no row.
int count(const QString &statement)
{
    QSqlQuery q(QSqlDatabase::database(kMonitor, false));
    return q.exec(statement) && q.next() ? q.value(0).toInt() : -1;
}

// Saves that replied ok, and the wall time from starting the workstations to collecting the last
// reply.
struct Round
{
    int saves = 0;
    double seconds = 0;
};

Round run(const FirebirdServer &server, int workstations, int each)
{
    {
        // Every round starts with no contracts and every customer back at '접수', so the counts
        // below cover only this round.
        QSqlQuery q(QSqlDatabase::database(kMonitor, false));
        q.exec(QStringLiteral("delete from t_mcontract"));
        q.exec(QStringLiteral("update t_customer set c_stat = '접수'"));
    }
    // Workstations connect before the clock starts; if one cannot, the round returns zero saves,
    // which main excludes from the ratio.
    std::vector<std::unique_ptr<Workstation>> stations;
    for (int w = 0; w < workstations; ++w) {
        stations.push_back(std::make_unique<Workstation>(server));
        if (!stations.back()->isReady()) {
            std::printf("workstations: a workstation could not connect\n");
            return {};
        }
    }
    QElapsedTimer clock;
    clock.start();
    for (int w = 0; w < workstations; ++w)
        stations[size_t(w)]->start(QStringLiteral("bulk %1 %2 2026-01-02").arg(each).arg(1 + w * each));
    QList<Reply> replies;
    for (auto &s : stations)
        replies += s->collect();
    Round r;
    r.seconds = clock.nsecsElapsed() / 1e9;

    int failed = 0;
    int lost = 0;
    int duplicated = 0;
    QSet<QString> numbers;
    for (const Reply &reply : std::as_const(replies)) {
        if (!reply.ok) {
            ++failed;
            continue;
        }
        ++r.saves;
        if (numbers.contains(reply.number))
            ++duplicated;
        numbers.insert(reply.number);
    }
    const int stored = count(QStringLiteral("select count(*) from t_mcontract"));
    const int distinct = count(QStringLiteral("select count(distinct m_wkno) from t_mcontract"));
    const int marked = count(QStringLiteral("select count(*) from t_customer where c_stat = '완료'"));
    // Ok saves missing from the table, plus any gap between customers marked '완료' and stored
    // contracts; e.g. 1000 saves, 998 stored and 1000 marked gives 2 + 2 = 4.
    lost = std::max(0, r.saves - stored) + std::abs(marked - stored);
    // Adds rows in the table that share a contract number.
    duplicated += stored - distinct;
    std::printf("workstations %d: %d saves in %.2f s, %.0f saves/s; failed %d, lost %d, duplicated %d\n", workstations,
                r.saves, r.seconds, r.saves / r.seconds, failed, lost, duplicated);
    std::fflush(stdout);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int each = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    FirebirdServer server;
    if (!server.createDatabase() || !server.start()) {
        std::printf("workstations: %s\n", qPrintable(server.error()));
        return 1;
    }
    QString error;
    if (!Connection::open(server.settings(), kMonitor, &error)) {
        std::printf("workstations: %s\n", qPrintable(error));
        return 1;
    }
    {
        QSqlQuery fill(QSqlDatabase::database(kMonitor, false));
        // Inserts one customer per number from 1 to 4 × each, the numbers the four-workstation
        // round draws from.
        const bool filled = fill.exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                              "insert into t_customer (c_wkno, c_wkdt, c_csgb, c_stat) values (:i, '2026-01-02', '매도', '접수'); "
                              "i = i + 1; end end")
                   .arg(4 * each));
        if (!filled) {
            std::printf("workstations: %s\n", qPrintable(fill.lastError().text()));
            return 1;
        }
    }
    const Round one = run(server, 1, each);
    run(server, 2, each);
    const Round four = run(server, 4, each);
    // Compares time per save, e.g. 4000 saves in 8 s (2 ms) against 1000 in 4 s (4 ms) gives 0.50.
    if (one.saves > 0 && four.saves > 0)
        std::printf("workstations: time per save with 4 / with 1 = %.2f (target <= 1.0)\n",
                    (four.seconds / four.saves) / (one.seconds / one.saves));
    Connection::close(kMonitor);
    server.stop();
    return 0;
}
