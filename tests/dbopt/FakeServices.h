/*
 * Stands in for the database services without any server. Each service call first appends a line
 * describing itself to a list guarded by a mutex, which tests read through calls(). It then emits
 * fixed output lines and, on success, writes a file of fixed size where the real file would go:
 * 3000 bytes for a backup, 4000 for a restore. Tests set the public flags before the call to make
 * backup or restore fail after their output. inspect reports the database as opened only if the
 * file exists.
 */
#pragma once

#include "dbopt/DatabaseServices.h"

#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QStringList>

// Stands in for the services manager: records the requests, writes small files where the server
// would, and fails or waits where a test says so.
class FakeServices final : public IDatabaseServices
{
public:
    ServiceResult backup(const QString &database, const QString &backupFile, const ServiceOutput &output) override
    {
        record(QStringLiteral("backup %1 -> %2").arg(database, backupFile));
        // The call is recorded before this wait, so a test sees the backup begin. The wait lasts
        // until the test calls release.release() from another thread.
        if (holdBackup)
            release.acquire();
        output(QStringLiteral("writing table T_A"));
        output(QStringLiteral("writing table T_B"));
        output(QStringLiteral("writing data for table T_A"));
        output(QStringLiteral("writing data for table T_B"));
        // The failure comes after the output lines and writes no backup file.
        if (failBackup)
            return {false, QStringLiteral("cannot attach to services manager")};
        QFile f(backupFile);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(3000, 'b'));
        return {true, QString()};
    }
    ServiceResult restore(const QString &backupFile, const QString &database, int pageSize, const ServiceOutput &output) override
    {
        record(QStringLiteral("restore %1 -> %2 (%3)").arg(backupFile, database).arg(pageSize));
        output(QStringLiteral("restoring data for table T_A"));
        output(QStringLiteral("10 records restored"));
        if (failRestore)
            return {false, QStringLiteral("gbak: ERROR: unexpected end of file on backup")};
        QFile f(database);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(4000, 'r'));
        return {true, QString()};
    }
    DatabaseFacts inspect(const QString &database, bool countRows) override
    {
        record(QStringLiteral("inspect %1%2").arg(database, countRows ? QStringLiteral(" rows") : QString()));
        DatabaseFacts f;
        f.opened = QFile::exists(database);
        f.pageSize = 4096;
        if (countRows)
            f.contents.rows = {{QStringLiteral("T_A"), 10}, {QStringLiteral("T_B"), 20}};
        return f;
    }

    QStringList calls() const
    {
        QMutexLocker l(&m_mutex);
        return m_calls;
    }

    bool failBackup = false;
    bool failRestore = false;
    bool holdBackup = false;
    QSemaphore release;

private:
    void record(const QString &call)
    {
        QMutexLocker l(&m_mutex);
        m_calls.append(call);
    }
    mutable QMutex m_mutex;
    QStringList m_calls;
};
