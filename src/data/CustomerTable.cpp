/*
 * Builds the SQL for the customer register T_CUSTOMER from one hand-laid list of insert column
 * lines, and reads single rows. columns() flattens those lines into names. statements() reuses
 * both the lines and the flat list, so the insert, the update and the column list stay in step.
 * Everything is built once in function-local statics, and the browser and picker queries are
 * handed out as line lists.
 */
#include "CustomerTable.h"

#include "Numbering.h"
#include "Sql.h"

namespace CustomerTable {

namespace {

// The column list of the insert as it is laid out on its lines.
const QStringList &insertColumnLines()
{
    // Every line except the last ends with a comma; withColons() and columns() both rely on that
    // layout.
    static const QStringList lines{
        QStringLiteral("C_WKNO, C_WKDT, C_MMGB, C_GRGB, C_CSGB, C_STAT,"),
        QStringLiteral("C_C1, C_C2, C_C3, C_C4, C_C6, C_C7, C_C8, C_C9, C_C10,"),
        QStringLiteral("C_C11, C_C12, C_C13, C_C14, C_C15, C_C21, C_C22, C_C23,"),
        QStringLiteral("C_C24, C_C25, C_C26, C_C27, C_C31, C_C32, C_C33, C_C34,"),
        QStringLiteral("C_C35, C_C36, C_C37, C_C38, C_C39, C_C40, C_C41, C_C42,"),
        QStringLiteral("C_C45"),
    };
    return lines;
}

QString withColons(const QString &line)
{
    // Splits on comma plus space, so a line's trailing comma stays on its last name. For example,
    // "C_C45" gives ":C_C45", and "C_C1, C_C2," gives ":C_C1, :C_C2,", which keeps the parameter
    // lines aligned with the column lines.
    const QStringList names = line.split(QStringLiteral(", "));
    QStringList params;
    for (const QString &n : names)
        params.append(QLatin1Char(':') + n);
    return params.join(QStringLiteral(", "));
}

// "       (" before the first line, "        " before the others, ")" after the last.
QStringList bracketed(const QStringList &lines)
{
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // For example, the lines "A," and "B" become "       (A," and "        B)".
        QString l = (i == 0 ? QStringLiteral("       (") : QStringLiteral("        ")) + lines.at(i);
        if (i == lines.size() - 1)
            l += QLatin1Char(')');
        out.append(l);
    }
    return out;
}

} // namespace

const QStringList &columns()
{
    static const QStringList list = [] {
        QStringList c;
        // Splits on the bare comma with empty parts skipped, so each line's trailing comma leaves
        // nothing behind. The result is 40 names, beginning with C_WKNO and C_WKDT.
        for (const QString &line : insertColumnLines())
            for (QString name : line.split(QLatin1Char(','), Qt::SkipEmptyParts))
                c.append(name.trimmed());
        return c;
    }();
    return list;
}

const TableStatements &statements()
{
    static const TableStatements t = [] {
        QStringList params;
        for (const QString &line : insertColumnLines())
            params.append(withColons(line));
        // The columns and the values come from the same lines, so both lists keep one layout and
        // the same count.
        QStringList insert{QStringLiteral("insert into t_customer")};
        insert += bracketed(insertColumnLines());
        insert.append(QStringLiteral(" values"));
        insert += bracketed(params);

        QStringList update{QStringLiteral("update t_customer"), QStringLiteral("   set")};
        // Every column except the key pair C_WKNO and C_WKDT is assigned, in insert order, and
        // every assignment except the last ends with a comma.
        const QStringList assigned = columns().mid(2);
        for (qsizetype i = 0; i < assigned.size(); ++i)
            update.append(QStringLiteral("       %1 = :%1").arg(assigned.at(i))
                          + (i + 1 < assigned.size() ? QStringLiteral(",") : QString()));
        update += {QStringLiteral(" where c_wkno = :c_wkno"), QStringLiteral("   and c_wkdt = :c_wkdt")};

        TableStatements s{
            .select = Sql::lines({QStringLiteral("select * from t_customer"), QStringLiteral(" where c_wkno = :c_wkno"),
                        QStringLiteral("   and c_wkdt = :c_wkdt")}),
            .insert = Sql::lines(insert),
            .update = Sql::lines(update),
            .remove = Sql::lines({QStringLiteral("delete from t_customer"), QStringLiteral(" where c_wkno = :c_wkno"),
                        QStringLiteral("   and c_wkdt = :c_wkdt")}),
            .numbering = Numbering::kCustomer,
            .numberParam = QStringLiteral("C_WKNO"),
            .dateParam = QStringLiteral("C_WKDT"),
            .sequence = QStringLiteral("SEQ_CUSTOMER_WKNO"),
            .numberTaken = QStringLiteral("select 1 from t_customer where c_wkno = :C_WKNO"),
        };
        return s;
    }();
    return t;
}

QStringList browseLines()
{
    // Index 0 is the select and index 7 the ordering. Indexes 1 to 6 are empty lines kept as
    // slots.
    return {QStringLiteral("select * from t_customer"), QString(), QString(), QString(), QString(), QString(),
            QString(), QStringLiteral(" order by c_wkdt desc, c_wkno desc")};
}

QStringList pickLines()
{
    return {QStringLiteral("select * from t_customer"), QStringLiteral("/*  where c_grgb = :c_grgb */"),
            QStringLiteral(" order by c_wkdt desc, c_wkno desc"), QStringLiteral(" ")};
}

QVariantMap read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok)
{
    // The work number is trimmed and bound as an integer, so a non-numeric one binds 0. The date
    // is bound as trimmed text.
    return Sql::readOne(db, kReadOne,
                        {{QStringLiteral("C_WKNO"), workNo.trimmed().toInt()},
                         {QStringLiteral("C_WKDT"), workDate.trimmed()}},
                        ok);
}

} // namespace CustomerTable
