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

// Closes and removes a named connection.
void close(const QString &connectionName);

} // namespace Connection
