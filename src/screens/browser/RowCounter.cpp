#include "RowCounter.h"

#include "LazyQueryModel.h"

#include <QPointer>
#include <QSqlDatabase>

RowCounter::RowCounter(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(30000); // keep the thread for the next count
}

RowCounter::~RowCounter()
{
    ++m_generation;
    m_pool.clear();
    m_pool.waitForDone();
}

void RowCounter::cancel()
{
    ++m_generation;
    m_pool.clear();
}

void RowCounter::start(const QString &connectionName, const QStringList &lines, const QVariantMap &params,
                       std::function<void(int)> done)
{
    const int generation = ++m_generation;
    m_pool.clear(); // a count not yet begun is no longer wanted
    QPointer<RowCounter> self(this);
    m_pool.start([self, generation, connectionName, lines, params, done = std::move(done)] {
        // A connection object belongs to the thread that made it: clone by name, here.
        const QString name = QStringLiteral("%1-count-%2").arg(connectionName).arg(quintptr(self.data()), 0, 16);
        int n = 0;
        {
            QSqlDatabase db = QSqlDatabase::cloneDatabase(connectionName, name);
            if (db.open())
                n = countRows(db, lines, params);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation, n, done] {
                if (self && generation == self->m_generation)
                    done(n);
            },
            Qt::QueuedConnection);
    });
}
