/*
 * Holds the statutory explanation forms as data. A Description lists Items (number, kind, caption,
 * import source, width, print flags) and Sections of Rows whose content text places items with
 * "{number}" placeholders. Builder functions make the parts the kinds share, such as evidence,
 * land use, roads and transport, amounts and taxes, the commission block, the receipt and the
 * party and broker blocks, with fixed item numbers that the section texts must repeat. Lookups
 * find a kind's version either by exact date or as the one in force on a day. reworded returns a
 * copy with text replacements applied.
 */
#include "ExplainForm.h"

#include <QRegularExpression>

#include <utility>

using namespace Qt::StringLiterals;

namespace ExplainForm {

// An explicit column wins and all three date parts share E_EDATE. Otherwise the number is padded
// to four digits, e.g. "101" gives "E_E0101" and "1301" gives "E_E1301".
QString Item::columnName() const
{
    if (!column.isEmpty())
        return column;
    if (kind == Kind::DatePart)
        return u"E_EDATE"_s;
    return u"E_E"_s + number.rightJustified(4, u'0');
}

// Linear search that returns the first item with the number, or null.
const Item *Description::item(const QString &number) const
{
    for (const Item &i : items)
        if (i.number == number)
            return &i;
    return nullptr;
}

QStringList Description::placedItems() const
{
    // Only digits and lowercase letters match, so markers such as "{@SSR}" and "{@coBroker}" are
    // not reported. Numbers come back in section and row order, and repeats are kept.
    static const QRegularExpression placeholder(u"\\{([0-9a-z]+)\\}"_s);
    QStringList placed;
    for (const Section &s : sections)
        for (const Row &r : s.rows)
            for (auto m = placeholder.globalMatch(r.content); m.hasNext();)
                placed.append(m.next().captured(1));
    return placed;
}

// Exact match only; two invalid dates compare equal, so an invalid version finds the version that
// has none.
const Description *ofKind(const QString &kind, const QDate &version)
{
    for (const Description *d : versionsOf(kind))
        if (d->version == version)
            return d;
    return nullptr;
}

// The first version is the fallback. A later one replaces it only when both dates are valid and
// its version is on or before the date, so an invalid date keeps the first. E.g. with versions A
// then B, and a date between them, A stays because B is later than the date.
const Description *inForceOn(const QString &kind, const QDate &date)
{
    const Description *found = nullptr;
    for (const Description *d : versionsOf(kind))
        if (!found || (date.isValid() && d->version.isValid() && d->version <= date))
            found = d;
    return found;
}

// The form is taken by value and the copy is returned. Each pair is applied in order to the window
// caption, every item caption and every section and row text, including placeholders that happen
// to contain a pair's text.
Description reworded(Description form, const Rewording &changes)
{
    auto apply = [&changes](QString &text) {
        for (const auto &[from, to] : changes)
            text.replace(from, to);
    };
    apply(form.windowCaption);
    for (Item &i : form.items)
        apply(i.caption);
    for (Section &s : form.sections) {
        apply(s.caption);
        for (Row &r : s.rows) {
            apply(r.group);
            apply(r.caption);
            apply(r.content);
        }
    }
    return form;
}

const Rewording &wordingSince2014()
{
    static const Rewording changes{{u"중개업자"_s, u"개업공인중개사"_s}, {u"중개수수료"_s, u"중개보수"_s}};
    return changes;
}

const QStringList &idKinds()
{
    static const QStringList list{u"주민번호"_s, u"법인번호"_s, u"사업자번호"_s};
    return list;
}

Item check(const QString &number, const QString &caption)
{
    // Fields not named keep the Item defaults.
    return {.number = number, .kind = Kind::Check, .caption = caption};
}

Item radio(const QString &number, const QString &caption, const QString &group, bool isDefault)
{
    return {.number = number, .kind = Kind::Radio, .caption = caption, .group = group, .isDefault = isDefault};
}

Item text(const QString &number, const QString &caption, int width, const QString &from)
{
    return {.number = number, .kind = Kind::Text, .caption = caption, .importFrom = from, .width = width};
}

Item memo(const QString &number, const QString &caption, MemoFont font, int width, int height)
{
    return {.number = number,
            .kind = Kind::Memo,
            .caption = caption,
            .noneAtImport = true,
            .font = font,
            .width = width,
            .height = height};
}

// Four items from `first`: the place text, a 도보/차량 radio pair grouped under first+1 with 도보 as
// default, and the minutes at first+3. E.g. 407 gives 407, 408, 409 and 410, which travel(407, …)
// places.
QList<Item> facility(int first, const QString &what)
{
    const QString g = QString::number(first + 1);
    return {text(QString::number(first), what, 200), radio(g, u"도보"_s, g, true),
            radio(QString::number(first + 2), u"차량"_s, g), text(QString::number(first + 3), what + u" 소요시간(분)"_s, 50)};
}

QList<Item> evidenceItems(MemoFont requestFont)
{
    QList<Item> i{check(u"011"_s, u"등기권리증"_s), check(u"012"_s, u"등기사항증명서"_s), check(u"013"_s, u"토지대장"_s),
                  check(u"014"_s, u"건축물정보"_s), check(u"015"_s, u"지적도"_s),         check(u"016"_s, u"임야도"_s),
                  check(u"017"_s, u"토지이용계획확인서"_s), check(u"018"_s, u"기타"_s)};
    Item other = text(u"019"_s, u"기타 근거자료"_s, 200);
    // 019 is tied to the 018 check for printing.
    other.printedOnlyWith = u"018"_s;
    i << other << memo(u"020"_s, u"대상물건의 상태에 관한 자료요구 사항"_s, requestFont, 400);
    return i;
}

QList<Item> undesirableFacilityItems()
{
    return {radio(u"601"_s, u"없음"_s, u"601"_s, true), radio(u"602"_s, u"있음"_s, u"601"_s),
            text(u"603"_s, u"종류 및 위치"_s, 300)};
}

QList<Item> amountItems()
{
    Item expected = text(u"701"_s, u"거래예정금액"_s, 180);
    expected.amount = true;
    Item landPrice = text(u"702"_s, u"개별공시지가"_s, 150);
    landPrice.amount = true;
    landPrice.input = Input::OfficialPrice;
    // The copy keeps amount and OfficialPrice input; only the number and caption change.
    Item housePrice = landPrice;
    housePrice.number = u"703"_s;
    housePrice.caption = u"건물(주택)공시가격"_s;
    QList<Item> i{expected, landPrice, housePrice};
    for (const auto &[number, caption] : {std::pair{u"801"_s, u"취득세"_s}, std::pair{u"802"_s, u"농어촌특별세"_s},
                                          std::pair{u"803"_s, u"지방교육세"_s}}) {
        Item rate = text(number, caption, 60);
        rate.input = Input::TaxRate;
        i << rate;
    }
    return i;
}

QList<Item> landUseItems(bool building)
{
    // The building forms give 313 the caption of 312, on its right.
    const QString other = building ? u"지구단위계획구역, 그 밖의 도시관리계획 (오른쪽)"_s : u"그 밖의 이용제한 및 거래규제사항"_s;
    // 307–308 share group "307" and 309–311 share "309"; these radios are grouped by their first
    // item's number.
    return {text(u"301"_s, u"용도지역"_s, 200),
            text(u"302"_s, u"용도지구"_s, 200),
            text(u"303"_s, u"용도구역"_s, 200),
            text(u"304"_s, u"건폐율 상한"_s, 60),
            text(u"305"_s, u"용적률 상한"_s, 60),
            text(u"306"_s, u"도시계획시설"_s, 200),
            radio(u"307"_s, u"토지거래허가구역"_s, u"307"_s),
            radio(u"308"_s, u"주택거래신고지역"_s, u"307"_s),
            radio(u"309"_s, u"토지투기지역"_s, u"309"_s),
            radio(u"310"_s, u"주택투기지역"_s, u"309"_s),
            radio(u"311"_s, u"투기과열지구"_s, u"309"_s),
            text(u"312"_s, u"지구단위계획구역, 그 밖의 도시관리계획"_s, 220),
            text(u"313"_s, other, 220)};
}

QList<Item> roadAndTransportItems()
{
    QList<Item> i{text(u"401"_s, u"도로 폭 1"_s, 40),          text(u"402"_s, u"도로 폭 2"_s, 40),
                  radio(u"403"_s, u"포장"_s, u"403"_s, true),   radio(u"404"_s, u"비포장"_s, u"403"_s),
                  radio(u"405"_s, u"용이함"_s, u"405"_s, true), radio(u"406"_s, u"불편함"_s, u"405"_s)};
    i << facility(407, u"버스 정류장"_s) << facility(411, u"지하철 역"_s);
    return i;
}

// Numbers that match no item are ignored.
void printUntrimmed(QList<Item> &items, const QStringList &numbers)
{
    for (Item &i : items)
        if (numbers.contains(i.number))
            i.untrimmed = true;
}

Section headerSection(const QString &formReference, const QString &title, const QString &typeLine)
{
    // Rows are given as group, caption, content and style; header rows have neither group nor
    // caption.
    return {{},
            {{{}, {}, formReference, RowStyle::Header},
             {{}, {}, u"(제1쪽)"_s, RowStyle::PageMark},
             {{}, {}, title, RowStyle::Title},
             {{}, {}, typeLine, RowStyle::TypeLine},
             {{}, {}, u"※ [  ]에는 해당되는 곳에 √표를 합니다."_s, RowStyle::Note}},
            SectionStyle::Plain};
}

Section notesSection(const QString &dutyCaption, const QString &duty, const QString &priceCaption,
                     const QString &price)
{
    // Both rows are notes with a caption; the section keeps the default style and page.
    return {{}, {{{}, dutyCaption, duty, RowStyle::Note}, {{}, priceCaption, price, RowStyle::Note}}};
}

QList<Section> evidenceSections()
{
    QList<Section> s;
    s.append({u"확인ㆍ설명\n자  료"_s,
              {{{}, u"확인ㆍ설명\n근거자료 등"_s, u"{011}  {012}  {013}  {014}  {015}\n{016}  {017}  {018} ( {019} )"_s},
               {{}, u"대상물건의 상태에\n관한 자료요구 사항"_s, u"{020}"_s}}});
    // Heading sections carry only their caption and have no rows.
    s.append({u"유  의  사  항"_s, {}, SectionStyle::Heading});
    s.append(notesSection(u"중개업자의\n확인ㆍ설명 의무"_s,
                          u"중개업자는 중개대상물에 관한 권리를 취득하려는 중개의뢰인에게 성실ㆍ정확하게 설명하고, "
                          u"토지대장등본ㆍ등기사항\n증명서 등 설명의 근거자료를 제시하여야 합니다."_s,
                          u"실제거래가격\n신  고"_s,
                          u"「공인중개사의 업무 및 부동산 거래신고에 관한 법률」 제27조 및 같은 법 시행령 제23조제1항제5호의 "
                          u"실제거래가격은 매수\n인이 매수한 부동산을 양도하는 경우 「소득세법」 제97조제1항 및 제7항과 같은 "
                          u"법 시행령 제163조제11항제2호에\n따라 취득당시의 실제거래가액으로 보아 양도차익이 계산될 수 "
                          u"있음을 유의하시기 바랍니다."_s));
    s.append({u"Ⅰ. 중개업자 기본 확인사항"_s, {}, SectionStyle::Heading});
    return s;
}

Section amountSection(const QString &caption)
{
    // The fourth member is the page, so these grid blocks sit on page 2.
    return {caption,
            {{{}, u"거래예정금액"_s, u"{701}"_s}, {{}, u"개별공시지가(㎡당)"_s, u"{702}     건물(주택)공시가격 {703}"_s}},
            SectionStyle::Grid,
            2};
}

Section taxSection(const QString &caption)
{
    return {caption,
            {{{}, {}, u"취득세 {801} %      농어촌특별세 {802} %      지방교육세 {803} %"_s}},
            SectionStyle::Grid,
            2};
}

Section landUseSection(bool building)
{
    // The first three rows share the group 지역지구, so they are grouped under one label.
    Section s{u"③토지이용계획,\n공법상이용제한 및\n거래규제에 관한\n사항(토지)"_s,
              {{u"지역지구"_s, u"용도지역"_s, u"{301}     건폐율 상한 {304} %"_s},
               {u"지역지구"_s, u"용도지구"_s, u"{302}     용적률 상한 {305} %"_s},
               {u"지역지구"_s, u"용도구역"_s, u"{303}"_s},
               {{}, u"도시계획시설"_s, u"{306}"_s},
               {{}, u"허가ㆍ신고\n구역여부"_s, u"{307}  {308}"_s},
               {{}, u"투기지역여부"_s, u"{309}  {310}  {311}"_s}}};
    // The building forms put 313 beside 312; the land form gives it a row of its own.
    if (building) {
        // The building text repeats 313's caption after {312}, matching the caption landUseItems
        // gives 313.
        s.rows << Row{{}, u"지구단위계획구역,\n그 밖의 도시관리계획"_s,
                      u"{312}    지구단위계획구역, 그 밖의 도시관리계획 {313}"_s};
    } else {
        s.rows << Row{{}, u"지구단위계획구역,\n그 밖의 도시관리계획"_s, u"{312}"_s}
               << Row{{}, u"그 밖의 이용제한 및\n거래규제사항"_s, u"{313}"_s};
    }
    return s;
}

QString travel(int first, const QString &place)
{
    // E.g. travel(407, "정류장,") gives "( {407} ) 정류장,    소요시간:( {408} , {409} )     약 ( {410} )분".
    return u"( {%1} ) %2    소요시간:( {%3} , {%4} )     약 ( {%5} )분"_s.arg(QString::number(first), place,
                                                                     QString::number(first + 1),
                                                                     QString::number(first + 2),
                                                                     QString::number(first + 3));
}

QList<Row> roadAndTransportRows()
{
    return {{{}, u"도로와의 관계"_s, u"( {401} m × {402} m )도로에 접함     {403}  {404}"_s},
            {{}, u"접 근 성"_s, u"{405}  {406}"_s},
            {u"대중교통"_s, u"버  스"_s, travel(407, u"정류장,"_s)},
            {u"대중교통"_s, u"지 하 철"_s, travel(411, u"역,"_s)}};
}

Section unregisteredRightsSection(const QString &caption)
{
    return {caption, {{{}, {}, u"{901}"_s}}, SectionStyle::Grid, 2};
}

Section pageMark(int page)
{
    // The page appears both in the mark's text and as the section's page.
    return {{}, {{{}, {}, u"(제%1쪽)"_s.arg(page), RowStyle::PageMark}}, SectionStyle::Plain, page};
}

namespace {

Item amountField(const QString &number, const QString &caption, Input input)
{
    // A 150-wide text item flagged as an amount, with the given input.
    return {.number = number, .kind = Kind::Text, .caption = caption, .input = input, .amount = true, .width = 150};
}

Item field(const QString &number, const QString &caption, const QString &from, int width = 0)
{
    return text(number, caption, width, from);
}

// Address, identity-number kind, number, telephone and name of a party, from the contract's
// fields of `from` ("seller", "buyer").
void party(QList<Item> &items, int first, const QString &from, const QString &who)
{
    // Five items from `first`, each imported from `from` plus a suffix. E.g. 1401 with "seller"
    // gives 1401 from sellerAddress and 1403 from sellerIdNo.
    items.append(field(QString::number(first), who + u" 주소"_s, from + u"Address"_s));
    Item kind{.number = QString::number(first + 1), .kind = Kind::IdKind, .caption = who + u" 번호 구분"_s,
              .importFrom = from + u"IdKind"_s};
    items.append(kind);
    items.append(field(QString::number(first + 2), who + u" 번호"_s, from + u"IdNo"_s, 160));
    items.append(field(QString::number(first + 3), who + u" 전화번호"_s, from + u"Phone"_s, 140));
    items.append(field(QString::number(first + 4), who + u" 성명"_s, from + u"Name"_s, 140));
}

// A broker's office from the contract's fields of `from` ("broker", "broker2").
void broker(QList<Item> &items, int first, const QString &from, const QString &who, bool second)
{
    // The two lists run in parallel. The address gets width 0 and the rest 200, and every item
    // carries the second-broker flag.
    const QStringList parts{u" 소재지"_s, u" 사무소 명칭"_s, u" 대표자 명"_s, u" 등록번호"_s, u" 전화번호"_s};
    const QStringList fields{u"Address"_s, u"Office"_s, u"Owner"_s, u"RegNo"_s, u"Phone"_s};
    for (int n = 0; n < parts.size(); ++n) {
        Item i = field(QString::number(first + n), who + parts.at(n), from + fields.at(n), n == 0 ? 0 : 200);
        i.coBroker = second;
        items.append(i);
    }
}

} // namespace

QList<Item> closingItems()
{
    QList<Item> items{
        amountField(u"1301"_s, u"중개수수료"_s, Input::Computed),
        amountField(u"1302"_s, u"V.A.T"_s, Input::Computed),
        amountField(u"1303"_s, u"실비"_s, Input::Computed),
        amountField(u"1304"_s, u"합계"_s, Input::Computed),
        Item{.number = u"1305"_s, .kind = Kind::Check, .caption = u"부가세 포함"_s, .input = Input::TaxIncluded},
        amountField(u"1306"_s, u"산출 기준금액"_s, Input::Computed),
        amountField(u"1307"_s, u"중개수수료 요율"_s, Input::CommissionRate),
        amountField(u"1308"_s, u"실비 금액"_s, Input::Expenses),
    };
    // Index 6 is 1307 only while the list above keeps this order.
    items[6].amount = false; // a rate, not an amount
    items[6].width = 50;
    const QStringList parts{u"yy"_s, u"mm"_s, u"dd"_s};
    const QStringList captions{u"확인 연도"_s, u"확인 월"_s, u"확인 일"_s};
    // yy, mm and dd all import from "signed"; the year field is wider.
    for (int n = 0; n < 3; ++n) {
        const Item date{.number = parts.at(n),
                        .kind = Kind::DatePart,
                        .caption = captions.at(n),
                        .importFrom = u"signed"_s,
                        .width = n == 0 ? 52 : 32};
        items.append(date);
    }
    // These starting numbers must equal the ones closingSections places (1401, 1501, 1601, 1701).
    party(items, 1401, u"seller"_s, u"매도인"_s);
    party(items, 1501, u"buyer"_s, u"매수인"_s);
    broker(items, 1601, u"broker"_s, u"중개업자"_s, false);
    broker(items, 1701, u"broker2"_s, u"공동중개업자"_s, true);
    return items;
}

Section commissionSection(const QString &caption, const QStringList &noteLines, int page)
{
    Section commission{caption, {}, SectionStyle::Grid, page};
    // {@SSR} is a marker, not an item. The 산출 내역 shows base {1306} times rate {1307} percent.
    commission.rows = {
        {{}, u"중개수수료 "_s, u"{1301}          {@SSR}"_s},
        {{}, u"V.A.T"_s, u"{1302} {1305}     <산 출 내 역>  중개수수료 :  {1306} X {1307} %"_s},
        {{}, u"실   비"_s, u"{1303}          실      비 : {1308}"_s},
        {{}, u"합   계"_s, u"{1304}"_s},
        {{}, {}, noteLines.join(u'\n'), RowStyle::Note},
    };
    return commission;
}

QList<Section> closingSections(const QString &commissionCaption, const QStringList &noteLines)
{
    QList<Section> s;
    s.append({u"Ⅲ. 중개수수료 등에 관한 사항"_s, {}, SectionStyle::Heading, 2});
    s.append(commissionSection(commissionCaption, noteLines));

    Section receipt{{}, {}, SectionStyle::Plain, 2};
    receipt.rows = {
        {{}, {}, u"「공인중개사의 업무 및 부동산 거래신고에 관한 법률」 제25조제3항 및 같은 법 시행령 제21조에 따라 "
                 u"거래당사자는 중개업자로부터\n위 중개대상물에 관하여 확인ㆍ설명을 듣고, 중개업자가 작성ㆍ교부하는 본 "
                 u"확인ㆍ설명서를 수령합니다."_s,
         RowStyle::Note},
        {{}, {}, u"                                                    {yy} 년  {mm} 월  {dd} 일 "_s},
    };
    s.append(receipt);

    // n(k) gives the number `first`+k, e.g. n(2) for 1401 is "1403".
    auto partySection = [](const QString &caption, int first) {
        Section p{caption, {}, SectionStyle::Grid, 2};
        const auto n = [first](int offset) { return QString::number(first + offset); };
        p.rows = {
            {{}, u"주  소"_s, u"{%1}"_s.arg(n(0))},
            {{}, u"번  호"_s, u"{%1} {%2}   전화번호 {%3}   성 명 {%4}  (인)"_s.arg(n(1), n(2), n(3), n(4))},
        };
        return p;
    };
    s.append(partySection(u"매도인\n(임대인)"_s, 1401));
    s.append(partySection(u"매수인\n(임차인)"_s, 1501));

    auto brokerSection = [](int first, bool second) {
        Section b{u"중개업자"_s, {}, SectionStyle::Grid, 2};
        const auto n = [first](int offset) { return QString::number(first + offset); };
        b.rows = {
            {{}, u"소 재 지"_s, u"{%1}"_s.arg(n(0))},
            {{}, u"사무소 명칭"_s, u"{%1}   대표자 명 {%2}"_s.arg(n(1), n(2))},
            {{}, u"등록번호"_s, u"{%1}   전화번호 {%2}"_s.arg(n(3), n(4))},
        };
        b.coBroker = second;
        return b;
    };
    s.append(brokerSection(1601, false));
    // A row holding only the co-broker marker sits between the two broker blocks; the second block
    // is flagged coBroker.
    s.append({{}, {{{}, {}, u"{@coBroker}"_s}}, SectionStyle::Plain, 2});
    s.append(brokerSection(1701, true));
    return s;
}

} // namespace ExplainForm
