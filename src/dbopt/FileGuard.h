#pragma once

#include <QString>

// Which file a path names and how it was last written: equal identities mean nothing wrote
// to the file in between (the engine updates the modification time with every write).
struct FileIdentity
{
    bool valid = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    static FileIdentity of(const QString &path);
    bool operator==(const FileIdentity &) const = default;
};

// Gives `target` the permission bits of `model` and, where this process may (as root, or when
// it owns the model), its owner and group. False with the reason when the permissions could not
// be set, or when root could not set the owner.
bool matchAccess(const QString &model, const QString &target, QString *error);

// Creates a new, empty file for a backup of `database` with the database's access, at
// `preferred` when that name is free, else at the first free name of "BASE-1.EXT",
// "BASE-2.EXT", ... (BASE and EXT of `preferred`). An existing file is never opened. Returns
// the path made, or an empty string with the reason.
QString createFreeFile(const QString &preferred, const QString &database, QString *error);

// Renames without ever replacing a file; false with errno set (EEXIST when `to` exists).
bool renameNoReplace(const QString &from, const QString &to);

// Holds an exclusive lock on a database file. Firebird locks every file it opens the same way,
// so getting the lock proves no engine (a server, another program, this one) has it open, and
// holding it keeps them out until the file is swapped.
class ExclusiveFileLock
{
public:
    ExclusiveFileLock() = default;
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock &) = delete;
    ExclusiveFileLock &operator=(const ExclusiveFileLock &) = delete;

    bool acquire(const QString &path);
    void release();

private:
    int m_fd = -1;
};
