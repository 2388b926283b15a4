#include "RecordStore.h"

#include "Numbering.h"
#include "Sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace RecordStore {

bool isDuplicateKey(const QSqlError &error)
{
    // isc_unique_key_violation / SQLCODE -803; the text is the most stable mark across drivers.
    const QString text = error.databaseText() + QLatin1Char(' ') + error.driverText();
    return text.contains(QStringLiteral("PRIMARY or UNIQUE KEY"), Qt::CaseInsensitive)
           || error.nativeErrorCode() == QStringLiteral("335544665")
           || error.nativeErrorCode() == QStringLiteral("-803");
}

namespace {

struct Attempt
{
    bool ok = false;
    bool inserted = false;
    bool duplicate = false;
    QString detail;
};

Attempt writeOnce(QSqlDatabase &db, const SaveRequest &req, const QVariantMap &values, bool mustBeNew)
{
    Attempt a;
    const TableStatements &t = *req.table;
    if (!db.transaction()) {
        a.detail = db.lastError().text();
        return a;
    }
    auto failWith = [&](const QSqlError &e) {
        a.ok = false;
        a.duplicate = isDuplicateKey(e);
        a.detail = e.text();
        db.rollback();
        return a;
    };

    bool exists = false;
    QVariantMap row; // a column the screen does not set keeps what the stored row holds
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!Sql::prepareAndBind(q, t.select, values) || !q.exec())
            return failWith(q.lastError());
        exists = q.next();
        if (exists) {
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                row.insert(r.fieldName(i).toUpper(), q.value(i));
        }
    }
    row.insert(values);
    a.inserted = !exists;
    if (exists && mustBeNew) {
        // A drawn key that is already stored belongs to someone else's record: never overwrite it.
        a.inserted = true;
        a.duplicate = true;
        a.detail = QStringLiteral("drawn key already stored");
        db.rollback();
        return a;
    }
    {
        QSqlQuery q(db);
        if (!Sql::prepareAndBind(q, exists ? t.update : t.insert, row) || !q.exec())
            return failWith(q.lastError());
    }
    if (req.alsoInSameTransaction && (a.inserted || !req.alsoOnlyWhenInserted)) {
        QString why;
        if (!req.alsoInSameTransaction(db, &why)) {
            a.detail = why;
            db.rollback();
            return a;
        }
    }
    if (!db.commit())
        return failWith(db.lastError());
    a.ok = true;
    return a;
}

} // namespace

SaveOutcome save(QSqlDatabase db, const SaveRequest &req)
{
    SaveOutcome out;
    out.key = req.key;
    const TableStatements &t = *req.table;
    const SaveMessages &m = *req.messages;

    const bool numberEmpty = req.key.number.trimmed().isEmpty();
    const bool dateEmpty = req.key.date.trimmed().isEmpty();
    const bool draw = !t.numbering.isEmpty()
                      && (req.drawWhenEitherEmpty ? (numberEmpty || dateEmpty) : (numberEmpty && dateEmpty));
    const int attempts = draw ? kMaxNumberAttempts : 1;

    QVariantMap values = Sql::normalised(req.values);
    Attempt last;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (draw) {
            QString why;
            const int n = req.drawNumber ? req.drawNumber(db) : Numbering::next(db, t.numbering, values, &why);
            if (n <= 0) {
                last = Attempt{false, true, false, why};
                break;
            }
            out.key = {QString::number(n), req.newKeyDate};
        }
        if (!t.numberParam.isEmpty())
            values.insert(t.numberParam.toUpper(), out.key.number.trimmed().toInt());
        if (!t.dateParam.isEmpty())
            values.insert(t.dateParam.toUpper(), out.key.date); // a clause kind keeps its trailing blank

        last = writeOnce(db, req, values, draw);
        // Another workstation stored the number we drew in the meantime: draw again.
        if (!last.ok && draw && last.inserted && last.duplicate)
            continue;
        break;
    }

    out.ok = last.ok;
    out.inserted = last.inserted;
    out.detail = last.detail;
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

DeleteResult remove(QSqlDatabase db, const TableStatements &t, const QVariantMap &keyValues, QString *detail)
{
    if (!db.transaction()) {
        if (detail)
            *detail = db.lastError().text();
        return DeleteResult::Failed;
    }
    auto fail = [&](const QSqlError &e) {
        if (detail)
            *detail = e.text();
        db.rollback();
        return DeleteResult::Failed;
    };
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!Sql::prepareAndBind(q, t.select, keyValues) || !q.exec())
            return fail(q.lastError());
        if (!q.next()) {
            db.rollback();
            return DeleteResult::NotFound;
        }
    }
    {
        QSqlQuery q(db);
        if (!Sql::prepareAndBind(q, t.remove, keyValues) || !q.exec())
            return fail(q.lastError());
    }
    if (!db.commit())
        return fail(db.lastError());
    return DeleteResult::Deleted;
}

} // namespace RecordStore
