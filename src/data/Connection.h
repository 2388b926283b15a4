#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct C_Global;

// The parameters of the one database connection, as ZE_Voza.ini stores them.
struct ConnectionSettings
{
    QString protocol; // "firebird-1.0" … "firebird-2.5"
    QString host;     // empty: open the file directly with the embedded engine
    QString port;     // decimal text; 0 means the server's default port
    QString database; // path as the server (or the embedded engine) sees it
    QString user;
    QString password;

    static ConnectionSettings fromGlobal(const C_Global &g);
};

namespace Connection {

// Protocol names the client accepts; anything else is refused like an unreachable server.
const QStringList &supportedProtocols();

// Opens a Firebird connection under `connectionName` with UTF8 as client character set.
// On failure the connection is removed again and *error says why (never the password).
bool open(const ConnectionSettings &settings, const QString &connectionName, QString *error = nullptr);

// After a statement failed: when the connection itself is gone (the server restarted, the
// network dropped), opens it again once with the settings it was opened with and returns true,
// so the statement can run again. False when the connection is alive (the failure was the
// statement's own) or when the server is still away; *why then says so plainly, with the
// server's line after it.
bool reopenIfLost(QSqlDatabase db, QString *why = nullptr);

// The plain words for a server that cannot be reached again.
QString serverAwayText();

// Closes and removes a named connection.
void close(const QString &connectionName);

} // namespace Connection
