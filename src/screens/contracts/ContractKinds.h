#pragma once

#include <QList>
#include <QString>

// The four kinds of contract the office writes, in the order of the selector's list: the code a
// screen is handed its record with, the transaction stored with the row and the list caption.
struct ContractKind
{
    int selectorIndex; // 1 sale … 4 rights transfer; 0 for none
    QString code;      // "MM", "JJ", "WW", "YY"
    QString transaction; // M_GRGB / Y_GRGB: "매매", "전세", "월세", "권리이전"
    QString caption;   // in the selector's list
};

namespace ContractKinds {

const QList<ContractKind> &all();
// The kind of a stored transaction, or of a code; selectorIndex 0 when there is none.
ContractKind ofTransaction(const QString &transaction);
ContractKind ofCode(const QString &code);
// The kind at an index of the selector's list; selectorIndex 0 for the placeholder.
ContractKind ofSelectorIndex(int index);
// The selector's list: its placeholder, then every kind's caption.
QStringList selectorItems();

} // namespace ContractKinds
