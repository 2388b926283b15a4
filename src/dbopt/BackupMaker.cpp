/*
 * Makes one backup and proves it by restoring it. Under the folder lock it first tidies what an
 * interrupted run left. It then writes the backup to an owner-only .part file through
 * IDatabaseServices::backup, inspects the database again, restores the backup into a .verify
 * scratch file, and compares the inventories with backupDifferences. Only when nothing differs is
 * the .part renamed to its final name. Any failure once the .part exists goes through the failed
 * lambda, which keeps the file under a "-failed" name. WrittenRows collects the per-table counts
 * gbak reports while writing, and the comparison checks those counts against the restored copy.
 */
#include "BackupMaker.h"

#include "FirebirdClient.h"

#include "BackupFiles.h"
#include "FileGuard.h"
#include "VerboseProgress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Key of the generators within the inventory's objects map.
const QString kGenerator = QStringLiteral("generator");

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The objects without the generators' values and without rows: what must agree strictly.
DatabaseInventory objectsOnly(const DatabaseInventory &inventory)
{
    DatabaseInventory out;
    out.objects = inventory.objects;
    // Generator values move while users work, so they are blanked here and range-checked
    // separately; everything else must match exactly.
    for (QString &value : out.objects[kGenerator])
        value.clear();
    return out;
}

qint64 generatorValue(const QString &properties)
{
    // Takes the number after the first '='. A string without one gives 0.
    return properties.section(u'=', 1).toLongLong();
}

} // namespace

QStringList backupDifferences(const DatabaseInventory &before, const DatabaseInventory &after,
                              const DatabaseInventory &copy, const QMap<QString, qint64> &written)
{
    QStringList out;
    const DatabaseInventory shapeBefore = objectsOnly(before);
    const DatabaseInventory shapeAfter = objectsOnly(after);
    // Objects that changed while the backup ran get their own prefix; the copy is then compared
    // with the state after the backup.
    for (const QString &d : inventoryDifferences(shapeBefore, shapeAfter))
        out.append(QStringLiteral("changed during the backup: ") + d);
    out += inventoryDifferences(shapeAfter, objectsOnly(copy));

    const QMap<QString, QString> low = before.objects.value(kGenerator);
    const QMap<QString, QString> high = after.objects.value(kGenerator);
    const QMap<QString, QString> copied = copy.objects.value(kGenerator);
    for (auto it = high.begin(); it != high.end(); ++it) {
        const auto c = copied.find(it.key());
        // A generator missing from the copy or from the earlier state already shows among the
        // object differences, so only generators present in both are range-checked.
        if (c == copied.end() || !low.contains(it.key()))
            continue; // already listed as an object that differs
        const qint64 value = generatorValue(c.value());
        const qint64 from = generatorValue(low.value(it.key()));
        const qint64 to = generatorValue(it.value());
        // The copy's value must lie between the values before and after the backup. Example: 100
        // before and 130 after accept 117 and reject 131. Using min and max also allows a
        // generator set back during the backup.
        if (value < std::min(from, to) || value > std::max(from, to))
            out.append(QStringLiteral("generator %1: value=%2, the database had %3 to %4")
                           .arg(it.key())
                           .arg(value)
                           .arg(from)
                           .arg(to));
    }

    // Row counts compare what gbak reported writing with what the copy holds, because the live
    // rows may change during the backup; after.rows only supplies the table names.
    for (auto it = after.rows.begin(); it != after.rows.end(); ++it) {
        const QString &table = it.key();
        if (!copy.rows.contains(table))
            out.append(QStringLiteral("rows %1: missing").arg(table));
        else if (!written.contains(table))
            out.append(QStringLiteral("rows %1: the backup did not report writing them").arg(table));
        else if (written.value(table) != copy.rows.value(table))
            out.append(QStringLiteral("rows %1: %2 written -> %3 restored").arg(table).arg(written.value(table)).arg(copy.rows.value(table)));
    }
    // A table the restored copy has but the original lacks is reported as well.
    for (auto it = copy.rows.begin(); it != copy.rows.end(); ++it) {
        if (!after.rows.contains(it.key()))
            out.append(QStringLiteral("rows %1: not in the original").arg(it.key()));
    }
    return out;
}

void WrittenRows::feed(const QString &line)
{
    static const QRegularExpression table(QStringLiteral("writing data for table (\\S+)"));
    static const QRegularExpression records(QStringLiteral("^\\s*(?:gbak:)?\\s*(\\d+) records? written"));
    // A table line sets the current table and the count line after it belongs to that table. A
    // count line before any table line is ignored.
    if (const auto m = table.match(line); m.hasMatch()) {
        m_table = m.captured(1);
        // A table of no rows is announced without a count.
        m_rows.insert(m_table, 0);
    } else if (const auto m = records.match(line); m.hasMatch() && !m_table.isEmpty()) {
        // Replaces the 0 set when the table was announced.
        m_rows.insert(m_table, m.captured(1).toLongLong());
    }
}

