#include "ExplainForm.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace ExplainForm {

QString Item::columnName() const
{
    if (!column.isEmpty())
        return column;
    if (kind == Kind::DatePart)
        return u"E_EDATE"_s;
    return u"E_E"_s + number.rightJustified(4, u'0');
}

const Item *Description::item(const QString &number) const
{
    for (const Item &i : items)
        if (i.number == number)
            return &i;
    return nullptr;
}

QStringList Description::placedItems() const
{
    static const QRegularExpression placeholder(u"\\{([0-9a-z]+)\\}"_s);
    QStringList placed;
    for (const Section &s : sections)
        for (const Row &r : s.rows)
            for (auto m = placeholder.globalMatch(r.content); m.hasNext();)
                placed.append(m.next().captured(1));
    return placed;
}

const QStringList &idKinds()
{
    static const QStringList list{u"주민번호"_s, u"법인번호"_s, u"사업자번호"_s};
    return list;
}

namespace {

Item amountField(const QString &number, const QString &caption, Input input)
{
    Item i{number, Kind::Text, caption};
    i.input = input;
    i.amount = true;
    i.width = 150;
    return i;
}

Item field(const QString &number, const QString &caption, const QString &from, int width = 0)
{
    Item i{number, Kind::Text, caption};
    i.importFrom = from;
    i.width = width;
    return i;
}

// Address, identity-number kind, number, telephone and name of a party (first column of the
// contract's block at `from`).
void party(QList<Item> &items, int first, int from, const QString &who)
{
    auto column = [from](int offset) { return u"M_C%1"_s.arg(from + offset); };
    items.append(field(QString::number(first), who + u" 주소"_s, column(0)));
    Item kind{QString::number(first + 1), Kind::IdKind, who + u" 번호 구분"_s};
    kind.importFrom = column(1);
    items.append(kind);
    items.append(field(QString::number(first + 2), who + u" 번호"_s, column(2), 160));
    items.append(field(QString::number(first + 3), who + u" 전화번호"_s, column(3), 140));
    items.append(field(QString::number(first + 4), who + u" 성명"_s, column(4), 140));
}

void broker(QList<Item> &items, int first, int from, const QString &who, bool second)
{
    const QStringList parts{u" 소재지"_s, u" 사무소 명칭"_s, u" 대표자 명"_s, u" 등록번호"_s, u" 전화번호"_s};
    for (int n = 0; n < parts.size(); ++n) {
        Item i = field(QString::number(first + n), who + parts.at(n), u"M_C%1"_s.arg(from + n), n == 0 ? 0 : 200);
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
        Item{u"1305"_s, Kind::Check, u"부가세 포함"_s},
        amountField(u"1306"_s, u"산출 기준금액"_s, Input::Computed),
        amountField(u"1307"_s, u"중개수수료 요율"_s, Input::CommissionRate),
        amountField(u"1308"_s, u"실비 금액"_s, Input::Expenses),
    };
    items[6].amount = false; // a rate, not an amount
    items[6].width = 50;
    const QStringList parts{u"yy"_s, u"mm"_s, u"dd"_s};
    const QStringList captions{u"확인 연도"_s, u"확인 월"_s, u"확인 일"_s};
    for (int n = 0; n < 3; ++n) {
        Item date{parts.at(n), Kind::DatePart, captions.at(n)};
        date.importFrom = u"M_C49"_s;
        date.width = n == 0 ? 52 : 32;
        items.append(date);
    }
    party(items, 1401, 51, u"매도인"_s);
    party(items, 1501, 61, u"매수인"_s);
    broker(items, 1601, 71, u"중개업자"_s, false);
    broker(items, 1701, 81, u"공동중개업자"_s, true);
    return items;
}

QList<Section> closingSections(const QString &commissionCaption, const QStringList &noteLines)
{
    QList<Section> s;
    s.append({u"Ⅲ. 중개수수료 등에 관한 사항"_s, {}, SectionStyle::Heading, 2});
    Section commission{commissionCaption, {}, SectionStyle::Grid, 2};
    commission.rows = {
        {{}, u"중개수수료 "_s, u"{1301}          {@SSR}"_s},
        {{}, u"V.A.T"_s, u"{1302} {1305}     <산 출 내 역>  중개수수료 :  {1306} X {1307} %"_s},
        {{}, u"실   비"_s, u"{1303}          실      비 : {1308}"_s},
        {{}, u"합   계"_s, u"{1304}"_s},
        {{}, {}, noteLines.join(u'\n'), RowStyle::Note},
    };
    s.append(commission);

    Section receipt{{}, {}, SectionStyle::Plain, 2};
    receipt.rows = {
        {{}, {}, u"「공인중개사의 업무 및 부동산 거래신고에 관한 법률」 제25조제3항 및 같은 법 시행령 제21조에 따라 "
                 u"거래당사자는 중개업자로부터\n위 중개대상물에 관하여 확인ㆍ설명을 듣고, 중개업자가 작성ㆍ교부하는 본 "
                 u"확인ㆍ설명서를 수령합니다."_s,
         RowStyle::Note},
        {{}, {}, u"                                                    {yy} 년  {mm} 월  {dd} 일 "_s},
    };
    s.append(receipt);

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
    s.append({{}, {{{}, {}, u"{@coBroker}"_s}}, SectionStyle::Plain, 2});
    s.append(brokerSection(1701, true));
    return s;
}

} // namespace ExplainForm
