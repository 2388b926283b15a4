#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class Attachment;

// What a database holds that a backup must carry over whole: its objects (tables and their
// columns, views, procedures, functions, triggers, generators with their values, domains,
// exceptions, constraints, indexes with their segments and whether each is active) and the
// rows of every table. Two inventories that differ mean a copy is not the same database.
struct DatabaseInventory
{
    // kind ("index", "constraint", ...) -> object name -> its properties in one line
    QMap<QString, QMap<QString, QString>> objects;
    QMap<QString, qint64> rows; // user table -> number of rows

    bool operator==(const DatabaseInventory &) const = default;

    // Reads it through an attachment with a transaction begun; false with the attachment's
    // error when a statement fails.
    static bool read(Attachment &attachment, DatabaseInventory *out);
};

// What `copy` lacks, has more of or holds otherwise than `original`, one line per difference
// ("index PK_T: inactive=0 -> inactive=1", "rows T_A: 3000 -> 841"); empty when they agree.
QStringList inventoryDifferences(const DatabaseInventory &original, const DatabaseInventory &copy);