BackupMaker::BackupMaker(IDatabaseServices &services, BackupProgress progress)
    : m_services(services)
    , m_progress(std::move(progress))
{
}

BackupOutcome BackupMaker::make(const QString &database, const QString &folderPath, const QDateTime &when)
{
    auto report = [&](int percent, const QString &step) {
        if (m_progress)
            m_progress(percent, step);
    };
    const QString folder = QDir::cleanPath(QDir(folderPath).absolutePath());
    BackupOutcome outcome;
    auto refused = [&](const QString &headline, const QStringList &details) {
        outcome.headline = headline;
        outcome.details = details;
        return outcome;
    };

    report(0, QStringLiteral("백업 폴더 확인"));
    // The folder is created when missing and must be a directory before anything else happens.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        return refused(BackupText::FolderNotMade + folder, {});
    FolderLock lock;
    // Held until make() returns, through clean-up, backup, restore and rename. A concurrent run is
    // refused at once rather than taking this run's .part for a left-over.
    if (!lock.tryLock(folder))
        return refused(BackupText::Busy + folder, {});
    BackupRecord record(folder);
    QString error;
    if (!record.load(&error))
        return refused(BackupText::RecordUnreadable + folder + u'/' + BackupNames::kRecord, {error});
    const QString base = BackupNames::baseOf(database);

    // What an interrupted run left: its scratch copy goes, its unverified backup is a failed one.
    for (const QString &name : record.names()) {
        const QString path = folder + u'/' + name;
        if (name.endsWith(BackupNames::kScratch)) {
            if (!QFileInfo::exists(path) || QFile::remove(path))
                record.remove(name, &error);
        } else if (name.endsWith(BackupNames::kPart) && !QFileInfo::exists(path)) {
            record.remove(name, &error);
        }
    }
    // Keeps the number of the backup it was ("…-0902-1.fbk" fails as "…-0902-1-failed.fbk")
    // unless that name is taken.
    auto keepAsFailed = [&](const QString &part, const QDateTime &stamp, int sequence) {
        // Tries up to 1000 numbers from the backup's own sequence. The name is recorded before the
        // rename, so an interruption between the two leaves a recorded name rather than an
        // unrecorded file. On EEXIST the next number is tried; any other error gives up with an
        // empty path.
        for (int n = sequence; n < sequence + 1000; ++n) {
            const QString name = BackupNames::make(base, stamp, n, true);
            if (!record.add(name, &error))
                return QString();
            if (renameNoReplace(part, folder + u'/' + name)) {
                record.remove(QFileInfo(part).fileName(), &error);
                return folder + u'/' + name;
            }
            const int reason = errno;
            record.remove(name, &error);
            if (reason != EEXIST)
                return QString();
        }
        return QString();
    };
    for (const QString &name : record.names()) {
        if (!name.endsWith(BackupNames::kPart))
            continue;
        // Only a .part whose stem parses as one of this database's backups is renamed; any other
        // stays in the record.
        const auto left = BackupNames::parse(base, name.chopped(BackupNames::kPart.size()));
        if (left)
            keepAsFailed(folder + u'/' + name, left->when, left->sequence);
    }

    report(2, QStringLiteral("데이터베이스 확인"));
    const DatabaseFacts before = m_services.inspect(database, true);
    // Checked before anything is written, so this refusal leaves no .part behind.
    if (!before.opened || !before.error.isEmpty())
        return refused(BackupText::DatabaseUnreadable + database, distinctLines(before.error));

    // A new file under the first free name of this minute; the names of failed backups count as
    // taken, so a good backup never shares a date and number with a failed one.
    QString finalName;
    QString part;
    int sequence = 0;
    // Example: if "…-0902.fbk" or "…-0902-failed.fbk" exists, n moves to 1 and "…-0902-1.fbk" is
    // tried. O_EXCL makes the open fail when another process created that .part meanwhile, which
    // also moves on to the next number.
    for (int n = 0; n < 1000 && part.isEmpty(); ++n) {
        const QString name = BackupNames::make(base, when, n);
        if (QFileInfo::exists(folder + u'/' + name) || QFileInfo::exists(folder + u'/' + BackupNames::make(base, when, n, true)))
            continue;
        const QString candidate = folder + u'/' + name + BackupNames::kPart;
        // Owner-only until it has the database's access: nobody else reads a backup meanwhile.
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return refused(BackupText::FolderNotWritable + folder, {systemError()});
        }
        ::close(fd);
        // A .part that cannot be recorded is unlinked at once, so no unrecorded file of this run
        // stays in the folder.
        if (!record.add(name + BackupNames::kPart, &error)) {
            ::unlink(QFile::encodeName(candidate).constData());
            return refused(BackupText::FolderNotWritable + folder, {error});
        }
        finalName = name;
        part = candidate;
        sequence = n;
    }
    // All 1000 numbers of this minute are taken, so the run is refused with the EEXIST text.
    if (part.isEmpty())
        return refused(BackupText::FolderNotWritable + folder, {QString::fromLocal8Bit(std::strerror(EEXIST))});

    const QString scratch = folder + u'/' + finalName + BackupNames::kScratch;
    // Failure path: removes the scratch copy and its record line, keeps an existing .part under a
    // failed name (or reports the .part path when no failed name could be taken), and reports 100
    // percent.
    auto failed = [&](const QString &headline, const QStringList &details) {
        if (QFile::remove(scratch) || !QFileInfo::exists(scratch))
            record.remove(finalName + BackupNames::kScratch, &error);
        outcome.good = false;
        if (QFileInfo::exists(part)) {
            outcome.file = keepAsFailed(part, when, sequence);
            if (outcome.file.isEmpty())
                outcome.file = part;
        } else {
            // The server removes the file of a backup it could not finish: nothing to keep.
            record.remove(finalName + BackupNames::kPart, &error);
        }
        report(100, QStringLiteral("백업 실패"));
        return refused(headline, details);
    };
    // A database the engine serves from elsewhere has no local file to take the access from.
    const bool localFile = QFileInfo(database).isFile();
    if (localFile && !matchAccess(database, part, &error))
        return failed(BackupText::AccessNotGiven, {error});

    report(5, QStringLiteral("백업 만들기"));
    WrittenRows written;
    VerboseProgress share({});
    // Each output line feeds both the row counter and the progress parser. Backup progress fills 5
    // to 45 percent; for example, half the backup reports 5 + 50*40/100 = 25.
    const ServiceResult backedUp = m_services.backup(database, part, [&](const QString &line) {
        written.feed(line);
        if (const int percent = share.feed(line); percent >= 0)
            report(5 + percent * 40 / 100, QStringLiteral("백업 만들기"));
    });
    if (!backedUp.ok)
        return failed(BackupText::NotWritten, distinctLines(backedUp.error));
    // The server may have written the file anew: it keeps the database's access all the same.
    if (localFile && !matchAccess(database, part, &error))
        return failed(BackupText::AccessNotGiven, {error});

    report(45, QStringLiteral("데이터베이스 다시 읽기"));
    // Inspecting again here means the before and after states bracket the time gbak read the
    // database, which is the range the generator check uses.
    const DatabaseFacts after = m_services.inspect(database, true);
    if (!after.opened || !after.error.isEmpty())
        return failed(BackupText::DatabaseNotReread, distinctLines(after.error));

    report(50, QStringLiteral("백업 되살려 보기"));
    // Any earlier scratch file is removed, and the name is recorded before the restore, so an
    // interrupted restore leaves it for the next run's clean-up.
    QFile::remove(scratch);
    if (!record.add(finalName + BackupNames::kScratch, &error))
        return failed(BackupText::FolderNotWritable + folder, {error});
    // The restore's progress counts against the written row totals and fills 50 to 85 percent.
    VerboseProgress restoreShare(written.rows());
    const ServiceResult restored =
        m_services.restore(part, scratch, after.pageSize > 0 ? after.pageSize : 4096, [&](const QString &line) {
            if (const int percent = restoreShare.feed(line); percent >= 0)
                report(50 + percent * 35 / 100, QStringLiteral("백업 되살려 보기"));
        });
    if (!restored.ok)
        return failed(BackupText::NotRestorable, distinctLines(restored.error));

    report(85, QStringLiteral("되살린 사본 확인"));
    const DatabaseFacts copy = m_services.inspect(scratch, true);
    if (!copy.opened || !copy.error.isEmpty())
        return failed(BackupText::CopyUnreadable, distinctLines(copy.error));
    const QStringList differences = backupDifferences(before.contents, after.contents, copy.contents, written.rows());
    if (!differences.isEmpty())
        return failed(BackupText::CopyDiffers, differences);
    // The scratch copy has served its purpose once the comparison passes.
    QFile::remove(scratch);
    record.remove(finalName + BackupNames::kScratch, &error);

    // Verified: only now does it take a good backup's name.
    const QString finalPath = folder + u'/' + finalName;
    // The final name is recorded before the rename and removed again if the rename fails, so a
    // file under a good backup's name is always in the record.
    if (!record.add(finalName, &error))
        return failed(BackupText::NotNamed, {error});
    // A failed rename reports the system error and sends the .part down the failure path.
    if (!renameNoReplace(part, finalPath)) {
        const QString reason = systemError();
        record.remove(finalName, &error);
        return failed(BackupText::NotNamed, {reason});
    }
    // The .part name leaves the record only after the rename has moved the file.
    record.remove(finalName + BackupNames::kPart, &error);
    report(100, QStringLiteral("백업 완료"));
    outcome.good = true;
    outcome.file = finalPath;
    outcome.headline = BackupText::Made + finalPath;
    return outcome;
}
