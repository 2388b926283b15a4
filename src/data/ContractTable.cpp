#include "ContractTable.h"

#include "Numbering.h"
#include "Sql.h"

namespace ContractTable {

const QStringList &columns()
{
    static const QStringList list = [] {
        QStringList c{QStringLiteral("M_WKNO"), QStringLiteral("M_WKDT"), QStringLiteral("M_MMGB"),
                      QStringLiteral("M_GRGB"), QStringLiteral("M_MLOC")};
        const int numbers[] = {1,  2,  3,  4,  5,  6,  7,  8,  11, 12, 13, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                               31, 32, 33, 34, 41, 42, 43, 45, 49, 51, 52, 53, 54, 55, 56, 57, 58, 59, 61, 62, 63,
                               64, 65, 66, 67, 68, 69, 71, 72, 73, 74, 75, 76, 80, 81, 82, 83, 84, 85, 86, 99};
        for (int n : numbers)
            c.append(QStringLiteral("M_C%1").arg(n));
        return c;
    }();
    return list;
}

const TableStatements &statements()
{
    static const TableStatements t = [] {
        const QStringList &c = columns();
        QStringList params;
        QStringList assignments;
        for (const QString &name : c)
            params.append(QLatin1Char(':') + name);
        for (const QString &name : c.mid(2))
            assignments.append(name + QStringLiteral(" = :") + name);
        TableStatements s{
            .select = Sql::lines({QStringLiteral("select * from t_mcontract"), QStringLiteral(" where m_wkno = :m_wkno"),
                        QStringLiteral("   and m_wkdt = :m_wkdt")}),
            .insert = Sql::lines({QStringLiteral("insert into t_mcontract"), QLatin1Char('(') + c.join(QStringLiteral(", ")) + QLatin1Char(')'),
                        QStringLiteral(" values"), QLatin1Char('(') + params.join(QStringLiteral(", ")) + QLatin1Char(')')}),
            .update = Sql::lines({QStringLiteral("update t_mcontract"), QStringLiteral("set"),
                        assignments.join(QStringLiteral(",\n")), QStringLiteral(" where M_WKNO = :M_WKNO"),
                        QStringLiteral("   and M_WKDT = :M_WKDT")}),
            .remove = Sql::lines({QStringLiteral("delete from t_mcontract"), QStringLiteral(" where m_wkno = :m_wkno"),
                        QStringLiteral("   and m_wkdt = :m_wkdt")}),
            .numbering = Numbering::kContract,
            .numberParam = QStringLiteral("M_WKNO"),
            .dateParam = QStringLiteral("M_WKDT"),
            .sequence = QStringLiteral("SEQ_MCONTRACT_WKNO"),
            .numberTaken = QStringLiteral("select 1 from t_mcontract where m_wkno = :M_WKNO"),
        };
        return s;
    }();
    return t;
}

QVariantMap read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok)
{
    return Sql::readOne(db, kSelectForPrint,
                        {{QStringLiteral("M_WKNO"), workNo.trimmed().toInt()}, {QStringLiteral("M_WKDT"), workDate}},
                        ok);
}

} // namespace ContractTable
