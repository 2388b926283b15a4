/*
 * Opens, checks and closes the program's named Firebird connections through Qt's QIBASE driver.
 * open checks the protocol name and port before it registers a connection, and removes the
 * connection again on failure. reopenIfLost tells a dropped attachment from a failing statement,
 * and close takes a connection out of Qt's registry.
 */
#include "Connection.h"

#include "FbTransaction.h"

#include "core/Global.h"

#include <QSqlError>

ConnectionSettings ConnectionSettings::fromGlobal(const C_Global &g)
{
    return {g.gDbProtocol, g.gDbHostName, g.gDbPort, g.gDbDatabase, g.gDbUser, g.gDbPassword};
}

namespace Connection {

const QStringList &supportedProtocols()
{
    static const QStringList names = {
        QStringLiteral("firebird-1.0"), QStringLiteral("firebird-1.5"), QStringLiteral("firebird-2.0"),
        QStringLiteral("firebird-2.1"), QStringLiteral("firebird-2.5"),
    };
    return names;
}

bool open(const ConnectionSettings &s, const QString &connectionName, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };

    if (!supportedProtocols().contains(s.protocol))
        return fail(QStringLiteral("unsupported protocol \"%1\"").arg(s.protocol));

    bool portOk = false;
    const int port = s.port.trimmed().toInt(&portOk);
    // Port 0 passes and leaves the driver's default. "65536", "-1" and "abc" are all refused.
    if (!portOk || port < 0 || port > 65535)
        return fail(QStringLiteral("port \"%1\" is not a number").arg(s.port));

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")))
        return fail(QStringLiteral("the Firebird driver (QIBASE) is not installed"));

    // ok and why carry the result out of the block below, so the handle is destroyed before
    // removeDatabase runs. Qt expects no live copies of a connection when it is removed.
    bool ok = false;
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
        // Without a host the database path is opened directly, and any port given is then ignored.
        if (!s.host.trimmed().isEmpty()) {
            db.setHostName(s.host.trimmed());
            if (port != 0)
                db.setPort(port);
        }
        db.setDatabaseName(s.database);
        db.setUserName(s.user);
        db.setPassword(s.password);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        ok = db.open();
        if (!ok)
            why = db.lastError().text();
    }
    if (!ok) {
        QSqlDatabase::removeDatabase(connectionName);
        return fail(why);
    }
    return true;
}

QString serverAwayText()
{
    return QStringLiteral(" 데이타 서버와의 연결이 끊어졌고 다시 연결하지 못했습니다. \n"
                          " 서버가 켜져 있는지 확인한 뒤 다시 시도하여 주세요. ");
}

bool reopenIfLost(QSqlDatabase db, QString *why)
{
    if (!db.isValid())
        return false;
    // Closed by an earlier attempt while the server was away: try again now.
    if (db.isOpen()) {
        if (Fb::attachmentAnswers(db))
            return false; // alive: a failure was the statement's own
        // Closing the stale attachment first lets open() attach afresh with the settings already
        // stored on the handle.
        db.close();
    }
    if (db.open())
        return true;
    if (why)
        *why = serverAwayText() + QStringLiteral("\n\n") + db.lastError().text();
    return false;
}

void close(const QString &connectionName)
{
    {
        // With false the handle is fetched without being opened, so closing a connection that is
        // already closed does not connect first.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace Connection
