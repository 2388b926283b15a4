/*
 * Describes the contract table T_MCONTRACT for the shared record code. It holds the named screen
 * fields with their columns, kinds and captions, the columns carried but never shown, the full
 * column list in insert order, and the statements built from that list. fields(), unused() and
 * columns() each build their list once in a function-local static, and table() gathers them,
 * together with the columns the program writes itself, into one ContractFields::Table. A new
 * contract column therefore has to appear in columns() as well as in fields() or unused().
 */
#include "ContractTable.h"

#include "Numbering.h"
#include "Sql.h"

namespace ContractTable {

const QList<ContractFields::Field> &fields()
{
    using K = ContractFields::Kind;
    using namespace ContractFields;
    // Built once on first call. The fixed fields come first, then the party, joint and broker
    // fields, and anyone iterating the list sees them in that append order.
    static const QList<Field> list = [] {
        // M_C9 and M_C10 appear nowhere, and M_C11 to M_C13 belong to unused(), so the column
        // numbers jump from 8 to 21 here.
        QList<Field> f{
            {QStringLiteral("location"), QStringLiteral("M_MLOC"), K::Text, NoFlags, QStringLiteral("소재지")},
            {QStringLiteral("landCategory"), QStringLiteral("M_C1"), K::CodeChoice, NoFlags, QStringLiteral("지목")},
            {QStringLiteral("landRight"), QStringLiteral("M_C2"), K::Text, NoFlags, QStringLiteral("대지권")},
            {QStringLiteral("landArea"), QStringLiteral("M_C3"), K::Text, NoFlags, QStringLiteral("토지 면적")},
            {QStringLiteral("structure"), QStringLiteral("M_C4"), K::CodeChoice, NoFlags, QStringLiteral("구조")},
            {QStringLiteral("use"), QStringLiteral("M_C5"), K::Text, NoFlags, QStringLiteral("용도")},
            {QStringLiteral("buildingArea"), QStringLiteral("M_C6"), K::Text, NoFlags, QStringLiteral("건물 면적")},
            {QStringLiteral("leasedPart"), QStringLiteral("M_C7"), K::Text, NoFlags, QStringLiteral("임대할부분")},
            {QStringLiteral("leasedArea"), QStringLiteral("M_C8"), K::Text, NoFlags, QStringLiteral("임대할부분 면적")},
            {QStringLiteral("price"), QStringLiteral("M_C21"), K::Amount, NoFlags, QStringLiteral("매매대금(보증금)")},
            {QStringLiteral("down"), QStringLiteral("M_C22"), K::Amount, NoFlags, QStringLiteral("계약금")},
            {QStringLiteral("loan"), QStringLiteral("M_C23"), K::Amount, NoFlags, QStringLiteral("융자금")},
            {QStringLiteral("interim1"), QStringLiteral("M_C24"), K::Amount, NoFlags, QStringLiteral("중도금1")},
            {QStringLiteral("interim2"), QStringLiteral("M_C25"), K::Amount, NoFlags, QStringLiteral("중도금2")},
            {QStringLiteral("balance"), QStringLiteral("M_C26"), K::Amount, NoFlags, QStringLiteral("잔금")},
            {QStringLiteral("rent"), QStringLiteral("M_C27"), K::Amount, NoFlags, QStringLiteral("차임")},
            {QStringLiteral("rentMode"), QStringLiteral("M_C28"), K::Choice, KeepBlanks, QStringLiteral("차임 지불방법")},
            {QStringLiteral("rentDay"), QStringLiteral("M_C29"), K::Text, KeepBlanks, QStringLiteral("차임 지불일")},
            {QStringLiteral("loanMode"), QStringLiteral("M_C30"), K::Choice, NoFlags, QStringLiteral("융자금 특약")},
            {QStringLiteral("receiver"), QStringLiteral("M_C31"), K::Text, NoFlags, QStringLiteral("영수자")},
            {QStringLiteral("interim1Date"), QStringLiteral("M_C32"), K::Date, NoFlags, QStringLiteral("중도금1 지급일자")},
            {QStringLiteral("interim2Date"), QStringLiteral("M_C33"), K::Date, NoFlags, QStringLiteral("중도금2 지급일자")},
            {QStringLiteral("balanceDate"), QStringLiteral("M_C34"), K::Date, NoFlags, QStringLiteral("잔금 지급일자")},
            {QStringLiteral("delivery"), QStringLiteral("M_C41"), K::DateParts, NoFlags, QStringLiteral("인도일자")},
            {QStringLiteral("leaseEnd"), QStringLiteral("M_C42"), K::DateParts, NoFlags, QStringLiteral("임대차 만료일자")},
            {QStringLiteral("explained"), QStringLiteral("M_C43"), K::DateParts, NoFlags, QStringLiteral("확인설명서 교부일자")},
            {QStringLiteral("terms"), QStringLiteral("M_C45"), K::Memo, NoFlags, QStringLiteral("특약사항")},
            {QStringLiteral("signed"), QStringLiteral("M_C49"), K::DateParts, NoFlags, QStringLiteral("계약일자")},
        };
        // The two parties, each with a second person (agent or joint owner). A lease's lessor and
        // lessee stand where the sale's seller and buyer do, and the lists name them so.
        const QString parties[] = {QStringLiteral("seller"), QStringLiteral("buyer")};
        // Indexed like parties: 0 is the seller side and 1 the buyer side.
        const QString partyNames[] = {QStringLiteral("매도인"), QStringLiteral("매수인")};
        // Nine parts per party, and the index n is also the column offset. The party's own five
        // parts come first and its second person's four after.
        const QString partyParts[] = {QStringLiteral("Address"), QStringLiteral("IdKind"), QStringLiteral("IdNo"),
                                      QStringLiteral("Phone"), QStringLiteral("Name"), QStringLiteral("2Kind"),
                                      QStringLiteral("2No"), QStringLiteral("2Phone"), QStringLiteral("2Name")};
        // Appended straight after the party name with no space, unlike the own captions at indexes
        // 0 to 4, which get a leading space.
        const QString second = QStringLiteral("측 대리인/공동명의인");
        // partyCaptions() must hold at least five entries; only indexes 0 to 4 are read.
        const QStringList &own = partyCaptions();
        const QString partCaptions[] = {u' ' + own.at(0), u' ' + own.at(1), u' ' + own.at(2), u' ' + own.at(3), u' ' + own.at(4), second,
                                        second + QStringLiteral(" 주민등록번호"), second + QStringLiteral(" 전화번호"),
                                        second + QStringLiteral(" 성명")};
        // Seller columns run M_C51 to M_C59 and buyer columns M_C61 to M_C69. For example, p = 1
        // and n = 2 give buyerIdNo on M_C63. Indexes 1 and 5, the two id kinds, are Choice and all
        // the others are Text.
        for (int p = 0; p < 2; ++p)
            for (int n = 0; n < 9; ++n)
                f.append({parties[p] + partyParts[n], QStringLiteral("M_C%1").arg(51 + 10 * p + n),
                          n == 1 || n == 5 ? K::Choice : K::Text, NoFlags, partyNames[p] + partCaptions[n]});
        // Sits between the buyer block and the broker block. The second broker's fields appended
        // below carry the JointOnly flag.
        f.append({QStringLiteral("joint"), QStringLiteral("M_C80"), K::Joint, NoFlags, QStringLiteral("공동중개")});
        // The broker and, with joint brokerage, the second broker.
        const QString brokerParts[] = {QStringLiteral("Address"), QStringLiteral("Office"), QStringLiteral("Owner"),
                                       QStringLiteral("RegNo"), QStringLiteral("Phone")};
        // The broker takes M_C71 to M_C75 and the second broker M_C81 to M_C85. For example, b = 1
        // and n = 3 give broker2RegNo on M_C84. brokerCaptions() must hold at least five entries.
        for (int b = 0; b < 2; ++b)
            for (int n = 0; n < 5; ++n)
                f.append({(b == 0 ? QStringLiteral("broker") : QStringLiteral("broker2")) + brokerParts[n],
                          QStringLiteral("M_C%1").arg(71 + 10 * b + n), K::Text, b == 0 ? NoFlags : JointOnly,
                          (b == 0 ? QStringLiteral("중개업자 ") : QStringLiteral("공동중개업자 ")) + brokerCaptions().at(n)});
        return f;
    }();
    return list;
}

// Carried by the save statements, set by no screen; the data browser titles the first three.
const QList<ContractFields::Field> &unused()
{
    using K = ContractFields::Kind;
    using ContractFields::NoFlags;
    // These entries have empty names, and columnOf() searches fields() only, so it never returns
    // them. Their columns still sit in columns(), so the statements carry them.
    static const QList<ContractFields::Field> list{
        {QString(), QStringLiteral("M_C11"), K::Amount, NoFlags, QStringLiteral("분양금액")},
        {QString(), QStringLiteral("M_C12"), K::Amount, NoFlags, QStringLiteral("납부된금액")},
        {QString(), QStringLiteral("M_C13"), K::Amount, NoFlags, QStringLiteral("납부할 금액")},
        {QString(), QStringLiteral("M_C76"), K::Text, NoFlags, QStringLiteral("중개업자 예비란")},
        {QString(), QStringLiteral("M_C86"), K::Text, NoFlags, QStringLiteral("공동중개업자 예비란")},
    };
    return list;
}

const ContractFields::Table &table()
{
    // fields and unused point at function-local statics that live until program end. statements is
    // handed over as the function itself, not as a built value.
    static const ContractFields::Table t{
        .name = QStringLiteral("T_MCONTRACT"),
        .number = QStringLiteral("M_WKNO"),
        .date = QStringLiteral("M_WKDT"),
        .propertyKind = kPropertyKind,
        .transaction = kTransaction,
        .explainKind = kExplainKind,
        .fields = &fields(),
        .unused = &unused(),
        .statements = &statements,
        .selectForPrint = kSelectForPrint,
        // Rows have always been written so; reports and other programs read them as they are.
        .blanksMayBeNull = true,
    };
    return t;
}

// A linear search of fields() only, where the first match wins. The key, the date, the kind
// columns and the unused columns all give an empty result.
QString columnOf(const QString &name)
{
    for (const ContractFields::Field &f : fields())
        if (f.name == name)
            return f.column;
    return QString();
}

const QStringList &columns()
{
    // Insert order is the key, the date, the two kind columns and M_MLOC, then the M_C numbers in
    // ascending order: 67 columns in all. The numbers cover every column of fields() and unused()
    // plus kExplainKind (M_C99), and must be kept in step with them by hand.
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
    // Built once from columns(), so the column and parameter order of the statements follows that
    // list. New work numbers come through Numbering::kContract and SEQ_MCONTRACT_WKNO.
    static const TableStatements t = ContractFields::statementsOf(QStringLiteral("t_mcontract"), QStringLiteral("M"), columns(),
                                                                 QStringLiteral(" values"), Numbering::kContract,
                                                                 QStringLiteral("SEQ_MCONTRACT_WKNO"));
    return t;
}

QVariantMap read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok)
{
    // Delegates to the Table's own read with the same key and ok pointer; nothing is trimmed or
    // converted here.
    return table().read(db, workNo, workDate, ok);
}

} // namespace ContractTable
