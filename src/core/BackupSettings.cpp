/*
 * Reads and writes the backup keys through IniFile and works out where backups go. read starts
 * from a default-constructed BackupSettings, so any missing, non-numeric or out-of-range value
 * falls back to that member's default. write sends all five keys in one writeEntries call.
 */
#include "BackupSettings.h"

#include "ConnectionConfig.h"
#include "IniFile.h"

#include <QFileInfo>

namespace {

// A whole number within [lowest, highest], else the default.
int number(const QString &text, int fallback, int lowest, int highest)
{
    // toInt fails on empty or non-numeric text, so ok stays false and the fallback is used. With
    // interval "400" (above 366) or "0" (below 1), the result is 1.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}

} // namespace

BackupSettings BackupSettings::read(const QString &iniPath)
{
    using namespace BackupKeys;
    const IniFile ini(iniPath);
    const BackupSettings defaults;
    BackupSettings s;
    // A folder of blanks trims to empty, which folderFor treats as the default.
    s.folder = ConnectionConfig::trimmedValue(ini.readString(kSection, kFolder));
    s.intervalDays = number(ini.readString(kSection, kInterval), defaults.intervalDays, 1, 366);
    // Zero of a kind is allowed (no weekly generations, say); the newest good backup is kept anyway.
    s.keepDaily = number(ini.readString(kSection, kDaily), defaults.keepDaily, 0, 3660);
    s.keepWeekly = number(ini.readString(kSection, kWeekly), defaults.keepWeekly, 0, 520);
    s.keepMonthly = number(ini.readString(kSection, kMonthly), defaults.keepMonthly, 0, 1200);
    return s;
}

bool BackupSettings::write(const QString &iniPath, QString *error) const
{
    using namespace BackupKeys;
    const QList<IniFile::Entry> entries = {
        {kSection, kFolder, ConnectionConfig::trimmedValue(folder)},
        {kSection, kInterval, QString::number(intervalDays)},
        {kSection, kDaily, QString::number(keepDaily)},
        {kSection, kWeekly, QString::number(keepWeekly)},
        {kSection, kMonthly, QString::number(keepMonthly)},
    };
    // The folder is trimmed again here, so stray blanks typed into the struct are never stored.
    return IniFile(iniPath).writeEntries(entries, error);
}

// The checks run in order: a named folder always wins; a non-blank host gives empty; a blank
// database name gives empty. Otherwise the result is the database file's absolute directory plus
// "/backup", e.g. "/data/ZAVA.FDB" gives "/data/backup".
QString BackupSettings::folderFor(const ConnectionConfig &connection) const
{
    if (!folder.isEmpty())
        return folder;
    if (!ConnectionConfig::trimmedValue(connection.host).isEmpty())
        return QString();
    const QString database = ConnectionConfig::trimmedValue(connection.database);
    if (database.isEmpty())
        return QString();
    return QFileInfo(database).absolutePath() + QStringLiteral("/backup");
}
