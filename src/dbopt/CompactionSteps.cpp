#include "CompactionSteps.h"

#include "VerboseProgress.h"

#include <QFile>
#include <QFileInfo>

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

CompactionSteps::CompactionSteps(IDatabaseServices &services, IStepSink &sink)
    : m_services(services)
    , m_sink(sink)
{
}

void CompactionSteps::fail(LogBox box, const QString &reason)
{
    // The server's own words, first line only: enough to act on, no wall of text.
    if (!reason.isEmpty())
        m_sink.log(box, reason.section(u'\n', 0, 0), LineColour::Red);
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
    auto failed = [&](const QString &reason) {
        fail(box, reason);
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
            return failed(QString());
        }
    }
    if (!QFileInfo(run.database).isFile())
        return failed(QString());
    // The backup file must be writable before the server is asked to write it.
    {
        QFile target(run.backup);
        if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return failed(target.errorString());
    }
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
    if (!result.ok) {
        // A backup cut short is no backup: it must not be taken for one later.
        QFile::remove(run.backup);
        return failed(result.error);
    }
    m_sink.operationShare(-1);
    // The rows the backup holds are those the file holds now; from here on the file must not
    // change until it is swapped.
    const DatabaseFacts after = m_services.inspect(run.database, true);
    if (!after.opened || !after.error.isEmpty()) {
        QFile::remove(run.backup);
        return failed(after.error);
    }
    if (refuseInUse(box, run.database, after)) {
        QFile::remove(run.backup);
        return failed(QString());
    }
    run.rows = after.rows;
    run.identity = FileIdentity::of(run.database);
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
    auto failed = [&](const QString &reason) {
        QFile::remove(restored);
        fail(box, reason);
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
        return failed(QString());
    if (!lock.acquire(run.database)) {
        m_sink.log(box, run.database + CompactionText::InUse, LineColour::Red);
        return failed(QString());
    }
    if (!run.backedUp || FileIdentity::of(run.database) != run.identity) {
        m_sink.log(box, run.database + CompactionText::ChangedSinceBackup, LineColour::Red);
        return failed(QString());
    }
    m_sink.log(box, run.backup + QStringLiteral(" 데이터베이스 정보 확인"), LineColour::Maroon);
    m_sink.pause(100);
    m_sink.progress(65);
    m_sink.pause(100);
    m_sink.progress(70);
    m_sink.log(box, run.database + QStringLiteral(" 데이터베이스 만들기 시작"), LineColour::Fuchsia);
    m_sink.pause(100);

    VerboseProgress share(run.rows);
    m_sink.operationShare(0);
    const ServiceResult result = m_services.restore(run.backup, restored, 4096, [&](const QString &line) {
        const int percent = share.feed(line);
        if (percent >= 0) {
            m_sink.operationShare(percent);
            m_sink.progress(70 + percent * 5 / 100);
        }
    });
    if (!result.ok)
        return failed(result.error);
    m_sink.operationShare(-1);
    m_sink.progress(75);
    m_sink.log(box, run.database + QStringLiteral(" 데이터베이스 만들기 성공"), LineColour::Green);
    m_sink.pause(100);
    m_sink.progress(80);
    m_sink.log(box, run.database + QStringLiteral(" 데이터베이스 최적화 수행"), LineColour::Fuchsia);

    // The new file must open and hold every row of the original before it may replace it.
    const DatabaseFacts copy = m_services.inspect(restored, true);
    if (!copy.opened || !copy.error.isEmpty())
        return failed(copy.error);
    if (copy.pageSize != 4096 || copy.rows != run.rows) {
        m_sink.log(box, run.database + CompactionText::CopyDiffers, LineColour::Red);
        return failed(QString());
    }
    // The new file belongs to whom the original belonged (the server's account, as a rule) with
    // the same permissions, or the server could not open it after the swap.
    struct stat owner {};
    if (::stat(QFile::encodeName(run.database).constData(), &owner) == 0) {
        if (::chown(QFile::encodeName(restored).constData(), owner.st_uid, owner.st_gid) != 0 && ::geteuid() == 0)
            return failed(QString::fromLocal8Bit(std::strerror(errno)));
    }
    QFile::setPermissions(restored, QFile::permissions(run.database));
    QString error;
    if (!swapFiles(run.database, restored, &error))
        return failed(error);
    // The swapped-in file answers at the original path, or the original goes back.
    const DatabaseFacts placed = m_services.inspect(run.database, false);
    if (!placed.opened || placed.pageSize != 4096) {
        QString again;
        if (!swapFiles(run.database, restored, &again)) {
            // Both files stay where they are: nothing may be removed now.
            m_sink.log(box, restored + u' ' + again, LineColour::Red);
            m_sink.log(box, run.database + QStringLiteral(" 최적화 오류"), LineColour::Red);
            return false;
        }
        return failed(placed.error);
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
