/*
 * Talks to the Firebird client library directly to run one read-committed write transaction on the
 * attachment that Qt's QIBASE driver already holds. FbTransaction::begin starts the transaction.
 * exec turns ":name" parameters into positional markers, binds Qt values into client descriptors,
 * and reads fetched rows back into QVariantMaps. commit or rollback ends it, and the destructor
 * rolls back whatever is still open. Every client call writes into the status vector kept in
 * Private, and classify turns its error codes into a Failure. rowVersion and attachmentAnswers are
 * free helpers that reuse the same reading and classification.
 */
#include "FbTransaction.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QTime>
#include <QUuid>

#include <ibase.h>
#include <iberror.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr short kDialect = 3;
constexpr int kUtf8CharsetId = 4;
// 32 KiB, which fits the unsigned short length that isc_put_segment takes for one segment.
constexpr int kMaxSegment = 32 * 1024;
// 1858-11-17, day 0 of the server's date numbering, as a Julian day.
constexpr qint64 kBaseJulianDay = 2400001;

// Apart from a null QVariant, only strings, byte arrays, dates and times can count as null. A
// default QDateTime or QTime is invalid, so it binds as NULL. Numbers and booleans are never null
// unless the QVariant itself is.
bool isVariantNull(const QVariant &v)
{
    // As Qt's own driver decides it, so the same values store the same way on either path.
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().isNull();
    case QMetaType::QByteArray:
        return v.toByteArray().isNull();
    case QMetaType::QDateTime:
        return !v.toDateTime().isValid();
    case QMetaType::QDate:
        return v.toDate().isNull();
    case QMetaType::QTime:
        return !v.toTime().isValid();
    default:
        return false;
    }
}

// ":name" parameters become "?" in order; quoted texts and identifiers are left alone.
QString positional(const QString &statement, QStringList *names)
{
    // For example, "update t set a = :a where b = 'x:y' and c = :a" becomes "update t set a = ?
    // where b = 'x:y' and c = ?", with names ["A", "A"]. A name used twice yields one marker and
    // one entry per use.
    QString out;
    out.reserve(statement.size());
    QChar quote;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement.at(i);
        // Inside a quote every character is copied until the same quote character appears again,
        // so a colon in a literal or a quoted identifier is never taken for a parameter.
        if (!quote.isNull()) {
            out.append(c);
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            out.append(c);
            continue;
        }
        // A parameter must start with a letter or underscore after the colon. A lone ":" or ":1"
        // is copied unchanged.
        const bool starts = c == u':' && i + 1 < statement.size()
                            && (statement.at(i + 1).isLetter() || statement.at(i + 1) == u'_');
        if (!starts) {
            out.append(c);
            continue;
        }
        qsizetype j = i + 1;
        while (j < statement.size()
               && (statement.at(j).isLetterOrNumber() || statement.at(j) == u'_' || statement.at(j) == u'$'))
            ++j;
        // The names are upper-cased so that exec can match them against upper-cased keys of
        // params.
        names->append(statement.mid(i + 1, j - i - 1).toUpper());
        out.append(u'?');
        i = j - 1;
    }
    return out;
}

// Owns a zeroed XSQLDA sized for n variables, together with one data buffer and one null indicator
// per slot. exec points each XSQLVAR's sqldata and sqlind into these vectors, so they must outlive
// every client call that uses the descriptor.
struct Sqlda
{
    std::vector<char> memory;
    std::vector<std::vector<char>> buffers;
    std::vector<short> indicators;

    explicit Sqlda(int n) { resize(n); }
    XSQLDA *get() { return reinterpret_cast<XSQLDA *>(memory.data()); }
    void resize(int n)
    {
        // At least one slot, so that a statement with no parameters or columns still gets a valid
        // descriptor.
        n = std::max(n, 1);
        memory.assign(XSQLDA_LENGTH(n), 0);
        get()->version = SQLDA_VERSION1;
        get()->sqln = short(n);
        // Resizing discards earlier buffers and indicators, so it must happen before any sqldata
        // pointer is set.
        buffers.assign(size_t(n), {});
        indicators.assign(size_t(n), 0);
    }
};

} // namespace

