#pragma once

#include "dbopt/BackupCycle.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

class IClock;

// The office program's own backup of an embedded database: when the last good backup is a whole
// interval old, one verified backup (and the generations) on a thread of its own, through the
// services of the engine in this process (the engine holds the file, so no other process can).
// A server's database is backed up by the server's timer; here it is only reported.
class BackgroundBackup : public QObject
{
    Q_OBJECT
public:
    BackgroundBackup(QString iniPath, IClock &clock, QObject *parent = nullptr);
    ~BackgroundBackup() override; // stops a backup under way (see stop)

    // Starts a backup when one is due; true when it did. Returns at once.
    bool startIfDue();
    bool running() const { return m_running; }
    // Why the last backup of this process failed, in Korean; empty when it did not (or none ran).
    QString lastFailure() const { return m_failure; }
    const BackupCycleReport &lastReport() const { return m_report; }

    // Ends a backup under way without waiting for it: the engine is told to stop, and the
    // unfinished file stays a failed one (it never took a good backup's name). Returns when the
    // thread has ended, or after `waitMs` even if it has not (the process is about to end; the
    // next run takes what is left for a failed backup).
    void stop(int waitMs = 8000);

signals:
    void started();
    void finished(bool good);

private:
    void finish(const BackupCycleReport &report);

    QString m_iniPath;
    IClock &m_clock;
    std::thread m_thread;
    std::atomic<bool> m_running = false;
    std::shared_ptr<std::atomic<bool>> m_done;
    QString m_failure;
    BackupCycleReport m_report;
};
