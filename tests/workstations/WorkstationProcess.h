/*
 * Runs one office workstation as its own workstation_probe process and talks to it line by line.
 * The constructor passes the server's connection settings in environment variables, the password
 * through a temporary file, and waits for READY. send writes one command and parses the one reply
 * line; start writes a command without waiting, after which collect reads replies until DONE, or
 * pollLine takes them one at a time. parse turns each reply line into a Reply.
 */
#pragma once

// A workstation of the office as a process of its own (workstation_probe), for the tests and the
// benchmark of several workstations on one server: one command, one answer line.

#include "FirebirdServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryFile>

namespace WorkstationTest {

// One answer of the probe, parsed; line keeps the raw text for failure messages.
struct Reply
{
    bool ok = false;
    bool inserted = false;
    QString number;
    QString date;
    int conflict = 0;
    bool uncertain = false; // the server went away during the commit
    QString message;
    QString detail;
    QString line;
};

// Reads name=value pairs before " msg=", then the message between " msg=[" and "] detail=" and the
// rest as detail; for example "ok=1 no=- msg=[x] detail=y" gives ok, an empty number, message x
// and detail y.
inline Reply parse(const QString &line)
{
    Reply r;
    r.line = line;
    const QString head = line.section(QStringLiteral(" msg="), 0, 0);
    for (const QString &part : head.split(u' ')) {
        const QString name = part.section(u'=', 0, 0);
        // section(u'=', 1) keeps everything after the first '=', so a value may contain '='
        // itself.
        const QString value = part.section(u'=', 1);
        if (name == QStringLiteral("ok"))
            r.ok = value == QStringLiteral("1");
        else if (name == QStringLiteral("ins"))
            r.inserted = value == QStringLiteral("1");
        else if (name == QStringLiteral("no"))
            r.number = value == QStringLiteral("-") ? QString() : value;
        else if (name == QStringLiteral("date"))
            r.date = value == QStringLiteral("-") ? QString() : value;
        else if (name == QStringLiteral("conflict"))
            r.conflict = value.toInt();
        else if (name == QStringLiteral("unc"))
            r.uncertain = value == QStringLiteral("1");
    }
    const qsizetype open = line.indexOf(QStringLiteral(" msg=["));
    const qsizetype close = line.indexOf(QStringLiteral("] detail="));
    if (open >= 0 && close > open) {
        // 6 and 9 are the lengths of " msg=[" and "] detail=".
        r.message = line.mid(open + 6, close - open - 6);
        r.detail = line.mid(close + 9);
    }
    return r;
}

// A workstation process of its own, answering one line per command.
class Workstation
{
public:
    explicit Workstation(const FirebirdServer &server)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const ConnectionSettings s = server.settings();
        env.insert(QStringLiteral("WS_HOST"), s.host);
        env.insert(QStringLiteral("WS_PORT"), s.port);
        env.insert(QStringLiteral("WS_DATABASE"), s.database);
        // The password goes through a file whose name is passed, so it appears in neither the
        // command line nor the environment.
        m_passwordFile.open();
        m_passwordFile.write(s.password.toUtf8());
        m_passwordFile.flush();
        env.insert(QStringLiteral("WS_PASSWORD_FILE"), m_passwordFile.fileName());
        m_process.setProcessEnvironment(env);
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/workstation_probe"), QStringList());
        // Waits up to a minute for the probe's first line; any other line, a timeout or an early
        // exit leaves the workstation not ready.
        m_ready = readLine(60000) == QStringLiteral("READY");
    }
    ~Workstation()
    {
        // Asks the probe to quit, and kills it if it has not ended within ten seconds.
        m_process.write("quit\n");
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    bool isReady() const { return m_ready; }
    qint64 pid() const { return m_process.processId(); }

    Reply send(const QString &command)
    {
        m_process.write((command + u'\n').toUtf8());
        // A reply that never comes within two minutes parses from an empty line, so ok stays
        // false.
        return parse(readLine(120000));
    }
    void start(const QString &command) { m_process.write((command + u'\n').toUtf8()); }
    // The answers of a bulk run, up to its end.
    QList<Reply> collect()
    {
        QList<Reply> replies;
        for (;;) {
            // Each line may take up to five minutes; a timeout or the process ending yields an
            // empty line, which ends the collection with what came so far.
            const QString line = readLine(300000);
            if (line.isEmpty() || line == QStringLiteral("DONE"))
                return replies;
            replies.append(parse(line));
        }
    }
    bool pollLine(QString *line)
    {
        // Waits at most 50 ms, so a caller can poll in a loop and act between lines.
        m_process.waitForReadyRead(50);
        if (!m_process.canReadLine())
            return false;
        *line = QString::fromUtf8(m_process.readLine()).trimmed();
        return true;
    }

private:
    // Returns an empty string when the deadline passes or the process has stopped before a whole
    // line is there; otherwise the line without its newline.
    QString readLine(int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!m_process.canReadLine()) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return QString();
            m_process.waitForReadyRead(100);
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    // Declared before m_process, so it is destroyed after the process and the file stays until the
    // probe is gone.
    QTemporaryFile m_passwordFile;
    QProcess m_process;
    bool m_ready = false;
};

} // namespace WorkstationTest
