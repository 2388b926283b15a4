/*
 * Builds the printable contract for one row of the contract table, in one of three forms: sale,
 * jeonse or monthly rent. Fields lists the data labels of a form in order and names each one from
 * its position. formFor supplies the wording of that form, and the layout functions place
 * captions, boxes and labels on a Sheet from top to bottom. Before any layout, every label's value
 * is worked out into `contents`, so a row can grow to hold a long value whole. The articles are
 * then spaced to fill the room that is left. Finally the labels are filled with the same values,
 * and the special terms that do not fit are carried onto further pages.
 */
#include "ContractReport.h"
#include "ContractSheet.h"

#include "core/Formats.h"
#include "core/Hangul.h"
#include "data/ContractTable.h"
#include "reports/PageRenderer.h"

#include <QHash>

#include <array>
#include <QList>

using namespace Qt::StringLiterals;

namespace {

// The column of a field of T_MCONTRACT.
QString col(const char16_t *field)
{
    // An unknown field name fails the assertion in debug builds; in other builds the empty column
    // comes back, and a lookup of it in the row finds nothing.
    const QString column = ContractTable::columnOf(QString::fromUtf16(field));
    Q_ASSERT_X(!column.isEmpty(), "ContractReport", "no such field");
    return column;
}

} // namespace

namespace ContractPrint {

// Part 0 is the year, 1 the month and 2 the day. For example, "2028-04-01" gives "04" for part 1,
// and any part outside 0 to 2 gives an empty string.
QString datePart(const QString &date, int part)
{
    if (part < 0 || part > 2)
        return QString();
    // What stands between the dashes, so that an unpadded "2028-4-1" reads 2028, 4, 1 and a
    // date never typed ("--", the joined empty parts) prints its blanks empty.
    const QString value = date.section(u'-', part, part).trimmed();
    // A part holding anything but digits prints empty. For example, "2028/04/01" has no dash, so
    // part 0 is the whole string, and its slashes make it empty.
    for (const QChar c : value)
        if (!c.isDigit())
            return QString();
    return value;
}

// Counts lines, not paragraphs after wrapping. For example, "a\r\nb\n" becomes "a\nb\n", then
// "a\nb", which is 2 lines; a memo made of a single break counts as 1 line.
int memoLineCount(const QString &memo)
{
    if (memo.isEmpty())
        return 0;
    QString text = memo;
    // CR LF is replaced first, so that it counts as one break rather than two.
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    // A break at the very end starts no line of its own.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return int(text.count(u'\n')) + 1;
}

} // namespace ContractPrint

namespace {

using namespace ContractSheet;
using Report::Font;

// ---------------------------------------------------------------------------------------------
// The data labels. Each kind numbers its labels top to bottom, so one ordered list per kind
// gives both the label names and what fills them; the layout asks for a label by its role.

enum class Fill { Text, Choice, Words, Grouped, WonSign, Year, Month, Day, Memo };

// What must hold for a label to be printed at all.
enum class Gate { Always, Loan, SecondPersonA, SecondPersonB, JointBroker };

// One data label. `role` is the name the layout asks for, `column` is the row value that fills it,
// and `name` is the label's name on the page: the prefix followed by its 1-based position.
struct Field
{
    QString role;
    QString column;
    Fill fill;
    Gate gate;
    QString name;
};

// The label names depend only on the order of the add calls. Moving, adding or removing a call
// renumbers every later label, so the form prints values in the wrong places. `m_index` maps each
// role to its position in `m_fields`.
class Fields
{
public:
    // Sale gets "m_" and Jeonse gets "j_"; every other type, monthly rent included, gets "w_".
    explicit Fields(ContractType type)
        : m_prefix(type == ContractType::Sale ? u"m_"_s : type == ContractType::Jeonse ? u"j_"_s : u"w_"_s)
    {
        const bool sale = type == ContractType::Sale;
        const bool rent = type == ContractType::MonthlyRent;

        add(u"location"_s, col(u"location"));
        const char16_t *const property[] = {u"landCategory", u"landRight", u"landArea",
                                            u"structure",    u"use",       u"buildingArea"};
        // Roles property.1 to property.6 take the columns in `property` order, so property.3 and
        // property.6 are the two areas that propertyGrid sets beside ㎡.
        for (int n = 1; n <= 6; ++n) {
            // 지목 and 구조 are chosen from lists whose placeholder older rows stored.
            const bool chosen = n == 1 || n == 4;
            add(u"property.%1"_s.arg(n), col(property[n - 1]), chosen ? Fill::Choice : Fill::Text);
        }
        // Only the lease forms have the leased-part row (Form::leasedPart).
        if (!sale) {
            add(u"leased.part"_s, col(u"leasedPart"));
            add(u"leased.area"_s, col(u"leasedArea"));
        }
        add(u"price.words"_s, col(u"price"), Fill::Words);
        // The sale form shows the won sign before the price; the leases print the bare figure.
        add(u"price.figure"_s, col(u"price"), sale ? Fill::WonSign : Fill::Grouped);
        add(u"down.words"_s, col(u"down"), Fill::Words);
        add(u"down.receiver"_s, col(u"receiver"));
        // Only the sale form has a loan row; its terms print only while the loan amount is above
        // zero.
        if (sale) {
            add(u"loan.words"_s, col(u"loan"), Fill::Words);
            add(u"loan.terms"_s, col(u"loanMode"), Fill::Text, Gate::Loan);
        }
        add(u"interim.words"_s, col(u"interim1"), Fill::Words);
        date(u"interim"_s, col(u"interim1Date"));
        if (sale) {
            add(u"interim2.words"_s, col(u"interim2"), Fill::Words);
            date(u"interim2"_s, col(u"interim2Date"));
        }
        add(u"balance.words"_s, col(u"balance"), Fill::Words);
        date(u"balance"_s, col(u"balanceDate"));
        // Only monthly rent has the rent row and its two blanks.
        if (rent) {
            add(u"rent.words"_s, col(u"rent"), Fill::Words);
            add(u"rent.when"_s, col(u"rentMode"));
            add(u"rent.day"_s, col(u"rentDay"));
        }
        date(u"delivery"_s, col(u"delivery"));
        if (!sale)
            date(u"leaseEnd"_s, col(u"leaseEnd"));
        date(u"explained"_s, col(u"explained"));
        add(u"terms"_s, col(u"terms"), Fill::Memo);
        date(u"signed"_s, col(u"signed"));
        // The second person's three labels print only when that side names a second person (see
        // gateOpen).
        party(u"a"_s, u"seller"_s, Gate::SecondPersonA);
        party(u"b"_s, u"buyer"_s, Gate::SecondPersonB);
        broker(u"broker"_s, Gate::Always);
        broker(u"broker2"_s, Gate::JointBroker);
    }

