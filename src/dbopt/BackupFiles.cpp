/*
 * Builds and parses the date-stamped backup names, keeps the folder's record of names this program
 * made, and takes an exclusive flock on the folder. BackupRecord holds the names in memory after
 * load() and rewrites the whole file through QSaveFile on every add or remove; an add that cannot
 * be saved is taken back out of the list. ourBackups combines a directory listing, the record and
 * BackupNames::parse into a list sorted oldest first.
 */
#include "BackupFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace BackupNames {

QString baseOf(const QString &database)
{
    // A server path may name the file after a host ("server:/data/ZAVA.FDB").
    QString name = database.section(u'/', -1).section(u'\\', -1);
    // Example: "server:ZAVA.FDB" has no slash, so cutting at the colon leaves "ZAVA.FDB" and then
    // "ZAVA". A name starting with its only dot, such as ".FDB", is kept whole, because dot must
    // be above 0.
    if (const qsizetype colon = name.lastIndexOf(u':'); colon >= 0)
        name = name.mid(colon + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

QString make(const QString &base, const QDateTime &when, int n, bool failed)
{
    QString name = base + when.toString(QStringLiteral("-yyyy-MM-dd-HHmm"));
    if (n > 0)
        name += u'-' + QString::number(n);
    if (failed)
        name += QStringLiteral("-failed");
    return name + QStringLiteral(".fbk");
}

std::optional<BackupFile> parse(const QString &base, const QString &name)
{
    static const QRegularExpression tail(
        QStringLiteral("^-(\\d{4})-(\\d{2})-(\\d{2})-(\\d{2})(\\d{2})(?:-([1-9]\\d{0,3}))?(-failed)?\\.fbk$"));
    if (!name.startsWith(base))
        return std::nullopt;
    // Everything after the base must be exactly the stamp, so base "ZAVA" rejects both "ZAVA2-…"
    // and a name ending in ".fbk.part".
    const auto m = tail.match(QStringView(name).mid(base.size()));
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt());
    // The pattern allows month 13 or hour 25; these checks drop such names.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // An absent sequence capture converts to 0; a backup counts as good when the "-failed" suffix
    // is absent.
    return BackupFile{name, QDateTime(date, time), m.captured(6).toInt(), !m.hasCaptured(7)};
}

} // namespace BackupNames

BackupRecord::BackupRecord(QString folder)
    : m_folder(std::move(folder))
{
}

bool BackupRecord::load(QString *error)
{
    m_names.clear();
    QFile f(m_folder + u'/' + BackupNames::kRecord);
    // A folder without a record starts with an empty list instead of failing.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    // Lines are trimmed, so blank lines and trailing spaces or carriage returns drop out, and
    // repeated names are kept once.
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        // A name with a folder in it was not written by us.
        if (!name.isEmpty() && !name.contains(u'/') && !m_names.contains(name))
            m_names.append(name);
    }
    return true;
}

bool BackupRecord::add(const QString &name, QString *error)
{
    if (m_names.contains(name))
        return true;
    m_names.append(name);
    if (save(error))
        return true;
    // Takes back the in-memory add, so the list keeps matching the file on disk.
    m_names.removeAll(name);
    return false;
}

bool BackupRecord::remove(const QString &name, QString *error)
{
    if (!m_names.contains(name))
        return true;
    m_names.removeAll(name);
    return save(error);
}

bool BackupRecord::save(QString *error)
{
    QSaveFile f(m_folder + u'/' + BackupNames::kRecord);
    if (!f.open(QIODevice::WriteOnly)) {
        *error = f.errorString();
        return false;
    }
    QByteArray text;
    for (const QString &name : std::as_const(m_names))
        text += name.toUtf8() + '\n';
    // The old record is replaced only when commit() succeeds; after a short write or a failed
    // commit it stays as it was.
    if (f.write(text) != text.size() || !f.commit()) {
        *error = f.errorString();
        return false;
    }
    return true;
}

QList<BackupFile> ourBackups(const QString &folder, const QString &base, const BackupRecord &record)
{
    QList<BackupFile> out;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.fbk")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        // The record is checked first, so a file that fits the pattern but is not recorded is
        // never returned and never deleted.
        if (!record.contains(name))
            continue;
        if (const auto file = BackupNames::parse(base, name))
            out.append(*file);
    }
    std::sort(out.begin(), out.end(), [](const BackupFile &a, const BackupFile &b) {
        if (a.when != b.when)
            return a.when < b.when;
        // Within the same minute, backups sort by sequence and then by name, so a good and a
        // failed backup with the same stamp and number still have a fixed order.
        return a.sequence != b.sequence ? a.sequence < b.sequence : a.name < b.name;
    });
    return out;
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing drops the lock
}

bool FolderLock::tryLock(const QString &folder)
{
    // A second tryLock on the same object first closes the previous descriptor, which drops its
    // lock.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return false;
    // LOCK_NB makes a lock held elsewhere fail at once rather than wait.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    ::close(m_fd);
    m_fd = -1;
    return false;
}
