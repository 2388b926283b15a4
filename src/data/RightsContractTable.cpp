/*
 * Maps the rights-transfer contract screen onto the columns of t_ycontract and derives the save,
 * read and print descriptions from that mapping. fields() pairs each screen control with its
 * column, kind and caption; table() bundles that list with the key and fixed columns, the
 * statement set and the print select, and read() goes through table(). columns() gives the insert
 * order from which statementsOf builds the statement set, with the contract's own numbering and
 * sequence. Every list and set is built once, on first call, and shared after that.
 */
#include "RightsContractTable.h"

#include "Numbering.h"
#include "Sql.h"

namespace RightsContractTable {

const QList<Field> &fields()
{
    using K = FieldKind;
    using ContractFields::JointOnly;
    using ContractFields::KeepBlanks;
    using ContractFields::NoFlags;
    // The list comes to 48 fields: 27 written out, 15 from the three five-field blocks, the
    // joint-brokerage check box and five joint-only fields. With the key, Y_MMGB, Y_GRGB and Y_C99
    // they make up every column of columns().
    static const QList<Field> list = [] {
        QList<Field> f{
            {QStringLiteral("y_1"), QStringLiteral("Y_MLOC"), K::Text, NoFlags, QStringLiteral("소재지")},
            {QStringLiteral("y_2"), QStringLiteral("Y_C1"), K::Text, NoFlags, QStringLiteral("상호")},
            {QStringLiteral("y_3"), QStringLiteral("Y_C2"), K::Text, NoFlags, QStringLiteral("면적")},
            {QStringLiteral("y_4"), QStringLiteral("Y_C3"), K::Text, NoFlags, QStringLiteral("업종")},
            {QStringLiteral("y_5"), QStringLiteral("Y_C4"), K::Text, NoFlags, QStringLiteral("허가(신고)번호")},
            {QStringLiteral("y_6"), QStringLiteral("Y_C11"), K::Amount, NoFlags, QStringLiteral("권리금")},
            {QStringLiteral("y_7"), QStringLiteral("Y_C12"), K::Amount, NoFlags, QStringLiteral("계약금")},
            {QStringLiteral("y_9"), QStringLiteral("Y_C13"), K::Amount, NoFlags, QStringLiteral("중도금1")},
            {QStringLiteral("y_10"), QStringLiteral("Y_C14"), K::Amount, NoFlags, QStringLiteral("중도금2")},
            {QStringLiteral("y_11"), QStringLiteral("Y_C15"), K::Amount, NoFlags, QStringLiteral("잔금")},
            // What is handed over keeps its blanks.
            {QStringLiteral("y_12"), QStringLiteral("Y_C16"), K::Memo, KeepBlanks, QStringLiteral("양도범위")},
            {QStringLiteral("y_8"), QStringLiteral("Y_C20"), K::Text, NoFlags, QStringLiteral("영수자")},
            {QStringLiteral("y_99"), QStringLiteral("Y_C21"), K::Date, NoFlags, QStringLiteral("중도금1 지급일자")},
            {QStringLiteral("y_109"), QStringLiteral("Y_C22"), K::Date, NoFlags, QStringLiteral("중도금2 지급일자")},
            {QStringLiteral("y_119"), QStringLiteral("Y_C23"), K::Date, NoFlags, QStringLiteral("잔금 지급일자")},
            {QStringLiteral("y_13"), QStringLiteral("Y_C26"), K::Text, NoFlags, QStringLiteral("양수인 용역수수료(%)")},
            {QStringLiteral("y_14"), QStringLiteral("Y_C27"), K::Text, NoFlags, QStringLiteral("양도인 용역수수료(%)")},
            {QStringLiteral("y_15"), QStringLiteral("Y_C31"), K::Text, NoFlags, QStringLiteral("소유자 성명")},
            {QStringLiteral("y_16"), QStringLiteral("Y_C32"), K::Text, NoFlags, QStringLiteral("소유자 연락처")},
            {QStringLiteral("y_17"), QStringLiteral("Y_C33"), K::Text, NoFlags, QStringLiteral("소유자 주소")},
            {QStringLiteral("y_18"), QStringLiteral("Y_C34"), K::Amount, NoFlags, QStringLiteral("임차보증금")},
            {QStringLiteral("y_19"), QStringLiteral("Y_C35"), K::Amount, NoFlags, QStringLiteral("월차임")},
            {QStringLiteral("y_201"), QStringLiteral("Y_C36"), K::Date, NoFlags, QStringLiteral("임대차 시작일자")},
            {QStringLiteral("y_231"), QStringLiteral("Y_C37"), K::Date, NoFlags, QStringLiteral("임대차 만료일자")},
            {QStringLiteral("y_26"), QStringLiteral("Y_C38"), K::Text, NoFlags, QStringLiteral("임대차 기간(개월)")},
            {QStringLiteral("y_27"), QStringLiteral("Y_C39"), K::Memo, NoFlags, QStringLiteral("특약사항")},
            {QStringLiteral("y_28"), QStringLiteral("Y_C40"), K::DateParts, NoFlags, QStringLiteral("계약일자")},
        };
        // The parties and the broker: five consecutive fields each.
        const int firstControl[] = {31, 40, 49};
        // Control and column numbers advance together within a block: block 1 runs from y_40/Y_C46
        // to y_44/Y_C50, and block 2 from y_49/Y_C51 to y_53/Y_C55.
        const int firstColumn[] = {41, 46, 51};
        const QString who[] = {QStringLiteral("양도인 "), QStringLiteral("양수인 "), QStringLiteral("중개업자 ")};
        for (int block = 0; block < 3; ++block)
            for (int n = 0; n < 5; ++n) {
                // Only the second field of each party block is a Choice; every field of the
                // broker's block is Text.
                const bool choice = block < 2 && n == 1; // 주민번호 / 법인번호 / 사업자번호
                // Both caption lists are read at positions 0 to 4, so each must hold at least five
                // entries.
                f.append({QStringLiteral("y_%1").arg(firstControl[block] + n),
                          QStringLiteral("Y_C%1").arg(firstColumn[block] + n), choice ? K::Choice : K::Text, NoFlags,
                          who[block] + (block < 2 ? ContractFields::partyCaptions() : ContractFields::brokerCaptions()).at(n)});
            }
        f.append({QStringLiteral("sCheckBox1"), QStringLiteral("Y_C60"), K::Joint, NoFlags, QStringLiteral("공동중개")});
        // The joint-only fields y_54 to y_58 go to Y_C61 to Y_C65, right after the check box's
        // Y_C60.
        for (int n = 0; n < 5; ++n)
            f.append({QStringLiteral("y_%1").arg(54 + n), QStringLiteral("Y_C%1").arg(61 + n), K::Text, JointOnly,
                      QStringLiteral("공동중개업자 ") + ContractFields::brokerCaptions().at(n)});
        return f;
    }();
    return list;
}

QString columnOf(const QString &control)
{
    // A linear search over the 48 fields in which the first match wins; a control that is not
    // listed gets an empty column.
    for (const Field &f : fields())
        if (f.name == control)
            return f.column;
    return QString();
}

const ContractFields::Table &table()
{
    // The description holds pointers to the static list of fields() and to the statements function
    // rather than copies, so it stays tied to those shared objects.
    static const ContractFields::Table t{
        .name = QStringLiteral("T_YCONTRACT"),
        .number = QStringLiteral("Y_WKNO"),
        .date = QStringLiteral("Y_WKDT"),
        .propertyKind = QStringLiteral("Y_MMGB"),
        .transaction = QStringLiteral("Y_GRGB"),
        .explainKind = QStringLiteral("Y_C99"),
        .fields = &fields(),
        .statements = &statements,
        .selectForPrint = kSelectForPrint,
    };
    return t;
}

const QStringList &columns()
{
    static const QStringList list = [] {
        QStringList c{QStringLiteral("Y_WKNO"), QStringLiteral("Y_WKDT"), QStringLiteral("Y_MMGB"),
                      QStringLiteral("Y_GRGB"), QStringLiteral("Y_MLOC")};
        // These 48 numbers follow the five named columns, in the order the insert lists them.
        const int numbers[] = {1,  2,  3,  4,  11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 26, 27, 31, 32,
                               33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                               51, 52, 53, 54, 55, 60, 61, 62, 63, 64, 65, 99};
        for (int n : numbers)
            c.append(QStringLiteral("Y_C%1").arg(n));
        return c;
    }();
    return list;
}

const TableStatements &statements()
{
    // The statement set is built from columns(), so a new column has to be added there and, if the
    // screen edits it, also to fields().
    static const TableStatements t = ContractFields::statementsOf(QStringLiteral("t_ycontract"), QStringLiteral("Y"), columns(),
                                                                 QStringLiteral(" Values"), Numbering::kRightsContract,
                                                                 QStringLiteral("SEQ_YCONTRACT_WKNO"));
    return t;
}

QVariantMap read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok)
{
    return table().read(db, workNo, workDate, ok);
}

QStringList browseLines()
{
    // Rows come newest work date first and, within a date, highest work number first.
    return {QStringLiteral("select * from t_ycontract"), QStringLiteral(" order by y_wkdt desc, y_wkno desc"),
            QString(), QStringLiteral(" "), QStringLiteral(" ")};
}

const TableStatements &deleteStatements()
{
    // Returns the very object that statements() returns, so the browser deletes by the same key
    // statement as the screen.
    return statements();
}

} // namespace RightsContractTable
