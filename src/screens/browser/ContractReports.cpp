#include "ContractReports.h"

#include "data/RightsContractTable.h"

namespace ContractReports {

namespace {

QString text(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The earliest start whose fifth anniversary is on or after `d`. Anniversaries of 29 February
// fall on 28 February, so a window edge on 29 February begins on 1 March five years back.
QDate startReaching(const QDate &d)
{
    const QDate back = d.addYears(-kRightsYears);
    return d.month() == 2 && d.day() == 29 ? back.addDays(1) : back;
}

} // namespace

Window threeMonthsFrom(const QDate &today)
{
    return {text(today), text(today.addMonths(3))};
}

QStringList contractLines()
{
    return {QStringLiteral("select * from t_mcontract"), QString(), QString(), QString(),
            QStringLiteral(" order by m_wkdt desc, m_wkno desc"), QString(), QStringLiteral(" ")};
}

QVariantMap leaseEndParams(const QDate &today)
{
    const Window w = threeMonthsFrom(today);
    return {{QStringLiteral("Min_E42"), w.from}, {QStringLiteral("Max_E42"), w.to},
            {QStringLiteral("M_GR1"), QStringLiteral("전세")}, {QStringLiteral("M_GR2"), QStringLiteral("월세")}};
}

Window fiveYearStarts(const QDate &today)
{
    return {text(startReaching(today)), text(startReaching(today.addMonths(3)))};
}

QStringList fiveYearLines()
{
    QStringList lines = RightsContractTable::browseLines();
    lines.insert(1, kFiveYearLine);
    return lines;
}

QVariantMap fiveYearParams(const QDate &today)
{
    const Window w = fiveYearStarts(today);
    return {{QStringLiteral("Min_C36"), w.from}, {QStringLiteral("Max_C36"), w.to}};
}

} // namespace ContractReports
