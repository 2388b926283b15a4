/*
 * Restores a good backup over a local database file, or in its place when the file is gone.
 * restore first checks the backup's name and its folder record, then probes the database's lock.
 * It restores into a free "-restoring" file beside the database and checks that copy against what
 * the restore reported reading. Only then does it swap the two files under an exclusive lock and
 * rename the previous database to a free "-before-restore" name. Failures after the new file is
 * named go through `failed`, which removes that file.
 */
#include "BackupRestore.h"

#include "FirebirdClient.h"

#include "BackupFiles.h"
#include "CompactionSteps.h"
#include "FileGuard.h"
#include "RestoredObjects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// "/data/ZAVA.FDB" + "-restoring" -> "/data/ZAVA-restoring.FDB"; n > 0 adds "-n".
QString besidePath(const QString &database, const QString &tag, int n)
{
    // The suffix counts only when there is one and a base name before it, so ".FDB" takes the tag
    // at its end. Example: "/data/ZAVA.FDB", "-before-restore", 2 gives
    // "/data/ZAVA-before-restore-2.FDB".
    const QFileInfo info(database);
    const QString suffix = info.suffix().isEmpty() || info.completeBaseName().isEmpty() ? QString() : u'.' + info.suffix();
    const QString stem = database.left(database.size() - suffix.size()) + tag;
    return n > 0 ? QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix) : stem + suffix;
}

QString freeBesidePath(const QString &database, const QString &tag)
{
    // Tries n = 0 to 999. A dangling symlink counts as taken, since exists() follows links. An
    // empty result means every candidate was taken.
    for (int n = 0; n < 1000; ++n) {
        const QString candidate = besidePath(database, tag, n);
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
    return QString();
}

} // namespace

// Always n = 0, while restore may keep the previous database under a "-n" name when this one is
// taken.
QString beforeRestorePathFor(const QString &database)
{
    return besidePath(database, QStringLiteral("-before-restore"), 0);
}

BackupRestore::BackupRestore(IDatabaseServices &services, BackupProgress progress)
    : m_services(services)
    , m_progress(std::move(progress))
{
}

