/*
 * Runs one backup cycle. It reads the folder's recorded backups to find the newest good one, and
 * makes a new verified backup through BackupMaker when one is due. Then, under the folder lock, it
 * deletes what backupsToDelete picks from a freshly reloaded record. If the record cannot be read
 * at the start, the list is empty, so a backup is then due.
 */
#include "BackupCycle.h"

#include <QDir>
#include <QFile>

namespace {

QList<BackupFile> listed(const QString &folder, const QString &base, QString *error)
{
    BackupRecord record(folder);
    if (!record.load(error))
        return {};
    return ourBackups(folder, base, record);
}

} // namespace

BackupCycleReport runBackupCycle(IDatabaseServices &services, const BackupPlan &plan, const BackupProgress &progress)
{
    BackupCycleReport report;
    const QString folder = QDir::cleanPath(QDir(plan.folder).absolutePath());
    const QString base = BackupNames::baseOf(plan.database);
    QString error;

    const BackupFile *newest = nullptr;
    const QList<BackupFile> before = listed(folder, base, &error);
    for (const BackupFile &b : before) {
        if (b.good && b.when <= plan.now)
            newest = &b; // oldest first: the last one wins
    }
    if (newest)
        report.lastGood = newest->name;
    // Example: with intervalDays 1, a last good backup on the 12th makes any time on the 13th due.
    // A backup dated after now is never taken as the newest.
    report.due = plan.force || !newest || newest->when.date().addDays(plan.intervalDays) <= plan.now.date();
    if (report.due) {
        BackupMaker maker(services, progress);
        report.outcome = maker.make(plan.database, folder, plan.now);
        if (!report.outcome.good)
            return report;
    }

    // The record is loaded again under this run's own lock, because BackupMaker added the new
    // backup's name and released its lock when make() returned.
    FolderLock lock;
    if (!lock.tryLock(folder)) {
        report.problems.append(BackupText::Busy + folder);
        return report;
    }
    BackupRecord record(folder);
    if (!record.load(&error)) {
        report.problems.append(BackupText::NotDeleted + error);
        return report;
    }
    const QStringList doomed = backupsToDelete(ourBackups(folder, base, record), plan.now, plan.policy);
    for (const QString &name : doomed) {
        QFile file(folder + u'/' + name);
        // A file that cannot be removed keeps its record line, so the next run tries again; the
        // line goes only once the file is gone.
        if (!file.remove()) {
            report.problems.append(BackupText::NotDeleted + name + QStringLiteral(" (") + file.errorString() + u')');
            continue;
        }
        record.remove(name, &error);
        report.deleted.append(name);
    }
    return report;
}
