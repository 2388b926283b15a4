#pragma once

#include "core/ContractType.h"
#include "reports/PageModel.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The printed sale, jeonse and monthly-rent contracts: one A4 page, laid out once for the three
// kinds and filled from a stored T_MCONTRACT row (column names in upper case, as
// ContractTable::read gives them). The data labels are named m_… (sale), j_… (jeonse) and
// w_… (monthly rent), numbered top to bottom as the office's forms always were.
Report::Document buildContractReport(ContractType type, const QVariantMap &row, const QString &title);

namespace ContractPrint {

// Year, month or day (part 0, 1, 2) of a stored "yyyy-mm-dd" text: what stands between its
// dashes ("2026-03-05" gives 2026, 03, 05; "2028-4-1" gives 2028, 4, 1). A missing part, or one
// that is not all digits (the "--" of a date never typed), is empty.
QString datePart(const QString &date, int part);

// Lines of a special-terms memo (CR LF, LF or CR breaks); 0 for an empty memo. A break at the
// very end does not count as one more line.
int memoLineCount(const QString &memo);

// The articles of a kind's contract as printed: heading, body ("{}" marks each blank of a date
// part) and the dates the blanks take, in order ("delivery", "leaseEnd", "explained"). The
// screens show the same wording the paper carries.
struct ArticleText
{
    QString heading;
    QString body;
    QStringList dates;
};
QList<ArticleText> articles(ContractType type);

// Special terms are printed smaller from this many lines on, so that they stay in their box.
inline constexpr int kSmallMemoFromLines = 8;

} // namespace ContractPrint
