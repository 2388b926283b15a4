/*
 * Turns verbose backup or restore lines into a percentage. Known row counts per table are summed
 * once at construction. Each feed then moves a finished-rows tally and the current table's count.
 * Without counts, the share is how many of the listed tables have started.
 */
#include "VerboseProgress.h"

#include <QRegularExpression>

#include <algorithm>

VerboseProgress::VerboseProgress(QMap<QString, qint64> rowsPerTable)
    : m_rows(std::move(rowsPerTable))
{
    for (qint64 n : std::as_const(m_rows))
        m_total += n;
}

int VerboseProgress::feed(const QString &line)
{
    static const QRegularExpression table(QStringLiteral("(?:writing|restoring) data for table (\\S+)"));
    static const QRegularExpression listed(QStringLiteral("^\\s*(?:gbak:)?\\s*writing table \\S+"));
    static const QRegularExpression records(QStringLiteral("^\\s*(?:gbak:)?\\s*(\\d+) records? (?:written|restored)"));
    if (listed.match(line).hasMatch()) {
        ++m_tablesListed;
        return -1;
    }
    if (const auto m = table.match(line); m.hasMatch()) {
        ++m_tablesBegun;
        if (!m_table.isEmpty())
            m_finished += m_rows.value(m_table, m_current);
        m_table = m.captured(1);
        m_current = 0;
    } else if (const auto m = records.match(line); m.hasMatch()) {
        m_current = m.captured(1).toLongLong();
    } else {
        return -1;
    }
    if (m_total <= 0) {
        if (m_tablesListed <= 0)
            return -1;
        // Only tables already finished count: the 3rd table begun of 4 listed gives (3-1)*100/4 =
        // 50.
        return std::clamp((m_tablesBegun - 1) * 100 / m_tablesListed, 0, 100);
    }
    // The running table counts no more than its known rows. With A=100 and B=300, A done and B at
    // 150, this gives (100+150)*100/400 = 62.
    return int(std::clamp<qint64>((m_finished + std::min(m_current, m_rows.value(m_table, m_current))) * 100 / m_total,
                                  0, 100));
}
