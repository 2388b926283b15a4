/*
 * Defines the column lists of the browser grids for customer listings, contracts, rights contracts
 * and the listing picker. Each list starts with titled columns in display order, then may add
 * untitled columns that the grid names after their database fields. Contract lists look up fields
 * by name in the table description and assert that each exists. Customers, contracts and rights
 * contracts then mark which columns hold figures for the workbook and fill unique workbook
 * headings through setHeaders; the picker does neither.
 */
#include "BrowserGrids.h"

#include "data/ContractTable.h"
#include "data/RightsContractTable.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace BrowserGrids {

namespace {

using Format = GridColumn::Format;

// header and figure keep their defaults here until headed, figures or setHeaders set them.
GridColumn col(const QString &title, const QString &field, Format format = Format::Text, int width = 0)
{
    GridColumn c;
    c.title = title;
    c.field = field;
    c.format = format;
    c.width = width;
    return c;
}

// A contract table's column by its field name, as the screens and the printout name it.
GridColumn field(const ContractFields::Table &table, const QString &title, const QString &name,
                 Format format = Format::Text, int width = 0)
{
    // An unknown name stops a debug build. In a release build the column gets an empty field.
    const QString column = table.columnOf(name);
    Q_ASSERT_X(!column.isEmpty(), "BrowserGrids", qPrintable(name));
    return col(title, column, format, width);
}

// Untitled columns (the grid shows the column name) with numbers from `first` to `last`.
void untitled(QList<GridColumn> &list, const QString &prefix, int first, int last, Format format = Format::Text)
{
    // Both ends count: untitled(list, "M_C", 31, 34) adds M_C31, M_C32, M_C33 and M_C34.
    for (int n = first; n <= last; ++n)
        list.append(col(QString(), prefix + QString::number(n), format));
}

GridColumn headed(GridColumn c, const QString &header)
{
    // setHeaders only fills empty headers, so one set here is kept. This is how columns sharing a
    // grid title, such as the two phone numbers, are told apart.
    c.header = header;
    return c;
}

// Columns whose stored texts are figures, for the workbook.
void figures(QList<GridColumn> &list, const QHash<QString, GridColumn::Figure> &figureOf)
{
    // A column whose field is not a key in figureOf keeps its figure. A key with no matching
    // column in the list changes nothing.
    for (GridColumn &c : list)
        c.figure = figureOf.value(c.field, c.figure);
}

// The workbook's headings: the grid's title where no other column has it, else the column's
// caption. A list in Excel is filtered and looked up by its headings, so each is Korean and
// none repeats.
void setHeaders(QList<GridColumn> &list, const std::function<QString(const QString &)> &captionOf)
{
    // Titles are counted first, so a title shared by two columns heads neither of them.
    QHash<QString, int> titles;
    for (const GridColumn &c : list)
        ++titles[c.title];
    for (GridColumn &c : list)
        if (c.header.isEmpty())
            c.header = !c.title.isEmpty() && titles.value(c.title) == 1 ? c.title : captionOf(c.field);
    QSet<QString> seen;
    for (const GridColumn &c : list) {
        // Debug builds stop here when a column is left with no heading, or when two columns end
        // with the same heading.
        Q_ASSERT_X(!c.header.isEmpty(), "BrowserGrids", qPrintable(c.field));
        Q_ASSERT_X(!seen.contains(c.header), "BrowserGrids", qPrintable(c.header));
        seen.insert(c.header);
    }
}

// Customers need no caption source, because each of their titles is unique or replaced by an
// explicit header; the asserts in setHeaders check this.
QString noCaption(const QString &)
{
    return QString();
}

} // namespace

