#pragma once

#include "data/Connection.h"

#include <QString>
#include <QTemporaryDir>

// A private Firebird server on 127.0.0.1 for tests and benchmarks that need several processes
// on one database, started and stopped through scripts/fb-server.
class FirebirdServer
{
public:
    FirebirdServer();
    ~FirebirdServer();

    // Makes a fresh office database in the server's folder (before the server opens it).
    bool createDatabase(const QString &fileName = QStringLiteral("ZAVA.FDB"));
    bool start();      // on the port of the previous start, if there was one
    bool stop();       // ends the server process; the database file stays
    bool kill();       // the server dies at once (SIGKILL); start() brings it back as it was
    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // How a workstation reaches the database through this server.
    ConnectionSettings settings() const;
    int port() const { return m_port; }
    QString databasePath() const { return m_database; }

private:
    bool run(const QStringList &args, QString *out);

    QTemporaryDir m_dir;
    QString m_database;
    QString m_password;
    QString m_error;
    int m_port = 0;
    bool m_running = false;
};
