#pragma once

#include "dbopt/BackupFiles.h"

#include <QDateTime>
#include <QString>

#include <optional>

// What the start view says about the backups of the office database: read from the backup
// folder (its record and its files) as the backup program leaves it, so a backup made by this
// program, by the server's timer or by the backups window all show the same.
struct BackupStatus
{
    QString database;
    QString folder;      // empty: none known (a server's database without a named folder)
    bool server = false; // the database is served from another machine: its timer backs it up
    int intervalDays = 1;
    std::optional<BackupFile> lastGood;
    qint64 lastGoodSize = 0;
    std::optional<BackupFile> lastFailed; // only when no good backup was made after it
    QString unreadable;                   // the folder's record could not be read

    // The settings file's database and backup settings, and the folder's state.
    static BackupStatus read(const QString &iniPath);
    // The state of `folder` for `database`.
    static BackupStatus readFolder(const QString &database, const QString &folder);

    // True when a backup of this process is due at `now`: embedded database, no good backup
    // yet or the last good one a whole interval (calendar days) old.
    bool due(const QDateTime &now) const;
};

// The start view's line: what it says, and whether it says it in red.
struct BackupLine
{
    QString text;
    bool alarm = false;
};

// `failure`: why the last attempt of this process failed (empty when it did not, or made none);
// it is newer than anything the folder shows. `running`: a backup of this process is under way.
BackupLine describeBackups(const BackupStatus &status, const QDateTime &now, const QString &failure, bool running);

namespace BackupText {
inline const QString LineNone = QStringLiteral("마지막 백업: 아직 없습니다");
inline const QString LineLast = QStringLiteral("마지막 백업: %1 · %2 · 확인됨");
inline const QString LineStale = QStringLiteral(" · 백업한 지 %1일이 지났습니다");
inline const QString LineFailed = QStringLiteral("마지막 백업 시도가 실패했습니다: ");
inline const QString LineFailedFile = QStringLiteral("실패한 백업이 남아 있습니다 (%1)");
inline const QString LineServer = QStringLiteral("서버의 데이터베이스는 서버에서 백업합니다");
inline const QString LineNoFolder = QStringLiteral(" (이 컴퓨터에서는 그 백업 폴더를 볼 수 없습니다)");
inline const QString LineUnreadable = QStringLiteral("백업 폴더를 읽지 못했습니다: ");
inline const QString LineRunning = QStringLiteral("백업하는 중입니다…");
} // namespace BackupText