// Holds the attachment taken from Qt, the transaction handle (0 when none is open) and the status
// vector that each client call overwrites.
struct FbTransaction::Private
{
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    ISC_STATUS_ARRAY status{};

    bool failed() const { return status[0] == 1 && status[1] != 0; }

    QList<long> codes() const
    {
        QList<long> list;
        // Walks the status vector as (kind, value) pairs and collects the value of each
        // isc_arg_gds entry. The walk stops at isc_arg_end or near the end of the array.
        for (int i = 0; i < ISC_STATUS_LENGTH - 1 && status[i] != isc_arg_end;) {
            const ISC_STATUS arg = status[i];
            if (arg == isc_arg_gds)
                list.append(long(status[i + 1]));
            // A cstring argument takes three slots (kind, length, pointer), and every other kind
            // takes two.
            i += (arg == isc_arg_cstring) ? 3 : 2;
        }
        return list;
    }

    QString text() const
    {
        QStringList parts;
        const ISC_STATUS *vector = status;
        char buffer[1024];
        // fb_interpret advances the vector pointer past each message it formats, so the loop
        // gathers every message in turn.
        while (fb_interpret(buffer, sizeof buffer, &vector) > 0)
            parts.append(QString::fromUtf8(buffer));
        return parts.join(u"; "_s);
    }
};

namespace {

// Connection codes are checked across all codes first, so a status holding both a network error
// and a duplicate key reads as ConnectionLost. After that, the first code with a precise meaning
// decides. Codes that match nothing give Other.
FbTransaction::Failure classify(const QList<long> &codes)
{
    using F = FbTransaction::Failure;
    for (long c : codes) {
        switch (c) {
        case isc_network_error:
        case isc_net_read_err:
        case isc_net_write_err:
        case isc_conn_lost:
        case isc_lost_db_connection:
        case isc_shutdown:
        case isc_att_shutdown:
        case isc_bad_db_handle:
            return F::ConnectionLost;
        default:
            break;
        }
    }
    for (long c : codes) {
        switch (c) {
        case isc_unique_key_violation:
        case isc_no_dup:
            return F::Duplicate;
        case isc_lock_timeout:
            return F::LockTimeout;
        case isc_update_conflict:
            return F::UpdateConflict;
        default:
            break;
        }
    }
    // A lock conflict without a more precise code is what a timed-out wait reports.
    if (codes.contains(isc_lock_conflict) || codes.contains(isc_deadlock))
        return F::LockTimeout;
    return F::Other;
}

// Returns 0 when the connection is closed or the driver's handle has a different size than
// isc_db_handle. begin then fails with ConnectionLost.
isc_db_handle attachmentOf(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return 0;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_db_handle)))
        return 0;
    return *static_cast<const isc_db_handle *>(handle.constData());
}

} // namespace

FbTransaction::FbTransaction(QSqlDatabase db) : d(std::make_unique<Private>())
{
    d->db = attachmentOf(db);
}

// Only a transaction still open is rolled back. A failed begin leaves tr at 0, so nothing happens
// here.
FbTransaction::~FbTransaction()
{
    if (d->tr)
        rollback();
}

bool FbTransaction::isActive() const
{
    return d->tr != 0;
}

