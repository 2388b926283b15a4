/*
 * Turns the backups found in a folder into the rows of the backups window. The folder's record is
 * loaded first, then the program's own backups of the database are listed. The generation policy
 * decides which daily, weekly or monthly slots each good file fills, and each file becomes a row
 * of texts with its size read from disk.
 */
#include "BackupRows.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString sizeText(qint64 bytes)
{
    constexpr double kb = 1024.0;
    // Below one megabyte the size is shown in whole kilobytes, rounded up and never below 1: 0
    // bytes gives "1 KB" and 1025 bytes gives "2 KB".
    if (bytes < kb * kb)
        return QStringLiteral("%1 KB").arg(qMax<qint64>(1, (bytes + 1023) / 1024));
    if (bytes < kb * kb * kb)
        return QStringLiteral("%1 MB").arg(bytes / (kb * kb), 0, 'f', 1);
    return QStringLiteral("%1 GB").arg(bytes / (kb * kb * kb), 0, 'f', 1);
}

QList<BackupRow> backupRows(const QString &folder, const QString &database, const QDateTime &now,
                            const GenerationPolicy &policy, QString *error)
{
    QList<BackupRow> out;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return out;
    BackupRecord record(folder);
    if (!record.load(error))
        return out;
    QList<BackupFile> files = ourBackups(folder, BackupNames::baseOf(database), record);
    const QMap<QString, QStringList> kept = keptGenerations(files, now, policy);
    static const QMap<QString, QString> korean = {{QStringLiteral("daily"), QStringLiteral("일간")},
                                                  {QStringLiteral("weekly"), QStringLiteral("주간")},
                                                  {QStringLiteral("monthly"), QStringLiteral("월간")}};
    std::reverse(files.begin(), files.end());
    for (const BackupFile &f : std::as_const(files)) {
        BackupRow row;
        row.path = QDir(folder).filePath(f.name);
        row.good = f.good;
        row.date = f.when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        // A sequence above zero marks a further backup in the same minute, shown one higher:
        // sequence 1 reads " (2)".
        if (f.sequence > 0)
            row.date += QStringLiteral(" (%1)").arg(f.sequence + 1);
        if (!f.good) {
            row.kind = QStringLiteral("실패");
        } else {
            QStringList kinds;
            for (const QString &k : kept.value(f.name))
                kinds.append(korean.value(k));
            row.kind = kinds.isEmpty() ? QStringLiteral("-") : kinds.join(QStringLiteral(", "));
        }
        row.size = sizeText(QFileInfo(row.path).size());
        row.verified = f.good ? QStringLiteral("예") : QStringLiteral("아니요");
        out.append(row);
    }
    return out;
}
