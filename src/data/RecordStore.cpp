#include "RecordStore.h"

#include "FbTransaction.h"
#include "Numbering.h"
#include "Sql.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlError>
#include <QThread>

using namespace Qt::StringLiterals;
using Failure = FbTransaction::Failure;

namespace RecordStore {

namespace {

struct Attempt
{
    bool ok = false;
    bool inserted = false;
    bool duplicate = false;
    bool maybeCommitted = false; // the connection broke while the commit was under way
    bool numberTaken = false;    // an uncertain save's number now holds another record
    Failure failure = Failure::None;
    SaveConflict conflict = SaveConflict::None;
    QString detail;
    RecordKey key;
    QByteArray version;
};

QVariantMap keyValues(const TableStatements &t, const RecordKey &key, const QVariantMap &values)
{
    QVariantMap map = values;
    if (!t.numberParam.isEmpty())
        map.insert(t.numberParam.toUpper(), key.number.trimmed().toInt());
    if (!t.dateParam.isEmpty())
        map.insert(t.dateParam.toUpper(), key.date); // a clause kind keeps its trailing blank
    return map;
}

QByteArray selectVersion(FbTransaction &tx, const TableStatements &t, const QVariantMap &values, bool *ran)
{
    QList<QVariantMap> rows;
    *ran = tx.exec(t.select, values, &rows);
    return rows.isEmpty() ? QByteArray() : Fb::rowVersion(rows.first());
}

Attempt writeOnce(QSqlDatabase db, const SaveRequest &req, const QVariantMap &given, bool draw, int attempt)
{
    Attempt a;
    a.inserted = draw;
    const TableStatements &t = *req.table;
    FbTransaction tx(db);
    auto fail = [&](const QString &detail = QString()) {
        a.ok = false;
        if (detail.isEmpty()) {
            a.failure = tx.failure();
            a.detail = tx.errorText();
            a.duplicate = a.duplicate || a.failure == Failure::Duplicate;
        } else {
            a.detail = detail;
        }
        tx.rollback();
        return a;
    };
    if (!tx.begin(kLockTimeoutSeconds))
        return fail();

    a.key = req.key;
    if (draw) {
        QString why;
        const int n = req.drawNumber ? req.drawNumber(db) : Numbering::draw(tx, db, t, given, attempt > 1, &why);
        if (n <= 0)
            return why.isEmpty() ? fail() : fail(why);
        a.key = {QString::number(n), req.newKeyDate};
    }
    const QVariantMap values = keyValues(t, a.key, given);

    if (draw && !t.numberTaken.isEmpty()) {
        // A work number names one record whatever its date (an older workstation's draw, or one
        // either side of midnight, may have stored it).
        QList<QVariantMap> taken;
        if (!tx.exec(t.numberTaken, values, &taken))
            return fail();
        if (!taken.isEmpty()) {
            a.duplicate = true;
            return fail(u"work number %1 is stored already"_s.arg(a.key.number));
        }
    }

    // A drawn number no record holds under any date cannot be stored under this key either.
    QList<QVariantMap> found;
    if (!(draw && !t.numberTaken.isEmpty()) && !tx.exec(t.select, values, &found))
        return fail();
    const bool exists = !found.isEmpty();
    a.inserted = !exists;
    if (exists && draw) {
        // A drawn key that is already stored belongs to someone else's record: never overwrite it.
        a.inserted = true;
        a.duplicate = true;
        return fail(u"drawn key already stored"_s);
    }
    if (!draw && req.expectedVersion.startsWith(kMaybeStored) && !t.numbering.isEmpty() && exists
        && Fb::rowVersion(found.first()) != req.expectedVersion.mid(kMaybeStored.size())) {
        // An earlier save of this screen did not learn whether it landed, and its number now
        // holds a record as this screen never wrote it: most likely the restarted server handed
        // the number to another workstation. Never overwrite that one; take a new number.
        a.numberTaken = true;
        return fail(u"work number %1 holds another record"_s.arg(a.key.number));
    }
    if (!draw && !req.overwrite && req.expectedVersion.startsWith(kMaybeStored)) {
        // An earlier save of this screen did not learn whether it landed: landed as written is
        // fine (updated), absent is fine (inserted), anything else was changed by someone else.
        if (exists && Fb::rowVersion(found.first()) != req.expectedVersion.mid(kMaybeStored.size())) {
            a.conflict = SaveConflict::Changed;
            a.inserted = false;
            return fail(u"the record was changed by another workstation"_s);
        }
    } else if (!draw && !req.overwrite && req.expectedVersion == kNotStored) {
        if (exists) {
            a.conflict = SaveConflict::Changed;
            a.inserted = false;
            return fail(u"the record was stored by another workstation meanwhile"_s);
        }
    } else if (!draw && !req.overwrite && !req.expectedVersion.isEmpty()) {
        if (!exists) {
            a.conflict = SaveConflict::Deleted;
            return fail(u"the record was deleted by another workstation"_s);
        }
        if (Fb::rowVersion(found.first()) != req.expectedVersion) {
            a.conflict = SaveConflict::Changed;
            a.inserted = false;
            return fail(u"the record was changed by another workstation"_s);
        }
    }

    QVariantMap row = exists ? found.first() : QVariantMap(); // columns the screen leaves keep theirs
    row.insert(values);
    if (!tx.exec(exists ? t.update : t.insert, row)) {
        if (tx.failure() == Failure::UpdateConflict)
            a.conflict = SaveConflict::Changed;
        return fail();
    }
    if (req.alsoInSameTransaction && (a.inserted || !req.alsoOnlyWhenInserted)) {
        QString why;
        if (!req.alsoInSameTransaction(tx, &why)) {
            if (tx.failure() == Failure::ConnectionLost)
                return fail();
            return fail(why.isEmpty() ? u"follow-up statement failed"_s : why);
        }
    }
    bool ran = false;
    a.version = selectVersion(tx, t, values, &ran);
    if (!ran)
        return fail();
    if (!tx.commit()) {
        a.maybeCommitted = tx.failure() == Failure::ConnectionLost;
        return fail();
    }
    a.ok = true;
    return a;
}

} // namespace

namespace {

// The version of the stored row in a transaction of its own; *ran is false when it could not be read.
QByteArray readVersion(QSqlDatabase db, const TableStatements &t, const QVariantMap &values, bool *ran,
                       Failure *failure = nullptr)
{
    FbTransaction tx(db);
    *ran = false;
    QByteArray v;
    if (tx.begin(kLockTimeoutSeconds))
        v = selectVersion(tx, t, values, ran);
    if (failure)
        *failure = tx.failure();
    tx.rollback();
    return v;
}

} // namespace

bool reconnect(QSqlDatabase db, QString *why)
{
    db.close();
    if (db.open())
        return true;
    if (why)
        *why = db.lastError().text();
    return false;
}

SaveOutcome save(QSqlDatabase db, const SaveRequest &req)
{
    SaveOutcome out;
    out.key = req.key;
    const TableStatements &t = *req.table;
    const SaveMessages &m = *req.messages;

    const bool numberEmpty = req.key.number.trimmed().isEmpty();
    const bool dateEmpty = req.key.date.trimmed().isEmpty();
    bool draw = !t.numbering.isEmpty()
                      && (req.drawWhenEitherEmpty ? (numberEmpty || dateEmpty) : (numberEmpty && dateEmpty));

    const QVariantMap values = Sql::normalised(req.values);
    QElapsedTimer clock;
    clock.start();
    bool reconnected = false;
    Attempt last;
    for (int attempt = 1;; ++attempt) {
        last = writeOnce(db, req, values, draw, attempt);
        if (last.ok)
            break;
        if (last.numberTaken && !draw) {
            draw = true;
            out.renumberedFrom = req.key;
            continue;
        }
        if (last.failure == Failure::ConnectionLost && !reconnected) {
            reconnected = true;
            QString why;
            if (!reconnect(db, &why)) {
                last.detail += u"\n"_s + why;
                break;
            }
            if (last.maybeCommitted) {
                // The commit was under way when the connection broke: look whether it landed.
                bool ran = false;
                const QByteArray now = readVersion(db, t, keyValues(t, last.key, values), &ran);
                if (ran && now == last.version) {
                    last.ok = true;
                    break;
                }
                if (!ran || !now.isEmpty())
                    break; // cannot tell: reported as uncertain
            }
            continue; // nothing of it committed: once more on the new connection
        }
        // Another workstation stored the number we drew in the meantime: draw again, backing off
        // a little so workstations drawing from the table alone stop meeting each other.
        if (draw && last.duplicate && attempt < kMaxNumberAttempts && clock.elapsed() < kNumberBudgetMs) {
            if (t.sequence.isEmpty() || req.drawNumber)
                QThread::msleep(QRandomGenerator::global()->bounded(2u, 10u + 10u * unsigned(attempt)));
            continue;
        }
        break;
    }

    out.ok = last.ok;
    out.inserted = last.inserted;
    out.detail = last.detail;
    out.conflict = last.conflict;
    out.version = last.version;
    // A drawn key is this screen's only once its insert has committed; until then every save
    // draws anew, so a key another workstation takes meanwhile is never updated from here.
    out.key = last.ok ? last.key : req.key;
    if (!last.ok && last.maybeCommitted && !last.version.isEmpty()) {
        out.uncertain = true;
        out.key = last.key;
        out.version = kMaybeStored + last.version;
        out.detail += u"\n(the server went away during the commit: saving again stores it once)"_s;
    } else if (!last.ok && last.conflict == SaveConflict::None && req.expectedVersion.startsWith(kMaybeStored)) {
        // An earlier save that may have landed is still not known to have: it stays uncertain.
        out.uncertain = true;
        out.version = req.expectedVersion;
    }
    if (out.ok) {
        out.message = out.inserted ? m.insertOk : m.updateOk;
        out.kind = m.successKind;
    } else {
        out.message = out.inserted ? m.insertFailed : m.updateFailed;
        out.kind = m.failureKind;
    }
    if (out.message.isEmpty())
        out.kind = BoxKind::None;
    return out;
}

QByteArray version(QSqlDatabase db, const TableStatements &t, const QVariantMap &keyValues)
{
    bool ran = false;
    Failure failure = Failure::None;
    QByteArray v = readVersion(db, t, Sql::normalised(keyValues), &ran, &failure);
    if (!ran && failure == Failure::ConnectionLost && reconnect(db))
        v = readVersion(db, t, Sql::normalised(keyValues), &ran);
    return ran ? v : QByteArray();
}

DeleteResult remove(QSqlDatabase db, const TableStatements &t, const QVariantMap &keyValues, QString *detail)
{
    const QVariantMap values = Sql::normalised(keyValues);
    for (int attempt = 0;; ++attempt) {
        FbTransaction tx(db);
        auto fail = [&] {
            if (detail)
                *detail = tx.errorText();
            tx.rollback();
            return DeleteResult::Failed;
        };
        QList<QVariantMap> found;
        bool ok = tx.begin(kLockTimeoutSeconds) && tx.exec(t.select, values, &found);
        if (ok && found.isEmpty()) {
            tx.rollback();
            return DeleteResult::NotFound;
        }
        ok = ok && tx.exec(t.remove, values) && tx.commit();
        if (ok)
            return DeleteResult::Deleted;
        // A lost connection is opened again once; a delete that did land reads as not found.
        if (tx.failure() == Failure::ConnectionLost && attempt == 0 && reconnect(db)) {
            tx.rollback();
            continue;
        }
        return fail();
    }
}

} // namespace RecordStore