bool FbTransaction::begin(int lockTimeoutSeconds)
{
    m_failure = Failure::None;
    m_error.clear();
    if (!d->db) {
        m_failure = Failure::ConnectionLost;
        m_error = u"the database connection is not open"_s;
        return false;
    }
    // The lock timeout is a one-byte value, hence the clamp. For example, 300 becomes 127 and 0
    // becomes 1, so the transaction never waits for ever and never fails at once.
    const char tpb[] = {isc_tpb_version3,       isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                        isc_tpb_wait,           isc_tpb_lock_timeout, 1, char(std::clamp(lockTimeoutSeconds, 1, 127))};
    if (isc_start_transaction(d->status, &d->tr, 1, &d->db, short(sizeof tpb), tpb)) {
        // Keeps isActive false and stops the destructor from rolling back a transaction that never
        // started.
        d->tr = 0;
        m_failure = classify(d->codes());
        m_error = d->text();
        return false;
    }
    return true;
}

namespace {

// Fills one input XSQLVAR from a QVariant. On failure it either sets error (with tooLong for an
// oversized text) or leaves error empty, in which case the reason is in d->status from a failed
// blob call.
struct Binder
{
    FbTransaction::Private *d;
    QString error;
    bool tooLong = false;

    bool bind(XSQLVAR &var, std::vector<char> &buffer, short &indicator, const QString &name, const QVariant &value)
    {
        // Every parameter is marked nullable and given its indicator, so NULL can be sent whatever
        // type the server described.
        const short type = short(var.sqltype & ~1);
        var.sqltype = short(type | 1);
        var.sqlind = &indicator;
        indicator = 0;
        if (isVariantNull(value)) {
            indicator = -1;
            // A buffer is still attached for NULL, because the client may read sqldata even when
            // the indicator is -1.
            buffer.assign(size_t(std::max<int>(var.sqllen, 8)) + 2, 0);
            var.sqldata = buffer.data();
            return true;
        }
        switch (type) {
        case SQL_TEXT:
        case SQL_VARYING: {
            const QString text = value.typeId() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray())
                                                                          : value.toString();
            const QByteArray bytes = text.toUtf8();
            // sqllen counts bytes. For a UTF8 column (charset id in the low byte of sqlsubtype),
            // VARCHAR(10) gives sqllen 40 and allows 10 characters, so an 11-character text is
            // refused before anything is sent.
            const int charWidth = (var.sqlsubtype & 0xff) == kUtf8CharsetId ? 4 : 1;
            // Counting UCS-4 code points makes a character outside the BMP count once, not as two
            // UTF-16 units.
            const qsizetype chars = text.toUcs4().size();
            const int allowed = var.sqllen / charWidth;
            if (chars > allowed || bytes.size() > var.sqllen) {
                tooLong = true;
                error = u"%1: %2 characters, the column holds %3"_s.arg(name).arg(chars).arg(allowed);
                return false;
            }
            // Both CHAR and VARCHAR are sent as VARYING with a two-byte length prefix, so no
            // padding is needed.
            var.sqltype = SQL_VARYING | 1;
            // The whole declared width: the client may copy that much whatever the length says.
            buffer.assign(size_t(std::max<int>(var.sqllen, int(bytes.size()))) + 2, 0);
            const short length = short(bytes.size());
            std::memcpy(buffer.data(), &length, 2);
            std::memcpy(buffer.data() + 2, bytes.constData(), size_t(bytes.size()));
            var.sqldata = buffer.data();
            return true;
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            qint64 n = 0;
            // With scale -2, the value 3.5 is sent as 350. A non-negative scale takes the integer
            // as it is.
            if (var.sqlscale < 0)
                n = qint64(std::llround(value.toDouble() * std::pow(10.0, -var.sqlscale)));
            else
                n = value.toLongLong();
            buffer.assign(8, 0);
            if (type == SQL_SHORT) {
                const qint16 v = qint16(n);
                std::memcpy(buffer.data(), &v, sizeof v);
            } else if (type == SQL_LONG) {
                const qint32 v = qint32(n);
                std::memcpy(buffer.data(), &v, sizeof v);
            } else {
                std::memcpy(buffer.data(), &n, sizeof n);
            }
            var.sqldata = buffer.data();
            return true;
        }
        case SQL_FLOAT: {
            const float v = value.toFloat();
            buffer.assign(sizeof v, 0);
            std::memcpy(buffer.data(), &v, sizeof v);
            var.sqldata = buffer.data();
            return true;
        }
        case SQL_DOUBLE: {
            const double v = value.toDouble();
            buffer.assign(sizeof v, 0);
            std::memcpy(buffer.data(), &v, sizeof v);
            var.sqldata = buffer.data();
            return true;
        }
        case SQL_TYPE_DATE:
        case SQL_TIMESTAMP:
        case SQL_TYPE_TIME: {
            QDateTime dt;
            // A bare time is put on day 0 of the server's numbering. A bare date gets midnight.
            if (value.typeId() == QMetaType::QDate)
                dt = QDateTime(value.toDate(), QTime(0, 0));
            else if (value.typeId() == QMetaType::QTime)
                dt = QDateTime(QDate(1858, 11, 17), value.toTime());
            else if (value.typeId() == QMetaType::QDateTime)
                dt = value.toDateTime();
            else {
                // Text is tried first as an ISO date-time and then as an ISO date at midnight.
                const QString text = value.toString().trimmed();
                dt = QDateTime::fromString(text, Qt::ISODate);
                if (!dt.isValid())
                    dt = QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
            }
            if (!dt.isValid()) {
                error = u"%1: \"%2\" is not a date"_s.arg(name, value.toString());
                return false;
            }
            // Example: 2000-01-01 has Julian day 2451545, which gives ISC_DATE 51544. Times are in
            // tenths of a millisecond, so 10:00 becomes 360,000,000.
            const ISC_DATE date = ISC_DATE(dt.date().toJulianDay() - kBaseJulianDay);
            const ISC_TIME time = ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10;
            buffer.assign(8, 0);
            if (type == SQL_TYPE_DATE) {
                std::memcpy(buffer.data(), &date, sizeof date);
            } else if (type == SQL_TYPE_TIME) {
                std::memcpy(buffer.data(), &time, sizeof time);
            } else {
                ISC_TIMESTAMP ts{date, time};
                std::memcpy(buffer.data(), &ts, sizeof ts);
            }
            var.sqldata = buffer.data();
            return true;
        }
        case SQL_BOOLEAN: {
            buffer.assign(1, value.toBool() ? 1 : 0);
            var.sqldata = buffer.data();
            return true;
        }
        // A blob parameter is the id of a new blob written in this transaction, so begin must have
        // succeeded before any blob is bound.
        case SQL_BLOB: {
            const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                                                                              : value.toString().toUtf8();
            buffer.assign(sizeof(ISC_QUAD), 0);
            isc_blob_handle blob = 0;
            if (isc_create_blob2(d->status, &d->db, &d->tr, &blob, reinterpret_cast<ISC_QUAD *>(buffer.data()), 0,
                                 nullptr))
                return false;
            // Writes in pieces of at most kMaxSegment bytes. For example, 70,000 bytes go as
            // 32768, 32768 and 4464. An empty value creates an empty blob.
            for (qsizetype at = 0; at < bytes.size(); at += kMaxSegment) {
                const auto length = static_cast<unsigned short>(std::min<qsizetype>(kMaxSegment, bytes.size() - at));
                if (isc_put_segment(d->status, &blob, length, bytes.constData() + at)) {
                    // A separate status array keeps the put_segment error in d->status for exec to
                    // report.
                    ISC_STATUS_ARRAY ignored;
                    isc_cancel_blob(ignored, &blob);
                    return false;
                }
            }
            if (isc_close_blob(d->status, &blob))
                return false;
            var.sqldata = buffer.data();
            return true;
        }
        default:
            error = u"%1: unsupported parameter type %2"_s.arg(name).arg(type);
            return false;
        }
    }
};

