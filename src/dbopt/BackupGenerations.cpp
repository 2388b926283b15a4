/*
 * Decides which backups the generation policy keeps. goodNewestFirst keeps the good backups not
 * dated after now and orders them newest first. keepNewestPerPeriod walks that list and takes the
 * first backup of each new period key until it has taken the requested count. keptGenerations
 * labels each kept backup with the generations that hold it. backupsToDelete returns the good
 * backups no generation keeps, plus failed ones older than the daily window that have a newer good
 * backup.
 */
#include "BackupGenerations.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace {

// Keeps the newest backup of each of the last `count` periods that have one; `good` is newest
// first.
void keepNewestPerPeriod(const QList<BackupFile> &good, int count, const std::function<int(const QDate &)> &period,
                         QSet<QString> *kept)
{
    int seen = 0;
    int last = -1;
    for (const BackupFile &b : good) {
        if (seen >= count)
            return;
        const int p = period(b.when.date());
        // Because the list is newest first, the first backup met in a period is that period's
        // newest, and a count of 0 keeps nothing. Example: with daily 2 and backups at Mon 10:00,
        // Mon 08:00 and Sun 23:00, Mon 10:00 and Sun 23:00 are kept.
        if (seen > 0 && p == last)
            continue;
        kept->insert(b.name);
        last = p;
        ++seen;
    }
}

} // namespace

namespace {

// The good backups up to `now`, newest first.
QList<BackupFile> goodNewestFirst(const QList<BackupFile> &backups, const QDateTime &now)
{
    QList<BackupFile> good;
    for (const BackupFile &b : backups) {
        if (b.good && b.when <= now)
            good.append(b);
    }
    std::sort(good.begin(), good.end(), [](const BackupFile &a, const BackupFile &b) {
        if (a.when != b.when)
            return a.when > b.when;
        // Ties within one minute go to the higher sequence, the later backup.
        return a.sequence > b.sequence;
    });
    return good;
}

int dayOf(const QDate &d)
{
    return int(d.toJulianDay());
}

int weekOf(const QDate &d)
{
    int year = 0;
    const int week = d.weekNumber(&year);
    // Built from the ISO week's year rather than the calendar year, so days around the turn of a
    // year that fall in the same ISO week share a key.
    return year * 100 + week;
}

int monthOf(const QDate &d)
{
    // Example: December 2026 gives 202612.
    return d.year() * 100 + d.month();
}

} // namespace

QMap<QString, QStringList> keptGenerations(const QList<BackupFile> &backups, const QDateTime &now,
                                           const GenerationPolicy &policy)
{
    const QList<BackupFile> good = goodNewestFirst(backups, now);
    QSet<QString> daily, weekly, monthly;
    keepNewestPerPeriod(good, policy.daily, dayOf, &daily);
    keepNewestPerPeriod(good, policy.weekly, weekOf, &weekly);
    keepNewestPerPeriod(good, policy.monthly, monthOf, &monthly);
    QMap<QString, QStringList> out;
    for (const BackupFile &b : good) {
        if (daily.contains(b.name))
            out[b.name].append(QStringLiteral("daily"));
        if (weekly.contains(b.name))
            out[b.name].append(QStringLiteral("weekly"));
        if (monthly.contains(b.name))
            out[b.name].append(QStringLiteral("monthly"));
    }
    return out;
}

QStringList backupsToDelete(const QList<BackupFile> &backups, const QDateTime &now, const GenerationPolicy &policy)
{
    const QList<BackupFile> good = goodNewestFirst(backups, now);
    QSet<QString> kept;
    // The newest good backup is kept even when every count is zero.
    if (!good.isEmpty())
        kept.insert(good.first().name);
    keepNewestPerPeriod(good, policy.daily, dayOf, &kept);
    keepNewestPerPeriod(good, policy.weekly, weekOf, &kept);
    keepNewestPerPeriod(good, policy.monthly, monthOf, &kept);

    // The daily generations reach back to the oldest day they keep (or a week, when none kept).
    QDate dailyFrom = now.date().addDays(-std::max(policy.daily, 1));
    // Walks distinct days newest first until policy.daily of them have been seen, and starts the
    // window at the older of that day and now minus daily days. Example: with daily 7 and backups
    // only on the last 3 days, seven days are never reached, so the window starts at now minus 7
    // days.
    if (policy.daily > 0 && !good.isEmpty()) {
        QSet<int> days;
        for (const BackupFile &b : std::as_const(good)) {
            days.insert(int(b.when.date().toJulianDay()));
            if (days.size() == policy.daily) {
                dailyFrom = std::min(dailyFrom, b.when.date());
                break;
            }
        }
    }
    const QDateTime newestGood = good.isEmpty() ? QDateTime() : good.first().when;

    QStringList out;
    for (const BackupFile &b : backups) {
        // Backups dated after now are never listed, whether good or failed.
        if (b.when > now)
            continue;
        if (b.good) {
            if (!kept.contains(b.name))
                out.append(b.name);
        } else if (newestGood.isValid() && newestGood > b.when && b.when.date() < dailyFrom) {
            out.append(b.name);
        }
    }
    return out;
}
