// bench_backup DATABASE WORKDIR [ROUNDS]: the office program's verified backup of DATABASE
// (through the services of the engine in this process, as the office program makes it) against
// `gbak -b` of a copy of the same file, in alternating rounds; prints the medians and their ratios.
// Two figures: the backup itself against `gbak -b`, and the whole verified backup (backup, the
// restore into a scratch file, the comparison with the database) against `gbak -b` followed by
// `gbak -c` of the backup, which is what checking a backup by hand takes.
#include "dbopt/BackupMaker.h"
#include "dbopt/FirebirdServices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace {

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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_backup DATABASE WORKDIR [ROUNDS]\n");
        return 2;
    }
    const QString database = QString::fromLocal8Bit(argv[1]);
    const QDir work(QString::fromLocal8Bit(argv[2]));
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 3;
    const QString plain = work.filePath(QStringLiteral("plain.fdb"));
    const QString plainBackup = work.filePath(QStringLiteral("plain.fbk"));
    const QString plainRestored = work.filePath(QStringLiteral("plain-restored.fdb"));
    const QString folder = work.filePath(QStringLiteral("backups"));
    FirebirdServices services(ServiceLogin{QString(), 0, QStringLiteral("SYSDBA"), QStringLiteral("quietfern")});

    QList<double> backupMs, verifiedMs, gbakMs, gbakBothMs;
    qint64 size = 0, plainSize = 0;
    for (int round = 0; round < rounds; ++round) {
        QFile::remove(plain);
        QFile::remove(plainBackup);
        QFile::remove(plainRestored);
        if (!QFile::copy(database, plain)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(database));
            return 1;
        }
        QElapsedTimer t;
        t.start();
        if (!gbak({QStringLiteral("-b"), plain, plainBackup})) {
            std::fprintf(stderr, "gbak -b failed\n");
            return 1;
        }
        gbakMs.append(t.nsecsElapsed() / 1e6);
        if (!gbak({QStringLiteral("-c"), QStringLiteral("-p"), QStringLiteral("8192"), plainBackup, plainRestored})) {
            std::fprintf(stderr, "gbak -c failed\n");
            return 1;
        }
        gbakBothMs.append(t.nsecsElapsed() / 1e6);
        plainSize = QFileInfo(plainBackup).size();

        // The backup itself: from the step that writes the file to the one after it.
        qint64 writeStart = -1, writeEnd = -1;
        t.restart();
        BackupMaker maker(services, [&](int, const QString &step) {
            if (step == QStringLiteral("백업 만들기") && writeStart < 0)
                writeStart = t.nsecsElapsed();
            else if (writeStart >= 0 && writeEnd < 0 && step != QStringLiteral("백업 만들기"))
                writeEnd = t.nsecsElapsed();
        });
        const BackupOutcome outcome = maker.make(database, folder, QDateTime::currentDateTime());
        verifiedMs.append(t.nsecsElapsed() / 1e6);
        if (!outcome.good) {
            std::fprintf(stderr, "the backup failed: %s\n%s\n", qPrintable(outcome.headline),
                         qPrintable(outcome.details.join(u'\n')));
            return 1;
        }
        backupMs.append((writeEnd - writeStart) / 1e6);
        size = QFileInfo(outcome.file).size();
        QFile::remove(outcome.file);
    }
    const double a = median(backupMs), b = median(gbakMs);
    const double v = median(verifiedMs), c = median(gbakBothMs);
    std::printf("backup: %lld bytes (gbak: %lld); the backup %.0f ms, gbak -b %.0f ms; verified backup %.0f ms, "
                "gbak -b + gbak -c %.0f ms (median of %d)\n",
                size, plainSize, a, b, v, c, rounds);
    std::printf("backup ratio (backup / gbak -b): %.3f (target <= 1.1); verified backup / gbak -b + gbak -c: %.3f\n", a / b,
                v / c);
    return a / b <= 1.1 ? 0 : 1;
}
