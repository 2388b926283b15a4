/*
 * Builds the four contract kinds once, taking the code and transaction of the first three from
 * contractTypeInfo and fixing the rights transfer's here. Each lookup scans the list in order and
 * returns the first match; when nothing matches, it returns a kind with selectorIndex 0 and empty
 * strings.
 */
#include "ContractKinds.h"

#include "core/ContractType.h"
#include "data/RightsContractTable.h"

#include <QStringList>

namespace ContractKinds {

const QList<ContractKind> &all()
{
    static const QList<ContractKind> kinds = [] {
        const auto of = [](int index, ContractType type, const QString &caption) {
            const ContractTypeInfo &info = contractTypeInfo(type);
            return ContractKind{index, info.code, info.transaction, caption};
        };
        return QList<ContractKind>{
            of(1, ContractType::Sale, QStringLiteral("매매 계약서")),
            of(2, ContractType::Jeonse, QStringLiteral("임대차(전세) 계약서")),
            of(3, ContractType::MonthlyRent, QStringLiteral("임대차(월세) 계약서")),
            {4, QStringLiteral("YY"), RightsContractTable::kTransaction, QStringLiteral("권리양도 계약서")},
        };
    }();
    return kinds;
}

ContractKind ofTransaction(const QString &transaction)
{
    for (const ContractKind &k : all())
        if (k.transaction == transaction)
            return k;
    return {0, QString(), QString(), QString()};
}

ContractKind ofCode(const QString &code)
{
    for (const ContractKind &k : all())
        if (k.code == code)
            return k;
    return {0, QString(), QString(), QString()};
}

ContractKind ofSelectorIndex(int index)
{
    for (const ContractKind &k : all())
        if (k.selectorIndex == index)
            return k;
    return {0, QString(), QString(), QString()};
}

QStringList selectorItems()
{
    // The placeholder sits at position 0, so a list position equals the selectorIndex of the kind
    // shown there and can go straight to ofSelectorIndex.
    QStringList items{QStringLiteral("선택하시오.")};
    for (const ContractKind &k : all())
        items.append(k.caption);
    return items;
}

} // namespace ContractKinds
