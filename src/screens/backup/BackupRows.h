#pragma once

#include "dbopt/BackupGenerations.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One line of the backups window: a backup this program made in the folder, as the office
// reads it.
struct BackupRow
{
    QString path;     // the file
    QString date;     // "2026-12-13 09:02" (a second one in the minute: " (2)")
    QString kind;     // "일간, 주간", "실패", or "-" for one the next run deletes
    QString size;     // "12.4 MB"
    QString verified; // "예" / "아니요"
    bool good = false;
};

// The backups of `database` in `folder`, newest first; empty when the folder or its record
// cannot be read (*error then says why).
QList<BackupRow> backupRows(const QString &folder, const QString &database, const QDateTime &now,
                            const GenerationPolicy &policy, QString *error);

// "812 KB", "12.4 MB", "1.2 GB".
QString sizeText(qint64 bytes);
