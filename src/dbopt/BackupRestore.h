#pragma once

#include "BackupMaker.h"

// Puts a good backup of the backup folder back as the database, without widgets. The backup is
// restored into a new file beside the database, that file is checked against what the restore
// read out of the backup (see restoreDifferences), and only then, while no program has the
// database open, the two files are swapped in one step the way the compaction swaps them. The
// previous database stays under "ZAVA-before-restore.FDB" (or the first free "-1", "-2", …)
// until the office deletes it. On any failure the database is as it was and the new file gone.
struct RestoreOutcome
{
    bool restored = false;   // the backup is now the database
    bool prepared = false;   // the backup was restored and verified (whether or not swapped in)
    bool inUse = false;      // refused because a program has the database open
    QString keptAs;          // where the previous database stays (empty when there was none)
    QString headline;        // in Korean
    QStringList details;     // the server's or the system's own words, or the differences found
};

class BackupRestore
{
public:
    BackupRestore(IDatabaseServices &services, BackupProgress progress = {});

    // Restores `backup` (a good backup in its folder's record, of this database) over `database`,
    // a local file, or in its place when the file was lost. A database in use is refused at once, unless `verifyWhenInUse`: then the
    // backup is still restored and verified beside it (the office program, which holds the
    // database itself, learns so whether the backup is sound) and the new file removed.
    RestoreOutcome restore(const QString &backup, const QString &database, bool verifyWhenInUse = false);

private:
    IDatabaseServices &m_services;
    BackupProgress m_progress;
};

// "/data/ZAVA-before-restore.FDB" for "/data/ZAVA.FDB": the name the previous database keeps.
QString beforeRestorePathFor(const QString &database);

namespace RestoreText {
inline const QString Restored = QStringLiteral("백업을 복원했습니다: ");
inline const QString KeptAs = QStringLiteral("복원 전의 데이터베이스는 다음 이름으로 남겨 두었습니다: ");
inline const QString InUse = QStringLiteral("다른 프로그램이 데이터베이스를 사용하고 있어 복원할 수 없습니다. 데이터베이스를 쓰는 프로그램을 모두 닫고 다시 하십시오.");
inline const QString NotOurs = QStringLiteral("이 데이터베이스의 확인된 백업이 아니라 복원하지 않습니다: ");
inline const QString Failed = QStringLiteral("확인에 실패한 백업은 복원하지 않습니다: ");
inline const QString NotLocal = QStringLiteral("이 컴퓨터의 파일이 아닌 데이터베이스는 복원할 수 없습니다. 데이터베이스가 있는 컴퓨터에서 복원하십시오: ");
inline const QString DatabaseMissing = QStringLiteral("데이터베이스 파일이 없습니다: ");
inline const QString FileNotMade = QStringLiteral("복원할 새 파일의 이름을 정하지 못했습니다.");
inline const QString NotRestorable = QStringLiteral("백업에서 데이터베이스를 되살리지 못했습니다. 데이터베이스는 그대로 있습니다.");
inline const QString CopyUnreadable = QStringLiteral("되살린 데이터베이스를 열어 확인하지 못했습니다. 데이터베이스는 그대로 있습니다.");
inline const QString CopyDiffers = QStringLiteral("되살린 데이터베이스가 백업과 다릅니다. 데이터베이스는 그대로 있습니다.");
inline const QString AccessNotGiven = QStringLiteral("되살린 파일에 데이터베이스의 소유자와 권한을 주지 못했습니다. 데이터베이스는 그대로 있습니다.");
inline const QString Verified = QStringLiteral("백업을 되살려 확인했습니다. 바꿔 넣지는 않았고 데이터베이스는 그대로 있습니다.");
inline const QString SwapFailed = QStringLiteral("되살린 파일을 데이터베이스 자리에 넣지 못했습니다. 데이터베이스는 그대로 있습니다.");
inline const QString PlacedUnreadable = QStringLiteral("자리를 바꾼 파일이 열리지 않아 원래 데이터베이스를 되돌렸습니다.");
inline const QString NotPutBack = QStringLiteral("원래 데이터베이스를 되돌리지 못했습니다. 원래 데이터베이스는 다음 이름으로 남아 있습니다: ");
inline const QString NotRenamed = QStringLiteral("복원했지만 복원 전의 데이터베이스에 이름을 붙이지 못했습니다. 다음 이름으로 남아 있습니다: ");
} // namespace RestoreText
