/*
 * Derives today's notes and closing block from the original ones and moves an original description
 * onto a newer form. currentOf copies the original and sets the header reference. It keeps the
 * sections up to the closing heading, swapping in the new notes section, then appends
 * currentClosingSections. Its items lose the original closing items and gain currentClosingItems
 * at the end, and every caption passes through reworded using the shared rewording plus two
 * spacing changes.
 */
#include "ExplainForm.h"

#include "reports/explain/ExplainLayouts.h"

#include <QSet>

using namespace Qt::StringLiterals;

// What the forms in force today share: the notes as revised on 2020-10-27 and the closing block
// of today's forms, which asks the parties' date of birth rather than an identity number and has
// each office's 소속공인중개사 sign beside its 개업공인중개사.

namespace ExplainForm {

namespace {

QString inTodaysWording(QString text)
{
    // The pairs apply in turn, so a later pair sees the text an earlier one produced.
    for (const auto &[from, to] : wordingSince2014())
        text.replace(from, to);
    return text;
}

Section currentNotes()
{
    // Expects at least four texts, in the order notesSection's parameters name them: duty caption,
    // duty, price caption and price.
    const QStringList n = ExplainReport::currentNoteTexts();
    return notesSection(n.at(0), n.at(1), n.at(2), n.at(3));
}

bool isClosingHeading(const Section &s)
{
    // Marks where the original closing block begins: a heading whose caption starts with "Ⅲ" and
    // contains "에 관한 사항".
    return s.style == SectionStyle::Heading && s.caption.contains(u"에 관한 사항"_s) && s.caption.startsWith(u"Ⅲ"_s);
}

} // namespace

Item extendedItem(Item item, int maxLength)
{
    // Works on the copy passed in, so the caller's item is left unchanged.
    item.extended = true;
    item.maxLength = maxLength;
    return item;
}

QList<Item> currentClosingItems()
{
    // The identity-number kind and number give way to the date of birth.
    static const QSet<QString> dropped{u"1402"_s, u"1403"_s, u"1502"_s, u"1503"_s};
    QList<Item> items;
    // Walks the original closing items in order, so each added item lands right after the one it
    // belongs to: 3041 after 1405, 3042 after 1505, 3043 after 1605 and 3044 after 1705.
    for (Item i : closingItems()) {
        if (dropped.contains(i.number))
            continue;
        i.caption = inTodaysWording(i.caption);
        // Runs after the rewording, so the pattern is matched against the reworded caption.
        if (i.number == u"1603" || i.number == u"1703")
            i.caption.replace(u"대표자 명"_s, u"성명(대표자)"_s);
        items.append(i);
        if (i.number == u"1405" || i.number == u"1505") {
            const QString who = i.number == u"1405" ? u"매도인"_s : u"매수인"_s;
            // The birth dates are extended texts 110 pixels wide, holding at most 10 characters.
            items.append(extendedItem(text(i.number == u"1405" ? u"3041"_s : u"3042"_s, who + u" 생년월일"_s, 110), 10));
        }
        if (i.number == u"1605" || i.number == u"1705") {
            // The caption is the reworded broker caption up to its first blank (all of it when
            // there is no blank) followed by " 소속공인중개사". Each member text is 200 pixels wide and
            // holds at most 30 characters.
            Item member = extendedItem(text(i.number == u"1605" ? u"3043"_s : u"3044"_s,
                                            i.caption.section(u' ', 0, 0) + u" 소속공인중개사"_s, 200),
                                       30);
            // Copied from its broker's item, so the second office's member is imported and stored
            // only with co-brokerage, like the rest of that broker.
            member.coBroker = i.coBroker;
            items.append(member);
        }
    }
    return items;
}

QList<Section> currentClosingSections(const QString &commissionCaption, const QStringList &noteLines)
{
    // The heading and the commission as before, in today's words.
    const QList<Section> before = closingSections(commissionCaption, noteLines);
    // Keeps only the first two original closing sections, the heading and the commission, so
    // closingSections must yield at least two. The receipt, party and broker sections are rebuilt
    // below.
    QList<Section> s{before.at(0), before.at(1)};
    s[0].caption = inTodaysWording(s[0].caption);
    for (Row &r : s[1].rows)
        r.caption = inTodaysWording(r.caption);

    // A plain section on page 2; its date row places the date parts yy, mm and dd.
    Section receipt{{}, {}, SectionStyle::Plain, 2};
    receipt.rows = {
        {{}, {}, u"「공인중개사법」 제25조제3항 및 제30조제5항에 따라 거래당사자는 개업공인중개사로부터 위 중개대상물에 "
                 u"관한 확인ㆍ설명 및\n손해배상책임의 보장에 관한 설명을 듣고, 같은 법 시행령 제21조제3항에 따른 본 "
                 u"확인ㆍ설명서와 같은 법 시행령 제24조제2항에\n따른 손해배상책임 보장 증명서류(사본 또는 전자문서)를 "
                 u"수령합니다."_s,
         RowStyle::Note},
        {{}, {}, u"                                                    {yy} 년  {mm} 월  {dd} 일 "_s},
    };
    s.append(receipt);

    // Item numbers count up from `first`. For 1401 the rows place address {1401}, name {1405},
    // phone {1404} and the birth-date item passed in, while the dropped identity items 1402 and
    // 1403 no longer appear.
    auto partySection = [](const QString &caption, int first, const QString &birth) {
        Section p{caption, {}, SectionStyle::Grid, 2};
        const auto n = [first](int offset) { return QString::number(first + offset); };
        p.rows = {
            {{}, u"주  소"_s, u"{%1}"_s.arg(n(0))},
            {{}, u"성  명"_s, u"{%1}  (서명 또는 날인)"_s.arg(n(4))},
            {{}, u"생년월일"_s, u"{%1}     전화번호 {%2}"_s.arg(birth, n(3))},
        };
        return p;
    };
    s.append(partySection(u"매도인\n(임대인)"_s, 1401, u"3041"_s));
    s.append(partySection(u"매수인\n(임차인)"_s, 1501, u"3042"_s));

    // For 1601 the rows place registration {1604}, representative {1603}, office name {1602},
    // location {1601}, phone {1605} and the member item in between.
    auto brokerSection = [](int first, const QString &member, bool second) {
        Section b{u"개업공인중개사"_s, {}, SectionStyle::Grid, 2};
        const auto n = [first](int offset) { return QString::number(first + offset); };
        b.rows = {
            {{}, u"등록번호"_s, u"{%1}"_s.arg(n(3))},
            {{}, u"성명(대표자)"_s, u"{%1}  (서명 및 날인)"_s.arg(n(2))},
            {{}, u"소속공인중개사"_s, u"{%1}  (서명 및 날인)"_s.arg(member)},
            {{}, u"사무소 명칭"_s, u"{%1}"_s.arg(n(1))},
            {{}, u"사무소 소재지"_s, u"{%1}"_s.arg(n(0))},
            {{}, u"전화번호"_s, u"{%1}"_s.arg(n(4))},
        };
        b.coBroker = second;
        return b;
    };
    s.append(brokerSection(1601, u"3043"_s, false));
    // A plain section between the two brokers places the co-brokerage box. The second broker's
    // section is marked coBroker, so it shows only with co-brokerage.
    s.append({{}, {{{}, {}, u"{@coBroker}"_s}}, SectionStyle::Plain, 2});
    s.append(brokerSection(1701, u"3044"_s, true));
    return s;
}

Description currentOf(const Description &original, const QDate &version, const QString &formReference,
                      const QString &commissionCaption, const QStringList &noteLines)
{
    Description d = original;
    d.version = version;
    // Every Header row takes the new form reference as its content.
    for (Section &s : d.sections)
        for (Row &r : s.rows)
            if (r.style == RowStyle::Header)
                r.content = formReference;

    // Today's notes and closing block in place of the original ones.
    QList<Section> sections;
    // Sections from the closing heading onward are dropped; currentClosingSections supplies their
    // replacements.
    for (const Section &s : d.sections) {
        if (isClosingHeading(s))
            break;
        // The notes section is recognized by its empty caption and a first Note row whose caption
        // mentions 확인ㆍ설명 의무.
        const bool notes = !s.rows.isEmpty() && s.rows.first().style == RowStyle::Note && s.caption.isEmpty()
                           && s.rows.first().caption.contains(u"확인ㆍ설명 의무"_s);
        sections.append(notes ? currentNotes() : s);
    }
    sections << currentClosingSections(commissionCaption, noteLines);
    d.sections = sections;

    QSet<QString> closing;
    QSet<QString> asTyped;
    // These are the numbers of the original closing block. The original's own items with these
    // numbers are dropped, and any that were printed as typed pass that setting to today's item
    // with the same number.
    for (const Item &i : closingItems())
        closing.insert(i.number);
    QList<Item> items;
    for (const Item &i : d.items) {
        if (!closing.contains(i.number))
            items.append(i);
        else if (i.untrimmed)
            asTyped.insert(i.number);
    }
    for (Item i : currentClosingItems()) {
        i.untrimmed = asTyped.contains(i.number);
        items.append(i);
    }
    d.items = items;
    // Today's forms also space these captions.
    Rewording changes = wordingSince2014();
    // The two spacing pairs run after the shared rewording.
    changes << std::pair{u"취득시부담할"_s, u"취득 시 부담할"_s} << std::pair{u"실제권리관계"_s, u"실제 권리관계"_s};
    return reworded(d, changes);
}

} // namespace ExplainForm
