/*
 * Collects what the steps report, and can be used from several threads. log, progress and
 * operationShare append to the public lists under a mutex, and pause is ignored. texts() and has()
 * read lines without the mutex, so call them only after the steps are done.
 */
#pragma once

#include "dbopt/CompactionSteps.h"

#include <QList>
#include <QMutex>

// Keeps what the steps report, for the tests to read.
class RecordingSink final : public IStepSink
{
public:
    struct Line
    {
        LogBox box;
        QString text;
        QColor colour;
    };

    void log(LogBox box, const QString &line, const QColor &colour) override
    {
        QMutexLocker l(&m_mutex);
        lines.append({box, line, colour});
    }
    void progress(int value) override
    {
        QMutexLocker l(&m_mutex);
        progressValues.append(value);
    }
    void pause(int) override {}
    void operationShare(int percent) override
    {
        QMutexLocker l(&m_mutex);
        shares.append(percent);
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Line &l : lines)
            out.append(l.text);
        return out;
    }
    bool has(const QString &text) const { return texts().contains(text); }

    QList<Line> lines;
    QList<int> progressValues;
    QList<int> shares;

private:
    QMutex m_mutex;
};
