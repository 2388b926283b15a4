#include "Commission.h"

#include "Formats.h"
#include "Hangul.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Commission {

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// One row of a rate table: amounts from the previous row's bound (inclusive) up to `below`
// (exclusive) pay `rate` per cent, at most `cap` won when there is one.
struct Bracket
{
    double below;
    const char16_t *rate;
    std::optional<double> cap;
};

using Table = std::vector<Bracket>;

// The legal maximum rates for residential brokerage, each in force from `from` (an invalid date
// for the oldest: it has no start) until the next era begins. A revision of the law is one new
// entry at the end.
struct Era
{
    QDate from;
    Table sale;
    Table jeonse;
    Table monthly; // applies to the deposit plus the converted rent
};

const std::vector<Era> &eras()
{
    static const std::vector<Era> list = {
        { QDate(),
          { { 50'000'000, u"0.6", 250'000 },
            { 200'000'000, u"0.5", 800'000 },
            { 600'000'000, u"0.4", std::nullopt },
            { kUnbounded, u"0.9", std::nullopt } },
          { { 50'000'000, u"0.5", 200'000 },
            { 100'000'000, u"0.4", 300'000 },
            { 300'000'000, u"0.3", std::nullopt },
            { kUnbounded, u"0.8", std::nullopt } },
          { { 50'000'000, u"0.5", 200'000 },
            { 100'000'000, u"0.4", 300'000 },
            { 300'000'000, u"0.3", std::nullopt },
            { kUnbounded, u"0.9", std::nullopt } } },
        { QDate(2015, 4, 14),
          { { 50'000'000, u"0.6", 250'000 },
            { 200'000'000, u"0.5", 800'000 },
            { 600'000'000, u"0.4", std::nullopt },
            { 900'000'000, u"0.5", std::nullopt },
            { kUnbounded, u"0.9", std::nullopt } },
          { { 50'000'000, u"0.5", 200'000 },
            { 100'000'000, u"0.4", 300'000 },
            { 300'000'000, u"0.3", std::nullopt },
            { 600'000'000, u"0.4", std::nullopt },
            { kUnbounded, u"0.8", std::nullopt } },
          {} }, // monthly rent: the lease table
        { QDate(2021, 10, 19),
          { { 50'000'000, u"0.6", 250'000 },
            { 200'000'000, u"0.5", 800'000 },
            { 900'000'000, u"0.4", std::nullopt },
            { 1'200'000'000, u"0.5", std::nullopt },
            { 1'500'000'000, u"0.6", std::nullopt },
            { kUnbounded, u"0.7", std::nullopt } },
          { { 50'000'000, u"0.5", 200'000 },
            { 100'000'000, u"0.4", 300'000 },
            { 600'000'000, u"0.3", std::nullopt },
            { 1'200'000'000, u"0.4", std::nullopt },
            { 1'500'000'000, u"0.5", std::nullopt },
            { kUnbounded, u"0.6", std::nullopt } },
          {} },
    };
    return list;
}

const Era &eraOn(const QDate &date)
{
    const std::vector<Era> &list = eras();
    // Without any valid date the newest table applies: it never exceeds what the law allows today.
    if (!date.isValid())
        return list.back();
    const Era *found = &list.front();
    for (const Era &era : list) {
        if (era.from.isValid() && era.from > date)
            break;
        found = &era;
    }
    return *found;
}

const Bracket &bracketOf(const Table &table, double amount)
{
    for (const Bracket &bracket : table) {
        if (amount < bracket.below)
            return bracket;
    }
    return table.back();
}

// rate / 100 × amount, multiplied first so that whole-won results stay exact.
double product(double ratePercent, double amount)
{
    return ratePercent * amount / 100;
}

// A rate as typed: digits with at most one decimal point, blanks around allowed.
std::optional<double> parseRate(const QString &text)
{
    const QString t = text.trimmed();
    bool digitSeen = false;
    bool pointSeen = false;
    for (const QChar c : t) {
        if (c >= u'0' && c <= u'9')
            digitSeen = true;
        else if (c == u'.' && !pointSeen)
            pointSeen = true;
        else
            return std::nullopt;
    }
    if (!digitSeen)
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double digitsOf(const QString &text)
{
    const QString digits = ExtractDigits(text);
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

void applyTax(CommissionState &state)
{
    state.tax = state.taxIncluded ? state.commission / 10 : 0;
}

void sumTotal(CommissionState &state)
{
    state.total = state.commission + state.tax + state.expenses;
}

// Fills base, rate and commission from the table; returns the commission.
double fromTable(CommissionState &state, const Table &table, double base)
{
    const Bracket &bracket = bracketOf(table, base);
    state.base = base;
    state.rate = QString::fromUtf16(bracket.rate);
    double commission = product(state.rate.toDouble(), base);
    if (bracket.cap && commission > *bracket.cap)
        commission = *bracket.cap;
    return commission;
}

// The base of a monthly-rent lease: the deposit plus 100 months of rent, or 70 months when
// that stays below 50,000,000. Writes how it was converted into the note.
double monthlyBase(CommissionState &state, double deposit, double rent)
{
    int months = 100;
    double base = rent * months + deposit;
    if (base < 50'000'000) {
        months = 70;
        base = rent * months + deposit;
    }
    state.note = QStringLiteral("중개수수료 계산내역 : [") + storedWon(deposit) + QStringLiteral("+(")
        + storedWon(rent) + u'*' + QString::number(months) + QStringLiteral(")]");
    return base;
}

// One rate over the whole amount, without a cap.
double flatRate(CommissionState &state, const char16_t *rate, double base)
{
    state.base = base;
    state.rate = QString::fromUtf16(rate);
    return product(state.rate.toDouble(), base);
}

void finish(CommissionState &state, double commission)
{
    state.commission = commission;
    applyTax(state);
    state.expenses = 0;
    sumTotal(state);
    state.expensesTyped = 0;
}

} // namespace

void calculate(CommissionState &state, const QString &dealKind, double amount, double rent,
               const QDate &contractDate, const QDate &today)
{
    const Era &era = eraOn(contractDate.isValid() ? contractDate : today);
    double commission = 0;

    if (dealKind == u"매매") {
        commission = fromTable(state, era.sale, amount);
        state.note.clear();
    } else if (dealKind == u"전세") {
        commission = fromTable(state, era.jeonse, amount);
        state.note.clear();
    } else if (dealKind == u"월세") {
        const double base = monthlyBase(state, amount, rent);
        const Table &table = era.monthly.empty() ? era.jeonse : era.monthly;
        commission = fromTable(state, table, base);
    }
    finish(state, commission);
}

bool calculateOfficetel(CommissionState &state, const QString &dealKind, double amount, double rent,
                        const Officetel &officetel, const QDate &contractDate, const QDate &today)
{
    const QDate date = contractDate.isValid() ? contractDate : today;
    // A known area over 85 ㎡ rules the reduced rates out, whatever else is said of the object.
    const bool reduced = (!date.isValid() || date >= kOfficetelRatesFrom) && officetel.hasFacilities
                         && officetel.areaM2 <= 85;
    const char16_t *leaseRate = reduced ? u"0.4" : u"0.9";
    double commission = 0;
    if (dealKind == u"매매") {
        commission = flatRate(state, reduced ? u"0.5" : u"0.9", amount);
        state.note.clear();
    } else if (dealKind == u"전세") {
        commission = flatRate(state, leaseRate, amount);
        state.note.clear();
    } else if (dealKind == u"월세") {
        commission = flatRate(state, leaseRate, monthlyBase(state, amount, rent));
    }
    finish(state, commission);
    return reduced;
}

bool rateLeft(CommissionState &state, const QString &rateText, const QString &expensesText)
{
    const std::optional<double> rate = parseRate(rateText);
    if (!rate)
        return false;
    state.commission = product(*rate, state.base);
    applyTax(state);
    state.expenses = digitsOf(expensesText);
    sumTotal(state);
    return true;
}

void expensesLeft(CommissionState &state, const QString &expensesText)
{
    state.expensesTyped = digitsOf(expensesText);
    state.expenses = state.expensesTyped;
    sumTotal(state);
}

void taxToggled(CommissionState &state, bool included)
{
    state.taxIncluded = included;
    applyTax(state);
    sumTotal(state);
}

QString storedWon(double amount)
{
    const QString text = Won::grouped(amount);
    if (text.isEmpty())
        return text;
    // As the stored format has it: the minus before the backslash.
    if (text.startsWith(u'-'))
        return QStringLiteral("-\\") + text.mid(1);
    return u'\\' + text;
}

} // namespace Commission
