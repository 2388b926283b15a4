#pragma once

#include "DatabaseServices.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// One verified backup of a database into a backup folder, without widgets. The services
// backup reads the database in one snapshot while workstations go on saving. The backup counts
// as good only after it was restored into a scratch file beside it and that copy proved to be
// the same database (see backupDifferences); the scratch file is removed either way. A backup
// that fails keeps its file under a "-failed" name, never a good one.

struct BackupOutcome
{
    bool good = false;
    QString file;        // the backup kept (good or failed); empty when none was written
    QString headline;    // in Korean: what was done, or what failed
    QStringList details; // the server's or the system's own words, or the differences found
};

// Share done (0-100) and the step under way, in Korean.
using BackupProgress = std::function<void(int percent, const QString &step)>;

// What the restored copy must hold, the database being read once before and once after the
// backup (with its own transactions: a services backup shares none). Every object as in the
// database, strictly, and unchanged between the two reads; each generator at a value between
// the two reads (generators move outside transactions); the rows of every table exactly as many
// as the backup itself reported writing from its snapshot, which is the count that holds while
// workstations save. One line per difference; empty when the copy is good.
QStringList backupDifferences(const DatabaseInventory &before, const DatabaseInventory &after,
                              const DatabaseInventory &copy, const QMap<QString, qint64> &written);

// The rows per table a verbose backup reports ("writing data for table X", "N records written").
class WrittenRows
{
public:
    void feed(const QString &line);
    const QMap<QString, qint64> &rows() const { return m_rows; }

private:
    QMap<QString, qint64> m_rows;
    QString m_table;
};

class BackupMaker
{
public:
    BackupMaker(IDatabaseServices &services, BackupProgress progress = {});

    // Backs `database` up into `folder` (made when missing) under a name of `when`.
    BackupOutcome make(const QString &database, const QString &folder, const QDateTime &when);

private:
    IDatabaseServices &m_services;
    BackupProgress m_progress;
};

namespace BackupText {
inline const QString Made = QStringLiteral("백업을 만들고 확인했습니다: ");
inline const QString FolderNotMade = QStringLiteral("백업 폴더를 만들지 못했습니다: ");
inline const QString Busy = QStringLiteral("다른 백업이 이 폴더에서 진행 중이라 이번에는 백업하지 않습니다: ");
inline const QString FolderNotWritable = QStringLiteral("백업 폴더에 쓸 수 없습니다: ");
inline const QString RecordUnreadable = QStringLiteral("백업 폴더의 기록 파일을 읽지 못했습니다: ");
inline const QString DatabaseUnreadable = QStringLiteral("데이터베이스를 열지 못해 백업하지 못했습니다: ");
inline const QString AccessNotGiven = QStringLiteral("백업 파일에 데이터베이스의 권한을 주지 못했습니다.");
inline const QString NotWritten = QStringLiteral("백업 파일을 쓰지 못했습니다.");
inline const QString DatabaseNotReread = QStringLiteral("백업 후 데이터베이스를 다시 읽지 못했습니다.");
inline const QString NotRestorable = QStringLiteral("백업에서 데이터베이스를 되살리지 못했습니다. 쓸 수 없는 백업입니다.");
inline const QString CopyUnreadable = QStringLiteral("되살린 사본을 열어 확인하지 못했습니다.");
inline const QString CopyDiffers = QStringLiteral("되살린 사본이 데이터베이스와 다릅니다.");
inline const QString NotNamed = QStringLiteral("확인한 백업에 이름을 붙이지 못했습니다.");
inline const QString KeptAsFailed = QStringLiteral("실패한 백업은 다음 이름으로 남겨 두었습니다: ");
} // namespace BackupText
