#pragma once

// Real database files for the compaction tests: a fresh office database filled with listings
// and contracts, some of them deleted so the file holds free space a compaction gives back.

#include "TestDatabase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QString>

namespace DboptFixture {

inline QString run(const QString &program, const QStringList &args, const QByteArray &input = QByteArray())
{
    QProcess p;
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput()) + QStringLiteral(" (failed)");
    return QString();
}

inline QString isql(const QString &database, const QByteArray &sql)
{
    return run(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"),
                                           QStringLiteral("UTF8"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                           database},
               sql);
}

// A fresh office database with `rows` listings and contracts.
inline QString makeFilled(const QString &path, int rows)
{
    if (QString e = run(QStringLiteral("bash"), {TestDatabase::sourceDir() + QStringLiteral("/scripts/create-db"), path});
        !e.isEmpty())
        return e;
    QFile fill(TestDatabase::sourceDir() + QStringLiteral("/bench/fill.sql"));
    if (!fill.open(QIODevice::ReadOnly))
        return QStringLiteral("no bench/fill.sql");
    QByteArray sql = fill.readAll();
    sql.replace("ROWS_TO_FILL", QByteArray::number(rows));
    return isql(path, sql);
}

// The same, then every second listing deleted: space for a compaction to gain.
inline QString makeDatabase(const QString &path, int rows)
{
    if (QString e = makeFilled(path, rows); !e.isEmpty())
        return e;
    return isql(path, "DELETE FROM T_CUSTOMER WHERE MOD(C_WKNO, 2) = 0;\nCOMMIT;\n");
}

// Damages a backup file as a full disk, a dropped network share or a bad sector leaves it:
// "tail" loses its last 4 KiB, "middle" its second half, "last-block" has its last 2 KiB
// overwritten.
inline bool damageBackup(const QString &path, const QString &how)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || f.size() < 16384)
        return false;
    if (how == QLatin1String("tail"))
        return f.resize(f.size() - 4096);
    if (how == QLatin1String("middle"))
        return f.resize(f.size() / 2);
    if (how == QLatin1String("last-block"))
        return f.seek(f.size() - 2048) && f.write(QByteArray(2048, '\x5a')) == 2048;
    return false;
}

inline QByteArray digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

} // namespace DboptFixture