// Reads a whole blob in 8 KiB segments. It sets *ok false on any client error, and in that case
// the error is in d->status.
QVariant readBlob(FbTransaction::Private *d, const ISC_QUAD &id, bool isText, bool *ok)
{
    isc_blob_handle blob = 0;
    // isc_open_blob2 takes a non-const id, hence the local copy.
    ISC_QUAD copy = id;
    if (isc_open_blob2(d->status, &d->db, &d->tr, &blob, &copy, 0, nullptr)) {
        *ok = false;
        return {};
    }
    QByteArray bytes;
    char segment[8192];
    for (;;) {
        unsigned short got = 0;
        const ISC_STATUS rc = isc_get_segment(d->status, &blob, &got, sizeof segment, segment);
        // isc_segment means the segment did not fit into the buffer and more follows. Both that
        // and a full segment are appended.
        if (rc == 0 || rc == isc_segment) {
            bytes.append(segment, got);
            continue;
        }
        if (rc == isc_segstr_eof)
            break;
        ISC_STATUS_ARRAY ignored;
        isc_close_blob(ignored, &blob);
        *ok = false;
        return {};
    }
    ISC_STATUS_ARRAY ignored;
    isc_close_blob(ignored, &blob);
    // An empty blob is returned as a non-null empty array, so isVariantNull and rowVersion do not
    // take it for NULL.
    if (bytes.isNull())
        bytes = QByteArray("");
    return isText ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes);
}

