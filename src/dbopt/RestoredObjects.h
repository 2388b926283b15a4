#pragma once

#include "DatabaseInventory.h"

#include <QMap>
#include <QSet>
#include <QString>

// What a restore read out of a backup file, from the server's verbose lines: the tables, the
// indexes, the triggers, each generator with its value, and the rows of every table
// ("restoring data for table X", "N records restored"; a table without that line had none).
// The backup itself was proved against its database when it was made; this is the measure a
// copy restored from it is held to.
class RestoredObjects
{
public:
    void feed(const QString &line);

    const QSet<QString> &tables() const { return m_tables; }
    const QMap<QString, qint64> &rows() const { return m_rows; }

private:
    friend QStringList restoreDifferences(const RestoredObjects &, const DatabaseInventory &);
    QSet<QString> m_tables;
    QSet<QString> m_indexes;
    QSet<QString> m_triggers;
    QMap<QString, qint64> m_generators;
    QMap<QString, qint64> m_rows;
    QString m_table; // the table whose rows are being restored
};

// Where the restored copy differs from what the restore read: an object missing or added, an
// index left inactive (the server deactivates one it could not build), a generator at another
// value, a table of other rows. One line per difference; empty when the copy is whole.
QStringList restoreDifferences(const RestoredObjects &read, const DatabaseInventory &copy);