    // The title label is named apart from the numbered fields, for example "m_Title" for a sale.
    QString title() const { return m_prefix + u"Title"_s; }

    // An unknown role fails the assertion in debug builds and gives an empty name in other builds.
    QString name(const QString &role) const
    {
        const auto found = m_index.constFind(role);
        Q_ASSERT_X(found != m_index.cend(), "Fields::name", qPrintable(role));
        return found == m_index.cend() ? QString() : m_fields.at(*found).name;
    }

    const QList<Field> &all() const { return m_fields; }

private:
    // The index is inserted before the append, so it equals the new field's position, and the name
    // is one past it. For example, the first sale field is "m_1". If a role is added twice, the
    // index keeps the later field.
    void add(const QString &role, const QString &column, Fill fill = Fill::Text, Gate gate = Gate::Always)
    {
        m_index.insert(role, m_fields.size());
        m_fields.append({role, column, fill, gate, m_prefix + QString::number(m_fields.size() + 1)});
    }
    // A date becomes three labels in a row, such as interim.y, interim.m and interim.d, all read
    // from the same column with different parts.
    void date(const QString &role, const QString &column, Gate gate = Gate::Always)
    {
        add(role + u".y"_s, column, Fill::Year, gate);
        add(role + u".m"_s, column, Fill::Month, gate);
        add(role + u".d"_s, column, Fill::Day, gate);
    }
    // Address, identity number, telephone and name, then the agent's or co-owner's number,
    // telephone and name (the kinds of both numbers go to the captions, not to data labels).
    void party(const QString &side, const QString &party, Gate second)
    {
        // Columns are found by joining names, for example "seller" + "Address". Unlike col, an
        // unknown name is not asserted here.
        const auto column = [&party](const char16_t *part) {
            return ContractTable::columnOf(party + QString::fromUtf16(part));
        };
        add(side + u".address"_s, column(u"Address"));
        add(side + u".id"_s, column(u"IdNo"));
        add(side + u".phone"_s, column(u"Phone"));
        add(side + u".name"_s, column(u"Name"));
        add(side + u".second.id"_s, column(u"2No"), Fill::Text, second);
        add(side + u".second.phone"_s, column(u"2Phone"), Fill::Text, second);
        add(side + u".second.name"_s, column(u"2Name"), Fill::Text, second);
    }
    // `parts` and `fields` pair up by index. `parts` must also match kBrokerRoles, because
    // brokerLabel builds its roles from that list.
    void broker(const QString &who, Gate gate)
    {
        const QStringList parts{u"address"_s, u"office"_s, u"representative"_s, u"registration"_s, u"phone"_s};
        const QStringList fields{u"Address"_s, u"Office"_s, u"Owner"_s, u"RegNo"_s, u"Phone"_s};
        for (int n = 0; n < parts.size(); ++n)
            add(who + u'.' + parts.at(n), ContractTable::columnOf(who + fields.at(n)), Fill::Text, gate);
    }

