#pragma once

#include "SaveMessages.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <functional>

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
};

struct SaveOutcome
{
    bool ok = false;
    bool inserted = false;
    RecordKey key;       // the key actually stored (or drawn, on failure)
    QString message;     // the screen's fixed text for what happened (may be empty)
    BoxKind kind = BoxKind::None;
    QString detail;      // the server's error, for diagnostics only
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
    std::function<bool(QSqlDatabase &, QString *)> alsoInSameTransaction;
    bool alsoOnlyWhenInserted = false; // run it for a new row only (not on an update)
    // Draws the next number; defaults to the table's numbering statement. Tests interleave here.
    std::function<int(QSqlDatabase &)> drawNumber;
};

enum class DeleteResult { Deleted, NotFound, Failed };

namespace RecordStore {

// How many fresh numbers a new record tries when another workstation took the one it drew.
inline constexpr int kMaxNumberAttempts = 5;

// Insert if absent, otherwise update, by key, in one committed transaction. A new record whose
// insert collides with a key stored meanwhile draws a fresh number and tries again.
SaveOutcome save(QSqlDatabase db, const SaveRequest &request);

// Deletes the row of `keyValues` when present, in one committed transaction.
DeleteResult remove(QSqlDatabase db, const TableStatements &table, const QVariantMap &keyValues,
                    QString *detail = nullptr);

// True when the server refused a write because the key exists already.
bool isDuplicateKey(const class QSqlError &error);

} // namespace RecordStore
