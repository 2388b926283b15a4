/*
 * Builds the start view's account of the backups from the settings file and the backup folder,
 * then turns it into one line of text. read takes the database, host and folder from the settings
 * and drops a server's folder that this machine cannot see. readFolder then loads the folder's
 * record and walks its backups. due and describeBackups only read the resulting struct.
 */
#include "BackupStatus.h"

#include "core/BackupSettings.h"
#include "core/ConnectionConfig.h"

#include <QFileInfo>

BackupStatus BackupStatus::read(const QString &iniPath)
{
    const ConnectionConfig connection = ConnectionConfig::read(iniPath);
    const BackupSettings settings = BackupSettings::read(iniPath);
    const QString database = ConnectionConfig::trimmedValue(connection.database);
    const bool server = !ConnectionConfig::trimmedValue(connection.host).isEmpty();
    QString folder = settings.folderFor(connection);
    // A server's folder is a path on the server: shown only where it is to be seen.
    if (server && !QFileInfo::exists(folder))
        folder.clear();
    BackupStatus status = folder.isEmpty() ? BackupStatus{} : readFolder(database, folder);
    status.database = database;
    status.server = server;
    status.intervalDays = settings.intervalDays;
    return status;
}

BackupStatus BackupStatus::readFolder(const QString &database, const QString &folder)
{
    BackupStatus status;
    status.database = database;
    status.folder = folder;
    BackupRecord record(folder);
    if (!QFileInfo::exists(folder))
        return status; // nothing made yet
    // A failed load that gives no message still names the folder in unreadable, so describeBackups
    // takes the unreadable branch instead of saying that no backup exists.
    if (!record.load(&status.unreadable)) {
        if (status.unreadable.isEmpty())
            status.unreadable = folder;
        return status;
    }
    status.unreadable.clear();
    // Later entries overwrite earlier ones, so lastGood ends as the last good backup in
    // ourBackups' order, and a failed one survives only when no good one follows it.
    for (const BackupFile &b : ourBackups(folder, BackupNames::baseOf(database), record)) {
        if (b.good) {
            status.lastGood = b;
            status.lastFailed.reset(); // a good one after a failure supersedes it
        } else {
            status.lastFailed = b;
        }
    }
    if (status.lastGood)
        status.lastGoodSize = QFileInfo(folder + u'/' + status.lastGood->name).size();
    return status;
}

bool BackupStatus::due(const QDateTime &now) const
{
    if (server || folder.isEmpty() || database.isEmpty())
        return false;
    // Calendar days, as the backup program counts them.
    return !lastGood || lastGood->when.date().addDays(intervalDays) <= now.date();
}

BackupLine describeBackups(const BackupStatus &status, const QDateTime &now, const QString &failure, bool running)
{
    BackupLine line;
    QStringList parts;
    if (status.folder.isEmpty()) {
        parts.append(BackupText::LineServer + (status.server ? BackupText::LineNoFolder : QString()));
    } else if (!status.unreadable.isEmpty()) {
        parts.append(BackupText::LineUnreadable + status.unreadable);
        line.alarm = true;
    } else if (!status.lastGood) {
        parts.append(BackupText::LineNone);
    } else {
        const BackupFile &b = *status.lastGood;
        QString text = BackupText::LineLast.arg(b.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                                QString::number(double(status.lastGoodSize) / (1024.0 * 1024.0), 'f', 1)
                                                    + QStringLiteral(" MB"));
        // Older than twice the interval: at least one backup that should have been made is missing.
        if (b.when.addDays(2 * qMax(1, status.intervalDays)) < now) {
            text += BackupText::LineStale.arg(b.when.daysTo(now));
            line.alarm = true;
        }
        parts.append(text);
    }
    if (!failure.isEmpty()) {
        parts.append(BackupText::LineFailed + failure);
        line.alarm = true;
    } else if (status.lastFailed) {
        parts.append(BackupText::LineFailed + BackupText::LineFailedFile.arg(status.lastFailed->name));
        line.alarm = true;
    }
    if (running)
        parts.append(BackupText::LineRunning);
    line.text = parts.join(u'\n');
    return line;
}
