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
    if (!q.next())
        return 1;
    return q.value(0).toInt() + 1;
}

namespace {

qint64 fromSequence(FbTransaction &tx, const QString &sequence, qint64 step)
{
    QList<QVariantMap> rows;
    if (!tx.exec(QStringLiteral("select gen_id(%1, %2) N from rdb$database").arg(sequence).arg(step), {}, &rows)
        || rows.isEmpty())
        return 0;
    return rows.first().value(QStringLiteral("N")).toLongLong();
}

} // namespace

int draw(FbTransaction &tx, QSqlDatabase db, const TableStatements &t, const QVariantMap &params, QString *error)
{
    QList<QVariantMap> rows;
    if (!tx.exec(t.numbering, params, &rows)) {
        if (error)
            *error = tx.errorText();
        return 0;
    }
    const qint64 largest = rows.isEmpty() ? 0 : rows.first().cbegin().value().toLongLong();
    if (t.sequence.isEmpty())
        return int(largest + 1);

    qint64 n = fromSequence(tx, t.sequence, 1);
    if (n <= 0 && tx.failure() == FbTransaction::Failure::Other) {
        // A database made before the sequence existed: make it (another workstation may be
        // doing the same; either way it exists afterwards).
        QSqlQuery(db).exec(QStringLiteral("create sequence %1").arg(t.sequence));
        n = fromSequence(tx, t.sequence, 1);
    }
    if (n <= 0)
        return tx.failure() == FbTransaction::Failure::ConnectionLost ? 0 : int(largest + 1);
    if (n <= largest)
        n = fromSequence(tx, t.sequence, largest + 1 - n);
    return n > 0 ? int(n) : int(largest + 1);
}

} // namespace Numbering