RestoreOutcome BackupRestore::restore(const QString &backupPath, const QString &databasePath, bool verifyWhenInUse)
{
    auto report = [&](int percent, const QString &step) {
        if (m_progress)
            m_progress(percent, step);
    };
    RestoreOutcome outcome;
    // Returns a copy of the outcome with any flags already set, such as inUse.
    auto refused = [&](const QString &headline, const QStringList &details = {}) {
        outcome.headline = headline;
        outcome.details = details;
        report(100, QStringLiteral("복원 실패"));
        return outcome;
    };
    const QString backup = QFileInfo(backupPath).absoluteFilePath();
    const QString database = QFileInfo(databasePath).absoluteFilePath();

    // Only a backup that passed its verification when it was made, of this database, in a
    // folder whose record says we made it: a name alone proves nothing.
    report(0, QStringLiteral("백업 확인"));
    const QString name = QFileInfo(backup).fileName();
    const auto parsed = BackupNames::parse(BackupNames::baseOf(database), name);
    // A name that parses as this database's backup but is marked not good is refused before the
    // folder record is even read.
    if (parsed && !parsed->good)
        return refused(RestoreText::Failed + backup);
    BackupRecord record(QFileInfo(backup).absolutePath());
    QString error;
    // Only record.load fills error; without it the refusal carries no details.
    if (!parsed || !QFileInfo(backup).isFile() || !record.load(&error) || !record.contains(name))
        return refused(RestoreText::NotOurs + backup, error.isEmpty() ? QStringList() : QStringList{error});
    // A database file lost from its folder is put back all the same: that is what backups are
    // for. A path this machine does not have at all is a server's.
    const bool missing = !QFileInfo::exists(database) && !QFileInfo(database).isSymLink();
    if (missing ? !QFileInfo(QFileInfo(database).absolutePath()).isDir() : !QFileInfo(database).isFile())
        return refused(RestoreText::NotLocal + databasePath);

    // Nothing here opens the database: the lock alone tells whether a program has it.
    if (!missing) {
        ExclusiveFileLock probe;
        // The probe's lock ends with this block, so the restore below runs without holding it.
        outcome.inUse = !probe.acquire(database);
    }
    if (outcome.inUse && !verifyWhenInUse)
        return refused(RestoreText::InUse);

    const QString restored = freeBesidePath(database, QStringLiteral("-restoring"));
    if (restored.isEmpty())
        return refused(RestoreText::FileNotMade);
    auto failed = [&](const QString &headline, const QStringList &details) {
        QFile::remove(restored);
        return refused(headline, details);
    };

    report(5, QStringLiteral("백업 되살리기"));
    RestoredObjects read;
    int tablesListed = 0;
    int tablesFilled = 0;
    static const QRegularExpression filling(QStringLiteral("restoring data for table"));
    // Page size 0: the backup's own.
    const ServiceResult result = m_services.restore(backup, restored, 0, [&](const QString &line) {
        const int before = int(read.tables().size());
        read.feed(line);
        tablesListed = std::max(tablesListed, int(read.tables().size()));
        // A line that adds no table and says "restoring data for table" counts as one table
        // filled. With 10 listed and 4 filled, progress is 5 + 4*75/10 = 35. tablesListed > 0
        // keeps the division defined.
        if (int(read.tables().size()) == before && filling.match(line).hasMatch() && tablesListed > 0) {
            ++tablesFilled;
            report(5 + std::min(tablesFilled * 75 / tablesListed, 75), QStringLiteral("백업 되살리기"));
        }
    });
    if (!result.ok)
        return failed(RestoreText::NotRestorable, distinctLines(result.error));

    report(80, QStringLiteral("되살린 데이터베이스 확인"));
    const DatabaseFacts copy = m_services.inspect(restored, true);
    if (!copy.opened || !copy.error.isEmpty())
        return failed(RestoreText::CopyUnreadable, distinctLines(copy.error));
    const QStringList differences = restoreDifferences(read, copy.contents);
    if (!differences.isEmpty())
        return failed(RestoreText::CopyDiffers, differences);
    // A missing database has no owner or permissions to copy.
    if (!missing && !matchAccess(database, restored, &error))
        return failed(RestoreText::AccessNotGiven, {error});
    outcome.prepared = true;
    // Verify-only path: prepared stays true and the verified file is discarded.
    if (outcome.inUse) {
        QFile::remove(restored);
        outcome.headline = RestoreText::InUse;
        outcome.details = {RestoreText::Verified};
        report(100, QStringLiteral("복원하지 않음"));
        return outcome;
    }

    report(90, QStringLiteral("데이터베이스 바꾸기"));
    if (missing) {
        // A no-replace rename, so a file that appeared at the path in the meantime is not
        // overwritten.
        if (!renameNoReplace(restored, database))
            return failed(RestoreText::SwapFailed, {QString::fromLocal8Bit(std::strerror(errno))});
        outcome.restored = true;
        outcome.headline = RestoreText::Restored + backup;
        report(100, QStringLiteral("복원 완료"));
        return outcome;
    }
    // Held from here to the swap: no program opens the database meanwhile.
    ExclusiveFileLock lock;
    // A program may have opened the database since the probe; the verified file is then discarded,
    // so prepared is reset.
    if (!lock.acquire(database)) {
        outcome.inUse = true;
        outcome.prepared = false;
        return failed(RestoreText::InUse, {});
    }
    if (!swapFiles(database, restored, &error))
        return failed(RestoreText::SwapFailed, {error});
    // The new file answers at the database's path, or the previous one goes back.
    const DatabaseFacts placed = m_services.inspect(database, false);
    // After the swap, the restored path holds the original. If swapping back fails, refused is
    // used instead of failed, so neither file is removed.
    if (!placed.opened) {
        QString again;
        if (!swapFiles(database, restored, &again))
            return refused(RestoreText::NotPutBack + restored, {again});
        return failed(RestoreText::PlacedUnreadable, distinctLines(placed.error));
    }
    // Released only once the new file has opened at the database's path.
    lock.release();

    outcome.restored = true;
    outcome.headline = RestoreText::Restored + backup;
    // The previous database goes under a name of its own; never over another file.
    for (int n = 0; n < 1000 && outcome.keptAs.isEmpty(); ++n) {
        const QString target = besidePath(database, QStringLiteral("-before-restore"), n);
        if (renameNoReplace(restored, target))
            outcome.keptAs = target;
        else if (errno != EEXIST)
            break;
    }
    // The previous database then stays under the "-restoring" name, and errno comes from the last
    // rename tried.
    if (outcome.keptAs.isEmpty()) {
        outcome.keptAs = restored;
        outcome.details = {RestoreText::NotRenamed + restored, QString::fromLocal8Bit(std::strerror(errno))};
    }
    report(100, QStringLiteral("복원 완료"));
    return outcome;
}