    // The prefix that starts every label name of this form.
    QString m_prefix;
    QList<Field> m_fields;
    QHash<QString, qsizetype> m_index;
};

// ---------------------------------------------------------------------------------------------
// What the three forms say differently.

struct Article
{
    // Set on the same line as the start of the body, which is indented by the heading's width (see
    // articlesBox).
    QString heading; // "제 2 조 (소유권 이전 등)", printed bold
    QString body;    // "{}" marks a date blank
    // The labels set into the body's "{}" marks. articles() groups them by the part of their role
    // before the dot.
    Blanks blanks;
};

struct PaymentRow
{
    // paymentGrid draws one caption box over a row and all the empty-caption rows that follow it.
    QString caption; // empty: the row shares the caption box of the row above
    QString wordsRole;
    QString tail;     // after the words; "{}" marks a blank for a label
    Blanks blanks;
    // When set, this label takes the tail's place and `tail` is not drawn (the sale loan row).
    QString tailRole; // or a data label instead of a fixed tail
};

struct Form
{
    QString sideA;          // 매도인 / 임대인
    QString sideB;          // 매수인 / 임차인
    QString heading;
    QString purpose;        // article 1
    QString representative; // caption of the broker's representative
    QList<PaymentRow> payments;
    QList<Article> articles;
    // Adds the 임대할 부분 row to the property grid.
    bool leasedPart = false;
};

// The closing articles are the same on every form but for who the parties are.
QList<Article> commonArticles(const Form &f, int firstNumber)
{
    // The party names go in as %1 and %2, with the Korean particles written straight after them.
    const QString a = f.sideA;
    const QString b = f.sideB;
    // Numbered from firstNumber. The sale form has articles 2 to 4 before these, so it passes 5
    // and ends at 8; the leases have 2 to 5, so they pass 6 and end at 9.
    return {
        {u"제 %1 조 (계약의 해제)"_s.arg(firstNumber),
         u"%2이 %1에게 중도금(중도금이 없을 때에는 잔금)을 지불하기 전까지 %1은 계약금의 배액을 상환하고, "
         u"%2은 계약금을 포기하고 본 계약을 해제할 수 있다."_s.arg(a, b),
         {}},
        {u"제 %1 조 (채무불이행과 손해배상)"_s.arg(firstNumber + 1),
         u"%1 또는 %2이 본 계약상의 내용에 대하여 불이행이 있을 경우 그 상대방은 불이행한 자에 대하여 서면으로 "
         u"최고하고 계약을 해제할 수 있다. 이 경우 계약 당사자는 계약 해제에 따른 손해배상을 각각 상대방에게 "
         u"청구할 수 있으며, 손해배상에 대하여 별도의 약정이 없는 한 계약금을 손해배상의 기준으로 본다."_s.arg(a, b),
         {}},
        {u"제 %1 조 (중개수수료)"_s.arg(firstNumber + 2),
         u"중개업자는 %1 또는 %2의 본 계약 불이행에 대하여 책임을 지지 아니한다. 또한 중개수수료는 본 계약 "
         u"체결과 동시에 계약 당사자 쌍방이 각각 지불하며, 중개업자의 고의나 과실 없이 본 계약이 무효, 취소 "
         u"또는 해제되어도 중개수수료는 지급한다. 공동 중개인 경우에 %1과 %2은 자신이 중개 의뢰한 중개업자에게 "
         u"각각 중개수수료를 지급한다."_s.arg(a, b),
         {}},
        {u"제 %1 조 (중개대상물확인.설명서 교부등)"_s.arg(firstNumber + 3),
         u"중개업자는 중개대상물 확인·설명서를 작성하고 업무보증관계증서(공제증서 등) 사본을 첨부하여{}년{}월{}일 "
         u"계약시 거래당사자 쌍방에게 교부한다."_s,
         dateBlanks(u"explained"_s, 12, 10, 10)},
    };
}

// The sale form returns early. Jeonse and monthly rent share the lease wording and differ only in
// the representative caption and the rent row.
Form formFor(ContractType type)
{
    Form f;
    const Blanks noBlanks;
    // The blank inside the brackets takes down.receiver, so the receiver's name appears before 인.
    const QString downTail = u"원정은 계약시에 지불하고 영수함.  영수자({}인 )"_s;
    const QString priceTail = u"원정 ({})"_s;
    if (type == ContractType::Sale) {
        f.sideA = u"매도인"_s;
        f.sideB = u"매수인"_s;
        f.heading = u"매도인과 매수인 쌍방은 아래 표시 부동산에 관하여 다음 계약 내용과 같이 매매계약을 체결한다."_s;
        f.purpose = u"제 1 조 (목적)  위 부동산의 매매에 대하여 매도인과 매수인은 합의에 의하여 매매대금을 아래와 같이 "
                    u"지불하기로 한다."_s;
        f.representative = u"대표자 명"_s;
        // The second interim row has an empty caption, so it shares the 중 도 금 box with the row
        // above.
        f.payments = {
            {u"매매금액"_s, u"price.words"_s, priceTail, {{u"price.figure"_s, 30}}, {}},
            {u"계 약 금"_s, u"down.words"_s, downTail, {{u"down.receiver"_s, 22}}, {}},
            {u"융 자 금"_s, u"loan.words"_s, {}, noBlanks, u"loan.terms"_s},
            {u"중 도 금"_s, u"interim.words"_s, u"원정은{}년{}월{}일에 지불하고,"_s, dateBlanks(u"interim"_s, 9, 7, 6), {}},
            {{}, u"interim2.words"_s, u"원정은{}년{}월{}일에 지불하고,"_s, dateBlanks(u"interim2"_s, 9, 7, 6), {}},
            {u"잔    금"_s, u"balance.words"_s, u"원정은{}년{}월{}일에 지불한다."_s, dateBlanks(u"balance"_s, 9, 7, 6), {}},
        };
        f.articles = {
            {u"제 2 조 (소유권 이전 등)"_s,
             u"매도인은 매매대금의 잔금을 수령함과 동시에 매수인에게 소유권 이전등기에 필요한 모든 서류를 교부하고 "
             u"등기절차에 협력하며, 위 부동산의 인도일은{}년{}월{}일로 한다."_s,
             dateBlanks(u"delivery"_s, 15, 10, 10)},
            {u"제 3 조 (제한물권 등의 소멸)"_s,
             u"매도인은 위 부동산에 설정된 저당권, 지상권, 임차권 등 소유권의 행사를 제한하는 사유가 있거나 제세공과금 "
             u"기타 부담금의 미납금 등이 있을 때에는 잔금 수수일까지 그 권리의 하자 및 부담 등을 제거하여 완전한 "
             u"소유권을 매수인에게 이전한다. 다만, 승계하기로 합의한 권리 및 금액은 그러하지 아니하다."_s,
             {}},
            {u"제 4 조 (지방세 등)"_s,
             u"위 부동산에 관하여 발생한 수익의 귀속과 제세공과금 등의 부담은 위 부동산의 인도일을 기준으로 하되, "
             u"지방세의 납부의무 및 납부책임은 지방세법의 규정에 의한다."_s,
             {}},
        };
        f.articles += commonArticles(f, 5);
        return f;
    }

    f.sideA = u"임대인"_s;
    f.sideB = u"임차인"_s;
    f.leasedPart = true;
    f.heading = u"임대인과 임차인 쌍방은 아래 표시 부동산에 관하여 다음 계약 내용과 같이 임대차계약을 체결한다."_s;
    f.purpose = u"제 1 조 (목적)  위 부동산의 임대차에 대하여 임대인과 임차인은 합의에 의하여 임차보증금 및 차임을 아래와 "
                u"같이 지불하기로 한다."_s;
    f.representative = type == ContractType::Jeonse ? u"대표자성명"_s : u"대표자 명"_s;
    f.payments = {
        {u"보 증 금"_s, u"price.words"_s, priceTail, {{u"price.figure"_s, 30}}, {}},
        {u"계 약 금"_s, u"down.words"_s, downTail, {{u"down.receiver"_s, 22}}, {}},
        {u"중 도 금"_s, u"interim.words"_s, u"원정은{}년{}월{}일에 지불하고,"_s, dateBlanks(u"interim"_s, 9, 7, 6), {}},
        {u"잔    금"_s, u"balance.words"_s, u"원정은{}년{}월{}일에 지불한다."_s, dateBlanks(u"balance"_s, 9, 7, 6), {}},
    };
    // The rent row has two blanks. The day is right-aligned, so it sits against 일.
    if (type == ContractType::MonthlyRent)
        f.payments.append({u"차    임"_s, u"rent.words"_s, u"원정은 ({})   매월{}일에 지불한다."_s,
                           {{u"rent.when"_s, 10}, {u"rent.day"_s, 6, Qt::AlignRight | Qt::AlignVCenter}}, {}});
    f.articles = {
        {u"제 2 조 (존속기간)"_s,
         u"임대인은 위 부동산을 임대차 목적대로 사용·수익할 수 있는 상태로{}년{}월{}일까지 임차인에게 인도하며, "
         u"임대차 기간은 인도일로부터{}년{}월{}일까지로 한다."_s,
         dateBlanks(u"delivery"_s, 12, 8, 8) + dateBlanks(u"leaseEnd"_s, 12, 8, 8)},
        {u"제 3 조 (용도변경 및 전대 등)"_s,
         u"임차인은 임대인의 동의 없이 위 부동산의 용도나 구조를 변경하거나 전대, 임차권 양도 또는 담보 제공을 하지 "
         u"못하며, 임대차 목적 이외의 용도로 사용할 수 없다."_s,
         {}},
        {u"제 4 조 (계약의 해지)"_s,
         u"임차인이 계속하여 2기의 차임액에 달하도록 연체하거나 제3조를 위반하였을 때에는 임대인은 즉시 본 계약을 "
         u"해지할 수 있다."_s,
         {}},
        {u"제 5 조 (계약의 종료)"_s,
         u"임대차 계약이 종료된 경우 임차인은 위 부동산을 원상으로 회복하여 임대인에게 반환한다. 이 경우 임대인은 "
         u"보증금을 임차인에게 반환하고, 연체 임대료 또는 손해배상금이 있을 때에는 이를 제하고 그 잔액을 반환한다."_s,
         {}},
    };
    f.articles += commonArticles(f, 6);
    return f;
}

// Returns the y just below the grid. The grid has the location row, then a land row and a building
// row, then the leased-part row on the lease forms only.
double propertyGrid(Sheet &s, double y, const Form &form)
{
    // Column edges of the land and building rows: the three values as wide as one another, so
    // that a long one takes as few lines as the row allows.
    constexpr double c1 = kCaptionW, c2 = 42, c3 = 86, c4 = 104, c5 = 136, c6 = 152;
    const QString squareMetre = u"㎡"_s;
    // The ㎡ sign takes its own measured width plus padding at the right of the last column; the
    // area value gets what is left.
    const double unitW = Report::textWidthMm(squareMetre, kFixed) + kPad;
    const double areaW = kGridW - c6 - unitW - kPad;

    // Each row as tall as its longest value needs.
    const double locationH = s.rowHeight({{u"location"_s, kGridW - c1 - 2 * kPad}});
    s.caption(0, y, kCaptionW, locationH, u"소 재 지"_s);
    s.box(c1, y, kGridW - c1, locationH);
    s.field(u"location"_s, c1 + kPad, y, kGridW - c1 - 2 * kPad, locationH);
    y += locationH;

    const auto areaCell = [&](const QString &role, double top, double h) {
        s.box(c6, top, kGridW - c6, h);
        s.field(role, c6 + kPad, top, areaW, h);
        s.text(kGridW - unitW, top, unitW, h, squareMetre);
    };
    // For row r, captions[3r] heads the row and captions[3r+1] and captions[3r+2] head its two
    // values. So land shows 지목 and 대지권, and the building shows 구조 and 용도.
    const QStringList captions{u"토     지"_s, u"지     목"_s, u"대 지 권"_s, u"건     물"_s, u"구     조"_s, u"용     도"_s};
    for (int row = 0; row < 2; ++row) {
        // Row 0 uses property.1 to property.3 and row 1 uses property.4 to property.6; the third
        // of each is the area.
        const int base = row * 3;
        const QString first = u"property.%1"_s.arg(base + 1);
        const QString second = u"property.%1"_s.arg(base + 2);
        const QString area = u"property.%1"_s.arg(base + 3);
        const double h = s.rowHeight({{first, c3 - c2 - 2 * kPad}, {second, c5 - c4 - 2 * kPad}, {area, areaW}});
        s.caption(0, y, kCaptionW, h, captions.at(base));
        s.caption(c1, y, c2 - c1, h, captions.at(base + 1));
        s.box(c2, y, c3 - c2, h);
        s.field(first, c2 + kPad, y, c3 - c2 - 2 * kPad, h);
        s.caption(c3, y, c4 - c3, h, captions.at(base + 2));
        s.box(c4, y, c5 - c4, h);
        s.field(second, c4 + kPad, y, c5 - c4 - 2 * kPad, h);
        s.caption(c5, y, c6 - c5, h, u"면    적"_s);
        areaCell(area, y, h);
        y += h;
    }

    if (form.leasedPart) {
        const double h = s.rowHeight({{u"leased.part"_s, c5 - c1 - 2 * kPad}, {u"leased.area"_s, areaW}});
        s.caption(0, y, kCaptionW, h, u"임대할 부분"_s);
        s.box(c1, y, c5 - c1, h);
        s.field(u"leased.part"_s, c1 + kPad, y, c5 - c1 - 2 * kPad, h);
        s.caption(c5, y, c6 - c5, h, u"면    적"_s);
        areaCell(u"leased.area"_s, y, h);
        y += h;
    }
    return y;
}

// Returns the y below the last payment row. Each row is sized from its words, its tail label and
// its blanks together.
double paymentGrid(Sheet &s, double y, const Form &form)
{
    // The tails line up in one column, as far right as the longest one allows; the amounts in
    // words take the room before it.
    double longestTail = 0;
    for (const PaymentRow &row : form.payments)
        longestTail = qMax(longestTail, s.widthOf(row.tail, kFixed, row.blanks));
    // The longest tail ends kPad from the right edge, and every other tail starts at the same x.
    const double tailX = kGridW - kPad - longestTail;
    // Leaves room for the 금 glyph, which is drawn at kCaptionW + kPad + 1, 6 mm wide.
    const double wordsX = kCaptionW + 9;

    double captionTop = y;
    for (qsizetype n = 0; n < form.payments.size(); ++n) {
        const PaymentRow &row = form.payments.at(n);
        QList<Sheet::Cell> cells{{row.wordsRole, tailX - wordsX - 1}};
        if (!row.tailRole.isEmpty())
            cells.append({row.tailRole, kGridW - tailX - kPad});
        for (const Blank &b : row.blanks)
            cells.append({b.role, s.blankWidth(b, kFixed)});
        const double h = s.rowHeight(cells);
        // A row whose next row has an empty caption draws none; the last row of the group draws it
        // instead. For example, on the sale form row 3 (중 도 금) is skipped, and row 4 draws 중 도 금
        // from row 3's top to row 4's bottom.
        const bool sharesCaption = n + 1 < form.payments.size() && form.payments.at(n + 1).caption.isEmpty();
        if (!row.caption.isEmpty())
            captionTop = y;
        if (!sharesCaption) {
            // An empty-caption row takes its caption from the row directly before it.
            const QString caption = row.caption.isEmpty() ? form.payments.at(n - 1).caption : row.caption;
            s.caption(0, captionTop, kCaptionW, y + h - captionTop, caption);
        }
        s.box(kCaptionW, y, kGridW - kCaptionW, h);
        s.text(kCaptionW + kPad + 1, y, 6, h, u"금"_s);
        s.field(row.wordsRole, wordsX, y, tailX - wordsX - 1, h);
        if (!row.tailRole.isEmpty())
            s.field(row.tailRole, tailX, y, kGridW - tailX - kPad, h);
        else
            s.flow(tailX, y, kGridW - tailX, h, row.tail, kFixed, row.blanks);
        y += h;
    }
    return y;
}

// The articles, their lines as far apart as the room above the special terms allows (the
// special terms keep at least kTermsMinH), so that each form fills its page evenly.
double articlesBox(Sheet &s, double y, double room, const Form &form)
{
    const double width = kGridW - 2 * kPad;
    const double gap = Report::textWidthMm(u"  "_s, kArticle);
    constexpr double paragraphGap = 0.4;
    // The top inset is kPad − 0.5, the bottom inset is kPad − 1, and each article adds one
    // paragraphGap.
    const double padding = (kPad - 0.5) + (kPad - 1) + form.articles.size() * paragraphGap;
    const auto place = [&](Sheet &sheet, double pitch) {
        int lines = 0;
        // Runs once on a scratch sheet to count lines and once on the real sheet to place them.
        // Only the pitch differs, so both runs break the lines the same way.
        double top = y + kPad - 0.5;
        for (const Article &a : form.articles) {
            sheet.text(kPad, top, width, pitch, a.heading, kArticleHeading);
            // The body's first line starts after its heading and a two-space gap, so the heading
            // and body share a line.
            const double indent = Report::textWidthMm(a.heading, kArticleHeading) + gap;
            const int n = sheet.flow(kPad, top, width, pitch, a.body, kArticle, a.blanks, indent);
            top += n * pitch + paragraphGap;
            lines += n;
        }
        return lines;
    };

    // Line breaks do not depend on the pitch: count the lines once on a scratch page.
    Report::Page scratch;
    // Uses the same label names, but everything it places lands on a page that is thrown away.
    Sheet counting(scratch, s.names());
    const int lines = place(counting, kArticlePitchMin);
    // For example, room 100, padding 5 and 25 lines give a pitch of 3.8. That is used as it is
    // when it lies between kArticlePitchMin and kArticlePitchMax; otherwise the nearer bound is
    // used.
    const double pitch = qBound(kArticlePitchMin, (room - padding) / lines, kArticlePitchMax);
    place(s, pitch);
    // The height follows the chosen pitch, so a clamped pitch leaves the box shorter or longer
    // than `room`.
    const double height = padding + lines * pitch;
    s.box(0, y, kGridW, height);
    return y + height;
}

// 매도인 / 매수인 (임대인 / 임차인): address; identity; agent or co-owner; seals at the right.
struct PartyBlock
{
    QString caption;
    QString side;
    QString idLabel;
    QString secondLabel;
};
namespace PartyColumns {
// c7 leaves the seal column of width kSealW at the right edge.
constexpr double c1 = kBlockCaptionW, c2 = 48, c3 = 81, c4 = 98, c5 = 128, c6 = 142, c7 = kGridW - kSealW;
}

// Heights of the block's three rows, each as tall as its longest value needs.
std::array<double, 3> partyRows(const Sheet &s, const PartyBlock &p)
{
    using namespace PartyColumns;
    const auto person = [&](const QString &label, const QString &prefix) {
        return s.rowHeight({{label, c2 - c1, kFixed, true},
                            {prefix + u"id"_s, c3 - c2 - 2 * kPad},
                            {prefix + u"phone"_s, c5 - c4 - 2 * kPad},
                            {prefix + u"name"_s, c7 - c6 - 2 * kPad}});
    };
    return {s.rowHeight({{p.side + u".address"_s, c7 - c2 - 2 * kPad}}), person(p.idLabel, p.side + u'.'),
            person(p.secondLabel, p.side + u".second."_s)};
}

double partyBlock(Sheet &s, double y, const PartyBlock &p)
{
    using namespace PartyColumns;
    const std::array<double, 3> h = partyRows(s, p);
    // Sets the caption one letter per line, inserting from the end so that earlier positions do
    // not shift. For example, "매도인" becomes "매\n도\n인".
    QString vertical = p.caption;
    for (qsizetype i = vertical.size() - 1; i > 0; --i)
        vertical.insert(i, u'\n');
    s.caption(0, y, c1, h[0] + h[1] + h[2], vertical);

    s.caption(c1, y, c2 - c1, h[0], u"주    소"_s);
    s.box(c2, y, c7 - c2, h[0]);
    s.field(p.side + u".address"_s, c2 + kPad, y, c7 - c2 - 2 * kPad, h[0]);

    const auto personRow = [&](double top, double rh, const QString &label, const QString &prefix) {
        s.box(c1, top, c2 - c1, rh);
        // The design text, printed when contents holds no other caption for this label.
        s.named(label, c1, top, c2 - c1, rh, kFixed, kCentre).text = u"주민등록번호"_s;
        s.box(c2, top, c3 - c2, rh);
        s.field(prefix + u"id"_s, c2 + kPad, top, c3 - c2 - 2 * kPad, rh);
        s.caption(c3, top, c4 - c3, rh, u"전화번호"_s);
        s.box(c4, top, c5 - c4, rh);
        s.field(prefix + u"phone"_s, c4 + kPad, top, c5 - c4 - 2 * kPad, rh);
        s.caption(c5, top, c6 - c5, rh, u"성  명"_s);
        s.box(c6, top, c7 - c6, rh);
        s.field(prefix + u"name"_s, c6 + kPad, top, c7 - c6 - 2 * kPad, rh);
    };
    personRow(y + h[0], h[1], p.idLabel, p.side + u'.');
    personRow(y + h[0] + h[1], h[2], p.secondLabel, p.side + u".second."_s);

    // One seal box spans the address and person rows; the other stands beside the second person's
    // row.
    s.caption(c7, y, kSealW, h[0] + h[1], u"印"_s);
    s.caption(c7, y + h[0] + h[1], kSealW, h[2], u"印"_s);
    return y + h[0] + h[1] + h[2];
}

// The same order as the roles in Fields::broker, so brokerLabel(column, row) names a role that
// Fields knows.
const QStringList kBrokerRoles{u"address"_s, u"office"_s, u"representative"_s, u"registration"_s, u"phone"_s};

// Column 0 is the first broker and any other column the joint broker. `row` indexes kBrokerRoles
// and must be 0 to 4.
QString brokerLabel(int column, int row)
{
    return (column == 0 ? u"broker."_s : u"broker2."_s) + kBrokerRoles.at(row);
}

// Values of the row as the printout shows them.
double amount(const QVariantMap &row, const QString &column)
{
    // An absent or non-numeric value reads as 0.
    return row.value(column).toDouble();
}

QString text(const QVariantMap &row, const QString &column)
{
    return row.value(column).toString();
}

// An empty kind, or the list's placeholder "선택하시오.", means there is no second person.
bool secondPersonGiven(const QVariantMap &row, const QString &column)
{
    const QString kind = text(row, column).trimmed();
    return !kind.isEmpty() && kind != u"선택하시오."_s;
}

bool gateOpen(const QVariantMap &row, Gate gate)
{
    switch (gate) {
    case Gate::Always:
        return true;
    case Gate::Loan:
        // A loan text stays in the row when the loan is later set back to 0.
        return amount(row, col(u"loan")) > 0;
    case Gate::SecondPersonA:
        return secondPersonGiven(row, col(u"seller2Kind"));
    case Gate::SecondPersonB:
        return secondPersonGiven(row, col(u"buyer2Kind"));
    case Gate::JointBroker:
        // Only "Y" opens the gate, after trimming; "y" or "N" keep the joint broker's labels
        // empty.
        return text(row, col(u"joint")).trimmed() == u"Y"_s;
    }
    return false;
}

// Used both to measure and to fill, so the height a row was given matches the text it prints.
QString valueOf(const QVariantMap &row, const Field &f)
{
    if (!gateOpen(row, f.gate))
        return QString();
    const QVariant v = row.value(f.column);
    switch (f.fill) {
    case Fill::Text:
        return v.toString();
    case Fill::Choice:
        // A stored placeholder "선택" prints empty; any other choice prints as stored, untrimmed.
        return v.toString().trimmed() == u"선택"_s ? QString() : v.toString();
    case Fill::Words:
        return AmountToHangul(1, v.toDouble());
    case Fill::Grouped:
        // A null amount prints empty, while a stored 0 is still formatted.
        return v.isNull() ? QString() : Won::grouped(v.toDouble());
    case Fill::WonSign:
        return v.isNull() ? QString() : Won::withSign(v.toDouble());
    case Fill::Year:
        return ContractPrint::datePart(v.toString(), 0);
    case Fill::Month:
        return ContractPrint::datePart(v.toString(), 1);
    case Fill::Day:
        return ContractPrint::datePart(v.toString(), 2);
    // Breaks are made LF only, the same way memoLineCount reads them.
    case Fill::Memo: {
        QString memo = v.toString();
        return memo.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    }
    }
    return QString();
}

// The identity captions: the kind of number in small type unless it is the usual 주민번호;
// the agent's or co-owner's caption only when there is one. Captions that keep their design
// text are not listed.
QHash<QString, QString> identityCaptions(const QVariantMap &row)
{
    const struct
    {
        const char16_t *label;
        const char16_t *field;
        bool secondPerson;
    } captions[] = {{u"QRLabel8", u"sellerIdKind", false},
                    {u"QRLabel9", u"seller2Kind", true},
                    {u"QRLabel17", u"buyerIdKind", false},
                    {u"QRLabel18", u"buyer2Kind", true}};
    QHash<QString, QString> shown;
    for (const auto &c : captions) {
        const QString column = col(c.field);
        const QString kind = text(row, column).trimmed();
        if (c.secondPerson)
            shown.insert(QString::fromUtf16(c.label), secondPersonGiven(row, column) ? kind : QString());
        else if (!kind.isEmpty() && kind != u"주민번호"_s)
            shown.insert(QString::fromUtf16(c.label), kind);
    }
    return shown;
}

// Used both when measuring and when filling, so a caption row is sized for the type it prints in.
constexpr double kIdentityCaptionPt = 8;

} // namespace

