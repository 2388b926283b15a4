#pragma once

#include "DatabaseInventory.h"

#include <QMap>
#include <QString>

#include <functional>

// What the compaction needs from the database server: a backup, a restore, and a look at a
// database file. The window and its steps see only this interface, so they are tested with a
// recorder; FirebirdServices is the real one.

struct ServiceResult
{
    bool ok = false;
    QString error; // the server's own words when it refused or failed
};

// One line of the server's verbose output, as it arrives.
using ServiceOutput = std::function<void(const QString &line)>;

struct DatabaseFacts
{
    bool opened = false;      // false: the file could not be attached (see inUse and error)
    bool inUse = false;       // another program holds the file or has it attached
    int otherAttachments = 0; // attachments other than our own look at it
    int pageSize = 0;
    DatabaseInventory contents; // only when asked for
    QString error;
};

class IDatabaseServices
{
public:
    virtual ~IDatabaseServices() = default;

    // A full backup of database into backupFile (garbage collection and the other defaults).
    virtual ServiceResult backup(const QString &database, const QString &backupFile, const ServiceOutput &output) = 0;
    // Creates database (which must not exist) from backupFile with the given page size (0: the
    // backup's own).
    virtual ServiceResult restore(const QString &backupFile, const QString &database, int pageSize,
                                  const ServiceOutput &output) = 0;
    // Attaches database briefly and reports what the compaction checks before it touches it;
    // with readContents, also every object and the rows of every table.
    virtual DatabaseFacts inspect(const QString &database, bool readContents) = 0;
};
