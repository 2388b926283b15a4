#include "BackgroundBackup.h"

#include "BackupStatus.h"

#include "core/BackupSettings.h"
#include "core/Clock.h"
#include "core/ConnectionConfig.h"
#include "dbopt/FirebirdServices.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include <ibase.h>
#include <sys/resource.h>
#include <unistd.h>

BackgroundBackup::BackgroundBackup(QString iniPath, IClock &clock, QObject *parent)
    : QObject(parent), m_iniPath(std::move(iniPath)), m_clock(clock)
{
}

BackgroundBackup::~BackgroundBackup()
{
    stop();
}

bool BackgroundBackup::startIfDue()
{
    if (m_running || m_thread.joinable())
        return false;
    const BackupStatus status = BackupStatus::read(m_iniPath);
    const QDateTime now = m_clock.now();
    if (!status.due(now))
        return false;
    const ConnectionConfig connection = ConnectionConfig::read(m_iniPath);
    const BackupSettings settings = BackupSettings::read(m_iniPath);

    ServiceLogin login; // the engine of this process: no host
    if (!connection.user.trimmed().isEmpty())
        login.user = connection.user.trimmed();
    login.password = connection.password;
    BackupPlan plan;
    plan.database = status.database;
    plan.folder = status.folder;
    plan.intervalDays = settings.intervalDays;
    plan.policy = GenerationPolicy{settings.keepDaily, settings.keepWeekly, settings.keepMonthly};
    plan.now = now;

    m_running = true;
    m_done = std::make_shared<std::atomic<bool>>(false);
    emit started();
    QPointer<BackgroundBackup> self(this);
    auto done = m_done;
    m_thread = std::thread([self, login, plan, done] {
        // Behind the office's own work on this machine.
        ::setpriority(PRIO_PROCESS, ::gettid(), 10);
        FirebirdServices services(login);
        const BackupCycleReport report = runBackupCycle(services, plan);
        done->store(true);
        if (self)
            QMetaObject::invokeMethod(self.data(), [self, report] {
                if (self)
                    self->finish(report);
            }, Qt::QueuedConnection);
    });
    return true;
}

void BackgroundBackup::finish(const BackupCycleReport &report)
{
    if (m_thread.joinable())
        m_thread.join();
    m_running = false;
    m_report = report;
    m_failure.clear();
    // Another run holding the folder (the server's timer, the backups window) is no failure: it
    // makes the backup.
    if (report.due && !report.outcome.good && !report.outcome.headline.startsWith(BackupText::Busy)) {
        m_failure = report.outcome.headline;
        if (!report.outcome.details.isEmpty())
            m_failure += QStringLiteral(" (") + report.outcome.details.constFirst() + u')';
    }
    emit finished(report.due && report.outcome.good);
}

void BackgroundBackup::stop(int waitMs)
{
    if (!m_thread.joinable())
        return;
    if (!m_done->load()) {
        // Cancels the engine's work of this process, the backup's service among it; the
        // program's own connection is closed by now.
        fb_shutdown(unsigned(waitMs), fb_shutrsn_app_stopped);
    }
    QElapsedTimer t;
    t.start();
    while (!m_done->load() && t.elapsed() < waitMs)
        QThread::msleep(20);
    if (m_done->load())
        m_thread.join();
    else
        m_thread.detach(); // the process ends; the file stays an unfinished one
    m_running = false;
}
