#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// One running instance per desktop user. The first start holds a lock file (released at normal
// end; a lock left by a crashed process is recognised as stale by its process id) and listens
// on a local socket; a second start asks the first to come forward and then ends.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstanceGuard(const QString &key, QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    // The key of this program for the current desktop user.
    static QString defaultKey(const QString &programName);

    // True when this process is now the running instance. False when another one runs: it has
    // been asked to raise its window, and this process should end with exit code 0.
    bool claim();

signals:
    void raiseRequested();

private:
    bool askRunningToRaise();

    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
