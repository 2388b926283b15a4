#include "FirebirdServices.h"

#include <QFile>
#include <QScopeGuard>
#include <QStringList>

#include <ibase.h>

#include <array>
#include <memory>

namespace {

using Status = std::array<ISC_STATUS, 20>;

QString statusText(const Status &status)
{
    QStringList parts;
    const ISC_STATUS *vector = status.data();
    char buffer[1024];
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0)
        parts.append(QString::fromLocal8Bit(buffer));
    return parts.isEmpty() ? QStringLiteral("unknown error") : parts.join(u'\n');
}

bool statusHas(const Status &status, ISC_STATUS code)
{
    // Pairs of (argument kind, value) after the first error code; error codes are isc_arg_gds.
    for (size_t i = 0; i + 1 < status.size() && status[i] != isc_arg_end;) {
        if (status[i] == isc_arg_gds && status[i + 1] == code)
            return true;
        i += status[i] == isc_arg_cstring ? 3 : 2;
    }
    return false;
}

// Another engine instance (a server, or another program with the local engine) has the file:
// Firebird refuses a second one.
bool heldElsewhere(const Status &status)
{
    return statusHas(status, isc_already_opened) || statusHas(status, isc_lock_timeout);
}

// Parameter block builder: one tag byte, then a length and the bytes.
class Block
{
public:
    void tag(char t) { m_bytes.append(t); }
    void text1(char t, const QByteArray &value) // one-byte length (attach blocks)
    {
        m_bytes.append(t);
        m_bytes.append(char(value.size()));
        m_bytes.append(value);
    }
    void text2(char t, const QByteArray &value) // two-byte length (service requests)
    {
        m_bytes.append(t);
        m_bytes.append(char(value.size() & 0xff));
        m_bytes.append(char((value.size() >> 8) & 0xff));
        m_bytes.append(value);
    }
    void int4(char t, quint32 value)
    {
        m_bytes.append(t);
        for (int i = 0; i < 4; ++i)
            m_bytes.append(char((value >> (8 * i)) & 0xff));
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Runs one statement that returns one column and reads every row as text or number.
class Attachment
{
public:
    ~Attachment()
    {
        Status status{};
        if (m_tr)
            isc_rollback_transaction(status.data(), &m_tr);
        if (m_db)
            isc_detach_database(status.data(), &m_db);
    }

    bool attach(const QByteArray &name, const QByteArray &user, const QByteArray &password)
    {
        Block dpb;
        dpb.tag(isc_dpb_version1);
        dpb.text1(isc_dpb_user_name, user);
        dpb.text1(isc_dpb_password, password);
        dpb.text1(isc_dpb_lc_ctype, QByteArrayLiteral("UTF8"));
        return !isc_attach_database(m_status.data(), 0, name.constData(), &m_db, short(dpb.bytes().size()),
                                    dpb.bytes().constData());
    }

    qint64 info(char item)
    {
        char request[] = {item, isc_info_end};
        char buffer[64] = {};
        if (isc_database_info(m_status.data(), &m_db, sizeof request, request, sizeof buffer, buffer) || buffer[0] != item)
            return -1;
        const short length = short(isc_vax_integer(buffer + 1, 2));
        return isc_portable_integer(reinterpret_cast<const ISC_UCHAR *>(buffer + 3), length);
    }

    bool begin()
    {
        static char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
        return !isc_start_transaction(m_status.data(), &m_tr, 1, &m_db, short(sizeof tpb), tpb);
    }

    // Values of the first column, as text (CHAR/VARCHAR) or numbers (integers).
    bool column(const QByteArray &sql, QStringList *texts, QList<qint64> *numbers)
    {
        isc_stmt_handle stmt = 0;
        if (isc_dsql_allocate_statement(m_status.data(), &m_db, &stmt))
            return false;
        auto release = qScopeGuard([&] {
            Status s{};
            isc_dsql_free_statement(s.data(), &stmt, DSQL_drop);
        });
        std::unique_ptr<char[]> area(new char[XSQLDA_LENGTH(1)]());
        auto *da = reinterpret_cast<XSQLDA *>(area.get());
        da->version = SQLDA_VERSION1;
        da->sqln = 1;
        if (isc_dsql_prepare(m_status.data(), &m_tr, &stmt, 0, sql.constData(), 3, da))
            return false;
        XSQLVAR &var = da->sqlvar[0];
        QByteArray data(var.sqllen + 2, '\0');
        short isNull = 0;
        var.sqldata = data.data();
        var.sqlind = &isNull;
        if (isc_dsql_execute(m_status.data(), &m_tr, &stmt, 1, nullptr))
            return false;
        ISC_STATUS fetched;
        while ((fetched = isc_dsql_fetch(m_status.data(), &stmt, 1, da)) == 0) {
            const int type = var.sqltype & ~1;
            if (type == SQL_TEXT) {
                texts->append(QString::fromUtf8(data.constData(), var.sqllen).trimmed());
            } else if (type == SQL_VARYING) {
                const int length = int(isc_vax_integer(data.constData(), 2));
                texts->append(QString::fromUtf8(data.constData() + 2, length).trimmed());
            } else if (type == SQL_INT64) {
                numbers->append(*reinterpret_cast<const ISC_INT64 *>(data.constData()));
            } else if (type == SQL_LONG) {
                numbers->append(*reinterpret_cast<const ISC_LONG *>(data.constData()));
            } else {
                return false;
            }
        }
        return fetched == 100;
    }

    Status m_status{};

private:
    isc_db_handle m_db = 0;
    isc_tr_handle m_tr = 0;
};

QByteArray quotedName(const QString &table)
{
    QString q = table;
    q.replace(u'"', QStringLiteral("\"\""));
    return (u'"' + q + u'"').toUtf8();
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

ServiceResult FirebirdServices::run(const QByteArray &request, const ServiceOutput &output)
{
    Status status{};
    isc_svc_handle service = 0;
    // The parameter list is built afresh for every attach.
    Block spb;
    spb.tag(isc_spb_version);
    spb.tag(isc_spb_current_version);
    spb.text1(isc_spb_user_name, m_login.user.toUtf8());
    spb.text1(isc_spb_password, m_login.password.toUtf8());
    const QByteArray name = serviceName();
    if (isc_service_attach(status.data(), 0, name.constData(), &service, ushort(spb.bytes().size()),
                           spb.bytes().constData()))
        return {false, statusText(status)};
    auto detach = qScopeGuard([&] {
        Status s{};
        isc_service_detach(s.data(), &service);
    });
    if (isc_service_start(status.data(), &service, nullptr, ushort(request.size()), request.constData()))
        return {false, statusText(status)};

    // The request is accepted; the work runs in the server. Its verbose output is read line by
    // line until it ends; a failure comes back in the status of the last read.
    char ask[] = {isc_info_svc_line};
    std::array<char, 16384> buffer{};
    QString failure;
    for (;;) {
        buffer.fill(0);
        if (isc_service_query(status.data(), &service, nullptr, 0, nullptr, sizeof ask, ask, short(buffer.size()),
                              buffer.data()))
            return {false, statusText(status)};
        if (buffer[0] != isc_info_svc_line)
            return {false, QStringLiteral("unexpected service answer")};
        const int length = int(isc_vax_integer(buffer.data() + 1, 2));
        if (length == 0)
            break;
        const QString line = QString::fromUtf8(buffer.data() + 3, length);
        if (output)
            output(line);
        // gbak prefixes its failures with "ERROR:"; the last one is kept for the report.
        if (line.contains(QLatin1String("ERROR:")))
            failure += (failure.isEmpty() ? QString() : QStringLiteral("\n")) + line.trimmed();
    }
    if (!failure.isEmpty())
        return {false, failure};
    return {true, QString()};
}

ServiceResult FirebirdServices::backup(const QString &database, const QString &backupFile, const ServiceOutput &output)
{
    Block request;
    request.tag(isc_action_svc_backup);
    request.text2(isc_spb_dbname, QFile::encodeName(database));
    request.text2(isc_spb_bkp_file, QFile::encodeName(backupFile));
    request.int4(isc_spb_options, 0);
    request.tag(isc_spb_verbose); // the lines carry the progress
    return run(request.bytes(), output);
}

ServiceResult FirebirdServices::restore(const QString &backupFile, const QString &database, int pageSize,
                                        const ServiceOutput &output)
{
    Block request;
    request.tag(isc_action_svc_restore);
    request.text2(isc_spb_bkp_file, QFile::encodeName(backupFile));
    request.text2(isc_spb_dbname, QFile::encodeName(database));
    request.int4(isc_spb_options, isc_spb_res_create);
    request.int4(isc_spb_res_page_size, quint32(pageSize));
    request.tag(isc_spb_verbose);
    return run(request.bytes(), output);
}

DatabaseFacts FirebirdServices::inspect(const QString &database, bool countRows)
{
    DatabaseFacts facts;
    Attachment a;
    if (!a.attach(databaseName(database), m_login.user.toUtf8(), m_login.password.toUtf8())) {
        facts.inUse = heldElsewhere(a.m_status);
        facts.error = statusText(a.m_status);
        return facts;
    }
    facts.opened = true;
    facts.pageSize = int(a.info(isc_info_page_size));
    if (!a.begin()) {
        facts.error = statusText(a.m_status);
        return facts;
    }

    QStringList texts;
    QList<qint64> numbers;
    if (!a.column("select count(*) from mon$attachments where mon$attachment_id <> current_connection "
                  "and mon$system_flag = 0",
                  &texts, &numbers)
        || numbers.size() != 1) {
        facts.error = statusText(a.m_status);
        return facts;
    }
    facts.otherAttachments = int(numbers.first());
    facts.inUse = facts.otherAttachments > 0;
    if (!countRows)
        return facts;
    QStringList tables;
    if (!a.column("select rdb$relation_name from rdb$relations where coalesce(rdb$system_flag, 0) = 0 "
                  "and rdb$view_blr is null and rdb$relation_type = 0 order by 1",
                  &tables, &numbers)) {
        facts.error = statusText(a.m_status);
        return facts;
    }
    for (const QString &table : std::as_const(tables)) {
        QList<qint64> count;
        if (!a.column("select count(*) from " + quotedName(table), &texts, &count) || count.size() != 1) {
            facts.error = statusText(a.m_status);
            return facts;
        }
        facts.rows.insert(table, count.first());
    }
    return facts;
}
