#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The 최우선변제금 of a residential lease (소액임차인 범위 and 최우선변제금액): what a small tenant
// is paid ahead of the senior mortgage, by the region of the house and the table in force on the
// day that mortgage was registered. The explanation document suggests the row; the broker
// confirms or corrects it.
namespace PriorityRepayment {

// One region of a table. `covers` names what it takes in, tried in the table's order (the first
// row that takes a place wins):
//   "서울특별시"        Seoul
//   "과밀억제권역"      the overcrowding-control area of the capital region
//   "광역시"            a metropolitan city apart from its counties (군)
//   "세종특별자치시"    Sejong
//   "경기도 용인시" …   one city or county, by province and name
//   "그 밖의 지역"      everything else
struct Row
{
    QString region;       // as the screen shows it
    QStringList covers;
    int smallTenantMax;   // 소액임차인 범위, 만원 (deposits up to this amount)
    int priorityAmount;   // 최우선변제금액, 만원
};

struct Table
{
    QDate from; // the day it took effect
    std::vector<Row> rows;
};

// The tables in order of their start; a revision of the decree is one more entry.
const std::vector<Table> &tables();

// The table in force on `date`; none before the first or for an invalid date.
const Table *tableOn(const QDate &date, const std::vector<Table> &list = tables());

enum class Certainty {
    Known,     // one row
    Uncertain, // the address leaves more than one row possible: `rows` holds each candidate
    Unknown,   // the address names no place the table can place
};

struct Region
{
    Certainty certainty = Certainty::Unknown;
    QList<int> rows; // indexes into the table's rows, in table order
};

// Which rows of `table` an address may fall in. The address is read as typed in a contract:
// "서울특별시 강남구 …", "서울 강남구 …", "경기 광주시 …", "인천광역시 서구 … (청라동)".
Region region(const QString &address, const Table &table);
// The same against the newest table.
Region region(const QString &address);

struct Suggestion
{
    QDate tableFrom;         // the table used: the day it took effect
    Certainty certainty;     // Known or Uncertain
    std::vector<Row> rows;   // the row, or each candidate when uncertain
};

// The row for a house at `address` under the table in force on `date` (the day the senior
// mortgage was registered; the contract date when there is none). Nothing when no table was in
// force then or the address names no place the table can place.
std::optional<Suggestion> suggest(const QString &address, const QDate &date,
                                  const std::vector<Table> &list = tables());

} // namespace PriorityRepayment
