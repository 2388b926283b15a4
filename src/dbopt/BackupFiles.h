#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The files of the backup folder. A backup of ZAVA.FDB taken on 13 December 2026 at 09:02 is
// "ZAVA-2026-12-13-0902.fbk": its names sort by date. A second one in the same minute takes
// "ZAVA-2026-12-13-0902-1.fbk"; a backup that failed its verification keeps its file under
// "ZAVA-2026-12-13-0902-failed.fbk". While it is written and verified it is
// "ZAVA-2026-12-13-0902.fbk.part": a file with a good backup's name has always passed.
//
// Which files are ours: a name of that pattern alone is not proof (an office may copy backups
// of another machine's ZAVA.FDB into the folder, or name its own so), so the folder also holds
// a record, "broker-backup.list", of every name this program made there. Only a file whose name
// fits the pattern and stands in the record is ever deleted or renamed.

struct BackupFile
{
    QString name;   // file name within the folder
    QDateTime when; // local date and time of the name, to the minute
    int sequence = 0; // the "-n" of a second backup within the same minute
    bool good = false;

    bool operator==(const BackupFile &) const = default;
};

namespace BackupNames {
inline const QString kRecord = QStringLiteral("broker-backup.list");
inline const QString kPart = QStringLiteral(".part");
inline const QString kScratch = QStringLiteral(".verify");

// "ZAVA" for /data/ZAVA.FDB (the name up to its last dot), also for a server's path or alias.
QString baseOf(const QString &database);
// "ZAVA-2026-12-13-0902.fbk"; n > 0 adds "-n"; failed adds "-failed".
QString make(const QString &base, const QDateTime &when, int n = 0, bool failed = false);
// The backup a name stands for, when it is one of `base`'s (a .part or other name: nothing).
std::optional<BackupFile> parse(const QString &base, const QString &name);
} // namespace BackupNames

// The record of the names this program made in a folder: one name a line, UTF-8, replaced
// atomically. A missing record is an empty one.
class BackupRecord
{
public:
    explicit BackupRecord(QString folder);

    bool load(QString *error);
    bool contains(const QString &name) const { return m_names.contains(name); }
    QStringList names() const { return m_names; }
    // Adds or removes one name and writes the record at once.
    bool add(const QString &name, QString *error);
    bool remove(const QString &name, QString *error);

private:
    bool save(QString *error);

    QString m_folder;
    QStringList m_names;
};

// Holds the backup folder for one run, so two runs at once (the timer and a start of the office
// program, say) never take each other's half-written files for left-overs or lose each other's
// lines of the record. A lock on the folder itself: no file of ours is added for it.
class FolderLock
{
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // False at once when another run holds it (or the folder cannot be opened).
    bool tryLock(const QString &folder);

private:
    int m_fd = -1;
};

// The backups of `base` in `folder` that this program made (name pattern and record both),
// oldest first.
QList<BackupFile> ourBackups(const QString &folder, const QString &base, const BackupRecord &record);
