#include "ContractTable.h"

#include "Numbering.h"
#include "Sql.h"

namespace ContractTable {

const QList<ContractFields::Field> &fields()
{
    using K = ContractFields::Kind;
    using namespace ContractFields;
    static const QList<Field> list = [] {
        QList<Field> f{
            {QStringLiteral("location"), QStringLiteral("M_MLOC"), K::Text},
            {QStringLiteral("landCategory"), QStringLiteral("M_C1"), K::CodeChoice},
            {QStringLiteral("landRight"), QStringLiteral("M_C2"), K::Text},
            {QStringLiteral("landArea"), QStringLiteral("M_C3"), K::Text},
            {QStringLiteral("structure"), QStringLiteral("M_C4"), K::CodeChoice},
            {QStringLiteral("use"), QStringLiteral("M_C5"), K::Text},
            {QStringLiteral("buildingArea"), QStringLiteral("M_C6"), K::Text},
            {QStringLiteral("leasedPart"), QStringLiteral("M_C7"), K::Text},
            {QStringLiteral("leasedArea"), QStringLiteral("M_C8"), K::Text},
            {QStringLiteral("price"), QStringLiteral("M_C21"), K::Amount},
            {QStringLiteral("down"), QStringLiteral("M_C22"), K::Amount},
            {QStringLiteral("loan"), QStringLiteral("M_C23"), K::Amount},
            {QStringLiteral("interim1"), QStringLiteral("M_C24"), K::Amount},
            {QStringLiteral("interim2"), QStringLiteral("M_C25"), K::Amount},
            {QStringLiteral("balance"), QStringLiteral("M_C26"), K::Amount},
            {QStringLiteral("rent"), QStringLiteral("M_C27"), K::Amount},
            {QStringLiteral("rentMode"), QStringLiteral("M_C28"), K::Choice, KeepBlanks},
            {QStringLiteral("rentDay"), QStringLiteral("M_C29"), K::Text, KeepBlanks},
            {QStringLiteral("loanMode"), QStringLiteral("M_C30"), K::Choice},
            {QStringLiteral("receiver"), QStringLiteral("M_C31"), K::Text},
            {QStringLiteral("interim1Date"), QStringLiteral("M_C32"), K::Date},
            {QStringLiteral("interim2Date"), QStringLiteral("M_C33"), K::Date},
            {QStringLiteral("balanceDate"), QStringLiteral("M_C34"), K::Date},
            {QStringLiteral("delivery"), QStringLiteral("M_C41"), K::DateParts},
            {QStringLiteral("leaseEnd"), QStringLiteral("M_C42"), K::DateParts},
            {QStringLiteral("explained"), QStringLiteral("M_C43"), K::DateParts},
            {QStringLiteral("terms"), QStringLiteral("M_C45"), K::Memo},
            {QStringLiteral("signed"), QStringLiteral("M_C49"), K::DateParts},
        };
        // The two parties, each with a second person (agent or joint owner).
        const QString parties[] = {QStringLiteral("seller"), QStringLiteral("buyer")};
        const QString partyParts[] = {QStringLiteral("Address"), QStringLiteral("IdKind"), QStringLiteral("IdNo"),
                                      QStringLiteral("Phone"), QStringLiteral("Name"), QStringLiteral("2Kind"),
                                      QStringLiteral("2No"), QStringLiteral("2Phone"), QStringLiteral("2Name")};
        for (int p = 0; p < 2; ++p)
            for (int n = 0; n < 9; ++n)
                f.append({parties[p] + partyParts[n], QStringLiteral("M_C%1").arg(51 + 10 * p + n),
                          n == 1 || n == 5 ? K::Choice : K::Text});
        f.append({QStringLiteral("joint"), QStringLiteral("M_C80"), K::Joint});
        // The broker and, with joint brokerage, the second broker.
        const QString brokerParts[] = {QStringLiteral("Address"), QStringLiteral("Office"), QStringLiteral("Owner"),
                                       QStringLiteral("RegNo"), QStringLiteral("Phone")};
        for (int b = 0; b < 2; ++b)
            for (int n = 0; n < 5; ++n)
                f.append({(b == 0 ? QStringLiteral("broker") : QStringLiteral("broker2")) + brokerParts[n],
                          QStringLiteral("M_C%1").arg(71 + 10 * b + n), K::Text, b == 0 ? NoFlags : JointOnly});
        return f;
    }();
    return list;
}

const ContractFields::Table &table()
{
    static const ContractFields::Table t{
        .name = QStringLiteral("T_MCONTRACT"),
        .number = QStringLiteral("M_WKNO"),
        .date = QStringLiteral("M_WKDT"),
        .propertyKind = kPropertyKind,
        .transaction = kTransaction,
        .explainKind = kExplainKind,
        .fields = &fields(),
        .statements = &statements,
        .selectForPrint = kSelectForPrint,
        // Rows have always been written so; reports and other programs read them as they are.
        .blanksMayBeNull = true,
    };
    return t;
}

QString columnOf(const QString &name)
{
    for (const ContractFields::Field &f : fields())
        if (f.name == name)
            return f.column;
    return QString();
}

const QStringList &columns()
{
    static const QStringList list = [] {
        QStringList c{QStringLiteral("M_WKNO"), QStringLiteral("M_WKDT"), QStringLiteral("M_MMGB"),
                      QStringLiteral("M_GRGB"), QStringLiteral("M_MLOC")};
        const int numbers[] = {1,  2,  3,  4,  5,  6,  7,  8,  11, 12, 13, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                               31, 32, 33, 34, 41, 42, 43, 45, 49, 51, 52, 53, 54, 55, 56, 57, 58, 59, 61, 62, 63,
                               64, 65, 66, 67, 68, 69, 71, 72, 73, 74, 75, 76, 80, 81, 82, 83, 84, 85, 86, 99};
        for (int n : numbers)
            c.append(QStringLiteral("M_C%1").arg(n));
        return c;
    }();
    return list;
}

const TableStatements &statements()
{
    static const TableStatements t = ContractFields::statementsOf(QStringLiteral("t_mcontract"), QStringLiteral("M"), columns(),
                                                                 QStringLiteral(" values"), Numbering::kContract,
                                                                 QStringLiteral("SEQ_MCONTRACT_WKNO"));
    return t;
}

QVariantMap read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok)
{
    return table().read(db, workNo, workDate, ok);
}

} // namespace ContractTable
