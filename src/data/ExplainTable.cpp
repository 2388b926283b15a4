/*
 * Describes and stores the explanation documents of T_EXPLAIN, keyed by the contract's work number
 * and date, and the optional T_EXPLAIN_EXT row that a document of a later form keeps beside its
 * main row. columns() lays out the item columns from number ranges, and statements() and
 * statementsWithExtension() build the SQL from that list. read() and readExtension() return a
 * stored document. save() widens the given values to every column, turns the joined confirmation
 * date into a date and rejects a bad one before writing anything. Otherwise it hands one request,
 * extension row included, to RecordStore::save.
 */
#include "ExplainTable.h"

#include "FbTransaction.h"
#include "Sql.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace ExplainTable {

namespace {

// The item numbers of each section, in table order.
struct Range
{
    // Both bounds are inclusive, so {11, 20} yields ten columns.
    int first;
    int last;
};

QString itemColumn(int number)
{
    // Zero-padded to four digits: 15 gives E_E0015 and 1001 gives E_E1001.
    return u"E_E%1"_s.arg(number, 4, 10, QLatin1Char('0'));
}

} // namespace

const QStringList &columns()
{
    static const QStringList list = [] {
        QStringList c{u"E_WKNO"_s, u"E_WKDT"_s};
        // The layout is the key pair, 170 item columns, E_EDATE, then 23 more item columns: 196
        // columns in all, and the insert follows this order.
        const Range beforeDate[] = {{1, 6},       {11, 20},     {101, 115},   {201, 206},   {301, 313},
                                    {401, 439},   {501, 505},   {601, 603},   {701, 703},   {801, 803},
                                    {901, 901},   {1001, 1037}, {1101, 1109}, {1201, 1210}, {1301, 1308},
                                    {1311, 1312}};
        const Range afterDate[] = {{1401, 1405}, {1501, 1505}, {1601, 1606}, {1700, 1706}};
        for (const Range &r : beforeDate)
            for (int n = r.first; n <= r.last; ++n)
                c.append(itemColumn(n));
        c.append(kDateColumn);
        for (const Range &r : afterDate)
            for (int n = r.first; n <= r.last; ++n)
                c.append(itemColumn(n));
        return c;
    }();
    return list;
}

const TableStatements &statements()
{
    static const TableStatements t = [] {
        const QStringList &c = columns();
        // Everything except the key, E_EDATE included. The insert binds upper-case parameter
        // names, while the where clauses bind lower-case ones.
        const QStringList items = c.mid(2);
        QStringList params;
        QStringList assignments;
        for (const QString &name : items) {
            params.append(u':' + name);
            assignments.append(name + u" = :"_s + name);
        }
        TableStatements s;
        s.select = u" Select * From T_EXPLAIN where e_wkno = :e_wkno and e_wkdt = :e_wkdt "_s;
        s.insert = u" insert into t_explain ( E_WKNO,   E_WKDT,   "_s + items.join(u",  "_s) + u" ) Values "_s
                   + u"(:E_WKNO,  :E_WKDT,  "_s + params.join(u", "_s) + u" )  "_s;
        s.update = u" update t_explain set "_s + assignments.join(u",  "_s)
                   + u"   where e_wkno = :e_wkno and e_wkdt = :e_wkdt   "_s;
        // Only the key parameter names are set here; numbering and sequence keep their defaults.
        s.numberParam = u"E_WKNO"_s;
        s.dateParam = u"E_WKDT"_s;
        return s;
    }();
    return t;
}

const TableStatements &statementsWithExtension()
{
    static const TableStatements t = [] {
        TableStatements s = statements();
        // A left join, so a document without an extension row is still found. The extension
        // columns come back as x_form_version and x_items, so they do not collide with the
        // T_EXPLAIN columns.
        s.select = u" select e.*, x.form_version as x_form_version, x.items as x_items from t_explain e "
                   u"left join t_explain_ext x on x.e_wkno = e.e_wkno and x.e_wkdt = e.e_wkdt "
                   u"where e.e_wkno = :e_wkno and e.e_wkdt = :e_wkdt "_s;
        return s;
    }();
    return t;
}

QVariantMap read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok)
{
    // The work number is trimmed and bound as an integer; the date is bound exactly as given.
    QVariantMap row =
        Sql::readOne(db, kSelectByKey, {{u"E_WKNO"_s, workNo.trimmed().toInt()}, {u"E_WKDT"_s, workDate}}, ok);
    // The document's fields take dates as "yyyy-MM-dd" text and blobs as text.
    for (QVariant &v : row) {
        // A QDate value becomes "yyyy-MM-dd" text, and a blob becomes its UTF-8 decoded text.
        // Every other value is left as it is.
        if (v.metaType().id() == QMetaType::QDate)
            v = v.toDate().toString(u"yyyy-MM-dd"_s);
        else if (v.metaType().id() == QMetaType::QByteArray)
            v = QString::fromUtf8(v.toByteArray());
    }
    return row;
}

QVariant dateValue(const QString &joined)
{
    // All three parts empty ("--") is no date either: the document states when it was received.
    const QStringList parts = joined.split(u'-');
    // "2024-3" and "2024-3-5-1" fail here. "--" splits into three empty parts and fails the digit
    // check below.
    if (parts.size() != 3)
        return QDate();
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QString p = parts.at(i).trimmed();
        // Only ASCII digits count, so a sign or a space inside a part fails.
        bool isNumber = !p.isEmpty();
        for (const QChar ch : p)
            isNumber = isNumber && ch >= u'0' && ch <= u'9';
        if (!isNumber)
            return QDate();
        numbers[i] = p.toInt();
    }
    // The driver would store an invalid date as some other day without complaint.
    if (numbers[0] < 1)
        return QDate();
    // The range checks on month and day are left to QDate, so month 13 or a 30th of February gives
    // an invalid QDate.
    return QDate(numbers[0], numbers[1], numbers[2]);
}

