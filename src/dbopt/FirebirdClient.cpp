/*
 * A thin layer over the Firebird C client. It turns status vectors into text or searches them for
 * a code, builds parameter blocks byte by byte, and provides an Attachment that attaches, starts a
 * read-only snapshot transaction and reads one column of a statement. Calls go attach, then begin,
 * then column; info needs only the attachment. The last two helpers quote identifiers and tidy
 * server output.
 */
#include "FirebirdClient.h"

#include <QScopeGuard>

#include <memory>

QString statusText(const FbStatus &status)
{
    QStringList parts;
    const ISC_STATUS *vector = status.data();
    char buffer[1024];
    // fb_interpret advances `vector` past each message it writes and returns 0 when none remain.
    // With no message at all, the text is "unknown error".
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0)
        parts.append(QString::fromLocal8Bit(buffer));
    return parts.isEmpty() ? QStringLiteral("unknown error") : parts.join(u'\n');
}

bool statusHas(const FbStatus &status, ISC_STATUS code)
{
    // Pairs of (argument kind, value) after the first error code; error codes are isc_arg_gds.
    for (size_t i = 0; i + 1 < status.size() && status[i] != isc_arg_end;) {
        if (status[i] == isc_arg_gds && status[i + 1] == code)
            return true;
        // An isc_arg_cstring argument takes three slots (kind, length, pointer); every other kind
        // takes two.
        i += status[i] == isc_arg_cstring ? 3 : 2;
    }
    return false;
}

void ParameterBlock::text1(char t, const QByteArray &value)
{
    m_bytes.append(t);
    m_bytes.append(char(value.size()));
    m_bytes.append(value);
}

void ParameterBlock::text2(char t, const QByteArray &value)
{
    m_bytes.append(t);
    // The length takes two bytes, low byte first: 300 bytes gives 0x2C 0x01.
    m_bytes.append(char(value.size() & 0xff));
    m_bytes.append(char((value.size() >> 8) & 0xff));
    m_bytes.append(value);
}

void ParameterBlock::int4(char t, quint32 value)
{
    m_bytes.append(t);
    // Little-endian: 1 gives the bytes 01 00 00 00.
    for (int i = 0; i < 4; ++i)
        m_bytes.append(char((value >> (8 * i)) & 0xff));
}

Attachment::~Attachment()
{
    FbStatus status{};
    // An open transaction is rolled back before detaching, and errors here go into a local status
    // that nobody reads.
    if (m_tr)
        isc_rollback_transaction(status.data(), &m_tr);
    if (m_db)
        isc_detach_database(status.data(), &m_db);
}

bool Attachment::attach(const QByteArray &name, const QByteArray &user, const QByteArray &password)
{
    ParameterBlock dpb;
    dpb.tag(isc_dpb_version1);
    dpb.text1(isc_dpb_user_name, user);
    dpb.text1(isc_dpb_password, password);
    dpb.text1(isc_dpb_lc_ctype, QByteArrayLiteral("UTF8"));
    // isc_attach_database returns non-zero on failure and leaves the reason in m_status.
    return !isc_attach_database(m_status.data(), 0, name.constData(), &m_db, short(dpb.bytes().size()),
                                dpb.bytes().constData());
}

qint64 Attachment::info(char item)
{
    char request[] = {item, isc_info_end};
    char buffer[64] = {};
    // The reply holds the item byte, a two-byte little-endian length and then the value. The
    // method returns -1 when the call fails or the reply starts with another byte.
    if (isc_database_info(m_status.data(), &m_db, sizeof request, request, sizeof buffer, buffer) || buffer[0] != item)
        return -1;
    const short length = short(isc_vax_integer(buffer + 1, 2));
    return isc_portable_integer(reinterpret_cast<const ISC_UCHAR *>(buffer + 3), length);
}

bool Attachment::begin()
{
    // A read-only snapshot transaction: every statement in it sees the database as it was at
    // begin, and it waits on lock conflicts.
    static char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
    return !isc_start_transaction(m_status.data(), &m_tr, 1, &m_db, short(sizeof tpb), tpb);
}

bool Attachment::column(const QByteArray &sql, QStringList *texts, QList<qint64> *numbers)
{
    isc_stmt_handle stmt = 0;
    if (isc_dsql_allocate_statement(m_status.data(), &m_db, &stmt))
        return false;
    auto release = qScopeGuard([&] {
        FbStatus s{};
        isc_dsql_free_statement(s.data(), &stmt, DSQL_drop);
    });
    // Room for one column description, so only the first column of the statement is described.
    std::unique_ptr<char[]> area(new char[XSQLDA_LENGTH(1)]());
    auto *da = reinterpret_cast<XSQLDA *>(area.get());
    da->version = SQLDA_VERSION1;
    da->sqln = 1;
    // The statement is prepared in SQL dialect 3.
    if (isc_dsql_prepare(m_status.data(), &m_tr, &stmt, 0, sql.constData(), 3, da))
        return false;
    XSQLVAR &var = da->sqlvar[0];
    // The two extra bytes cover the length prefix of a VARYING value.
    QByteArray data(var.sqllen + 2, '\0');
    short isNull = 0;
    var.sqldata = data.data();
    var.sqlind = &isNull;
    if (isc_dsql_execute(m_status.data(), &m_tr, &stmt, 1, nullptr))
        return false;
    ISC_STATUS fetched;
    while ((fetched = isc_dsql_fetch(m_status.data(), &stmt, 1, da)) == 0) {
        const int type = var.sqltype & ~1;
        // A NULL text column gives an empty string.
        if (isNull && (type == SQL_TEXT || type == SQL_VARYING)) {
            texts->append(QString());
        } else if (type == SQL_TEXT) {
            texts->append(QString::fromUtf8(data.constData(), var.sqllen).trimmed());
        } else if (type == SQL_VARYING) {
            const int length = int(isc_vax_integer(data.constData(), 2));
            texts->append(QString::fromUtf8(data.constData() + 2, length).trimmed());
        } else if (type == SQL_INT64) {
            numbers->append(*reinterpret_cast<const ISC_INT64 *>(data.constData()));
        } else if (type == SQL_LONG) {
            numbers->append(*reinterpret_cast<const ISC_LONG *>(data.constData()));
        } else {
            // Any other column type ends the read as a failure.
            return false;
        }
    }
    // A fetch returns 100 when the rows run out; any other non-zero result ends the read as a
    // failure.
    return fetched == 100;
}

QByteArray quotedName(const QString &name)
{
    QString q = name;
    // Embedded quotes are doubled, so My"T becomes "My""T", returned in UTF-8.
    q.replace(u'"', QStringLiteral("\"\""));
    return (u'"' + q + u'"').toUtf8();
}

QStringList distinctLines(const QString &text)
{
    QStringList out;
    // Lines are trimmed, kept once, and returned in first-seen order: "a\n a\n\nb" gives "a" and
    // "b".
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.trimmed().isEmpty() && !out.contains(line.trimmed()))
            out.append(line.trimmed());
    }
    return out;
}