// The customer grid names the listing table's stored columns directly rather than through a table
// description.
QList<GridColumn> customers()
{
    QList<GridColumn> list{
        col(QStringLiteral("작업일자"), QStringLiteral("C_WKDT"), Format::Text, 90),
        col(QStringLiteral("상태"), QStringLiteral("C_STAT")),
        col(QStringLiteral("매물구분"), QStringLiteral("C_MMGB"), Format::Text, 90),
        col(QStringLiteral("거래"), QStringLiteral("C_GRGB")),
        col(QStringLiteral("고객"), QStringLiteral("C_CSGB")),
        col(QStringLiteral("소유자"), QStringLiteral("C_C6"), Format::Text, 80),
        headed(col(QStringLiteral("핸드폰번호"), QStringLiteral("C_C7"), Format::Text, 110), QStringLiteral("소유자 핸드폰번호")),
        col(QStringLiteral("세입자"), QStringLiteral("C_C11"), Format::Text, 80),
        headed(col(QStringLiteral("핸드폰번호"), QStringLiteral("C_C12"), Format::Text, 110), QStringLiteral("세입자 핸드폰번호")),
        col(QStringLiteral("주문사항"), QStringLiteral("C_C25"), Format::Text, 160),
        col(QStringLiteral("방"), QStringLiteral("C_C35")),
        col(QStringLiteral("매물특징"), QStringLiteral("C_C42"), Format::Text, 160),
        col(QStringLiteral("주소"), QStringLiteral("C_C1"), Format::Text, 200),
        col(QStringLiteral("번지"), QStringLiteral("C_C2")),
        col(QStringLiteral("건물명칭"), QStringLiteral("C_C3"), Format::Text, 110),
        col(QStringLiteral("동호수"), QStringLiteral("C_C4")),
        col(QStringLiteral("매물금액"), QStringLiteral("C_C21"), Format::Won, 110),
        col(QStringLiteral("융자금액"), QStringLiteral("C_C22"), Format::Won, 110),
        col(QStringLiteral("보증금액"), QStringLiteral("C_C23"), Format::Won, 110),
        col(QStringLiteral("월세금액"), QStringLiteral("C_C24"), Format::Won, 100),
        headed(col(QStringLiteral("집전화번호"), QStringLiteral("C_C8"), Format::Text, 110), QStringLiteral("소유자 집전화번호")),
        col(QStringLiteral("사무실전화번호"), QStringLiteral("C_C9"), Format::Text, 120),
        headed(col(QStringLiteral("기타전화번호"), QStringLiteral("C_C10"), Format::Text, 110), QStringLiteral("소유자 기타전화번호")),
        headed(col(QStringLiteral("집전화번호"), QStringLiteral("C_C13"), Format::Text, 110), QStringLiteral("세입자 집전화번호")),
        col(QStringLiteral("사무실"), QStringLiteral("C_C14"), Format::Text, 110),
        headed(col(QStringLiteral("기타전화번호"), QStringLiteral("C_C15"), Format::Text, 110), QStringLiteral("세입자 기타전화번호")),
        col(QStringLiteral("현재점유상태"), QStringLiteral("C_C26"), Format::Text, 110),
        col(QStringLiteral("만료일자"), QStringLiteral("C_C27"), Format::Text, 90),
        col(QStringLiteral("전용면적"), QStringLiteral("C_C31")),
        headed(col(QStringLiteral("단위"), QStringLiteral("C_C32")), QStringLiteral("전용면적 단위")),
        col(QStringLiteral("대지면적"), QStringLiteral("C_C33")),
        headed(col(QStringLiteral("단위"), QStringLiteral("C_C34")), QStringLiteral("대지면적 단위")),
        col(QStringLiteral("욕실"), QStringLiteral("C_C36")),
        col(QStringLiteral("해당층"), QStringLiteral("C_C37")),
        col(QStringLiteral("총층수"), QStringLiteral("C_C38")),
        col(QStringLiteral("방향"), QStringLiteral("C_C39")),
        col(QStringLiteral("연료구분"), QStringLiteral("C_C40")),
        col(QStringLiteral("사용승인일자"), QStringLiteral("C_C41"), Format::Text, 100),
        col(QStringLiteral("메모"), QStringLiteral("C_C45"), Format::Memo, 220),
        col(QStringLiteral("순번"), QStringLiteral("C_WKNO"), Format::Text, 60),
    };
    using F = GridColumn::Figure;
    // Areas, room and bath counts, and the floor numbers are stored as text but exported to the
    // workbook as figures.
    figures(list, {{QStringLiteral("C_C31"), F::Area}, {QStringLiteral("C_C33"), F::Area}, {QStringLiteral("C_C35"), F::Whole},
                   {QStringLiteral("C_C36"), F::Whole}, {QStringLiteral("C_C37"), F::Whole}, {QStringLiteral("C_C38"), F::Whole}});
    setHeaders(list, noCaption);
    return list;
}

