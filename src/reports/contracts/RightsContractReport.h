#pragma once

#include "reports/PageModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// The printed rights-transfer contract (권리(시설) 양수·양도 계약서): one A4 page filled from a
// stored T_YCONTRACT row (special terms longer than their box go on over further pages) (upper-case column names, as RightsContractTable::read gives them).
// Its data labels are y_1 … y_60, numbered top to bottom; the two identity captions are the
// labels named by kTransferorIdCaption and kTransfereeIdCaption.
Report::Document buildRightsContractReport(const QVariantMap &row);

namespace RightsPrint {

inline const QString kTitle = QStringLiteral("권리(시설) 양수·양도 계약서");
inline const QString kTransferorIdCaption = QStringLiteral("QRLabelIdA");
inline const QString kTransfereeIdCaption = QStringLiteral("QRLabelIdB");

// Articles 2 to 5 as printed and shown on the screen: heading (empty for a further paragraph of
// the article above) and body; "{}" in article 5 marks the two service-fee percentages.
struct Paragraph
{
    QString heading;
    QString body;
};
const QList<Paragraph> &articles();

// A memo prints in 9 points below this many lines, in 7 points from it on.
inline constexpr int kSmallMemoFromLines = 4;

} // namespace RightsPrint
