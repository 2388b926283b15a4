#pragma once

#include <QMap>
#include <QString>

// Turns gbak's verbose lines into the share done. With the rows of each table known (a restore
// of a file counted before), "restoring data for table X" starts a table and "N records
// restored" counts within it. Without them (a backup, which must not open the database before
// the server does), the share is that of the tables whose data is written, the tables being
// those the backup lists first ("writing table X").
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
    int m_tablesListed = 0;
    int m_tablesBegun = 0;
};
