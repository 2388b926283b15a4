#pragma once

#include <QMap>
#include <QString>

// Turns gbak's verbose lines into the share of rows done: "writing data for table X" /
// "restoring data for table X" start a table, "N records written/restored" count within it.
class VerboseProgress
{
public:
    explicit VerboseProgress(QMap<QString, qint64> rowsPerTable);

    // The share done after this line, 0-100, or -1 when the line changes nothing.
    int feed(const QString &line);

private:
    QMap<QString, qint64> m_rows;
    qint64 m_total = 0;
    qint64 m_finished = 0; // rows of the tables already done
    qint64 m_current = 0;  // rows counted in the table under way
    QString m_table;
};