// A value of the client's buffer, which need not be aligned for its type.
template<typename T>
T load(const char *data)
{
    T v;
    std::memcpy(&v, data, sizeof v);
    return v;
}

// Converts one fetched column into a QVariant. NULL comes back as an invalid QVariant, and so does
// an unknown type. Only a blob can clear *ok.
QVariant readValue(FbTransaction::Private *d, const XSQLVAR &var, bool *ok)
{
    if ((var.sqltype & 1) && *var.sqlind < 0)
        return {};
    const char *data = var.sqldata;
    const short type = short(var.sqltype & ~1);
    // With scale -2, a stored 1235 is read as the double 12.35. An unscaled INT64 gives qlonglong,
    // and the smaller integer types give int.
    auto scaled = [&](qint64 n) -> QVariant {
        if (var.sqlscale < 0)
            return double(n) / std::pow(10.0, -var.sqlscale);
        return type == SQL_INT64 ? QVariant(qlonglong(n)) : QVariant(int(n));
    };
    switch (type) {
    case SQL_TEXT:
        // CHAR is read at its full declared length, so trailing pad blanks stay in the string.
        return QString::fromUtf8(data, var.sqllen);
    case SQL_VARYING: {
        short length = 0;
        std::memcpy(&length, data, 2);
        return QString::fromUtf8(data + 2, length);
    }
    case SQL_SHORT:
        return scaled(load<qint16>(data));
    case SQL_LONG:
        return scaled(load<qint32>(data));
    case SQL_INT64:
        return scaled(load<qint64>(data));
    case SQL_FLOAT:
        return double(load<float>(data));
    case SQL_DOUBLE:
        return load<double>(data);
    case SQL_TYPE_DATE:
        return QDate::fromJulianDay(qint64(load<ISC_DATE>(data)) + kBaseJulianDay);
    case SQL_TYPE_TIME:
        return QTime::fromMSecsSinceStartOfDay(int(load<ISC_TIME>(data) / 10));
    case SQL_TIMESTAMP: {
        const auto v = load<ISC_TIMESTAMP>(data);
        return QDateTime(QDate::fromJulianDay(qint64(v.timestamp_date) + kBaseJulianDay),
                         QTime::fromMSecsSinceStartOfDay(int(v.timestamp_time / 10)));
    }
    case SQL_BOOLEAN:
        // The server's boolean is one byte, and any non-zero value is true.
        return *reinterpret_cast<const unsigned char *>(data) != 0;
    case SQL_BLOB:
        // Sub-type 1 is a text blob, which is decoded as UTF-8. Other sub-types come back as
        // bytes.
        return readBlob(d, load<ISC_QUAD>(data), var.sqlsubtype == 1, ok);
    default:
        return {};
    }
}

} // namespace