// Measures first, lays out next and fills last. Labels added after `contents` is built would be
// laid out without knowing their values.
Report::Document buildContractReport(ContractType type, const QVariantMap &row, const QString &title)
{
    const Fields fields(type);
    const Form form = formFor(type);

    Report::Document doc;
    doc.title = title;
    doc.marginsMm = QMarginsF(kMarginLeft, kMarginTop, kMarginRight, kMarginBottom);
    Report::Page &page = doc.addPage();

    // Runs from 72 mm past the left margin to the right margin of the 210 mm wide A4 page, and
    // shrinks to fit.
    page.label(fields.title(), QRectF(kMarginLeft + 72, kMarginTop + 0.5, 210 - kMarginRight - kMarginLeft - 72, 9),
               Font::serif(16, true))
        .fit = true;

    // What every label is going to hold, so that a row can grow to take a long value whole.
    QHash<QString, Content> contents;
    for (const Field &f : fields.all())
        contents.insert(f.name, {valueOf(row, f)});
    const QHash<QString, QString> captions = identityCaptions(row);
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        contents.insert(it.key(), {it.value(), kIdentityCaptionPt});
    // A caption that identityCaptions left out is measured with its design text.
    for (const char16_t *design : {u"QRLabel8", u"QRLabel9", u"QRLabel17", u"QRLabel18"})
        if (!contents.contains(QString::fromUtf16(design)))
            contents.insert(QString::fromUtf16(design), {u"주민등록번호"_s});

    // Both lambdas hold references, so `fields` and `contents` must outlive `s`.
    Sheet s(page, [&fields](const QString &role) { return fields.name(role); },
            [&contents](const QString &name) { return contents.value(name); });
    double y = 0;
    twoLineBox(s, y, form.heading, kBold, u"1. 부동산의 표시"_s, kBold);
    y = propertyGrid(s, y + kTwoLineBox, form);
    twoLineBox(s, y, u"2. 계약 내용"_s, kBold, form.purpose, Font::serif(9, true));
    y = paymentGrid(s, y + kTwoLineBox, form);
    // The special terms take what the articles and the blocks below leave; long values make
    // those blocks taller and the terms box shorter (what it cannot hold goes on over further pages).
    const PartyBlock sideA{form.sideA, u"a"_s, u"QRLabel8"_s, u"QRLabel9"_s};
    const PartyBlock sideB{form.sideB, u"b"_s, u"QRLabel17"_s, u"QRLabel18"_s};
    // Reserves the signing box, both party blocks and the broker rows before the articles take
    // their share.
    double below = kTwoLineBox;
    for (const PartyBlock &p : {sideA, sideB})
        for (double h : partyRows(s, p))
            below += h;
    for (double h : brokerRowHeights(s, brokerLabel))
        below += h;
    y = articlesBox(s, y, kGridH - y - below - kTermsMinH, form);
    // The terms box gets at least kTermsLeastH, even when the blocks below leave less room than
    // that.
    const double termsH = qMax(kTermsLeastH, kGridH - y - below);
    s.box(0, y, kGridW, termsH);
    s.text(kPad, y + 0.5, 40, 5.5, u"특약사항"_s, kBold);
    // The terms wrap and never shrink; the font size is set at the fill step below.
    Report::Item &terms = s.field(u"terms"_s, kPad, y + 6, kGridW - 2 * kPad, termsH - 6.5,
                                  Qt::AlignLeft | Qt::AlignTop);
    terms.wrap = true;
    terms.fit = false;
    y += termsH;

    s.box(0, y, kGridW, kTwoLineBox);
    // Splits the box into two lines, keeping 0.5 mm at the top and bottom.
    const double line = (kTwoLineBox - 1) / 2;
    s.text(kPad, y + 0.5, kGridW - 2 * kPad, line,
           u"본 계약을 증명하기 위하여 계약 당사자가 이의 없음을 확인하고 각각 서명.날인 후 %1, %2 및 중개업자는 매장"_s
               .arg(form.sideA, form.sideB))
        .fit = true;
    s.text(kPad, y + 0.5 + line, 120, line, u"마다 간인하여야 하며, 각각 1통씩 보관한다."_s);
    const Blanks signedBlanks = dateBlanks(u"signed"_s, 10, 6, 6);
    const QString signedText = u"{}년{}월{}일"_s;
    const double signedW = s.widthOf(signedText, kFixed, signedBlanks);
    // Right-aligns the date on the second line, 2 mm wider than its measured width.
    s.flow(kGridW - kPad - signedW - 2, y + 0.5 + line, signedW + 2, line, signedText, kFixed, signedBlanks);
    y += kTwoLineBox;

    y = partyBlock(s, y, sideA);
    y = partyBlock(s, y, sideB);
    brokerBlock(s, y, form.representative, brokerLabel);

    page.frame(QRectF(kFrameX, kFrameY, kFrameW, kFrameH), kFramePen);

    // Fill.
    doc.setLabel(fields.title(), title);
    // Fills with the same valueOf that sized the rows. Labels whose gate is closed are set to
    // empty.
    for (const Field &f : fields.all())
        doc.setLabel(f.name, valueOf(row, f));
    // Replaces the design caption and its size in every label of that name.
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        for (Report::Item *i : doc.labels(it.key())) {
            i->text = it.value();
            i->font.pointSize = kIdentityCaptionPt;
        }
    // A memo with kSmallMemoFromLines or more lines, counted before wrapping, prints at 8 pt; a
    // shorter one prints at 10 pt.
    const bool small = ContractPrint::memoLineCount(text(row, col(u"terms"))) >= ContractPrint::kSmallMemoFromLines;
    for (Report::Item *i : doc.labels(fields.name(u"terms"_s)))
        i->font.pointSize = small ? 8 : 10;
    const QString signedOn = text(row, col(u"signed"));
    // The heading line for further pages: the title, the table's number and date columns, and the
    // signing date split by datePart, so an unreadable date leaves its blanks empty.
    const QString particulars = u"%1   작업번호 %2 (%3)   계약일 %4년 %5월 %6일"_s.arg(
        title.trimmed(), text(row, ContractTable::table().number), text(row, ContractTable::table().date), ContractPrint::datePart(signedOn, 0),
        ContractPrint::datePart(signedOn, 1), ContractPrint::datePart(signedOn, 2));
    continueTerms(doc, fields.name(u"terms"_s), kSmallTermsPt, particulars, u"소재지 "_s + text(row, col(u"location")));
    numberFurtherPages(doc);
    return doc;
}

// Gives each article of a form with its heading, its body and its dates. The dates are the roles
// before the dot, each listed once in order of first use; for example, lease article 2 gives
// delivery and leaseEnd.
QList<ContractPrint::ArticleText> ContractPrint::articles(ContractType type)
{
    QList<ArticleText> out;
    for (const Article &a : formFor(type).articles) {
        QStringList dates;
        for (const Blank &b : a.blanks) {
            const QString date = b.role.section(QLatin1Char('.'), 0, 0);
            if (!dates.contains(date))
                dates.append(date);
        }
        out.append({a.heading, a.body, dates});
    }
    return out;
}
