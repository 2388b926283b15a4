#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

struct C_Global;
class QWidget;

// An explanation document described once as data. One number names one item of the statutory
// form on the screen (c_101), in the table (E_E0101) and on paper (q_101); the generic document
// builds its widgets, binds them to their columns and fills the printout from this description.
namespace ExplainForm {

enum class Kind {
    Check,   // "Y" or NULL
    Radio,   // one button of a radio group, "Y" or NULL each
    Text,    // one line, stored trimmed
    Memo,    // several lines, stored trimmed with CR LF breaks
    IdKind,  // drop-down of the identity-number kinds, stored as the shown text
    DatePart // year, month or day of the confirmation date (one date column)
};

// What a field takes and what it does when entered or left.
enum class Input {
    Free,
    TaxRate,        // digits and "." only
    CommissionRate, // digits and "."; leaving it recomputes the commission
    Expenses,       // digits only; leaving it recomputes the total
    OfficialPrice,  // digits only; the won amount on leaving
    Computed,       // shown, never typed
    TaxIncluded     // a box: clicking it recomputes the tax and the total
};

// Memos whose font shrinks once the text, as shown (wrapped), runs past `maxLines` lines.
struct MemoFont
{
    int normal = 0; // points; 0: the memo keeps its font
    int small = 0;
    int maxLines = 3;
};

struct Item
{
    QString number{};          // "101", "1305", "yy"
    Kind kind = Kind::Text;
    QString caption{};         // beside a box or button; what a field holds
    QString group{};           // radio group
    bool isDefault = false;  // the button selected on a new screen
    QString importFrom{};      // contract field (ContractTable) copied into it when a document is new
    bool noneAtImport = false; // a memo that a new document sets to "해당없음"
    MemoFont font{};
    Input input = Input::Free;
    bool amount = false;     // a won amount text: stored with "\", shown with "₩"
    int width = 0;           // field width in pixels; 0 stretches (memos: least width, 0 the usual)
    int height = 0;          // memo height in pixels; 0 the usual
    bool untrimmed = false;  // printed as typed, blanks included
    QString column{};          // when the column does not follow the number
    QString printedOnlyWith{}; // printed only while this box is checked (c_019 with c_018)
    bool coBroker = false;   // second broker: imported and stored only with co-brokerage
    // Kept in the document's extension row (items a later form added, for which the original
    // table has no column), under its number.
    bool extended = false;
    int maxLength = 0; // an extended text's most characters (the others take their column's width)

    QString controlName() const { return QStringLiteral("c_") + number; }
    QString labelName() const { return QStringLiteral("q_") + number; }
    // c_019 -> E_E0019, c_1305 -> E_E1305; the date parts share E_EDATE.
    QString columnName() const;
};

enum class RowStyle { Normal, Header, Title, TypeLine, Note, PageMark };

// One line of the form: captions at the left, then the content. "{101}" in the content places
// the control of item 101, "{@SSR}" and "{@coBroker}" the calculation note and the
// co-brokerage box; "\n" starts a new line; the rest is fixed text.
struct Row
{
    QString group{};   // caption shared by consecutive rows ("토  지")
    QString caption{}; // row caption ("소재지"); "\n" breaks it
    QString content{};
    RowStyle style = RowStyle::Normal;
};

enum class SectionStyle { Plain, Heading, Grid };

struct Section
{
    QString caption{}; // left column of a grid; the text of a heading
    QList<Row> rows{};
    SectionStyle style = SectionStyle::Grid;
    int page = 1;
    bool coBroker = false; // the second broker's panel, shown with co-brokerage only
};

// A handler of one radio button: when the user selects `trigger`, `select` buttons are
// selected and `clear` buttons left unselected.
struct Coupling
{
    QString trigger{};
    QStringList select{};
    QStringList clear{};
};

struct BuildingBox
{
    QStringList propertyKinds{}; // M_MMGB texts
    QString item{};
};

struct Description
{
    QString kind{};          // "EH"
    // The day this form took effect; invalid for the original form, whose documents keep
    // nothing beside their row of T_EXPLAIN.
    QDate version{};
    QString windowCaption{};
    QWidget *C_Global::*instance = nullptr;
    QList<Item> items{};     // in column order
    QList<Section> sections{};
    QList<BuildingBox> buildingBoxes{};
    QString saleBox{};       // ticked when the contract is a sale
    QString leaseBox{};      // ticked for any other transaction
    QList<Coupling> couplings{};
    // ④ of a lease: the items the 최우선변제금 suggestion fills (소액임차인 범위, 최우선변제금액, 만원).
    QString smallTenantItem{};
    QString priorityAmountItem{};
    // The 주거용 오피스텔 box: while it is ticked the officetel commission rule applies.
    QString officetelBox{};

