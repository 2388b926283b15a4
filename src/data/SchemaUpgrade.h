#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Brings an existing office database up to the objects this program needs beside the original
// tables, which stay exactly as they are because older workstations keep reading and writing
// them. The version reached is recorded in T_BROKER_SCHEMA (one row).
//
// Version 1:
//   T_BROKER_SCHEMA   the recorded version
//   T_EXPLAIN_EXT     per explanation document (keyed like T_EXPLAIN): the date its form took
//                     effect, and the items the original columns have no room for, as
//                     "key=value" lines (UTF-8, "\n" between lines, a line feed inside a
//                     value written as "\n", a carriage return as "\r", a backslash as "\\");
//                     no row means the original form
//   SEQ_*_WKNO        the work-number sequences (missing in databases made before them)
//   IX_*_WKDT         the work-date indexes of the start view's monthly figures
namespace SchemaUpgrade {

inline constexpr int kCurrentVersion = 1;

// How long the upgrade waits for another workstation's transaction on a table it adds an
// index to, before it gives up until the next start.
inline constexpr int kLockTimeoutSeconds = 5;

// The recorded version; 0 for a database without T_BROKER_SCHEMA (or without its row),
// -1 when it cannot be read (*error says why).
int version(QSqlDatabase db, QString *error = nullptr);

struct Result
{
    bool ok = false;
    bool changed = false;  // something was created or the version written
    QStringList created;   // names of the objects made by this run
    QString error;         // when !ok: why, as the server said it
};

// Creates whatever of the current version is missing, in one transaction (Firebird defers DDL
// to commit, so the version row is written in a second one right after; a run interrupted
// between the two finds the objects there next time and only writes the version). Does nothing
// when the database already records the current version or a later one. A failure rolls
// everything of the run back and leaves the original tables usable. Runs in transactions of its
// own beside Qt's (none of which may be open on `db`).
Result run(QSqlDatabase db);

} // namespace SchemaUpgrade
