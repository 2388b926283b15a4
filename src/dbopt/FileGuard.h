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
