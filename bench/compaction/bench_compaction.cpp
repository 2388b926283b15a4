// bench_compaction DATABASE WORKDIR [ROUNDS]: compacting a copy of DATABASE with the tool's steps
// (backup through the services manager, restore into a new file, the comparison of the whole
// database with the original, the swap) against `gbak -b` followed by `gbak -c` of another copy
// of the same file, in alternating rounds; prints the medians and their ratio. The window's short pauses between the parts of a
// step (a fixed 1.8 s whatever the size of the file, there for the eye) are not slept here; the
// ratio with them added is printed beside.
#include "dbopt/CompactionSteps.h"
#include "dbopt/FirebirdServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

class TimingSink final : public IStepSink
{
public:
    void log(LogBox, const QString &, const QColor &) override {}
    void progress(int) override {}
    void pause(int ms) override { pausedMs += ms; }
    void operationShare(int) override {}
    int pausedMs = 0;
};

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

bool gbak(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("gbak"), QStringList{QStringLiteral("-user"), QStringLiteral("SYSDBA")} + args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool freshCopy(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_compaction DATABASE WORKDIR [ROUNDS]\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QDir work(QString::fromLocal8Bit(argv[2]));
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 3;
    const QString ours = work.filePath(QStringLiteral("tool.fdb"));
    const QString plain = work.filePath(QStringLiteral("plain.fdb"));
    const QString plainBackup = work.filePath(QStringLiteral("plain.fbk"));
    const QString plainRestored = work.filePath(QStringLiteral("plain-restored.fdb"));
    FirebirdServices services(ServiceLogin{QString(), 0, QStringLiteral("SYSDBA"), QStringLiteral("quietfern")});

    QList<double> toolMs, gbakMs;
    qint64 before = 0, after = 0, plainAfter = 0;
    int pausedMs = 0;
    for (int round = 0; round < rounds; ++round) {
        if (!freshCopy(source, plain) || !freshCopy(source, ours)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(source));
            return 1;
        }
        QFile::remove(plainBackup);
        QFile::remove(plainRestored);
        QElapsedTimer t;
        t.start();
        if (!gbak({QStringLiteral("-b"), plain, plainBackup}) || !gbak({QStringLiteral("-c"), QStringLiteral("-p"),
                                                                         QStringLiteral("4096"), plainBackup, plainRestored})) {
            std::fprintf(stderr, "gbak failed\n");
            return 1;
        }
        gbakMs.append(t.nsecsElapsed() / 1e6);
        plainAfter = QFileInfo(plainRestored).size();

        TimingSink sink;
        CompactionSteps steps(services, sink);
        CompactionRun run{ours, backupPathFor(ours)};
        before = QFileInfo(ours).size();
        bool notReady = false;
        t.restart();
        if (!steps.backup(run) || !steps.compact(run, &notReady)) {
            std::fprintf(stderr, "the compaction failed\n");
            return 1;
        }
        toolMs.append(t.nsecsElapsed() / 1e6);
        QFile::remove(run.backup);
        after = QFileInfo(ours).size();
        pausedMs = sink.pausedMs;
    }
    const double a = median(toolMs), b = median(gbakMs);
    std::printf("compaction: %lld -> %lld bytes (gbak: %lld); tool %.0f ms, gbak -b + gbak -c %.0f ms "
                "(median of %d); the window's pauses add %d ms\n",
                before, after, plainAfter, a, b, rounds, pausedMs);
    std::printf("compaction ratio (tool / gbak -b + gbak -c): %.3f (target <= 1.1); with the pauses: %.3f\n", a / b,
                (a + pausedMs) / b);
    return a / b <= 1.1 ? 0 : 1;
}
