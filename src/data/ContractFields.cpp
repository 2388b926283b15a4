#include "ContractFields.h"

#include "Sql.h"

namespace ContractFields {

const Field *Table::field(const QString &name) const
{
    for (const Field &f : *fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

QString Table::columnOf(const QString &name) const
{
    const Field *f = field(name);
    return f ? f->column : QString();
}

QVariantMap Table::key(const QString &workNo, const QString &workDate) const
{
    return {{number, workNo.trimmed().toInt()}, {date, workDate}};
}

QVariantMap Table::read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok) const
{
    return Sql::readOne(db, selectForPrint, key(workNo, workDate), ok);
}

TableStatements statementsOf(const QString &table, const QString &prefix, const QStringList &columns,
                             const QString &valuesWord, const QString &numbering, const QString &sequence)
{
    const QString no = prefix + QStringLiteral("_WKNO"), date = prefix + QStringLiteral("_WKDT");
    const QString keyLower = QStringLiteral(" where %1 = :%1").arg(no.toLower());
    const QString dateLower = QStringLiteral("   and %1 = :%1").arg(date.toLower());
    QStringList params;
    QStringList assignments;
    for (const QString &name : columns)
        params.append(QLatin1Char(':') + name);
    for (const QString &name : columns.mid(2))
        assignments.append(name + QStringLiteral(" = :") + name);
    return {
        .select = Sql::lines({QStringLiteral("select * from ") + table, keyLower, dateLower}),
        .insert = Sql::lines({QStringLiteral("insert into ") + table,
                              QLatin1Char('(') + columns.join(QStringLiteral(", ")) + QLatin1Char(')'), valuesWord,
                              QLatin1Char('(') + params.join(QStringLiteral(", ")) + QLatin1Char(')')}),
        .update = Sql::lines({QStringLiteral("update ") + table, QStringLiteral("set"),
                              assignments.join(QStringLiteral(",\n")), QStringLiteral(" where %1 = :%1").arg(no),
                              QStringLiteral("   and %1 = :%1").arg(date)}),
        .remove = Sql::lines({QStringLiteral("delete from ") + table, keyLower, dateLower}),
        .numbering = numbering,
        .numberParam = no,
        .dateParam = date,
        .sequence = sequence,
        .numberTaken = QStringLiteral("select 1 from %1 where %2 = :%3").arg(table, no.toLower(), no),
    };
}

} // namespace ContractFields