// Prepares, binds, executes and drains one statement inside the open transaction. The statement is
// always dropped before returning. A failure leaves m_failure and m_error set, and the transaction
// open for the caller to roll back.
bool FbTransaction::exec(const QString &statement, const QVariantMap &params, QList<QVariantMap> *rows)
{
    m_failure = Failure::None;
    m_error.clear();
    if (!d->tr) {
        m_failure = Failure::Other;
        m_error = u"no transaction"_s;
        return false;
    }
    // Keeps an error that Binder already reported. Otherwise it classifies the client status. The
    // drop uses its own status so that the original error survives.
    auto fail = [&](isc_stmt_handle *stmt) {
        if (m_error.isEmpty()) {
            m_failure = classify(d->codes());
            m_error = d->text();
        }
        if (*stmt) {
            ISC_STATUS_ARRAY ignored;
            isc_dsql_free_statement(ignored, stmt, DSQL_drop);
        }
        return false;
    };

    QStringList names;
    const QByteArray sql = positional(statement, &names).toUtf8();
    isc_stmt_handle stmt = 0;
    if (isc_dsql_allocate_statement(d->status, &d->db, &stmt))
        return fail(&stmt);
    // Eight column slots are tried first. When the statement has more, the descriptor is enlarged
    // and described again.
    Sqlda out(8);
    if (isc_dsql_prepare(d->status, &d->tr, &stmt, 0, sql.constData(), kDialect, out.get()))
        return fail(&stmt);
    if (out.get()->sqld > out.get()->sqln) {
        out.resize(out.get()->sqld);
        if (isc_dsql_describe(d->status, &stmt, kDialect, out.get()))
            return fail(&stmt);
    }

    // Parameter keys are upper-cased to match the names from positional, so ":Name" and ":NAME"
    // both take params["name"].
    QVariantMap upper;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        upper.insert(it.key().toUpper(), it.value());
    Sqlda in(int(names.size()));
    if (isc_dsql_describe_bind(d->status, &stmt, kDialect, in.get()))
        return fail(&stmt);
    if (in.get()->sqld > in.get()->sqln) {
        in.resize(in.get()->sqld);
        if (isc_dsql_describe_bind(d->status, &stmt, kDialect, in.get()))
            return fail(&stmt);
    }
    Binder binder{d.get(), {}, false};
    for (int i = 0; i < in.get()->sqld; ++i) {
        // Binding is by position. A marker with no entry in names, or a name not in params, gets
        // an invalid QVariant and so binds NULL.
        const QString name = names.value(i);
        if (!binder.bind(in.get()->sqlvar[i], in.buffers[size_t(i)], in.indicators[size_t(i)], name,
                         upper.value(name))) {
            if (!binder.error.isEmpty()) {
                m_failure = binder.tooLong ? Failure::TooLong : Failure::Other;
                m_error = binder.error;
            }
            return fail(&stmt);
        }
    }

    XSQLDA *outDa = out.get();
    for (int i = 0; i < outDa->sqld; ++i) {
        XSQLVAR &var = outDa->sqlvar[i];
        const short type = short(var.sqltype & ~1);
        // VARYING needs two more bytes for its length prefix. Every buffer is at least 8 bytes.
        size_t size = size_t(var.sqllen) + (type == SQL_VARYING ? 2 : 0);
        out.buffers[size_t(i)].assign(std::max<size_t>(size, 8), 0);
        var.sqldata = out.buffers[size_t(i)].data();
        var.sqlind = &out.indicators[size_t(i)];
    }

    // No input descriptor is passed when the statement has no parameters.
    if (isc_dsql_execute(d->status, &d->tr, &stmt, kDialect, in.get()->sqld ? in.get() : nullptr))
        return fail(&stmt);
    if (outDa->sqld > 0) {
        for (;;) {
            const ISC_STATUS rc = isc_dsql_fetch(d->status, &stmt, kDialect, outDa);
            // The client returns 100 from a fetch when no more rows remain.
            if (rc == 100)
                break;
            if (rc)
                return fail(&stmt);
            // Without rows, every row is still fetched so that the statement runs to its end, and
            // the values are then discarded.
            if (!rows)
                continue;
            QVariantMap row;
            for (int i = 0; i < outDa->sqld; ++i) {
                const XSQLVAR &var = outDa->sqlvar[i];
                bool ok = true;
                const QVariant value = readValue(d.get(), var, &ok);
                if (!ok)
                    return fail(&stmt);
                // Columns are keyed by upper-cased alias. Two columns with the same alias keep
                // only the later value.
                const QString column = QString::fromUtf8(var.aliasname, var.aliasname_length).toUpper();
                row.insert(column, value);
            }
            rows->append(row);
        }
    }
    if (isc_dsql_free_statement(d->status, &stmt, DSQL_drop))
        return fail(&stmt);
    return true;
}

