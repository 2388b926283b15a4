#include "RightsContractTable.h"

#include "Sql.h"

namespace RightsContractTable {

QStringList browseLines()
{
    return {QStringLiteral("select * from t_ycontract"), QStringLiteral(" order by y_wkdt desc, y_wkno desc"),
            QString(), QStringLiteral(" "), QStringLiteral(" ")};
}

const TableStatements &deleteStatements()
{
    static const TableStatements t{
        Sql::lines({QStringLiteral("select * from t_ycontract"), QStringLiteral(" where y_wkno = :y_wkno"),
                    QStringLiteral("   and y_wkdt = :y_wkdt")}),
        QString(),
        QString(),
        Sql::lines({QStringLiteral("delete from t_ycontract"), QStringLiteral(" where y_wkno = :y_wkno"),
                    QStringLiteral("   and y_wkdt = :y_wkdt")}),
        QString(),
        QStringLiteral("Y_WKNO"),
        QStringLiteral("Y_WKDT"),
    };
    return t;
}

} // namespace RightsContractTable
