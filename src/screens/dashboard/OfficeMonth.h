#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

// The office's month in figures, read through a few aggregate statements that the indexes on
// the work dates and the lease end date keep quick on a million contracts: the leases ending
// within three months (the data browser's expiry report, counted), the contracts written this
// month by kind, the brokerage commission of the month and of the year from the explanation
// documents, and the last twelve months' contracts and commission.
namespace OfficeMonth {

struct Lease
{
    int workNo = 0;
    QString workDate;
    QString propertyKind; // M_MMGB
    QString deal;         // M_GRGB: 전세 or 월세
    QString location;
    QString endDate;      // M_C42
    QString tenant;       // M_C65
};

struct Month
{
    QDate first; // its first day
    int contracts = 0;
    qint64 commission = 0;
};

struct Figures
{
    QDate today;
    int leasesEnding = 0;
    QList<Lease> nearest; // the five soonest, soonest first
    // 매매, 전세, 월세 and 권리양도 always, then any other kind that was written this month.
    QList<QPair<QString, int>> kindsThisMonth;
    qint64 commissionMonth = 0;
    qint64 commissionYear = 0;
    QList<Month> months; // the last twelve, this month last
    bool ok = false;
    bool serverAway = false; // no connection could be opened to read them
    QString error;

    int contractsThisMonth() const;
};

inline constexpr int kNearest = 5;
inline const QString kRightsKind = QStringLiteral("권리양도");

// A contract counts in the month of its work date; a commission in the month of its
// document's work date (the contract's). Commission texts ("\250,000") count by their digits.
Figures load(const QSqlDatabase &db, const QDate &today);

} // namespace OfficeMonth
