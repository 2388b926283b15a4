/*
 * Describes the listing and customer panels of the register as constant tables of groups and
 * fields, each built once by a function-local static. Small helpers make a Field, and the bold,
 * wide and asTyped helpers each return a changed copy, so they nest around text(). fields()
 * flattens a mode's groups in order, and that order is the one the screen follows to build, copy,
 * show and clear its controls. messages() picks the save messages from the mode's side, and
 * directions() and fuels() give the fixed lists with the placeholder first.
 */
#include "RegisterForm.h"

#include "data/ReferenceTables.h"
#include "data/SaveMessages.h"

namespace RegisterForm {

namespace {

// Aggregate initialisation fills name, label, kind and column in declaration order; list, the
// flags and accessible keep their defaults.
Field text(const QString &name, const QString &label, const QString &column)
{
    return {name, label, Kind::Text, column};
}

// Takes the field by value and returns the changed copy, so calls nest: wide(bold(text(...))) sets
// both flags.
Field bold(Field f)
{
    f.bold = true;
    return f;
}

Field wide(Field f)
{
    f.wide = true;
    return f;
}

// Marks a field whose text is stored with its blanks; the screen trims every other text field
// before saving.
Field asTyped(Field f)
{
    f.asTyped = true;
    return f;
}

// Here list names a code list that the screen loads from the database for this combo box.
Field code(const QString &name, const QString &label, const QString &column, const QString &list)
{
    return {name, label, Kind::CodeList, column, list};
}

// Here list holds kDirection or kFuel; the screen fills the combo box from fuels() when it reads
// "fuel" and from directions() for anything else.
Field fixed(const QString &name, const QString &label, const QString &column, const QString &list)
{
    return {name, label, Kind::FixedList, column, list};
}

Field amount(const QString &name, const QString &label, const QString &column)
{
    return {name, label, Kind::Amount, column};
}

// A memo has no caption beside it, so its accessible name is the group's caption; it is wide, not
// bold, and is trimmed on save.
Field memo(const QString &name, const QString &column)
{
    return {name, QString(), Kind::Memo, column, {}, false, true, false, QStringLiteral("세부정보 현황")};
}

// Keys for the two fixed lists; they must match the text the screen compares f.list against when
// filling the combo boxes.
const QString kDirection = QStringLiteral("direction");
const QString kFuel = QStringLiteral("fuel");

// Five telephones of a person; `who` tells the owner's from the tenant's for screen readers.
QList<Field> person(int first, const QString &nameLabel, int column, const QString &who)
{
    // Index 0 is the name, 1 to 4 the four telephones.
    const QString labels[] = {nameLabel, QStringLiteral("핸드폰번호"), QStringLiteral("집전화번호"),
                              QStringLiteral("사무실번호"), QStringLiteral("기타 번호")};
    QList<Field> fields;
    for (int i = 0; i < 5; ++i) {
        // Names and columns both count up from their starts: the owner call (11, 6) gives e_M11 to
        // e_M15 on C_C6 to C_C10, the tenant call (16, 11) gives e_M16 to e_M20 on C_C11 to C_C15.
        Field f = text(QStringLiteral("e_M%1").arg(first + i), labels[i], QStringLiteral("C_C%1").arg(column + i));
        // The name field keeps its label as accessible name; only the telephones, whose labels
        // repeat between owner and tenant, get the owner's word in front.
        if (i > 0)
            f.accessible = who + QLatin1Char(' ') + labels[i];
        // Only the mobile number, the second field, is bold.
        f.bold = i == 1;
        fields.append(f);
    }
    return fields;
}

} // namespace

const SaveMessages &Mode::messages() const
{
    // Any side other than exactly "매도" gets the customer's messages.
    return side == QStringLiteral("매도") ? SaveMessages::registerListing() : SaveMessages::registerCustomer();
}

// Group order, then field order within each group, so a field's place here is its place on every
// pass over the form.
QList<Field> Mode::fields() const
{
    QList<Field> all;
    for (const Group &g : groups)
        all += g.fields;
    return all;
}

// Mode members in order: panel, side, stamp button, kind list, deal list, memo, groups. Each Group
// reads name, caption, pairs per row, then row, column, row span and column span on the panel
// grid, so this panel has four rows and three columns: conditions and prices over two columns,
// owner and tenant side by side below them, the data box down the right across three rows, and the
// memo across the bottom.
const Mode &listing()
{
    using namespace ReferenceTables;
    // A function-local static is built on the first call and lives to the end of the program, so
    // the returned reference stays valid.
    static const Mode m{
        QStringLiteral("sp_Maemul"),
        QStringLiteral("매도"),
        QStringLiteral("b_Date_MM_Insert"),
        QStringLiteral("e_M1"),
        QStringLiteral("e_M2"),
        QStringLiteral("e_M29"),
        {
            {QStringLiteral("gb_MMCondition"), QStringLiteral("구분 조건"), 2, 0, 0, 1, 2,
             {code(QStringLiteral("e_M1"), QStringLiteral("매물 구분"), QStringLiteral("C_MMGB"), kPropertyKinds),
              code(QStringLiteral("e_M2"), QStringLiteral("거래 구분"), QStringLiteral("C_GRGB"), kTransactionKinds),
              asTyped(text(QStringLiteral("e_M3"), QStringLiteral("주 소"), QStringLiteral("C_C1"))),
              asTyped(text(QStringLiteral("e_M4"), QStringLiteral("번   지"), QStringLiteral("C_C2"))),
              asTyped(text(QStringLiteral("e_M5"), QStringLiteral("건물명칭"), QStringLiteral("C_C3"))),
              asTyped(text(QStringLiteral("e_M6"), QStringLiteral("동 / 호"), QStringLiteral("C_C4"))),
              text(QStringLiteral("e_M7"), QStringLiteral("현재 점유상태"), QStringLiteral("C_C26")),
              text(QStringLiteral("e_M8"), QStringLiteral("임대 만료일자"), QStringLiteral("C_C27")),
              wide(bold(text(QStringLiteral("e_M9"), QStringLiteral("주문 사항"), QStringLiteral("C_C25"))))}},
            {QStringLiteral("gb_MMPrice"), QStringLiteral("가격 현황"), 2, 1, 0, 1, 2,
             {amount(QStringLiteral("c_M1"), QStringLiteral("매매 금액"), QStringLiteral("C_C21")),
              amount(QStringLiteral("c_M2"), QStringLiteral("융자 금액"), QStringLiteral("C_C22")),
              amount(QStringLiteral("c_M3"), QStringLiteral("보증 금액"), QStringLiteral("C_C23")),
              amount(QStringLiteral("c_M4"), QStringLiteral("월세 금액"), QStringLiteral("C_C24"))}},
            {QStringLiteral("gb_MMOwner"), QString(), 1, 2, 0, 1, 1,
             person(11, QStringLiteral("소유자명"), 6, QStringLiteral("소유자"))},
            {QStringLiteral("gb_MMTenant"), QString(), 1, 2, 1, 1, 1,
             person(16, QStringLiteral("세입자명"), 11, QStringLiteral("세입자"))},
            {QStringLiteral("gb_MMData"), QStringLiteral("Data 구분"), 1, 0, 2, 3, 1,
             {bold(text(QStringLiteral("e_M21"), QStringLiteral("전용면적"), QStringLiteral("C_C31"))),
              text(QStringLiteral("e_M22"), QStringLiteral("대지면적"), QStringLiteral("C_C33")),
              bold(text(QStringLiteral("e_M23"), QStringLiteral("방 / 욕실"), QStringLiteral("C_C35"))),
              text(QStringLiteral("e_M24"), QStringLiteral("층 / 총층수"), QStringLiteral("C_C37")),
              fixed(QStringLiteral("e_M25"), QStringLiteral("방향"), QStringLiteral("C_C39"), kDirection),
              fixed(QStringLiteral("e_M26"), QStringLiteral("연료 구분"), QStringLiteral("C_C40"), kFuel),
              text(QStringLiteral("e_M27"), QStringLiteral("사용승인일자"), QStringLiteral("C_C41")),
              bold(text(QStringLiteral("e_M28"), QStringLiteral("매물 특징"), QStringLiteral("C_C42")))}},
            {QStringLiteral("gb_MMMemo"), QStringLiteral("세부정보 현황"), 1, 3, 0, 1, 3,
             {memo(QStringLiteral("e_M29"), QStringLiteral("C_C45"))}},
        },
    };
    // Every caller shares this one instance; the screen only reads it.
    return m;
}

// Same Mode layout as listing(): conditions and order side by side on the first row, the data box
// with three pairs per row below them across two columns, and the memo across the bottom.
const Mode &customer()
{
    using namespace ReferenceTables;
    // The customer side has no owner or tenant boxes; its contact fields sit in the condition
    // group and feed C_C11 to C_C15, the columns the listing uses for the tenant.
    static const Mode m{
        QStringLiteral("sp_Gogak"),
        QStringLiteral("매수"),
        QStringLiteral("b_Date_GG_Insert"),
        QStringLiteral("e_G1"),
        QStringLiteral("e_G2"),
        QStringLiteral("e_G19"),
        {
            {QStringLiteral("gb_GGCondition"), QStringLiteral("구분 조건"), 2, 0, 0, 1, 1,
             {code(QStringLiteral("e_G1"), QStringLiteral("매물 구분"), QStringLiteral("C_MMGB"), kPropertyKinds),
              code(QStringLiteral("e_G2"), QStringLiteral("거래 구분"), QStringLiteral("C_GRGB"), kTransactionKinds),
              wide(text(QStringLiteral("e_G3"), QStringLiteral("세입자명"), QStringLiteral("C_C11"))),
              text(QStringLiteral("e_G4"), QStringLiteral("핸드폰번호"), QStringLiteral("C_C12")),
              text(QStringLiteral("e_G5"), QStringLiteral("집전화번호"), QStringLiteral("C_C13")),
              text(QStringLiteral("e_G6"), QStringLiteral("사무실번호"), QStringLiteral("C_C14")),
              text(QStringLiteral("e_G7"), QStringLiteral("기타 번호"), QStringLiteral("C_C15"))}},
            {QStringLiteral("gb_GGOrder"), QStringLiteral("주문사항"), 2, 0, 1, 1, 1,
             {wide(text(QStringLiteral("e_G18"), QStringLiteral("주문 사항"), QStringLiteral("C_C25"))),
              amount(QStringLiteral("C_G1"), QStringLiteral("매매 금액"), QStringLiteral("C_C21")),
              amount(QStringLiteral("c_G2"), QStringLiteral("융자 금액"), QStringLiteral("C_C22")),
              amount(QStringLiteral("c_G3"), QStringLiteral("보증 금액"), QStringLiteral("C_C23")),
              amount(QStringLiteral("c_G4"), QStringLiteral("월세 금액"), QStringLiteral("C_C24"))}},
            {QStringLiteral("gb_GGData"), QStringLiteral("Data 구분"), 3, 1, 0, 1, 2,
             {text(QStringLiteral("e_G8"), QStringLiteral("전용면적"), QStringLiteral("C_C31")),
              text(QStringLiteral("e_G9"), QStringLiteral("대지면적"), QStringLiteral("C_C33")),
              text(QStringLiteral("e_G10"), QStringLiteral("방 / 욕실"), QStringLiteral("C_C35")),
              text(QStringLiteral("e_G11"), QStringLiteral("층 / 총층수"), QStringLiteral("C_C37")),
              fixed(QStringLiteral("e_G12"), QStringLiteral("방향"), QStringLiteral("C_C39"), kDirection),
              fixed(QStringLiteral("e_G13"), QStringLiteral("연료 구분"), QStringLiteral("C_C40"), kFuel),
              text(QStringLiteral("e_G14"), QStringLiteral("사용승인일자"), QStringLiteral("C_C41")),
              text(QStringLiteral("e_G16"), QStringLiteral("현재 점유상태"), QStringLiteral("C_C26")),
              text(QStringLiteral("e_G17"), QStringLiteral("임차 만료일자"), QStringLiteral("C_C27")),
              wide(text(QStringLiteral("e_G15"), QStringLiteral("매물 특징"), QStringLiteral("C_C42")))}},
            {QStringLiteral("gb_GGMemo"), QStringLiteral("세부정보 현황"), 1, 2, 0, 1, 2,
             {memo(QStringLiteral("e_G19"), QStringLiteral("C_C45"))}},
        },
    };
    return m;
}

// The placeholder sits at index 0 and the screen drops it with mid(1), since it hands the
// placeholder to the combo box separately.
const QStringList &directions()
{
    static const QStringList l{kPlaceholder,           QStringLiteral("동향"),   QStringLiteral("서향"),
                               QStringLiteral("남향"),   QStringLiteral("북향"),   QStringLiteral("남동향"),
                               QStringLiteral("남서향"), QStringLiteral("북동향"), QStringLiteral("북서향")};
    return l;
}

// Ordered like directions(): placeholder first, then the entries as shown.
const QStringList &fuels()
{
    static const QStringList l{kPlaceholder, QStringLiteral("도시가스"), QStringLiteral("기름"),
                               QStringLiteral("프로판가스"), QStringLiteral("연탄"), QStringLiteral("기타")};
    return l;
}

} // namespace RegisterForm
