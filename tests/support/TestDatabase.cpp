/*
 * Gives each test its own copy of a database that the create-db script builds once per process. It
 * opens named connections on that copy, and the destructor closes them again.
 */
#include "TestDatabase.h"

#include "data/Connection.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>

namespace {

// Building a database runs isql; do it once per test process and copy the file after that.
QString templateDatabase(QString *error)
{
    // Both statics outlive every TestDatabase. A failed build leaves path empty, so the next call
    // tries again.
    static QTemporaryDir dir;
    static QString path;
    if (!path.isEmpty())
        return path;
    const QString target = dir.filePath(QStringLiteral("template.fdb"));
    QProcess p;
    const QStringList args{TestDatabase::sourceDir() + QStringLiteral("/scripts/create-db"), target};
    p.start(QStringLiteral("bash"), args);
    p.waitForFinished(120000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
        return QString();
    }
    path = target;
    return path;
}

} // namespace

QString TestDatabase::sourceDir()
{
    // BROKER_SOURCE_DIR, when set, overrides the source directory compiled into the tests.
    const QString fromEnv = qEnvironmentVariable("BROKER_SOURCE_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(BROKER_TEST_SOURCE_DIR) : fromEnv;
}

TestDatabase::TestDatabase()
{
    const QString source = templateDatabase(&m_error);
    if (source.isEmpty())
        return;
    m_path = m_dir.filePath(QStringLiteral("ZAVA.FDB"));
    // The copy gets owner read and write permissions, so it is writable whatever the template's
    // permissions are. A failed copy leaves m_ok false with a message.
    m_ok = QFile::copy(source, m_path);
    if (!m_ok)
        m_error = QStringLiteral("cannot copy the template database");
    else
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

TestDatabase::~TestDatabase()
{
    for (const QString &name : std::as_const(m_connections))
        Connection::close(name);
}

QSqlDatabase TestDatabase::connect(const QString &connectionName)
{
    // Each name is opened once and remembered for the destructor. A failed open records nothing,
    // so a later call with that name tries again; meanwhile the caller gets an invalid handle with
    // m_error set.
    if (!m_connections.contains(connectionName)) {
        ConnectionSettings s{QStringLiteral("firebird-2.5"), QString(), QStringLiteral("0"), m_path,
                             QStringLiteral("SYSDBA"), QStringLiteral("masterkey")};
        if (!Connection::open(s, connectionName, &m_error))
            return QSqlDatabase();
        m_connections.append(connectionName);
    }
    // Passes false, so an existing connection is returned without being opened again.
    return QSqlDatabase::database(connectionName, false);
}
