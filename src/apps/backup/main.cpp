// BrokerBackup [--config ZE_Voza.ini] [--now]
// BrokerBackup [--config ZE_Voza.ini] --restore BACKUP
// Makes one verified backup of the office database when the last good one is as old as the
// interval of the settings file (always with --now), then deletes the generations no longer
// kept. With --restore, puts a good backup back as the database instead, once no program has
// the database open (the office program holds it while it runs, so its backup window sends
// the office here); the previous database is kept beside it as "…-before-restore". What it did goes to standard output, failures to standard error, in Korean; the exit
// status is 0 when nothing failed.
#include "core/BackupSettings.h"
#include "core/Config.h"
#include "core/ConnectionConfig.h"
#include "dbopt/BackupCycle.h"
#include "dbopt/BackupRestore.h"
#include "dbopt/FirebirdServices.h"
#include "shell/ProgramStart.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

void say(std::FILE *to, const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), to);
    std::fflush(to);
}

enum Exit { Done = 0, Failed = 1, Usage = 2 };

} // namespace

int main(int argc, char *argv[])
{
    ProgramStart::useOwnEngineLockFolder();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("BrokerBackup"));

    QString iniPath = Config::pathFor(QCoreApplication::applicationDirPath());
    bool force = false;
    QString restore;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--now")) {
            force = true;
        } else if (args.at(i) == QLatin1String("--restore") && i + 1 < args.size()) {
            restore = args.at(++i);
        } else if (args.at(i) == QLatin1String("--config") && i + 1 < args.size()) {
            iniPath = args.at(++i);
        } else {
            say(stderr, QStringLiteral("사용법: BrokerBackup [--config 설정파일] [--now | --restore 백업파일]"));
            return Usage;
        }
    }
    if (!QFileInfo::exists(iniPath)) {
        say(stderr, QStringLiteral("설정 파일이 없습니다: ") + iniPath);
        return Usage;
    }
    const ConnectionConfig connection = ConnectionConfig::read(iniPath);
    const BackupSettings settings = BackupSettings::read(iniPath);
    if (connection.database.isEmpty()) {
        say(stderr, QStringLiteral("설정 파일에 데이터베이스가 없습니다: ") + iniPath);
        return Usage;
    }
    ServiceLogin login;
    login.host = ConnectionConfig::trimmedValue(connection.host);
    login.port = connection.port.trimmed().toInt();
    if (!connection.user.trimmed().isEmpty())
        login.user = connection.user.trimmed();
    login.password = connection.password;
    FirebirdServices services(login);

    if (!restore.isEmpty()) {
        BackupRestore restorer(services);
        const RestoreOutcome outcome = restorer.restore(restore, ConnectionConfig::trimmedValue(connection.database));
        say(outcome.restored ? stdout : stderr, outcome.headline);
        if (outcome.restored && !outcome.keptAs.isEmpty())
            say(stdout, RestoreText::KeptAs + outcome.keptAs);
        for (const QString &detail : outcome.details)
            say(stderr, QStringLiteral("    ") + detail);
        return outcome.restored ? Done : Failed;
    }

    const QString folder = settings.folderFor(connection);
    if (folder.isEmpty()) {
        say(stderr, QStringLiteral("서버의 데이터베이스는 백업 폴더를 정해야 합니다 ([%1] %2=): %3")
                        .arg(BackupKeys::kSection, BackupKeys::kFolder, iniPath));
        return Usage;
    }

    BackupPlan plan;
    plan.database = ConnectionConfig::trimmedValue(connection.database);
    plan.folder = folder;
    plan.intervalDays = settings.intervalDays;
    plan.policy = GenerationPolicy{settings.keepDaily, settings.keepWeekly, settings.keepMonthly};
    plan.force = force;
    plan.now = QDateTime::currentDateTime();
    const BackupCycleReport report = runBackupCycle(services, plan);

    if (!report.due) {
        say(stdout, BackupText::NotDue + report.lastGood);
    } else if (report.outcome.good) {
        say(stdout, report.outcome.headline);
    } else {
        say(stderr, report.outcome.headline);
        if (!report.outcome.file.isEmpty())
            say(stderr, BackupText::KeptAsFailed + report.outcome.file);
        for (const QString &detail : report.outcome.details)
            say(stderr, QStringLiteral("    ") + detail);
    }
    for (const QString &name : report.deleted)
        say(stdout, BackupText::Deleted + name);
    for (const QString &problem : report.problems)
        say(stderr, problem);
    return report.ok() ? Done : Failed;
}
