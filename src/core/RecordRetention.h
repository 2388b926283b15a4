#pragma once

#include <QDate>
#include <QString>

#include <optional>

// How long an office must keep what it wrote (공인중개사법 시행령 제21조 and 제22조): a contract
// five years, an explanation document three. Deleting a record still within its period is asked
// about first.
namespace RecordRetention {

inline constexpr int kContractYears = 5;
inline constexpr int kExplainYears = 3;

// A stored date: "yyyy-mm-dd", or its three parts as typed on a screen ("2025-3-5"). An invalid
// QDate for anything else, an empty text or "--" included.
QDate dateOf(const QString &text);

// Is a record dated `from` still to be kept on `today`? The period runs to the end of the same
// day `years` later (the last day of February for a 29 February). A record whose date is not
// known is taken as still kept.
bool stillKept(const QDate &from, int years, const QDate &today);

struct Dated
{
    QDate date;         // invalid when neither text held a date
    bool fromFallback;  // counted from the work date, the own date being empty
};

// The date a contract's period runs from: its contract date, or its work date when that is
// empty (or no date).
Dated contractStart(const QString &contractDate, const QString &workDate);

// What a contract about to be deleted still has to be kept for.
struct Holding
{
    bool contract = false;         // the contract is within its five years
    Dated contractFrom{};
    bool explain = false;          // its explanation document is within its three years
    Dated explainFrom{};
    bool explainUnread = false;    // whether it has one could not be read
};

// `explainDate`/`explainWorkDate`: the stored document's confirmation date and key date, or
// nullopt when the contract has none.
Holding holding(const QString &contractDate, const QString &workDate, const std::optional<QString> &explainDate,
                const QString &explainWorkDate, const QDate &today);

// The Yes/No question asked before the usual delete confirmation; empty when nothing is held.
QString question(const Holding &h);

} // namespace RecordRetention
