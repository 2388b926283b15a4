#pragma once

#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <QVariantMap>

#include <functional>

// Counts the rows of a browse statement off the window's thread, on a database connection of
// its own, so a grid shows its first rows at once and its count follows (on a large table the
// count costs many times the first screenful). A count started while another runs replaces it:
// only the newest one is reported.
class RowCounter : public QObject
{
    Q_OBJECT
public:
    explicit RowCounter(QObject *parent = nullptr);
    ~RowCounter() override; // waits for a count still running

    // `done` runs on this object's thread with the number (0 when the count failed).
    void start(const QString &connectionName, const QStringList &lines, const QVariantMap &params,
               std::function<void(int)> done);
    // A count under way is no longer reported.
    void cancel();

private:
    QThreadPool m_pool;
    int m_generation = 0;
};
