#include "CompactionSteps.h"

#include "FirebirdClient.h"

#include "VerboseProgress.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString backupPathFor(const QString &databasePath)
{
    const QString name = QFileInfo(databasePath).fileName();
    const bool threeLetterExtension = name.size() > 4 && name.at(name.size() - 4) == u'.'
        && name.right(3).compare(QLatin1String("BAK"), Qt::CaseInsensitive) != 0;
    if (threeLetterExtension)
        return databasePath.left(databasePath.size() - 3) + QStringLiteral("BAK");
    return databasePath + QStringLiteral(".BAK");
}

QString restoredPathFor(const QString &databasePath)
{
    return databasePath + QStringLiteral(".compacting");
}

bool swapFiles(const QString &current, const QString &replacement, QString *error)
{
    const QByteArray a = QFile::encodeName(current);
    const QByteArray b = QFile::encodeName(replacement);
    if (::renameat2(AT_FDCWD, b.constData(), AT_FDCWD, a.constData(), RENAME_EXCHANGE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // No exchange here: keep the original under a second name, then one rename puts the
    // replacement in its place; the replacement's old name then holds the original.
    const QByteArray kept = b + ".previous";
    ::unlink(kept.constData());
    if (::link(a.constData(), kept.constData()) != 0 || ::rename(b.constData(), a.constData()) != 0
        || ::rename(kept.constData(), b.constData()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(kept.constData());
        return false;
    }
    return true;
}

bool ownsBackup(const CompactionRun &run)
{
    if (!run.backupMade.valid || run.backup.isEmpty())
        return false;
    const FileIdentity now = FileIdentity::of(run.backup);
    return now.valid && now.device == run.backupMade.device && now.inode == run.backupMade.inode;
}

bool removeOwnBackup(CompactionRun &run)
{
    if (!ownsBackup(run))
        return false;
    run.backupMade = {};
    return QFile::remove(run.backup);
}

CompactionSteps::CompactionSteps(IDatabaseServices &services, IStepSink &sink)
    : m_services(services)
    , m_sink(sink)
{
}

void CompactionSteps::fail(LogBox box, const QString &headline, const QStringList &details)
{
    m_sink.log(box, headline, LineColour::Red);
    // The server's or the system's own words, indented under the line that says what failed;
    // a few are enough to act on.
    constexpr int shown = 4;
    for (int i = 0; i < std::min<int>(int(details.size()), shown); ++i)
        m_sink.log(box, QStringLiteral("    ") + details.at(i), LineColour::Red);
    if (details.size() > shown)
        m_sink.log(box, QStringLiteral("    … 외 %1건").arg(details.size() - shown), LineColour::Red);
}

bool CompactionSteps::refuseInUse(LogBox box, const QString &database, const DatabaseFacts &facts)
{
    if (!facts.inUse)
        return false;
    m_sink.log(box, database + CompactionText::InUse, LineColour::Red);
    return true;
}


bool CompactionSteps::backup(CompactionRun &run)
{
    const LogBox box = LogBox::Backup;
    run.backedUp = false;
    bool made = false;
    auto failed = [&](const QString &headline, const QString &detail) {
        // A backup cut short is no backup: it must not be taken for one later. Only the file
        // this step made goes.
        if (made)
            removeOwnBackup(run);
        if (!headline.isEmpty())
            fail(box, headline, distinctLines(detail));
        m_sink.operationShare(-1);
        m_sink.log(box, run.backup + QStringLiteral(" 백업 오류"), LineColour::Red);
        return false;
    };

    m_sink.pause(100);
    m_sink.progress(15);
    m_sink.log(box, run.database + QStringLiteral(" 원본 연결 확인"), LineColour::Blue);
    m_sink.pause(100);
    m_sink.progress(20);
    m_sink.pause(100);
    m_sink.progress(25);

    // A file another program has open is not backed up underneath it. Nothing here opens the
    // database before the server does: a refused backup leaves it as it was, byte for byte.
    {
        ExclusiveFileLock probe;
        if (QFileInfo::exists(run.database) && !probe.acquire(run.database)) {
            m_sink.log(box, run.database + CompactionText::InUse, LineColour::Red);
            return failed(QString(), QString());
        }
    }
    if (!QFileInfo(run.database).isFile())
        return failed(run.database + CompactionText::DatabaseMissing, QString());
    // The backup goes into a new file with the database's access. A backup this run made before
    // is replaced; any other file of that name is the user's and stays untouched.
    removeOwnBackup(run);
    const QString preferred = backupPathFor(run.database);
    QString error;
    const QString target = createFreeFile(preferred, run.database, &error);
    if (target.isEmpty()) {
        run.backup = preferred;
        return failed(preferred + CompactionText::BackupFileNotMade, error);
    }
    run.backup = target;
    run.backupMade = FileIdentity::of(target);
    made = true;
    if (target != preferred)
        m_sink.log(box, preferred + CompactionText::BackupNameTaken + target, LineColour::Maroon);
    m_sink.pause(100);
    m_sink.progress(30);
    m_sink.log(box, run.database + QStringLiteral(" 원본 정보 확인"), LineColour::Maroon);
    m_sink.pause(100);
    m_sink.progress(35);
    m_sink.log(box, run.backup + QStringLiteral(" 백업 만들기 시작"), LineColour::Fuchsia);

    VerboseProgress share({});
    m_sink.operationShare(0);
    const ServiceResult result = m_services.backup(run.database, run.backup, [&](const QString &line) {
        const int percent = share.feed(line);
        if (percent >= 0) {
            m_sink.operationShare(percent);
            m_sink.progress(35 + percent * 5 / 100);
        }
    });
    if (!result.ok)
        return failed(run.backup + CompactionText::BackupNotWritten, result.error);
    m_sink.operationShare(-1);
    // The server may have written the file anew: it keeps the database's access all the same.
    if (!matchAccess(run.database, run.backup, &error))
        return failed(run.backup + CompactionText::BackupFileNotMade, error);
    // What the backup holds is what the file holds now; from here on the file must not change
    // until it is swapped.
    const DatabaseFacts after = m_services.inspect(run.database, true);
    if (!after.opened || !after.error.isEmpty())
        return failed(run.database + CompactionText::OriginalUnreadable, after.error);
    if (refuseInUse(box, run.database, after))
        return failed(QString(), QString());
    run.contents = after.contents;
    run.identity = FileIdentity::of(run.database);
    run.backupMade = FileIdentity::of(run.backup);
    m_sink.pause(100);
    m_sink.progress(40);
    m_sink.log(box, run.backup + QStringLiteral(" 백업 만들기 성공"), LineColour::Green);
    m_sink.pause(100);
    m_sink.progress(45);
    m_sink.log(box, run.backup + QStringLiteral(" 백업 완료"), LineColour::Green);
    m_sink.pause(200);
    m_sink.progress(50);
    run.backedUp = true;
    return true;
}

bool CompactionSteps::compact(CompactionRun &run, bool *notReady)
{
    const LogBox box = LogBox::Compaction;
    *notReady = false;
    if (!QFileInfo::exists(run.backup)) {
        m_sink.log(box, CompactionText::NotReady, LineColour::Red);
        *notReady = true;
        return false;
    }
    const QString restored = restoredPathFor(run.database);
    ExclusiveFileLock lock;
    auto failed = [&](const QString &headline, const QStringList &details) {
        QFile::remove(restored);
        if (!headline.isEmpty())
            fail(box, headline, details);
        m_sink.operationShare(-1);
        m_sink.log(box, run.database + QStringLiteral(" 최적화 오류"), LineColour::Red);
        return false;
    };

    m_sink.pause(100);
    m_sink.progress(55);
    // A new file left by a run that was stopped is ours and incomplete.
    QFile::remove(restored);
    m_sink.log(box, run.backup + QStringLiteral(" 백업 연결 확인"), LineColour::Blue);
    m_sink.pause(100);
    m_sink.progress(60);

    // The original is held locked from here to the swap: no program can open it meanwhile.
    // This step never opens it itself, so on any failure it is left exactly as it was.
    if (!QFileInfo::exists(run.database))
        return failed(run.database + CompactionText::DatabaseMissing, {});
    if (!lock.acquire(run.database)) {
        m_sink.log(box, run.database + CompactionText::InUse, LineColour::Red);
        return failed(QString(), {});
    }
    if (!run.backedUp || FileIdentity::of(run.database) != run.identity) {
        m_sink.log(box, run.database + CompactionText::ChangedSinceBackup, LineColour::Red);
        return failed(QString(), {});
    }
    m_sink.log(box, run.backup + QStringLiteral(" 데이터베이스 정보 확인"), LineColour::Maroon);
    m_sink.pause(100);
    m_sink.progress(65);
    m_sink.pause(100);
    m_sink.progress(70);
    m_sink.log(box, run.database + QStringLiteral(" 데이터베이스 만들기 시작"), LineColour::Fuchsia);
    m_sink.pause(100);

    VerboseProgress share(run.contents.rows);
    m_sink.operationShare(0);
    const ServiceResult result = m_services.restore(run.backup, restored, 4096, [&](const QString &line) {
        const int percent = share.feed(line);
        if (percent >= 0) {
            m_sink.operationShare(percent);
            m_sink.progress(70 + percent * 5 / 100);
        }
    });
    if (!result.ok)
        return failed(run.database + CompactionText::RestoreFailed, distinctLines(result.error));
    m_sink.operationShare(-1);
    m_sink.progress(75);
    m_sink.log(box, run.database + QStringLiteral(" 데이터베이스 만들기 성공"), LineColour::Green);
    m_sink.pause(100);
    m_sink.progress(80);
    m_sink.log(box, run.database + QStringLiteral(" 데이터베이스 최적화 수행"), LineColour::Fuchsia);

    // The new file replaces the original only if it is the same database as a whole: every
    // object as it was (each index still active), every generator at its value, every row.
    const DatabaseFacts copy = m_services.inspect(restored, true);
    if (!copy.opened || !copy.error.isEmpty())
        return failed(run.database + CompactionText::CopyUnreadable, distinctLines(copy.error));
    QStringList differences = inventoryDifferences(run.contents, copy.contents);
    if (copy.pageSize != 4096)
        differences.prepend(QStringLiteral("page size: %1").arg(copy.pageSize));
    if (!differences.isEmpty())
        return failed(run.database + CompactionText::CopyDiffers, differences);
    // The new file belongs to whom the original belonged (the server's account, as a rule) with
    // the same permissions, or the server could not open it after the swap.
    QString error;
    if (!matchAccess(run.database, restored, &error))
        return failed(run.database + CompactionText::AccessNotGiven, {error});
    if (!swapFiles(run.database, restored, &error))
        return failed(run.database + CompactionText::SwapFailed, {error});
    // The swapped-in file answers at the original path, or the original goes back.
    const DatabaseFacts placed = m_services.inspect(run.database, false);
    if (!placed.opened || placed.pageSize != 4096) {
        QString again;
        if (!swapFiles(run.database, restored, &again)) {
            // Both files stay where they are: nothing may be removed now.
            fail(box, run.database + CompactionText::NotPutBack + restored, {again});
            m_sink.log(box, run.database + QStringLiteral(" 최적화 오류"), LineColour::Red);
            return false;
        }
        return failed(run.database + CompactionText::PlacedUnreadable, distinctLines(placed.error));
    }
    // Only now is the previous file let go.
    lock.release();
    if (QFile::remove(restored))
        m_sink.log(box, run.database + QStringLiteral(" 원본 삭제"), LineColour::Red);
    m_sink.log(box, run.database + QStringLiteral(" 데이터베이스 최적화 완료"), LineColour::Green);
    m_sink.pause(100);
    m_sink.progress(85);
    m_sink.pause(200);
    m_sink.progress(90);
    run.backedUp = false;
    return true;
}
