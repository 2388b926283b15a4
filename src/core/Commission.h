#pragma once

#include <QDate>
#include <QString>

// Section Ⅲ of the explanation documents: the brokerage commission, its tax, the expenses and
// the total, with the amount and the rate it was computed from.
struct CommissionState
{
    double base = 0;          // amount the rate applies to (ce_1306; also c_701)
    QString rate;             // rate in percent as text, e.g. "0.5" (c_1307)
    QString note;             // how a monthly rent was converted (slbl_SSR); empty otherwise
    double commission = 0;    // ce_1301
    double tax = 0;           // ce_1302
    double expenses = 0;      // ce_1303
    double total = 0;         // ce_1304
    double expensesTyped = 0; // ce_1308
    bool taxIncluded = false; // c_1305 "부가세 포함"
};

namespace Commission {

// The calculation made when a document imports its contract. dealKind is "매매", "전세" or
// "월세"; amount is the price or deposit, rent the monthly rent. The rate table is the one in
// force on the contract date (today when that is not a valid date). For any other deal kind
// the commission is 0 and base, rate and note are left as they are.
void calculate(CommissionState &state, const QString &dealKind, double amount, double rent,
               const QDate &contractDate, const QDate &today);

// A 주거용 오피스텔 as the commission rule sees it.
struct Officetel
{
    double areaM2 = 0;          // 전용면적; 0 when not known
    bool hasFacilities = false; // its own kitchen, toilet and bath
};

// The day the reduced officetel rates took effect; before it an officetel paid as any object
// that is not housing.
inline const QDate kOfficetelRatesFrom{2015, 1, 6};

// The calculation for a residential officetel, in place of calculate() for that object: when it
// has its facilities and its area is at most 85 ㎡, 0.5 % of a sale or exchange and 0.4 % of a
// lease, with no cap; otherwise 0.9 %, the most that may be agreed for an object that is not
// housing. An area not known (0) leaves the facilities alone to decide: the broker who states
// them states the size too. Deal kinds, the monthly-rent base and note, the date rule and what
// is reset are those of calculate(). True when the reduced rates applied.
bool calculateOfficetel(CommissionState &state, const QString &dealKind, double amount, double rent,
                        const Officetel &officetel, const QDate &contractDate, const QDate &today);

// Leaving the rate field: commission = rate / 100 × base with no cap, tax, expenses from the
// digits of expensesText, total. False (state unchanged) when rateText is not a number.
bool rateLeft(CommissionState &state, const QString &rateText, const QString &expensesText);

// Leaving the expenses field: its digits become the expenses; the total follows.
void expensesLeft(CommissionState &state, const QString &expensesText);

// "부가세 포함" clicked.
void taxToggled(CommissionState &state, bool included);

// The stored amount text "\#,##0": a backslash (shown as the won sign), then the whole won
// with thousands separators; "\0" for zero.
QString storedWon(double amount);

} // namespace Commission