QList<GridColumn> contracts()
{
    // Fields the table description exposes as members are used directly. The rest are found by
    // their screen names through field.
    const ContractFields::Table &m = ContractTable::table();
    // The two 전화번호 columns share a title, as do the two 면적 columns, so setHeaders gives each its
    // table caption. All other titled columns keep their titles as headings.
    QList<GridColumn> list{
        col(QStringLiteral("작업일자"), m.date, Format::Text, 90),
        col(QStringLiteral("매물구분"), m.propertyKind, Format::Text, 90),
        col(QStringLiteral("거래"), m.transaction),
        field(m, QStringLiteral("소재지"), QStringLiteral("location"), Format::Text, 220),
        field(m, QStringLiteral("계약일자"), QStringLiteral("signed"), Format::Text, 90),
        field(m, QStringLiteral("매도인"), QStringLiteral("sellerName"), Format::Text, 80),
        field(m, QStringLiteral("전화번호"), QStringLiteral("sellerPhone"), Format::Text, 110),
        field(m, QStringLiteral("매수인"), QStringLiteral("buyerName"), Format::Text, 80),
        field(m, QStringLiteral("전화번호"), QStringLiteral("buyerPhone"), Format::Text, 110),
        field(m, QStringLiteral("매매대금"), QStringLiteral("price"), Format::Won, 110),
        field(m, QStringLiteral("계약금"), QStringLiteral("down"), Format::Won, 100),
        field(m, QStringLiteral("융자금"), QStringLiteral("loan"), Format::Won, 100),
        field(m, QStringLiteral("중도금1"), QStringLiteral("interim1"), Format::Won, 100),
        field(m, QStringLiteral("중도금2"), QStringLiteral("interim2"), Format::Won, 100),
        field(m, QStringLiteral("잔금"), QStringLiteral("balance"), Format::Won, 110),
        field(m, QStringLiteral("지목"), QStringLiteral("landCategory")),
        field(m, QStringLiteral("대지권"), QStringLiteral("landRight")),
        field(m, QStringLiteral("면적"), QStringLiteral("landArea")),
        field(m, QStringLiteral("구조"), QStringLiteral("structure"), Format::Text, 100),
        field(m, QStringLiteral("용도"), QStringLiteral("use")),
        field(m, QStringLiteral("면적"), QStringLiteral("buildingArea")),
        field(m, QStringLiteral("차임"), QStringLiteral("rent"), Format::Won, 90),
        field(m, QStringLiteral("지불방법"), QStringLiteral("rentMode")),
        field(m, QStringLiteral("지불일자"), QStringLiteral("rentDay")),
        field(m, QStringLiteral("융자금 특약"), QStringLiteral("loanMode"), Format::Text, 200),
    };
    // The rest of the table in stored order, named by the grid after their columns; some (the
    // pre-sale amounts M_C11-13, M_C76, M_C86) have no field on any screen.
    const QString mc = QStringLiteral("M_C");
    // The ranges leave gaps, so M_C35 to M_C40 and M_C54 to M_C55 are not added by these calls.
    untitled(list, mc, 31, 34);
    untitled(list, mc, 41, 43);
    // The terms field is found by name and placed between the numbered ranges as a memo.
    list.append(field(m, QString(), QStringLiteral("terms"), Format::Memo, 220));
    untitled(list, mc, 51, 53);
    untitled(list, mc, 56, 59);
    untitled(list, mc, 61, 63);
    untitled(list, mc, 66, 69);
    untitled(list, mc, 71, 76);
    untitled(list, mc, 80, 86);
    // Only the pre-sale amounts here have titles. M_C11 to M_C13 are named by column directly, not
    // through the table.
    list += {col(QString(), m.explainKind), col(QString(), m.number),
             field(m, QString(), QStringLiteral("leasedPart")), field(m, QString(), QStringLiteral("leasedArea")),
             col(QStringLiteral("분양금액"), QStringLiteral("M_C11"), Format::Won, 110),
             col(QStringLiteral("납부된금액"), QStringLiteral("M_C12"), Format::Won, 110),
             col(QStringLiteral("납부할 금액"), QStringLiteral("M_C13"), Format::Won, 110)};
    using F = GridColumn::Figure;
    figures(list, {{m.columnOf(QStringLiteral("landRight")), F::Plain}, // a share ("35.5/1000") stays text
                   {m.columnOf(QStringLiteral("landArea")), F::Area}, {m.columnOf(QStringLiteral("buildingArea")), F::Area},
                   {m.columnOf(QStringLiteral("leasedArea")), F::Area}, {m.columnOf(QStringLiteral("rentDay")), F::Whole}});
    // The caption lambda captures the table by reference and is used only during this call.
    setHeaders(list, [&m](const QString &column) { return m.captionOf(column); });
    return list;
}

