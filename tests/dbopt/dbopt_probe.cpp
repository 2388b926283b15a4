// A separate process that backs up a database and, when told, compacts it: the tests limit its
// file size or kill it while it restores, which the test process itself cannot survive.
//   dbopt_probe DATABASE [FILE-SIZE-LIMIT]
// Prints "backed-up", waits for a line on standard input, then prints "compacted" or "failed".
#include "dbopt/CompactionSteps.h"
#include "dbopt/FirebirdServices.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/resource.h>

namespace {
class QuietSink final : public IStepSink
{
public:
    void log(LogBox, const QString &line, const QColor &) override { std::fprintf(stderr, "%s\n", qPrintable(line)); }
    void progress(int) override {}
    void pause(int) override {}
    void operationShare(int) override {}
};
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString database = QString::fromLocal8Bit(argv[1]);
    FirebirdServices services(ServiceLogin{QString(), 0, QStringLiteral("SYSDBA"), QStringLiteral("quietfern")});
    QuietSink sink;
    CompactionSteps steps(services, sink);
    CompactionRun run{.database = database, .backup = backupPathFor(database)};
    if (!steps.backup(run)) {
        std::printf("failed\n");
        return 1;
    }
    std::printf("backed-up\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    if (argc > 2) {
        // Writing past the limit fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = std::stoull(argv[2]);
        rlimit r{limit, limit};
        setrlimit(RLIMIT_FSIZE, &r);
    }
    bool notReady = false;
    const bool ok = steps.compact(run, &notReady);
    std::printf(ok ? "compacted\n" : "failed\n");
    std::fflush(stdout);
    return ok ? 0 : 1;
}