QString encodeItems(const QMap<QString, QString> &items)
{
    QStringList lines;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        // Empty values are dropped, so decoding returns no key for them. Keys are written in QMap
        // order.
        if (it.value().isEmpty())
            continue;
        QString v = it.value();
        // The backslash is escaped first; otherwise the backslashes added for CR and LF would be
        // doubled as well. For example, "a", a line feed and "b" become the four characters a,
        // backslash, n, b.
        v.replace(u'\\', u"\\\\"_s).replace(u'\r', u"\\r"_s).replace(u'\n', u"\\n"_s);
        lines.append(it.key() + u'=' + v);
    }
    return lines.join(u'\n');
}

QMap<QString, QString> decodeItems(const QString &text)
{
    QMap<QString, QString> items;
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(u'=');
        // eq is 0 for an empty key and -1 when there is no "=" at all; both kinds of line are
        // skipped.
        if (eq <= 0)
            continue;
        QString value;
        const QString raw = line.mid(eq + 1);
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // A backslash takes the next character: n gives a line feed, r a carriage return, and
            // anything else stands for itself, so two backslashes give one. A backslash at the
            // very end is kept as it is.
            if (raw.at(i) == u'\\' && i + 1 < raw.size()) {
                ++i;
                const QChar c = raw.at(i);
                value.append(c == u'n' ? QChar(u'\n') : c == u'r' ? QChar(u'\r') : c);
            } else {
                value.append(raw.at(i));
            }
        }
        // Split at the first "=", so the value may contain further "=". A repeated key keeps the
        // value of its later line.
        items.insert(line.left(eq), value);
    }
    return items;
}

Extension readExtension(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok)
{
    const QVariantMap row = Sql::readOne(
        db, u" select form_version, items from t_explain_ext where e_wkno = :e_wkno and e_wkdt = :e_wkdt "_s,
        {{u"E_WKNO"_s, workNo.trimmed().toInt()}, {u"E_WKDT"_s, workDate}}, ok);
    Extension e;
    // With no row, formVersion stays invalid and items stays empty, which marks the original form.
    if (row.isEmpty())
        return e;
    e.formVersion = row.value(u"FORM_VERSION"_s).toDate();
    const QVariant items = row.value(u"ITEMS"_s);
    // Accepts ITEMS either as bytes, decoded as UTF-8, or as text.
    e.items = decodeItems(items.metaType().id() == QMetaType::QByteArray ? QString::fromUtf8(items.toByteArray())
                                                                         : items.toString());
    return e;
}

SaveOutcome save(QSqlDatabase db, const QString &workNo, const QString &workDate, const QVariantMap &values,
                 const QByteArray &expectedVersion, bool overwrite, const Extension &extension)
{
    const QVariantMap given = Sql::normalised(values);
    QVariantMap all;
    // Every non-key column is present; a column missing from values gets an empty QVariant, which
    // is written as NULL.
    for (const QString &column : columns().mid(2))
        all.insert(column, given.value(column));
    // Replaced by a QVariant that always holds a QDate, valid or not, so the check below can
    // single out a bad date.
    const QVariant date = dateValue(given.value(kDateColumn).toString());
    all.insert(kDateColumn, date);

    SaveRequest request;
    request.table = extension.formVersion.isValid() ? &statementsWithExtension() : &statements();
    request.messages = &SaveMessages::explanation();
    request.key = {workNo.trimmed(), workDate.trimmed()};
    request.values = all;
    request.expectedVersion = expectedVersion;
    request.overwrite = overwrite;
    // The main row's key is bound as trimmed text, while the extension row binds the work number
    // as an integer.
    if (extension.formVersion.isValid()) {
        const QVariantMap ext{{u"E_WKNO"_s, workNo.trimmed().toInt()},
                              {u"E_WKDT"_s, workDate.trimmed()},
                              {u"FORM_VERSION"_s, extension.formVersion},
                              {u"ITEMS"_s, encodeItems(extension.items)}};
        // Captures ext by value so it outlives this call. "update or insert ... matching" writes
        // the single extension row whether or not it exists yet, and a failure passes on the
        // transaction's error text.
        request.alsoInSameTransaction = [ext](FbTransaction &t, QString *why) {
            if (t.exec(u" update or insert into t_explain_ext (e_wkno, e_wkdt, form_version, items) "
                       u"values (:e_wkno, :e_wkdt, :form_version, :items) matching (e_wkno, e_wkdt) "_s,
                       ext))
                return true;
            if (why)
                *why = t.errorText();
            return false;
        };
    }

    // dateValue() always yields a QVariant holding a QDate, so this catches every joined text that
    // is no real date, "--" included, before anything is written.
    if (date.isValid() && !date.toDate().isValid()) {
        const SaveMessages &m = SaveMessages::explanation();
        bool ran = false;
        // This read only picks the message: an existing row gives the update failure, and anything
        // else gives the insert failure, including a read that failed.
        const bool exists = !read(db, workNo, workDate, &ran).isEmpty();
        SaveOutcome out;
        out.key = request.key;
        out.inserted = !exists;
        out.message = exists ? m.updateFailed : m.insertFailed;
        out.kind = m.failureKind;
        out.detail = u"confirmation date is not a date"_s;
        return out;
    }
    return RecordStore::save(db, request);
}

} // namespace ExplainTable
