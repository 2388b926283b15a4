// bench_startup DIR ROUNDS: DIR holds BrokerMain, startup_baseline, ZE_Voza.ini and the database.
// Each program is started in turn; the time from its start to its first painted window is taken
// (both print "shown" then and end). Prints the medians and their ratio.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>

namespace {

double timeOnce(const QString &program)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BROKER_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(program, {});
    while (p.waitForReadyRead(30000)) {
        if (p.readAllStandardOutput().contains("shown")) {
            const double ms = t.nsecsElapsed() / 1e6;
            p.waitForFinished(30000);
            return ms;
        }
    }
    p.kill();
    p.waitForFinished();
    std::fprintf(stderr, "%s did not show its window: %s\n", qPrintable(program),
                 p.readAllStandardError().constData());
    return -1;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;
    QList<double> main, base;
    timeOnce(dir + QStringLiteral("/startup_baseline")); // warm the file cache for both
    timeOnce(dir + QStringLiteral("/BrokerMain"));
    for (int i = 0; i < rounds; ++i) {
        const double b = timeOnce(dir + QStringLiteral("/startup_baseline"));
        const double m = timeOnce(dir + QStringLiteral("/BrokerMain"));
        if (b < 0 || m < 0)
            return 1;
        base.append(b);
        main.append(m);
    }
    const double mb = median(base), mm = median(main);
    std::printf("startup: BrokerMain %.1f ms, baseline %.1f ms (medians of %d), ratio %.2f (target <= 1.50)\n", mm, mb,
                rounds, mm / mb);
    return 0;
}
