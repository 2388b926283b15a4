#pragma once

#include <QString>

struct ConnectionConfig;

// The backup settings of ZE_Voza.ini, section "Backup Configuration". A file written before
// backups existed has no such section and reads as the defaults; a value that is not a number
// in range reads as its default too, so a typing slip never turns backups off.
struct BackupSettings
{
    QString folder;       // FOLDER: empty means the default (see folderFor)
    int intervalDays = 1; // INTERVAL DAYS: a backup is due when the last good one is this old
    int keepDaily = 7;    // KEEP DAILY
    int keepWeekly = 4;   // KEEP WEEKLY
    int keepMonthly = 12; // KEEP MONTHLY

    bool operator==(const BackupSettings &) const = default;

    static BackupSettings read(const QString &iniPath);
    // Writes the five keys in one atomic replacement of the file (code page 949); every other
    // line stays. False with *error when the file could not be written: it is then unchanged.
    bool write(const QString &iniPath, QString *error = nullptr) const;

    // Where the backups go: the folder named here; else, for an embedded database (no host), a
    // "backup" folder beside the database file. Empty for a server without a named folder: only
    // the office knows where on the server backups belong.
    QString folderFor(const ConnectionConfig &connection) const;
};

namespace BackupKeys {
inline const QString kSection = QStringLiteral("Backup Configuration");
inline const QString kFolder = QStringLiteral("FOLDER");
inline const QString kInterval = QStringLiteral("INTERVAL DAYS");
inline const QString kDaily = QStringLiteral("KEEP DAILY");
inline const QString kWeekly = QStringLiteral("KEEP WEEKLY");
inline const QString kMonthly = QStringLiteral("KEEP MONTHLY");
} // namespace BackupKeys
