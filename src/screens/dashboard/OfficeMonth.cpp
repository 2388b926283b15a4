/*
 * Gathers the dashboard's figures: contracts and commission for each of the twelve months ending
 * with this one, this month's contracts by kind, the year's commission, and the leases coming to
 * an end. load runs three grouped statements over one date window and folds their per-day rows
 * into months through a month-key index. It then reuses the data browser's lease-expiry report
 * lines to count the leases and list the nearest ones. The first statement that fails ends load
 * with error set and ok false.
 */
#include "OfficeMonth.h"

#include "data/Sql.h"
#include "screens/browser/ContractReports.h"
#include "screens/browser/LazyQueryModel.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace OfficeMonth {

namespace {

// One window for all statements: the first day of the month eleven months back up to the end
// of this year, so the twelve months and the whole year come from the same groups. The groups
// are days, folded into months here: cutting the date text in the statement costs the server
// more than the grouping itself.
const QString kContractsByDay = QStringLiteral(
    "select m_wkdt, m_grgb, count(*) from t_mcontract"
    " where m_wkdt >= :d_from and m_wkdt < :d_to group by 1, 2");
const QString kRightsByDay = QStringLiteral(
    "select y_wkdt, count(*) from t_ycontract"
    " where y_wkdt >= :d_from and y_wkdt < :d_to group by 1");
// The stored commission is display text ("\250,000"): grouped as it stands and read by its
// digits, as the explanation documents read it back.
const QString kCommissionByDay = QStringLiteral(
    "select e_wkdt, e_e1301, count(*) from t_explain"
    " where e_wkdt >= :d_from and e_wkdt < :d_to group by 1, 2");

// Only ASCII digits count, in order, and only the first fifteen, which keeps n within qint64:
// "\250,000" gives 250000, and text with no digits gives 0.
qint64 digitsOf(const QString &text)
{
    qint64 n = 0;
    int digits = 0;
    for (const QChar c : text)
        if (c.isDigit() && c.unicode() < 128 && ++digits <= 15)
            n = n * 10 + (c.unicode() - u'0');
    return n;
}

QString monthKey(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM"));
}

QString dayText(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QStringList leaseLines()
{
    QStringList lines = ContractReports::contractLines();
    lines[2] = ContractReports::kLeaseEndLine;
    lines[3] = ContractReports::kLeaseKindLine;
    return lines;
}

bool run(QSqlQuery &q, const QString &statement, const QVariantMap &params, Figures &f)
{
    q.setForwardOnly(true);
    if (Sql::prepareAndBind(q, statement, params) && q.exec())
        return true;
    f.error = q.lastError().text();
    return false;
}

} // namespace

int Figures::contractsThisMonth() const
{
    int n = 0;
    for (const auto &k : kindsThisMonth)
        n += k.second;
    return n;
}

Figures load(const QSqlDatabase &db, const QDate &today)
{
    Figures f;
    f.today = today;
    const QDate thisMonth(today.year(), today.month(), 1);
    // Example: today in March of year Y gives months from April of Y-1 to March of Y and a window
    // up to January 1 of Y+1, so commissionYear also takes in this year's later months that match
    // no month key.
    const QDate from = thisMonth.addMonths(-11);
    const QVariantMap window{{QStringLiteral("d_from"), dayText(from)},
                             {QStringLiteral("d_to"), dayText(QDate(today.year() + 1, 1, 1))}};
    for (int i = 0; i < 12; ++i)
        f.months.append({from.addMonths(i), 0, 0});
    QHash<QString, int> monthIndex;
    for (int i = 0; i < f.months.size(); ++i)
        monthIndex.insert(monthKey(f.months.at(i).first), i);
    const QString current = monthKey(thisMonth);
    const QString year = QString::number(today.year());

    // The four fixed kinds always appear, in this order and at 0 when none are found; addKind
    // appends any other kind found this month after them.
    for (const QString &kind : {QStringLiteral("매매"), QStringLiteral("전세"), QStringLiteral("월세"), kRightsKind})
        f.kindsThisMonth.append({kind, 0});
    auto addKind = [&f](const QString &kind, int n) {
        for (auto &k : f.kindsThisMonth)
            if (k.first == kind) {
                k.second += n;
                return;
            }
        f.kindsThisMonth.append({kind, n});
    };

    QSqlQuery q(db);
    if (!run(q, kContractsByDay, window, f))
        return f;
    while (q.next()) {
        const QString ym = q.value(0).toString().left(7);
        const int n = q.value(2).toInt();
        if (const auto it = monthIndex.constFind(ym); it != monthIndex.cend())
            f.months[*it].contracts += n;
        if (ym == current)
            addKind(q.value(1).toString().trimmed(), n);
    }
    if (!run(q, kRightsByDay, window, f))
        return f;
    while (q.next()) {
        const QString ym = q.value(0).toString().left(7);
        const int n = q.value(1).toInt();
        if (const auto it = monthIndex.constFind(ym); it != monthIndex.cend())
            f.months[*it].contracts += n;
        if (ym == current)
            addKind(kRightsKind, n);
    }
    if (!run(q, kCommissionByDay, window, f))
        return f;
    while (q.next()) {
        const QString ym = q.value(0).toString().left(7);
        // Each row is one commission text on one day, so its digits times the row count give that
        // day's total for that text.
        const qint64 amount = digitsOf(q.value(1).toString()) * q.value(2).toLongLong();
        if (const auto it = monthIndex.constFind(ym); it != monthIndex.cend())
            f.months[*it].commission += amount;
        if (ym == current)
            f.commissionMonth += amount;
        if (ym.startsWith(year))
            f.commissionYear += amount;
    }

    // The leases: the data browser's expiry report, counted, and its five soonest.
    const QStringList lines = leaseLines();
    const QVariantMap leaseParams = ContractReports::leaseEndParams(today);
    QString countError;
    // countRows reports failure only through countError; a non-empty one ends load here.
    f.leasesEnding = countRows(db, lines, leaseParams, &countError);
    if (!countError.isEmpty()) {
        f.error = countError;
        return f;
    }
    const ContractFields::Table &table = ContractTable::table();
    const QString leaseEnd = table.columnOf(QStringLiteral("leaseEnd"));
    // Takes up to kNearest rows under the same lease lines and parameters as the count, soonest
    // lease end first; the selected columns are in the order the append below reads them.
    const QString nearest =
        QStringLiteral("select first %1 %2 from t_mcontract\n%3\n%4\n order by %5")
            .arg(QString::number(kNearest),
                 QStringList{table.number, table.date, table.propertyKind, table.transaction,
                             table.columnOf(QStringLiteral("location")), leaseEnd,
                             table.columnOf(QStringLiteral("buyerName"))}
                     .join(QStringLiteral(", ")),
                 lines.at(2), lines.at(3), leaseEnd);
    if (!run(q, nearest, leaseParams, f))
        return f;
    while (q.next())
        f.nearest.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                          q.value(4).toString(), q.value(5).toString(), q.value(6).toString()});
    // ok is set only here, once every statement has succeeded.
    f.ok = true;
    return f;
}

} // namespace OfficeMonth
