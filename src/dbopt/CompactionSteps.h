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
    QString backup = {};
    // What the backup saw, so the compaction can prove nobody worked in the file since and
    // check the new file against it.
    bool backedUp = false;
    QMap<QString, qint64> rows = {};
    FileIdentity identity = {};
};

class CompactionSteps
{
public:
    CompactionSteps(IDatabaseServices &services, IStepSink &sink);

    bool backup(CompactionRun &run);
    // Returns false with nothing but a log line when the backup file is missing (*notReady).
    bool compact(CompactionRun &run, bool *notReady);

private:
    bool refuseInUse(LogBox box, const QString &database, const DatabaseFacts &facts);
    void fail(LogBox box, const QString &reason);

    IDatabaseServices &m_services;
    IStepSink &m_sink;
};

// Texts of the lines that are not paths plus a fixed text.
namespace CompactionText {
inline const QString NotReady = QStringLiteral("아직 준비가 되지않았습니다.");
inline const QString InUse = QStringLiteral(" 다른 프로그램이 사용 중입니다. 그 프로그램을 모두 닫고 다시 하십시오.");
inline const QString ChangedSinceBackup = QStringLiteral(" 백업 후에 자료가 바뀌었습니다. 다시 백업하십시오.");
inline const QString CopyDiffers = QStringLiteral(" 새 파일의 자료가 원본과 다릅니다. 원본은 그대로 있습니다.");
} // namespace CompactionText