QList<GridColumn> rightsContracts()
{
    // The rights screen names its fields y_1, y_2 and onward; field maps each one to its stored
    // column.
    const ContractFields::Table &y = RightsContractTable::table();
    QList<GridColumn> list{
        col(QStringLiteral("작업일자"), y.date, Format::Text, 90),
        col(QStringLiteral("매물구분"), y.propertyKind, Format::Text, 90),
        col(QStringLiteral("거래"), y.transaction),
        field(y, QStringLiteral("소재지"), QStringLiteral("y_1"), Format::Text, 220),
        field(y, QStringLiteral("상호"), QStringLiteral("y_2"), Format::Text, 120),
        field(y, QStringLiteral("면적"), QStringLiteral("y_3")),
        field(y, QStringLiteral("업종"), QStringLiteral("y_4"), Format::Text, 100),
        field(y, QStringLiteral("허가번호"), QStringLiteral("y_5"), Format::Text, 110),
        field(y, QStringLiteral("권리금"), QStringLiteral("y_6"), Format::Won, 110),
        field(y, QStringLiteral("계약금"), QStringLiteral("y_7"), Format::Won, 100),
        field(y, QStringLiteral("중도금1"), QStringLiteral("y_9"), Format::Won, 100),
        field(y, QStringLiteral("중도금2"), QStringLiteral("y_10"), Format::Won, 100),
        field(y, QStringLiteral("잔금"), QStringLiteral("y_11"), Format::Won, 110),
        field(y, QStringLiteral("양도범위"), QStringLiteral("y_12"), Format::Memo, 200),
        field(y, QStringLiteral("영수자"), QStringLiteral("y_8"), Format::Text, 80),
    };
    // The rest of the table in stored order, named by the grid after their columns.
    const QString yc = QStringLiteral("Y_C");
    untitled(list, yc, 21, 23);
    untitled(list, yc, 26, 27);
    untitled(list, yc, 31, 38);
    // y_27 is placed by name between the ranges as a memo.
    list.append(field(y, QString(), QStringLiteral("y_27"), Format::Memo, 200));
    untitled(list, yc, 40, 55);
    untitled(list, yc, 60, 65);
    list += {col(QString(), y.explainKind), col(QString(), y.number)};
    using F = GridColumn::Figure;
    // figures only changes columns present in this list. A key whose column is neither titled
    // above nor inside the untitled ranges has no effect.
    figures(list, {{y.columnOf(QStringLiteral("y_3")), F::Area}, {y.columnOf(QStringLiteral("y_13")), F::Plain},
                   {y.columnOf(QStringLiteral("y_14")), F::Plain}, {y.columnOf(QStringLiteral("y_18")), F::Won},
                   {y.columnOf(QStringLiteral("y_19")), F::Won}, {y.columnOf(QStringLiteral("y_26")), F::Whole}});
    // Headings come from the rights table's captions wherever a title is missing or shared.
    setHeaders(list, [&y](const QString &column) { return y.captionOf(column); });
    return list;
}

// The picker gets neither figures nor workbook headings. Its phone columns and amounts appear
// untitled, and the amounts use Number rather than Won.
QList<GridColumn> listingPicker()
{
    QList<GridColumn> list{
        col(QStringLiteral("작업일자"), QStringLiteral("C_WKDT"), Format::Text, 110),
        col(QStringLiteral("매물구분"), QStringLiteral("C_MMGB"), Format::Text, 90),
        col(QStringLiteral("거래"), QStringLiteral("C_GRGB")),
        col(QStringLiteral("고객"), QStringLiteral("C_CSGB")),
        col(QStringLiteral("소유자"), QStringLiteral("C_C6"), Format::Text, 80),
        col(QStringLiteral("전화번호"), QStringLiteral("C_C7"), Format::Text, 110),
        col(QStringLiteral("주소"), QStringLiteral("C_C1"), Format::Text, 200),
        col(QStringLiteral("번지"), QStringLiteral("C_C2")),
        col(QStringLiteral("건물명칭"), QStringLiteral("C_C3"), Format::Text, 110),
        col(QStringLiteral("동호수"), QStringLiteral("C_C4")),
    };
    // The ranges leave out C_C16 to C_C20 and C_C28 to C_C30. C_C7 is titled above and C_C45 is
    // added below.
    const QString c = QStringLiteral("C_C");
    untitled(list, c, 8, 15);
    untitled(list, c, 21, 24, Format::Number);
    untitled(list, c, 25, 27);
    untitled(list, c, 31, 42);
    // Here 상태 and 접수번호 come last, whereas in customers 상태 is second.
    list += {col(QString(), QStringLiteral("C_C45"), Format::Memo, 200), col(QStringLiteral("상태"), QStringLiteral("C_STAT")),
             col(QStringLiteral("접수번호"), QStringLiteral("C_WKNO"))};
    return list;
}

} // namespace BrowserGrids
