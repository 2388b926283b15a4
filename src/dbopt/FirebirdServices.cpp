#include "FirebirdServices.h"

#include "ConsoleCapture.h"
#include "FirebirdClient.h"

#include <QFile>
#include <QScopeGuard>
#include <QStringList>

#include <memory>
#include <optional>

namespace {

// Another engine instance (a server, or another program with the local engine) has the file:
// Firebird refuses a second one.
bool heldElsewhere(const FbStatus &status)
{
    return statusHas(status, isc_already_opened) || statusHas(status, isc_lock_timeout);
}

// A line of the utility's output that reports a failure. The utilities word their failures so;
// a restore that ran out of backup says "Backup incomplete" and stops without a word more.
bool failureLine(const QString &line)
{
    // Names of tables never hold the colon or the blank these have.
    return line.contains(QLatin1String("ERROR:")) || line.contains(QLatin1String("Backup incomplete"), Qt::CaseInsensitive);
}

} // namespace

FirebirdServices::FirebirdServices(ServiceLogin login)
    : m_login(std::move(login))
{
}

QByteArray FirebirdServices::serviceName() const
{
    if (m_login.host.isEmpty())
        return QByteArrayLiteral("service_mgr");
    QByteArray name = m_login.host.toUtf8();
    if (m_login.port > 0)
        name += '/' + QByteArray::number(m_login.port);
    return name + ":service_mgr";
}

QByteArray FirebirdServices::databaseName(const QString &path) const
{
    const QByteArray file = QFile::encodeName(path);
    if (m_login.host.isEmpty())
        return file;
    QByteArray name = m_login.host.toUtf8();
    if (m_login.port > 0)
        name += '/' + QByteArray::number(m_login.port);
    return name + ':' + file;
}

ServiceResult FirebirdServices::run(const QByteArray &request, const ServiceOutput &output, const QString &lastWords)
{
    FbStatus status{};
    isc_svc_handle service = 0;
    // The parameter list is built afresh for every attach.
    ParameterBlock spb;
    spb.tag(isc_spb_version);
    spb.tag(isc_spb_current_version);
    spb.text1(isc_spb_user_name, m_login.user.toUtf8());
    spb.text1(isc_spb_password, m_login.password.toUtf8());
    const QByteArray name = serviceName();
    if (isc_service_attach(status.data(), 0, name.constData(), &service, ushort(spb.bytes().size()),
                           spb.bytes().constData()))
        return {false, statusText(status)};
    auto detach = qScopeGuard([&] {
        FbStatus s{};
        isc_service_detach(s.data(), &service);
    });
    // The local engine runs the utility in this process, and it may use this process's console.
    std::optional<ConsoleCapture> console;
    if (m_login.host.isEmpty())
        console.emplace();
    if (isc_service_start(status.data(), &service, nullptr, ushort(request.size()), request.constData()))
        return {false, statusText(status)};

    // The request is accepted; the work runs in the server. Its verbose output is read line by
    // line until it ends. The outcome is in three places: the status of every read, the lines
    // (a failure is worded there), and the last line, which only a finished run writes.
    char ask[] = {isc_info_svc_line};
    std::array<char, 16384> buffer{};
    QStringList failures;
    bool finished = false;
    QString lastLine;
    for (;;) {
        buffer.fill(0);
        if (isc_service_query(status.data(), &service, nullptr, 0, nullptr, sizeof ask, ask, short(buffer.size()),
                              buffer.data())
            || status[1] != 0) {
            failures.append(statusText(status));
            break;
        }
        if (buffer[0] != isc_info_svc_line) {
            failures.append(QStringLiteral("unexpected service answer"));
            break;
        }
        const int length = int(isc_vax_integer(buffer.data() + 1, 2));
        if (length == 0)
            break;
        const QString line = QString::fromUtf8(buffer.data() + 3, length);
        if (output)
            output(line);
        if (failureLine(line))
            failures.append(line.trimmed());
        else if (!line.trimmed().isEmpty())
            lastLine = line.trimmed();
        if (line.contains(lastWords))
            finished = true;
    }
    if (console) {
        const QStringList said = QString::fromLocal8Bit(console->finish()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : said) {
            if (failureLine(line))
                failures.append(line.trimmed());
        }
    }
    if (!failures.isEmpty())
        return {false, failures.join(u'\n')};
    if (!finished)
        return {false, QStringLiteral("the output ended before the work was finished; last line: ") + lastLine};
    return {true, QString()};
}

ServiceResult FirebirdServices::backup(const QString &database, const QString &backupFile, const ServiceOutput &output)
{
    ParameterBlock request;
    request.tag(isc_action_svc_backup);
    request.text2(isc_spb_dbname, QFile::encodeName(database));
    request.text2(isc_spb_bkp_file, QFile::encodeName(backupFile));
    request.int4(isc_spb_options, 0);
    request.tag(isc_spb_verbose); // the lines carry the progress and the outcome
    return run(request.bytes(), output, QStringLiteral("closing file, committing, and finishing"));
}

ServiceResult FirebirdServices::restore(const QString &backupFile, const QString &database, int pageSize,
                                        const ServiceOutput &output)
{
    ParameterBlock request;
    request.tag(isc_action_svc_restore);
    request.text2(isc_spb_bkp_file, QFile::encodeName(backupFile));
    request.text2(isc_spb_dbname, QFile::encodeName(database));
    request.int4(isc_spb_options, isc_spb_res_create);
    if (pageSize > 0)
        request.int4(isc_spb_res_page_size, quint32(pageSize));
    request.tag(isc_spb_verbose);
    return run(request.bytes(), output, QStringLiteral("finishing, closing, and going home"));
}

DatabaseFacts FirebirdServices::inspect(const QString &database, bool readContents)
{
    DatabaseFacts facts;
    Attachment a;
    if (!a.attach(databaseName(database), m_login.user.toUtf8(), m_login.password.toUtf8())) {
        facts.inUse = heldElsewhere(a.m_status);
        facts.error = a.error();
        return facts;
    }
    facts.opened = true;
    facts.pageSize = int(a.info(isc_info_page_size));
    if (!a.begin()) {
        facts.error = a.error();
        return facts;
    }

    QStringList texts;
    QList<qint64> numbers;
    if (!a.column("select count(*) from mon$attachments where mon$attachment_id <> current_connection "
                  "and mon$system_flag = 0",
                  &texts, &numbers)
        || numbers.size() != 1) {
        facts.error = a.error();
        return facts;
    }
    facts.otherAttachments = int(numbers.first());
    facts.inUse = facts.otherAttachments > 0;
    if (readContents && !DatabaseInventory::read(a, &facts.contents))
        facts.error = a.error();
    return facts;
}
