#pragma once

#include "SaveMessages.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <functional>

class FbTransaction;

// A record key: work number plus work date text (yyyy-mm-dd). Empty while the record is new.
struct RecordKey
{
    QString number;
    QString date;

    bool isEmpty() const { return number.trimmed().isEmpty() && date.trimmed().isEmpty(); }
};

// How one table is saved: the statements of its updatable record set and its key parameters.
struct TableStatements
{
    QString select;      // select-by-key
    QString insert;
    QString update;      // binds the key with the same names as the values, so it never moves a key
    QString remove;      // delete-by-key
    QString numbering;   // empty when the key is not drawn (code lists)
    QString numberParam; // e.g. "M_WKNO"
    QString dateParam;   // e.g. "M_WKDT"
    // Work-number tables: a sequence kept ahead of the table, so workstations of this program
    // never draw the same number, and the test whether a number is stored under any date.
    QString sequence;
    QString numberTaken;
};

// Why a save of a stored record did not write: another workstation got there first.
enum class SaveConflict { None, Changed, Deleted };

struct SaveOutcome
{
    bool ok = false;
    bool inserted = false;
    RecordKey key;       // the key actually stored (or drawn, on failure)
    QString message;     // the screen's fixed text for what happened (may be empty)
    BoxKind kind = BoxKind::None;
    QString detail;      // the server's error, shown as the message box's details
    SaveConflict conflict = SaveConflict::None;
    QByteArray version;  // the stored row as now written (see RecordStore::version)
    // The server went away while the commit was under way and could not be asked since: the
    // record may or may not be stored. `key` and `version` are kept, so the next save of the
    // screen updates the record if it landed and inserts it under the same key if it did not.
    bool uncertain = false;
    // Not empty when the record went in under a new number: an uncertain save's number had
    // meanwhile been given to another record, which stays as it is.
    RecordKey renumberedFrom;

    // The row version a screen keeps after this save: the new one when it landed or may have,
    // otherwise what it held before.
    QByteArray versionAfter(const QByteArray &held) const { return ok || uncertain ? version : held; }
};

struct SaveRequest
{
    const TableStatements *table = nullptr;
    const SaveMessages *messages = nullptr;
    RecordKey key;          // empty: draw a new one
    bool drawWhenEitherEmpty = false; // the register draws when either box is empty
    QVariantMap values;     // column parameter -> value; the key parameters are filled in here
    // Second key part of a newly drawn key: today's date text for documents, the kind for clauses.
    QString newKeyDate;
    // Runs inside the same transaction after the row is written (e.g. marking a listing done);
    // returning false undoes the whole save.
    std::function<bool(FbTransaction &, QString *)> alsoInSameTransaction;
    bool alsoOnlyWhenInserted = false; // run it for a new row only (not on an update)
    // Draws the next number; defaults to the table's numbering statement. Tests interleave here.
    std::function<int(QSqlDatabase &)> drawNumber;
    // The stored row as the screen read it (RecordStore::version). An update whose row was
    // changed or deleted meanwhile does not write and reports the conflict instead.
    // RecordStore::kNotStored: the screen holds a new record under a given key (an explanation
    // document of its contract); one stored meanwhile by another workstation is a conflict.
    QByteArray expectedVersion;
    bool overwrite = false; // the user chose to store this screen's values anyway
};

enum class DeleteResult { Deleted, NotFound, Failed };

namespace RecordStore {

// How many fresh numbers a new record tries, and for how long, when another workstation took
// the one it drew.
inline constexpr int kMaxNumberAttempts = 20;
inline constexpr int kNumberBudgetMs = 10000;
// The expected version of a record the screen believes is not stored yet.
inline const QByteArray kNotStored = QByteArrayLiteral("not stored");
// Prefix of the expected version after an uncertain save: not stored, or stored as written.
inline const QByteArray kMaybeStored = QByteArrayLiteral("maybe stored:");
// No save waits longer than this for a row another transaction holds.
inline constexpr int kLockTimeoutSeconds = 5;

// Insert if absent, otherwise update, by key, in one committed transaction. A new record whose
// insert collides with a key stored meanwhile draws a fresh number and tries again; a drawn key
// is reported back only once its insert has committed. A connection found dead is opened again
// once with the settings it was opened with, and the work repeated when none of it committed.
SaveOutcome save(QSqlDatabase db, const SaveRequest &request);

// A digest of the stored row of `keyValues` as read by the table's select-by-key; empty when
// the row is not stored or cannot be read.
QByteArray version(QSqlDatabase db, const TableStatements &table, const QVariantMap &keyValues);

// Deletes the row of `keyValues` when present, in one committed transaction.
DeleteResult remove(QSqlDatabase db, const TableStatements &table, const QVariantMap &keyValues,
                    QString *detail = nullptr);

// Closes and opens the connection again with its settings; false when the server is away.
bool reconnect(QSqlDatabase db, QString *why = nullptr);

} // namespace RecordStore
