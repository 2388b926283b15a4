/*
 * Statement helpers on top of QSqlQuery. parameterNames scans a statement for ':name' placeholders
 * outside single-quoted literals, and prepareAndBind binds each one from a value map whose keys it
 * matches without regard to case. execRead runs a read with a Connection::reopenIfLost check
 * before the attempt and another after a failure. readOne builds on execRead to return the first
 * row as a map of upper-cased column names, and tells a fetch error apart from an empty result.
 */
#include "Sql.h"

#include "Connection.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

namespace Sql {

QString lines(const QStringList &parts)
{
    return parts.join(QLatin1Char('\n'));
}

// Each single quote toggles a literal flag, so a colon inside 'a:x' is not taken. Example: "a =
// :Id and b = :id" gives ["Id", "id"], because duplicates are compared as written; prepareAndBind
// then binds both from the key ID.
QStringList parameterNames(const QString &statement)
{
    QStringList names;
    bool inQuote = false;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement.at(i);
        if (c == QLatin1Char('\'')) {
            inQuote = !inQuote;
            continue;
        }
        if (inQuote || c != QLatin1Char(':'))
            continue;
        qsizetype j = i + 1;
        while (j < statement.size()
               && (statement.at(j).isLetterOrNumber() || statement.at(j) == QLatin1Char('_')))
            ++j;
        // A colon not followed by a letter, digit or underscore names nothing and is skipped.
        if (j > i + 1) {
            const QString name = statement.mid(i + 1, j - i - 1);
            if (!names.contains(name))
                names.append(name);
        }
        // Resumes just past the name: the loop's ++i lands on index j.
        i = j - 1;
    }
    return names;
}

QVariantMap normalised(const QVariantMap &values)
{
    QVariantMap out;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out.insert(it.key().toUpper(), it.value());
    return out;
}

bool prepareAndBind(QSqlQuery &query, const QString &statement, const QVariantMap &values)
{
    if (!query.prepare(statement))
        return false;
    const QVariantMap upper = normalised(values);
    for (const QString &name : parameterNames(statement))
        query.bindValue(QLatin1Char(':') + name, upper.value(name.toUpper()));
    return true;
}

bool execRead(QSqlQuery &q, QSqlDatabase db, const QString &statement, const QVariantMap &params, QString *error)
{
    auto run = [&] {
        // Without params the statement runs unprepared, so placeholders in it are sent to the
        // server as written.
        return params.isEmpty() ? q.exec(statement) : prepareAndBind(q, statement, params) && q.exec();
    };
    // The client reports a dead connection only at the first fetch, after the statement seemed
    // to run: ask first (one round trip), so the caller's rows come from a live connection.
    QString away;
    // After a reopen, q is rebuilt on db and keeps its forward-only setting. A non-empty reason
    // without a reopen means the server is still away, and the read stops there.
    if (Connection::reopenIfLost(db, &away)) {
        const bool forwardOnly = q.isForwardOnly();
        q = QSqlQuery(db);
        q.setForwardOnly(forwardOnly);
    } else if (!away.isEmpty()) {
        if (error)
            *error = away;
        return false;
    }
    if (run())
        return true;
    // The statement's own error is kept, so when the connection proves alive the caller sees that
    // error rather than a connection message.
    QString why = q.lastError().text();
    // The connection may have dropped between the first check and the statement. In that case the
    // statement runs once more on a fresh query.
    if (Connection::reopenIfLost(db, &away)) {
        const bool forwardOnly = q.isForwardOnly();
        q = QSqlQuery(db);
        q.setForwardOnly(forwardOnly);
        if (run())
            return true;
        why = q.lastError().text();
    } else if (!away.isEmpty()) {
        why = away;
    }
    if (error)
        *error = why;
    return false;
}

QVariantMap readOne(QSqlDatabase db, const QString &statement, const QVariantMap &params, bool *ok)
{
    QVariantMap row;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ran = execRead(q, db, statement, params);
    // Only the first row is fetched; any later rows are ignored.
    const bool found = ran && q.next();
    // A row the server cannot deliver (a fetch error) is a failed read, not a missing row.
    if (ran && !found && q.lastError().type() != QSqlError::NoError)
        ran = false;
    if (ok)
        *ok = ran;
    if (found) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            row.insert(r.fieldName(i).toUpper(), q.value(i));
    }
    return row;
}

} // namespace Sql
