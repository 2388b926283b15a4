#pragma once

#include "BackupFiles.h"

#include <QMap>

// How many generations of good backups stay: the newest backup of each of the last `daily`
// days that have a backup, of each of the last `weekly` weeks (Monday to Sunday) and of each
// of the last `monthly` months. Counting periods that have a backup, not calendar periods,
// means a machine that was off for a month does not lose its older backups on its first run.
struct GenerationPolicy
{
    int daily = 7;
    int weekly = 4;
    int monthly = 12;
};

// Which of `backups` (ours, good and failed) to delete at `now`. Never the newest good one,
// never one dated after `now` (a clock set back must not cost a backup). A failed backup goes
// once it is older than the daily generations and a good backup was made after it: until
// then it is the evidence of what went wrong.
QStringList backupsToDelete(const QList<BackupFile> &backups, const QDateTime &now, const GenerationPolicy &policy);

// Which generations keep each good backup at `now`, by file name: any of "daily", "weekly",
// "monthly", in that order; a good backup kept by none (the next run deletes it) is missing.
QMap<QString, QStringList> keptGenerations(const QList<BackupFile> &backups, const QDateTime &now,
                                           const GenerationPolicy &policy);
