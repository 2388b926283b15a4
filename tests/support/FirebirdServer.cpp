/*
 * Drives a private Firebird server through the bash scripts in the source tree's scripts folder,
 * and each call waits for its script to end. createDatabase() puts the database file in the
 * object's temporary folder. start() reads the port and password that the script prints, and
 * settings() turns them into connection settings. m_error holds the output of the last failure,
 * and a successful start clears it.
 */
#include "FirebirdServer.h"

#include "TestDatabase.h"

#include <QFile>
#include <QProcess>

FirebirdServer::FirebirdServer() = default;

FirebirdServer::~FirebirdServer()
{
    if (m_running)
        stop();
}

// Waits at most two minutes. A timeout, a crash or a nonzero exit counts as failure, and its
// stderr and stdout become m_error; if both are empty, m_error names the joined arguments instead.
// Output is trimmed and passed back only on success.
bool FirebirdServer::run(const QStringList &args, QString *out)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral("bash"), args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 did not finish").arg(args.join(u' '));
        return false;
    }
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return true;
}

bool FirebirdServer::createDatabase(const QString &fileName)
{
    m_database = m_dir.filePath(fileName);
    return run({TestDatabase::sourceDir() + QStringLiteral("/scripts/create-db"), m_database}, nullptr);
}

bool FirebirdServer::start()
{
    QStringList args{TestDatabase::sourceDir() + QStringLiteral("/scripts/fb-server"), QStringLiteral("start"),
                     m_dir.filePath(QStringLiteral("server"))};
    // A restart asks for the port of the previous start, so settings taken earlier still reach the
    // server.
    if (m_port)
        args.append(QString::number(m_port));
    QString out;
    if (!run(args, &out))
        return false;
    // The script prints the port and the path of a file holding the password, separated by a
    // blank. A missing part gives port 0 or an empty path, and an empty path fails the open below.
    const QStringList parts = out.split(u' ');
    m_port = parts.value(0).toInt();
    QFile file(parts.value(1));
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("no password file");
        return false;
    }
    m_password = QString::fromUtf8(file.readAll()).trimmed();
    m_running = true;
    m_error.clear();
    return true;
}

bool FirebirdServer::stop()
{
    // Cleared first, so the destructor does not stop the server again even when the script fails.
    m_running = false;
    return run({TestDatabase::sourceDir() + QStringLiteral("/scripts/fb-server"), QStringLiteral("stop"),
                m_dir.filePath(QStringLiteral("server"))},
               nullptr);
}

bool FirebirdServer::kill()
{
    return run({TestDatabase::sourceDir() + QStringLiteral("/scripts/fb-server"), QStringLiteral("kill"),
                m_dir.filePath(QStringLiteral("server"))},
               nullptr);
}

ConnectionSettings FirebirdServer::settings() const
{
    return {QStringLiteral("firebird-2.5"), QStringLiteral("127.0.0.1"), QString::number(m_port), m_database,
            QStringLiteral("SYSDBA"), m_password};
}
