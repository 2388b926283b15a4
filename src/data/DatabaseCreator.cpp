/*
 * Creates a new Firebird database through the client library and fills it from the embedded schema
 * and seed scripts. create() first issues CREATE DATABASE through the raw API, because no database
 * exists yet for Qt to connect to, and then detaches. It then opens a named Qt connection, runs
 * every statement that statements() splits out of both scripts, and closes the connection again.
 * target() and quoted() build the text of the CREATE statement, and statusText() turns a failed
 * status vector into the error message.
 */
#include "DatabaseCreator.h"

#include "data/EmbeddedSql.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <ibase.h>

namespace DatabaseCreator {

namespace {

QString quoted(const QString &text)
{
    // Wraps the text in single quotes and doubles every quote inside it, so it's becomes 'it''s'.
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The name the client library understands: "host/port:path" through a server, the path alone
// for the embedded engine.
QString target(const ConnectionSettings &s)
{
    // For example, host "srv", port "3050" and database "/data/office.fdb" give
    // "srv/3050:/data/office.fdb". A blank or non-numeric port drops the "/port" part.
    const QString host = s.host.trimmed();
    if (host.isEmpty())
        return s.database;
    const int port = s.port.trimmed().toInt();
    return (port > 0 ? host + QLatin1Char('/') + QString::number(port) : host) + QLatin1Char(':') + s.database;
}

QString statusText(const ISC_STATUS *status)
{
    QStringList parts;
    const ISC_STATUS *vector = status;
    char buffer[1024];
    // fb_interpret advances vector through the status array and returns 0 at its end. Each message
    // it writes is limited to the 1024-byte buffer.
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0)
        parts.append(QString::fromUtf8(buffer));
    return parts.join(QStringLiteral("; "));
}

} // namespace

QStringList statements(const QString &script)
{
    QStringList out;
    QString current;
    QChar quote;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        // Inside quotes every character is copied as is, ";" and "--" included. A doubled quote
        // closes the string and at once reopens it, so 'it''s' stays whole.
        if (!quote.isNull()) {
            current.append(c);
            if (c == quote)
                quote = QChar();
            continue;
        }
        // Leaves i on the line feed, which the loop step then passes. A single line feed takes the
        // comment's place, so the lines on either side stay apart.
        if (c == u'-' && i + 1 < script.size() && script.at(i + 1) == u'-') {
            while (i < script.size() && script.at(i) != u'\n')
                ++i;
            current.append(u'\n');
            continue;
        }
        if (c == u'/' && i + 1 < script.size() && script.at(i + 1) == u'*') {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? script.size() : end + 1;
            continue;
        }
        if (c == u'\'' || c == u'"')
            quote = c;
        if (c == u';') {
            const QString statement = current.trimmed();
            // isql's own commands are no statements of the server.
            const bool isqlOnly = statement.startsWith(QStringLiteral("SET SQL DIALECT"), Qt::CaseInsensitive)
                                  || statement.startsWith(QStringLiteral("SET NAMES"), Qt::CaseInsensitive);
            // Empty statements, such as those from ";;", are dropped along with COMMIT.
            if (!statement.isEmpty() && !isqlOnly && statement.compare(QStringLiteral("COMMIT"), Qt::CaseInsensitive) != 0)
                out.append(statement);
            current.clear();
            continue;
        }
        current.append(c);
    }
    // Text after the last ";" still counts as a statement and is kept without the COMMIT and SET
    // checks.
    if (!current.trimmed().isEmpty())
        out.append(current.trimmed());
    return out;
}

bool create(const ConnectionSettings &s, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Only a local file can be checked here or removed on failure; a path on a server is left to
    // the server.
    const bool local = s.host.trimmed().isEmpty();
    if (local && QFileInfo::exists(s.database))
        return fail(QStringLiteral("%1 exists already; it is not overwritten").arg(s.database));

    // The target and the user go into the statement quoted, so a quote inside either cannot end
    // the literal.
    QString sql = QStringLiteral("CREATE DATABASE %1 USER %2").arg(quoted(target(s)), quoted(s.user));
    if (!s.password.isEmpty())
        sql += QStringLiteral(" PASSWORD ") + quoted(s.password);
    sql += QStringLiteral(" PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8");
    const QByteArray statement = sql.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    // With zero handles, the statement creates the database and attaches db to it; 3 is the SQL
    // dialect.
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, statement.constData(), 3, nullptr))
        return fail(statusText(status)); // never the statement: it holds the password
    // The raw handle is detached before Qt opens its own connection to the new database.
    isc_detach_database(status, &db);

    const QString name = QStringLiteral("broker-create-db");
    QString why;
    bool ok = Connection::open(s, name, &why);
    if (ok) {
        QSqlDatabase conn = QSqlDatabase::database(name, false);
        // The schema runs before the seed, one query per statement. The loop stops at the first
        // failure and keeps that query's error.
        const QStringList all = statements(QString::fromUtf8(kSchemaSql)) + statements(QString::fromUtf8(kSeedSql));
        for (const QString &one : all) {
            QSqlQuery q(conn);
            if (!q.exec(one)) {
                why = q.lastError().text();
                ok = false;
                break;
            }
        }
    }
    // Runs on every path, also when opening failed, and before the file may be removed below.
    Connection::close(name);
    if (!ok) {
        if (local)
            QFile::remove(s.database); // a half-made database is no database
        return fail(why);
    }
    // Owner and group may read and write; everyone else gets no access.
    if (local)
        QFile::setPermissions(s.database, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    return true;
}

} // namespace DatabaseCreator
