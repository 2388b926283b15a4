/*
 * Linux file helpers for the compaction. They take stat-based identities to detect writes, copy a
 * database's owner and mode onto a new file, create a backup file under a name not yet taken,
 * rename without overwriting, and hold a non-blocking flock on a database file.
 */
#include "FileGuard.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FileIdentity FileIdentity::of(const QString &path)
{
    struct stat st {};
    FileIdentity id;
    // When stat fails, the identity stays invalid with every number zero.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return id;
    id.valid = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = st.st_size;
    // Nanoseconds since the epoch; for example, 2 s and 5 ns give 2000000005.
    id.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return id;
}

namespace {
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

bool matchAccess(const QString &model, const QString &target, QString *error)
{
    struct stat st {};
    if (::stat(QFile::encodeName(model).constData(), &st) != 0) {
        *error = systemError();
        return false;
    }
    const QByteArray path = QFile::encodeName(target);
    const uid_t me = ::geteuid();
    // A non-root owner of the model may still fail to chown, for example to a group it is not in.
    // That failure is ignored, and only the mode is set.
    if (me == 0 || me == st.st_uid) {
        // The owner first: a change of owner may clear the set-id bits the mode then restores.
        if (::chown(path.constData(), st.st_uid, st.st_gid) != 0 && me == 0) {
            *error = systemError();
            return false;
        }
    }
    // The mask keeps the permission, set-id and sticky bits and drops the file-type bits of
    // st_mode.
    if (::chmod(path.constData(), st.st_mode & 07777) != 0) {
        *error = systemError();
        return false;
    }
    return true;
}

QString createFreeFile(const QString &preferred, const QString &database, QString *error)
{
    const QFileInfo info(preferred);
    // A name with no extension, or one like ".bak" whose extension is the whole name, gets its
    // number at the end. "DATA" becomes "DATA-1" and "ZAVA.BAK" becomes "ZAVA-1.BAK".
    const QString suffix = info.suffix().isEmpty() || info.completeBaseName().isEmpty() ? QString() : u'.' + info.suffix();
    const QString base = preferred.left(preferred.size() - suffix.size());
    for (int n = 0; n < 1000; ++n) {
        const QString candidate = n == 0 ? preferred : QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
        // Owner-only until it has the database's access: nobody else reads a backup meanwhile.
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // With O_EXCL, a taken name fails with EEXIST and the loop moves on to the next number.
        // Any other error stops the search.
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            *error = systemError();
            return QString();
        }
        ::close(fd);
        if (!matchAccess(database, candidate, error)) {
            ::unlink(QFile::encodeName(candidate).constData());
            return QString();
        }
        return candidate;
    }
    *error = QString::fromLocal8Bit(std::strerror(EEXIST));
    return QString();
}

bool renameNoReplace(const QString &from, const QString &to)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                       RENAME_NOREPLACE)
        == 0;
}

ExclusiveFileLock::~ExclusiveFileLock()
{
    release();
}

bool ExclusiveFileLock::acquire(const QString &path)
{
    // Any earlier lock is dropped first, so one object holds at most one file.
    release();
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return false;
    // LOCK_NB makes a lock already held elsewhere fail at once instead of waiting.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        release();
        return false;
    }
    return true;
}

void ExclusiveFileLock::release()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing drops the lock
    m_fd = -1;
}
