#pragma once

#include "DatabaseServices.h"
#include "FileGuard.h"

#include <QColor>
#include <QString>

// The backup and compaction steps of the tool, without widgets: they run off the window's
// thread and report through a sink. The original database is never touched until a checked
// copy is ready: the restore goes into a new file beside it, the copy is compared with the
// original, and the two are swapped in one rename.

enum class LogBox { Backup, Compaction, Result };

namespace LineColour {
inline const QColor Blue{0, 0, 255};
inline const QColor Maroon{128, 0, 0};
inline const QColor Fuchsia{255, 0, 255};
inline const QColor Green{0, 128, 0};
inline const QColor Red{255, 0, 0};
} // namespace LineColour

class IStepSink
{
public:
    virtual ~IStepSink() = default;
    virtual void log(LogBox box, const QString &line, const QColor &colour) = 0;
    virtual void progress(int value) = 0;
    virtual void pause(int ms) = 0;
    // Share done of the running backup or restore, 0-100 (-1 when it is over).
    virtual void operationShare(int percent) = 0;
};

// "ZAVA.FDB" -> "ZAVA.BAK": a name ending in a dot and three characters gets "BAK" for those
// three; any other name (no extension, a shorter or longer one, or one already named .BAK) keeps
// all of itself and gets ".BAK" appended ("DATA" -> "DATA.BAK").
QString backupPathFor(const QString &databasePath);
// The new file the restore writes, beside the original (same folder, so one rename swaps them).
QString restoredPathFor(const QString &databasePath);

// Exchanges the two files' names in one step; neither name is ever empty. Falls back to a hard
// link of the original plus one rename where the file system cannot exchange.
bool swapFiles(const QString &current, const QString &replacement, QString *error);

struct CompactionRun
{
    QString database = {};
    // The backup's name: derived from the database at first, the file written once backed up.
    QString backup = {};
    // What the backup saw, so the compaction can prove nobody worked in the file since and
    // check the new file against it.
    bool backedUp = false;
    DatabaseInventory contents = {};
    FileIdentity identity = {};
    // The backup file this run made (its device and inode): only that one is ever replaced or
    // deleted; a file of the same name the user made stays as it is.
    FileIdentity backupMade = {};
};

// Whether the file at run.backup is the one this run made.
bool ownsBackup(const CompactionRun &run);
// Deletes the backup file if this run made it; true when it was deleted.
bool removeOwnBackup(CompactionRun &run);

class CompactionSteps
{
public:
    CompactionSteps(IDatabaseServices &services, IStepSink &sink);

    bool backup(CompactionRun &run);
    // Returns false with nothing but a log line when the backup file is missing (*notReady).
    bool compact(CompactionRun &run, bool *notReady);

private:
    bool refuseInUse(LogBox box, const QString &database, const DatabaseFacts &facts);
    // A red line that says in words what failed, then the server's or the system's own lines.
    void fail(LogBox box, const QString &headline, const QStringList &details = {});

    IDatabaseServices &m_services;
    IStepSink &m_sink;
};

// Texts of the lines that are not paths plus a fixed text.
namespace CompactionText {
inline const QString NotReady = QStringLiteral("아직 준비가 되지않았습니다.");
inline const QString InUse = QStringLiteral(" 다른 프로그램이 사용 중입니다. 그 프로그램을 모두 닫고 다시 하십시오.");
inline const QString ChangedSinceBackup = QStringLiteral(" 백업 후에 자료가 바뀌었습니다. 다시 백업하십시오.");
inline const QString CopyDiffers = QStringLiteral(" 새 파일의 자료가 원본과 다릅니다. 원본은 그대로 있습니다.");
inline const QString DatabaseMissing = QStringLiteral(" 원본 파일이 없습니다.");
inline const QString BackupFileNotMade = QStringLiteral(" 백업 파일을 만들지 못했습니다.");
inline const QString BackupNotWritten = QStringLiteral(" 백업 파일을 쓰지 못했습니다.");
inline const QString OriginalUnreadable = QStringLiteral(" 원본을 열어 확인하지 못했습니다.");
inline const QString BackupNameTaken = QStringLiteral(" 이미 있는 파일이라 그대로 둡니다. 이번 백업 파일: ");
inline const QString RestoreFailed = QStringLiteral(" 백업에서 새 데이터베이스를 만들지 못했습니다. 원본은 그대로 있습니다.");
inline const QString CopyUnreadable = QStringLiteral(" 새 데이터베이스를 열어 확인하지 못했습니다. 원본은 그대로 있습니다.");
inline const QString AccessNotGiven = QStringLiteral(" 새 파일에 원본의 소유자와 권한을 주지 못했습니다. 원본은 그대로 있습니다.");
inline const QString SwapFailed = QStringLiteral(" 새 파일을 원본 자리에 넣지 못했습니다. 원본은 그대로 있습니다.");
inline const QString PlacedUnreadable = QStringLiteral(" 자리를 바꾼 새 파일이 열리지 않아 원본을 되돌렸습니다.");
inline const QString NotPutBack = QStringLiteral(" 원본을 되돌리지 못했습니다. 원본은 다음 이름으로 남아 있습니다: ");
} // namespace CompactionText
