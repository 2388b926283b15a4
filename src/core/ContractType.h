#pragma once

#include <QString>

// The three contracts that share the contract table.
enum class ContractType { Sale, Jeonse, MonthlyRent };

struct ContractTypeInfo
{
    ContractType type;
    QString code;        // hand-over kind: "MM", "JJ", "WW"
    QString transaction; // M_GRGB: "매매", "전세", "월세"
    QString titleSuffix; // appended to the property kind in the title
};

inline const ContractTypeInfo &contractTypeInfo(ContractType type)
{
    static const ContractTypeInfo sale{ContractType::Sale, QStringLiteral("MM"), QStringLiteral("매매"),
                                       QStringLiteral("  매매 계약서 ")};
    static const ContractTypeInfo jeonse{ContractType::Jeonse, QStringLiteral("JJ"), QStringLiteral("전세"),
                                         QStringLiteral("  임대차 (전세) 계약서")};
    static const ContractTypeInfo monthly{ContractType::MonthlyRent, QStringLiteral("WW"), QStringLiteral("월세"),
                                          QStringLiteral("  임대차 (월세) 계약서")};
    switch (type) {
    case ContractType::Sale:
        return sale;
    case ContractType::Jeonse:
        return jeonse;
    case ContractType::MonthlyRent:
        break;
    }
    return monthly;
}
