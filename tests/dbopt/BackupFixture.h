#pragma once

// Real databases and folders for the backup tests.

#include "DboptFixture.h"

#include "dbopt/FirebirdServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace BackupFixture {

inline FirebirdServices localServices()
{
    // The embedded engine checks no password.
    return FirebirdServices(ServiceLogin{QString(), 0, QStringLiteral("SYSDBA"), QStringLiteral("quietfern")});
}

// An office database with `rows` listings, contracts and rights transfers, none deleted, so a
// backup has nothing to clean up in it.
using DboptFixture::makeFilled;

// The files in a folder, hidden ones too, sorted.
inline QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

inline QStringList recordOf(const QString &folder)
{
    QFile f(folder + QStringLiteral("/broker-backup.list"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Makes a folder refuse every new file and every deletion, also for root (which permissions
// do not stop): the immutable attribute, else owner-only read permissions.
inline bool refuseWrites(const QString &folder, bool refuse)
{
    if (::geteuid() == 0)
        return DboptFixture::run(QStringLiteral("chattr"), {refuse ? QStringLiteral("+i") : QStringLiteral("-i"), folder})
            .isEmpty();
    return QFile::setPermissions(folder, refuse ? QFile::ReadOwner | QFile::ExeOwner
                                                : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace BackupFixture