    const Item *item(const QString &number) const;
    // Numbers of the items placed by the rows, in the order they appear on the screen.
    QStringList placedItems() const;
};

// Builders of items, shared by the descriptions.
Item check(const QString &number, const QString &caption);
Item radio(const QString &number, const QString &caption, const QString &group, bool isDefault = false);
Item text(const QString &number, const QString &caption, int width = 0, const QString &from = {});
// A free-text memo that a new document sets to "해당없음".
Item memo(const QString &number, const QString &caption, MemoFont font = {}, int width = 0, int height = 0);
// A facility of section ④: name, 도보 or 차량 (도보 the default), minutes.
QList<Item> facility(int first, const QString &what);
// The evidence boxes 011 … 018, the other evidence 019 and the requested-documents memo 020.
QList<Item> evidenceItems(MemoFont requestFont);
// No undesirable facility 601 (the default), some 602 and which and where 603.
QList<Item> undesirableFacilityItems();
// Expected amount 701, official prices 702 and 703, tax rates 801 … 803.
QList<Item> amountItems();
// The land-use regulation 301 … 313 and the road, access, bus and subway rows 401 … 414.
// `building`: the building forms' captions.
QList<Item> landUseItems(bool building);
QList<Item> roadAndTransportItems();
// `item` as one a later form added: kept in the extension row, a text at most `maxLength`
// characters long.
Item extendedItem(Item item, int maxLength = 0);
// Sets `untrimmed` on the items named.
void printUntrimmed(QList<Item> &items, const QStringList &numbers);

// Rows shared by the forms.
Section headerSection(const QString &formReference, const QString &title, const QString &typeLine);
// The two notes: the broker's duty to explain and the report of the real price.
Section notesSection(const QString &dutyCaption, const QString &duty, const QString &priceCaption,
                     const QString &price);
// The evidence grid, the notes heading and the two notes.
QList<Section> evidenceSections();
Section amountSection(const QString &caption);
Section taxSection(const QString &caption);
Section landUseSection(bool building);
QList<Row> roadAndTransportRows();
// "( {first} ) place  소요시간: ( {first+1} {first+2} )   약 {first+3} 분"
QString travel(int first, const QString &place);
Section unregisteredRightsSection(const QString &caption);
Section pageMark(int page);

// The closing block every kind shares: commission, confirmation, parties and brokers.
QList<Item> closingItems();
// The commission rows 1301 … 1308 with the calculation note and the kind's note on the rates.
Section commissionSection(const QString &caption, const QStringList &noteLines, int page = 2);
// Its sections under the kind's caption of the commission section, with the kind's note on
// the commission rates.
QList<Section> closingSections(const QString &commissionCaption, const QStringList &noteLines);

// The closing block today's forms share: it asks the parties' 생년월일 instead of an identity
// number and names each office's 소속공인중개사 (3041 … 3044). Written in today's wording.
QList<Item> currentClosingItems();
QList<Section> currentClosingSections(const QString &commissionCaption, const QStringList &noteLines);
// `original` on today's form that took effect on `version`: the 2014 wording, the form reference
// `formReference`, the notes as revised on 2020-10-27 and today's closing block (items printed as
// typed stay so).
Description currentOf(const Description &original, const QDate &version, const QString &formReference,
                      const QString &commissionCaption, const QStringList &noteLines);

// Identity-number kinds of the parties.
const QStringList &idKinds();

// The documents on their original forms.
const Description &residential();
const Description &nonResidential();
const Description &land();
const Description &timberMiningFactory();
// The residential form of 2024-07-10 (④ 임대차 확인사항, the 관리비 block, ⑭ 현장안내, …) and its
// further version of 2026-08-28.
const Description &residential2024();
const Description &residential2026();
// The same documents on the forms in force today.
const Description &nonResidentialCurrent(); // 2021-12-31
const Description &landCurrent();           // 2020-10-27
const Description &timberCurrent();         // 2020-10-27

// Every form of a kind ("EH", "EB", "ET", "EG"), oldest first (the original form first);
// empty for any other kind.
QList<const Description *> versionsOf(const QString &kind);
// The form of kind `kind` that took effect on `version` (invalid: the original form); null when
// there is none.
const Description *ofKind(const QString &kind, const QDate &version = {});
// The form of a kind in force on `date`: the newest that took effect on or before it; the
// original form for an invalid date or one before every later form.
const Description *inForceOn(const QString &kind, const QDate &date);

// A later form's text changes applied to every caption, row and window caption of `form`
// (e.g. "중개업자" -> "개업공인중개사"), each pair in turn.
using Rewording = QList<std::pair<QString, QString>>;
Description reworded(Description form, const Rewording &changes);
// The wording every form uses since 2014-07-29.
const Rewording &wordingSince2014();

} // namespace ExplainForm