bool FbTransaction::commit()
{
    m_failure = Failure::None;
    m_error.clear();
    // Without an open transaction, commit returns false and leaves m_error empty.
    if (!d->tr)
        return false;
    if (isc_commit_transaction(d->status, &d->tr)) {
        // The handle stays valid after a refused commit; the caller rolls back.
        m_failure = classify(d->codes());
        m_error = d->text();
        return false;
    }
    d->tr = 0;
    return true;
}

void FbTransaction::rollback()
{
    if (!d->tr)
        return;
    ISC_STATUS_ARRAY status;
    // A local status array leaves the error of a failed commit readable through errorText after
    // the rollback.
    if (isc_rollback_transaction(status, &d->tr)) {
        // The server could not be told: drop the connection so it rolls the transaction back
        // itself instead of holding its locks until this program ends.
        ISC_STATUS_ARRAY ignored;
        fb_cancel_operation(ignored, &d->db, fb_cancel_abort);
    }
    // The handle is forgotten whether or not the rollback reached the server.
    d->tr = 0;
}

namespace Fb {

// QVariantMap iterates in key order, so the same keys and values always give the same digest,
// whatever order they were inserted in.
QByteArray rowVersion(const QVariantMap &row)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        hash.addData(it.key().toUtf8());
        // The separator bytes between key and value, and after each value, keep boundaries apart,
        // so {"AB": "C"} and {"A": "BC"} hash differently.
        hash.addData(QByteArrayView("\x1f", 1));
        const QVariant &v = it.value();
        QByteArray text;
        // The type prefixes keep a NULL, the string "N" and the number 0 apart from each other.
        if (isVariantNull(v))
            text = QByteArrayLiteral("\x01N");
        else if (v.typeId() == QMetaType::Double)
            text = "D" + QByteArray::number(v.toDouble(), 'g', 17);
        else if (v.typeId() == QMetaType::QByteArray)
            text = "B" + v.toByteArray();
        else if (v.typeId() == QMetaType::QDateTime)
            text = "T" + v.toDateTime().toString(Qt::ISODateWithMs).toUtf8();
        else
            text = "S" + v.toString().toUtf8();
        hash.addData(text);
        hash.addData(QByteArrayView("\x1e", 1));
    }
    // The result is 40 hex characters.
    return hash.result().toHex();
}

bool attachmentAnswers(const QSqlDatabase &db)
{
    isc_db_handle handle = attachmentOf(db);
    if (!handle)
        return false;
    FbTransaction::Private p;
    // Asking for the on-disk structure version costs one round trip and needs no transaction.
    const char items[] = {isc_info_ods_version, isc_info_end};
    char answer[32];
    if (!isc_database_info(p.status, &handle, short(sizeof items), items, short(sizeof answer), answer))
        return true;
    // Any error other than a lost connection still proves that the server answered.
    return classify(p.codes()) != FbTransaction::Failure::ConnectionLost;
}

} // namespace Fb
