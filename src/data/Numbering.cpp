/*
 * Computes new work numbers. next runs a "largest value" statement through a plain Qt query and
 * returns the value plus one. draw runs inside the caller's FbTransaction and uses either the
 * table's largest value plus one or a Firebird sequence. When a catch-up is needed, it moves the
 * sequence past the table's largest value first, so numbers drawn the old way and the sequence way
 * do not meet.
 */
#include "Numbering.h"

#include "FbTransaction.h"
#include "RecordStore.h"
#include "Sql.h"

#include <QSqlError>
#include <QSqlQuery>

namespace Numbering {

int next(QSqlDatabase db, const QString &statement, const QVariantMap &params, QString *error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!Sql::prepareAndBind(q, statement, params) || !q.exec()) {
        if (error)
            *error = q.lastError().text();
        return 0;
    }
    // A statement that returns no row counts as largest 0, which gives 1.
    if (!q.next())
        return 1;
    return q.value(0).toInt() + 1;
}

namespace {

// Advances the sequence by step and returns the new value. It returns 0 when the statement fails
// or gives no row, and then the reason is in tx.failure().
qint64 fromSequence(FbTransaction &tx, const QString &sequence, qint64 step)
{
    QList<QVariantMap> rows;
    if (!tx.exec(QStringLiteral("select gen_id(%1, %2) N from rdb$database").arg(sequence).arg(step), {}, &rows)
        || rows.isEmpty())
        return 0;
    return rows.first().value(QStringLiteral("N")).toLongLong();
}

} // namespace

int draw(FbTransaction &tx, QSqlDatabase db, const TableStatements &t, const QVariantMap &params, bool catchUp,
         QString *error)
{
    auto largest = [&](bool *ok) -> qint64 {
        QList<QVariantMap> rows;
        *ok = tx.exec(t.numbering, params, &rows);
        if (!*ok && error)
            *error = tx.errorText();
        // The value is read from the first column of the first row, whatever its alias.
        return rows.isEmpty() ? 0 : rows.first().cbegin().value().toLongLong();
    };
    bool ok = true;
    if (t.sequence.isEmpty()) {
        const qint64 n = largest(&ok) + 1;
        return ok ? int(n) : 0;
    }

    qint64 n = fromSequence(tx, t.sequence, 1);
    // A failed draw classified as Other is taken to mean that the sequence does not exist yet.
    if (n <= 0 && tx.failure() == FbTransaction::Failure::Other) {
        // A database made before the sequence existed: make it (another workstation may be
        // doing the same; either way it exists afterwards) and catch up with the table.
        QSqlQuery(db).exec(QStringLiteral("create sequence %1").arg(t.sequence));
        n = fromSequence(tx, t.sequence, 1);
        catchUp = true;
    }
    // With the connection gone, 0 is returned without touching *error.
    if (n <= 0 && tx.failure() == FbTransaction::Failure::ConnectionLost)
        return 0;
    if (!catchUp && n > 0)
        return int(n);
    const qint64 top = largest(&ok);
    if (!ok)
        return 0;
    if (n <= 0)
        return int(top + 1); // no sequence to be had: the table's largest plus one
    // Example: the sequence gave 41 and the table's largest is 57. The sequence is advanced by 57
    // + 1 - 41 = 17 and returns 58.
    if (n <= top)
        n = fromSequence(tx, t.sequence, top + 1 - n);
    // If advancing the sequence failed, the table's largest plus one is used instead.
    return n > 0 ? int(n) : int(top + 1);
}

} // namespace Numbering
