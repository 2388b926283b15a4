#pragma once

#include "BackupGenerations.h"
#include "BackupMaker.h"

// One run of the backup timer: a verified backup when the last good one is old enough (or when
// asked), then the generations. Nothing is deleted after a failed backup: a run that could not
// make a good backup leaves every good one where it is.
struct BackupPlan
{
    QString database;
    QString folder;
    int intervalDays = 1; // calendar days: a timer firing a minute early the next day still runs
    GenerationPolicy policy = {};
    bool force = false;
    QDateTime now = {};
};

struct BackupCycleReport
{
    bool due = false;
    QString lastGood;          // the newest good backup before this run (file name), if any
    BackupOutcome outcome;     // when due
    QStringList deleted;       // file names deleted by the generations
    QStringList problems;      // in Korean, one line each: deletions that failed
    bool ok() const { return (!due || outcome.good) && problems.isEmpty(); }
};

BackupCycleReport runBackupCycle(IDatabaseServices &services, const BackupPlan &plan, const BackupProgress &progress = {});

namespace BackupText {
inline const QString NotDue = QStringLiteral("마지막 백업이 아직 새것이라 이번에는 백업하지 않습니다: ");
inline const QString Deleted = QStringLiteral("오래된 백업을 지웠습니다: ");
inline const QString NotDeleted = QStringLiteral("오래된 백업을 지우지 못했습니다: ");
} // namespace BackupText
