#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT (Ctrl+C) and SIGTERM (the session ending, `kill`) into a Qt signal on the event
// loop, so the program ends as its own menu ends it: screens closed, database detached.
//
// The signals are blocked in every thread and read from a descriptor instead of by a handler.
// The embedded database engine takes them when it attaches and, once it works on threads of its
// own, a handler interrupting the main thread leaves its detach spinning for ever. Blocked, no
// thread is ever interrupted and the engine never sees them.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    // Call first thing in main(), before any thread starts: threads inherit the block.
    static void blockInEveryThread();
    // Starts a program detached (a session of its own, no zombie left behind) with every signal
    // open as usual, whatever this program blocks. False when it could not be started.
    static bool startDetached(const QString &program, const QStringList &arguments);

    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void received(int signalNumber);

private:
    void readSignal();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
