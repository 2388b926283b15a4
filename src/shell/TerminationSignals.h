#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT (Ctrl+C) and SIGTERM (the session ending, `kill`) into a Qt signal on the event
// loop, so the program ends as its own menu ends it: screens closed, database detached.
// Installed after the database is open, because the embedded database engine installs handlers
// of its own when it first attaches and would otherwise take these signals: it shuts itself
// down and leaves the program running on a dead connection.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
