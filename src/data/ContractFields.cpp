/*
 * Implements the lookups on a contract table's description and builds its save statements. field
 * and columnOf find a screen field by name, and captionOf finds a heading for any column, the key
 * and the program-written ones included. key and read fetch one contract by work number and date,
 * and statementsOf assembles select, insert, update and delete text from one column list.
 */
#include "ContractFields.h"

#include "Sql.h"

namespace ContractFields {

const Field *Table::field(const QString &name) const
{
    // A linear search in screen order, where the first field with the name wins.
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

QString Table::captionOf(const QString &column) const
{
    // Screen fields are searched before unused ones, and a table without an unused list skips it.
    for (const QList<Field> *list : {fields, unused}) {
        if (!list)
            continue;
        for (const Field &f : *list)
            if (f.column == column)
                return f.caption;
    }
    // The key and the columns the program writes, alike in every contract table.
    const std::pair<const QString &, QString> common[] = {
        {number, QStringLiteral("순번")},
        {date, QStringLiteral("작업일자")},
        {propertyKind, QStringLiteral("매물구분")},
        {transaction, QStringLiteral("거래구분")},
        {explainKind, QStringLiteral("확인설명서 종류")},
    };
    for (const auto &[c, caption] : common)
        if (c == column)
            return caption;
    return QString();
}

QVariantMap Table::key(const QString &workNo, const QString &workDate) const
{
    // The work number is trimmed and passed as an integer, so " 12" becomes 12. Text that is not a
    // number becomes 0, since toInt gives 0 on failure.
    return {{number, workNo.trimmed().toInt()}, {date, workDate}};
}

QVariantMap Table::read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok) const
{
    return Sql::readOne(db, selectForPrint, key(workNo, workDate), ok);
}

const QStringList &partyCaptions()
{
    static const QStringList list{QStringLiteral("주소"), QStringLiteral("등록번호 종류"), QStringLiteral("등록번호"),
                                  QStringLiteral("전화번호"), QStringLiteral("성명")};
    return list;
}

const QStringList &brokerCaptions()
{
    static const QStringList list{QStringLiteral("주소"), QStringLiteral("사무소 명칭"), QStringLiteral("대표자 명"),
                                  QStringLiteral("등록번호"), QStringLiteral("전화번호")};
    return list;
}

TableStatements statementsOf(const QString &table, const QString &prefix, const QStringList &columns,
                             const QString &valuesWord, const QString &numbering, const QString &sequence)
{
    const QString no = prefix + QStringLiteral("_WKNO"), date = prefix + QStringLiteral("_WKDT");
    // The select and delete use lower-case columns and parameters, while the update uses them as
    // given. For prefix MC: " where mc_wkno = :mc_wkno".
    const QString keyLower = QStringLiteral(" where %1 = :%1").arg(no.toLower());
    const QString dateLower = QStringLiteral("   and %1 = :%1").arg(date.toLower());
    QStringList params;
    QStringList assignments;
    for (const QString &name : columns)
        params.append(QLatin1Char(':') + name);
    // The first two columns are taken as the key, so the update sets only the rest. With columns
    // MC_WKNO, MC_WKDT, PRICE it holds just "PRICE = :PRICE".
    for (const QString &name : columns.mid(2))
        assignments.append(name + QStringLiteral(" = :") + name);
    // numberTaken checks the work number alone, across every date, with a lower-case column but an
    // upper-case parameter name.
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
