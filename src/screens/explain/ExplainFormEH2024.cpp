/*
 * Builds the residential building Description for the newer form and one follow-on revision, each
 * by copying the previous Description and changing it. residential2024Items keeps the original
 * items and drops, with without(), those this form no longer prints. It splices in extended items
 * numbered 2001 on, and recaption() then rewords captions by number. residential2024Sections edits
 * copies of the shared sections and adds the lease, maintenance fee, on-site guide, receipt and
 * party blocks over four pages. residential2026 copies residential2024 and adds five items and two
 * rows.
 */
#include "ExplainFormBuilding.h"

#include "core/Global.h"

#include <QHash>

using namespace Qt::StringLiterals;

// The residential building document on the form of 2024-07-10 (주거용 건축물, [별지 제20호서식]):
// sections ①–⑮ with ④ 임대차 확인사항, the 관리비 block and ⑭ 현장안내. Items that mean what an
// item of the original form meant keep its number and column; the others are numbered from 2001
// on and kept in the document's extension row.

namespace ExplainForm {

namespace {

// Sets maxLength only on text items. A check or radio keeps the limit its builder gave it, and a
// text item passed no limit gets 0.
Item extended(Item i, int maxLength = 0)
{
    i.extended = true;
    if (i.kind == Kind::Text)
        i.maxLength = maxLength;
    return i;
}

Item extendedCheck(const QString &number, const QString &caption)
{
    return extended(check(number, caption));
}

Item extendedRadio(const QString &number, const QString &caption, const QString &group, bool isDefault = false)
{
    return extended(radio(number, caption, group, isDefault));
}

Item extendedText(const QString &number, const QString &caption, int width, int maxLength)
{
    return extended(text(number, caption, width), maxLength);
}

// Works on a copy and drops every item whose number appears in numbers. Listed numbers that are
// not present are simply ignored.
QList<Item> without(QList<Item> items, const QStringList &numbers)
{
    items.removeIf([&numbers](const Item &i) { return numbers.contains(i.number); });
    return items;
}

// Items this form keeps under its own wording ("기타" is "그 밖의 …" since).
void recaption(QList<Item> &items)
{
    // Keys are item numbers. An item whose number is absent keeps its caption. The table is built
    // once, on the first call.
    static const QHash<QString, QString> captions{
        {u"014"_s, u"건축물대장"_s},       {u"018"_s, u"그 밖의 자료"_s},  {u"019"_s, u"그 밖의 근거자료"_s},
        {u"418"_s, u"그 밖의 주차시설"_s}, {u"419"_s, u"그 밖의 주차시설"_s}, {u"505"_s, u"그 밖의 유형"_s},
        {u"1008"_s, u"교체 필요"_s},       {u"1011"_s, u"그 밖의 방식"_s},  {u"1012"_s, u"가스 그 밖의 방식"_s},
        {u"1022"_s, u"수선 필요"_s},       {u"1028"_s, u"그 밖의 종류"_s},  {u"1029"_s, u"연료 그 밖의 종류"_s},
        {u"1035"_s, u"수선 필요"_s},       {u"1109"_s, u"도배 필요"_s},
    };
    // Only the list it is given is reworded, so it must run on the complete list for the Building
    // and closing items to change too.
    for (Item &i : items)
        if (const auto it = captions.constFind(i.number); it != captions.cend())
            i.caption = it.value();
}

// ④ 임대차 확인사항.
QList<Item> leaseItems()
{
    QList<Item> i;
    // 확정일자 부여현황 정보 and 국세 및 지방세 체납정보: what the lessor did, what the tenant was told.
    for (int first : {2021, 2024}) {
        // The first pass (first = 2021) gives 2021, 2022 and 2023. The second (first = 2024) gives
        // 2024, 2025 and 2026. leaseSection prints these as {2021} {2022} | {2023} and {2024}
        // {2025} | {2026}.
        i << extendedCheck(QString::number(first), u"임대인 자료 제출"_s)
          << extendedCheck(QString::number(first + 1), u"열람 동의"_s)
          << extendedCheck(QString::number(first + 2), u"임차인 권리 설명"_s);
    }
    // Radios are joined by group name, and here the name is the first radio's number, so 2027 to
    // 2029 form one choice.
    i << extendedRadio(u"2027"_s, u"확인(확인서류 첨부)"_s, u"2027"_s)
      << extendedRadio(u"2028"_s, u"미확인(열람ㆍ교부 신청방법 설명)"_s, u"2027"_s)
      << extendedRadio(u"2029"_s, u"해당 없음"_s, u"2027"_s);
    // 최우선변제금 in 만원, as the table in force when the senior mortgage was registered gives it.
    i << extendedText(u"2031"_s, u"소액임차인범위(만원)"_s, 90, 12)
      << extendedText(u"2032"_s, u"최우선변제금액(만원)"_s, 90, 12);
    // 민간임대 등록여부: a registered type or 미등록, one choice.
    i << extendedRadio(u"2041"_s, u"장기일반민간임대주택"_s, u"2041"_s)
      << extendedRadio(u"2042"_s, u"공공지원민간임대주택"_s, u"2041"_s)
      << extendedRadio(u"2043"_s, u"그 밖의 유형"_s, u"2041"_s)
      << extendedText(u"2044"_s, u"민간임대 그 밖의 유형"_s, 160, 20)
      << extendedCheck(u"2045"_s, u"임대보증금 보증 설명"_s)
      << extendedText(u"2046"_s, u"임대의무기간"_s, 120, 10)
      << extendedText(u"2047"_s, u"임대개시일"_s, 120, 10)
      << extendedRadio(u"2048"_s, u"미등록"_s, u"2041"_s);
    // 2048 미등록 is appended after the texts but belongs to group 2041, so it and the registered
    // types are one choice across the 등록 and 미등록 rows. 2051 to 2053 form a separate group.
    i << extendedRadio(u"2051"_s, u"확인(확인서류 첨부)"_s, u"2051"_s)
      << extendedRadio(u"2052"_s, u"미확인"_s, u"2051"_s) << extendedRadio(u"2053"_s, u"해당 없음"_s, u"2051"_s);
    return i;
}

// The 관리비 block of ⑥.
QList<Item> maintenanceFeeItems()
{
    QList<Item> i;
    // The total is a free text of at most 20 characters, shown before the cost boxes.
    i << extendedText(u"2061"_s, u"관리비 금액 총(원)"_s, 120, 20);
    const QStringList costs{u"전기료"_s, u"수도료"_s, u"가스사용료"_s, u"난방비"_s, u"인터넷 사용료"_s, u"TV 수신료"_s,
                            u"그 밖의 비목"_s};
    // n runs from 0 to 6, giving 2062 to 2068. That makes 그 밖의 비목 2068, with its text at 2069
    // right after, so adding a cost here would collide with 2069.
    for (int n = 0; n < costs.size(); ++n)
        i << extendedCheck(QString::number(2062 + n), costs.at(n));
    i << extendedText(u"2069"_s, u"관리비 그 밖의 비목"_s, 160, 20);
    // The three ways of charging form group 2071, and 2074 holds the text for the third.
    i << extendedRadio(u"2071"_s, u"임대인이 직접 부과"_s, u"2071"_s)
      << extendedRadio(u"2072"_s, u"관리규약에 따라 부과"_s, u"2071"_s)
      << extendedRadio(u"2073"_s, u"그 밖의 부과 방식"_s, u"2071"_s)
      << extendedText(u"2074"_s, u"관리비 그 밖의 부과 방식"_s, 160, 20);
    return i;
}

// The parties give their birth dates, the brokers name the associated broker who handled it.
QList<Item> closing2024Items()
{
    // Drops 1402, 1403, 1502 and 1503. The party sections of residential2024Sections print only
    // 1401, 1404 and 1405 of each block, with the birth dates 2111 and 2112 in the freed place.
    QList<Item> i = without(closingItems(), {u"1402"_s, u"1403"_s, u"1502"_s, u"1503"_s});
    i << extendedText(u"2111"_s, u"매도인 생년월일"_s, 120, 10) << extendedText(u"2112"_s, u"매수인 생년월일"_s, 120, 10)
      << extendedText(u"2113"_s, u"중개업자 소속공인중개사"_s, 200, 20);
    Item second = extendedText(u"2114"_s, u"공동중개업자 소속공인중개사"_s, 200, 20);
    // Flagged as co-broker, matching the second broker section, which residential2024Sections
    // builds with coBroker set.
    second.coBroker = true;
    i << second;
    return i;
}

QList<Item> residential2024Items()
{
    QList<Item> i;
    // 2001 sits between the house-type and trade boxes, in the same place {2001} has in the header
    // line.
    i << check(u"001"_s, u"단독주택"_s) << check(u"002"_s, u"공동주택"_s) << extendedCheck(u"2001"_s, u"주거용 오피스텔"_s)
      << check(u"003"_s, u"매매ㆍ교환"_s) << check(u"004"_s, u"임대"_s);
    const QList<Item> evidence = evidenceItems({10, 9, 3});
    // Splits evidenceItems after its seventh item. The evidence row set in residential2024Sections
    // prints the four new boxes after {017} and before {018}.
    i << evidence.mid(0, 7) << extendedCheck(u"2002"_s, u"확정일자 부여현황"_s)
      << extendedCheck(u"2003"_s, u"전입세대확인서"_s) << extendedCheck(u"2004"_s, u"국세납세증명서"_s)
      << extendedCheck(u"2005"_s, u"지방세납세증명서"_s) << evidence.mid(7);

    // 2011 and 2012 print in the row inserted at index 5 of the object section.
    i << Building::objectItems() << extendedText(u"2011"_s, u"내진설계 적용여부"_s, 120, 10)
      << extendedText(u"2012"_s, u"내진능력"_s, 120, 10);
    i << Building::rightsItems() << landUseItems(true);
    i << leaseItems();
    i << roadAndTransportItems() << Building::parkingItems();
    // Only the three schools remain, and the location section has travel rows for 420, 424 and 428
    // only.
    i << facility(420, u"초등학교"_s) << facility(424, u"중학교"_s) << facility(428, u"고등학교"_s);
    i << Building::managementItems() << maintenanceFeeItems();

    // ⑦ undesirable facilities
    i << undesirableFacilityItems();
    i << amountItems();
    i << memo(u"901"_s, u"실제권리관계 또는 공시되지 않은 물건의 권리 사항"_s, {}, 400, 64);
    // ⑪ the smoke alarm replaces the hydrant and the alarm bell; heating adds 지역난방 and 확인불가.
    i << without(Building::facilityItems(), {u"1013"_s, u"1014"_s, u"1015"_s, u"1016"_s, u"1017"_s, u"1018"_s});
    // 2081 없음 is preselected. 2084 joins group 1019 and 2085 joins group 1021, so each is one more
    // choice of an existing heating question rather than a box of its own. The section side drops
    // every 소   방 row and adds the alarm row in their place.
    i << extendedRadio(u"2081"_s, u"없음"_s, u"2081"_s, true) << extendedRadio(u"2082"_s, u"있음"_s, u"2081"_s)
      << extendedText(u"2083"_s, u"단독경보형감지기 수량(개)"_s, 50, 4)
      << extendedRadio(u"2084"_s, u"지역난방"_s, u"1019"_s) << extendedRadio(u"2085"_s, u"확인불가"_s, u"1021"_s);
    // ⑫ walls, floor and wallpaper
    i << Building::wallItems();
    // The floor state is one choice among 2091 to 2093, with 보통임 preselected; 2094 is the repair
    // position.
    i << extendedRadio(u"2091"_s, u"깨끗함"_s, u"2091"_s) << extendedRadio(u"2092"_s, u"보통임"_s, u"2091"_s, true)
      << extendedRadio(u"2093"_s, u"수리 필요"_s, u"2091"_s) << extendedText(u"2094"_s, u"바닥면 수리 위치"_s, 260, 30);
    i << Building::wallpaperItems();
    // ⑬ environment
    i << Building::environmentItems();
    // ⑭ who showed the object
    i << extendedRadio(u"2101"_s, u"개업공인중개사"_s, u"2101"_s) << extendedRadio(u"2102"_s, u"소속공인중개사"_s, u"2101"_s)
      << extendedRadio(u"2103"_s, u"중개보조원"_s, u"2101"_s) << extendedRadio(u"2104"_s, u"해당 없음"_s, u"2101"_s)
      << extendedRadio(u"2105"_s, u"예"_s, u"2105"_s) << extendedRadio(u"2106"_s, u"아니오"_s, u"2105"_s);

    i << closing2024Items();
    // Runs last so that every item, including the closing items added just above, gets the new
    // wording. Items appended later, as residential2026 does, are not reworded.
    recaption(i);
    return i;
}

// In the 민간임대 group, the 등록 and 미등록 rows hold radios of the same group 2041. The two Note rows
// hold the signature line and the notices.
Section leaseSection()
{
    Section s{u"④임대차\n확인사항"_s, {}, SectionStyle::Grid, 2};
    s.rows = {
        {{}, u"확정일자 부여현황\n정보"_s, u"{2021}  {2022}    |    {2023}"_s},
        {{}, u"국세 및 지방세\n체납정보"_s, u"{2024}  {2025}    |    {2026}"_s},
        {{}, u"전입세대 확인서"_s, u"{2027}  {2028}  {2029}"_s},
        {{}, u"최우선변제금"_s, u"소액임차인범위 : {2031} 만원 이하    최우선변제금액 : {2032} 만원 이하\n{@priorityBasis}"_s},
        {u"민간임대\n등록여부"_s, u"등  록"_s,
         u"{2041}  {2042}  {2043} ( {2044} )\n{2045}\n임대의무기간 {2046}    임대개시일 {2047}"_s},
        {u"민간임대\n등록여부"_s, u"미등록"_s, u"{2048}"_s},
        {{}, u"계약갱신 요구권\n행사여부"_s, u"{2051}  {2052}  {2053}"_s},
        {{}, {},
         u"개업공인중개사가 “④ 임대차 확인사항”을 임대인 및 임차인에게 설명하였음을 확인함\n"
         u"임대인 (서명 또는 날인)   임차인 (서명 또는 날인)   개업공인중개사 (서명 또는 날인)   "
         u"개업공인중개사 (서명 또는 날인)"_s,
         RowStyle::Note},
        {{}, {},
         u"※ 민간임대주택의 임대사업자는 「민간임대주택에 관한 특별법」 제49조에 따라 임대보증금에 대한 보증에 가입해야 "
         u"합니다.\n"
         u"※ 임차인은 주택도시보증공사(HUG) 등이 운영하는 전세보증금반환보증에 가입할 것을 권고합니다.\n"
         u"※ 임대차 계약 후 「부동산 거래신고 등에 관한 법률」 제6조의2에 따라 30일 이내 신고해야 합니다"
         u"(신고 시 확정일자 자동부여).\n"
         u"※ 최우선변제금은 근저당권 등 선순위 담보물권 설정 당시의 소액임차인범위 및 최우선변제금액을 기준으로 "
         u"합니다."_s,
         RowStyle::Note},
    };
    return s;
}

// Page 1 carries the header, evidence, object, rights and land use. Page 2 has ④ to ⑨, page 3 has
// Ⅱ with ⑩ to ⑭, and page 4 has the commission, receipt and parties.
QList<Section> residential2024Sections()
{
    QList<Section> s;
    s.append(headerSection(u"■ 공인중개사법 시행규칙 [별지 제20호서식] <개정 2024. 7. 10.>"_s, u"중개대상물 확인ㆍ설명서[Ⅰ]  (주거용 건축물)"_s,
                           u"주택 유형 : {001}  {002}  {2001}      거래 형태 : {003}  {004}"_s));
    // Edits copies of the shared evidence sections. Sections 0 and 2, row 0 of each and row 1 of
    // section 2 must exist in what evidenceSections returns.
    QList<Section> evidence = evidenceSections();
    evidence[0].rows[0].content = u"{011}  {012}  {013}  {014}  {015}  {016}\n{017}  {2002}  {2003}\n"
                                  u"{2004}  {2005}  {018} ( {019} )"_s;
    evidence[2].rows[0].content = u"개업공인중개사는 중개대상물에 관한 권리를 취득하려는 중개의뢰인에게 성실ㆍ정확하게 설명하고, "
                                  u"토지대장 등본,\n등기사항증명서 등 설명의 근거자료를 제시해야 합니다."_s;
    // Replaces the whole second row of the third evidence section with a note row that has an
    // empty group.
    evidence[2].rows[1] = {{}, u"실제 거래가격\n신고"_s,
                           u"「부동산 거래신고 등에 관한 법률」 제3조 및 같은 법 시행령 별표 1 제1호마목에 따른 실제 거래가격은 "
                           u"매수인이 매수한\n부동산을 양도하는 경우 「소득세법」 제97조제1항 및 제7항과 같은 법 시행령 "
                           u"제163조제11항제2호에 따라 취득 당시의\n실제 거래가액으로 보아 양도차익이 계산될 수 있음을 "
                           u"유의하시기 바랍니다."_s,
                           RowStyle::Note};
    s.append(evidence);

    Section object = Building::objectSection();
    // Index 5 needs objectSection to have at least five rows; the new row goes in before the
    // sixth.
    object.rows.insert(5, {u"건축물"_s, u"내진설계\n적용여부"_s, u"{2011}    내진능력 {2012}"_s});
    s.append(object);
    s.append(Building::rightsSection());
    s.append(landUseSection(true));

    s.append(pageMark(2));
    s.append(leaseSection());
    // The circled numbers run one higher than on the original form from here on, because ④ is now
    // the lease section.
    Section location{u"⑤입지조건"_s, roadAndTransportRows(), SectionStyle::Grid, 2};
    location.rows << Building::parkingRow() << Row{u"교육시설"_s, u"초등학교"_s, travel(420, u"학교,"_s)}
                  << Row{u"교육시설"_s, u"중학교"_s, travel(424, u"학교,"_s)}
                  << Row{u"교육시설"_s, u"고등학교"_s, travel(428, u"학교,"_s)};
    s.append(location);
    // A copy of the shared section gets this form's caption and page 2 before the fee rows are
    // appended.
    Section management = Building::managementSection();
    management.caption = u"⑥관리에 관한\n사항"_s;
    management.page = 2;
    // The three fee rows print 2061, 2062 to 2069 and 2071 to 2074 from maintenanceFeeItems.
    management.rows << Row{u"관 리 비"_s, u"금  액"_s, u"총 {2061} 원"_s}
                    << Row{u"관 리 비"_s, u"포함 비목"_s,
                           u"{2062}  {2063}  {2064}  {2065}\n{2066}  {2067}  {2068} ( {2069} )"_s}
                    << Row{u"관 리 비"_s, u"부과방식"_s, u"{2071}  {2072}  {2073} ( {2074} )"_s};
    s.append(management);
    s.append({u"⑦비선호시설\n(1km이내)"_s, {{{}, {}, u"{601}  {602}   (종류 및 위치 : {603} )"_s}}, SectionStyle::Grid, 2});
    s.append(amountSection(u"⑧거래예정금액 등"_s));
    s.append(taxSection(u"⑨취득 시 부담할\n조세의 종류 및 세율"_s));

    s.append(pageMark(3));
    s.append({u"Ⅱ. 개업공인중개사 세부 확인사항"_s, {}, SectionStyle::Heading, 3});
    // Page 3 is set on the copy so it prints after the page mark and heading above.
    Section rights = unregisteredRightsSection(u"⑩실제 권리관계 또는\n공시되지 않은\n물건의 권리 사항"_s);
    rights.page = 3;
    s.append(rights);
    Section facilities = Building::facilitySection(u"⑪내부ㆍ외부\n시설물의 상태\n(건축물)"_s);
    facilities.page = 3;
    // Rows are matched by group text exactly, the three spaces included. The alarm row then goes
    // in at index 4 of the rows that are left.
    facilities.rows.removeIf([](const Row &r) { return r.group == u"소   방"; });
    facilities.rows.insert(4, {u"소   방"_s, u"단독경보형\n감지기"_s, u"{2081}  {2082}   (수량 : {2083} 개)"_s});
    // Content is matched as exact text, so 2084 and 2085 print only while
    // Building::facilitySection writes these two rows with exactly this spacing.
    for (Row &r : facilities.rows) {
        if (r.content == u"{1019}  {1020}")
            r.content = u"{1019}  {1020}  {2084}"_s;
        else if (r.content == u"{1021}  {1022}   ( {1023} )")
            r.content = u"{1021}  {1022}   ( {1023} )   {2085}"_s;
    }
    s.append(facilities);
    Section walls{u"⑫벽면ㆍ바닥면\n및 도배 상태"_s, Building::wallRows(), SectionStyle::Grid, 3};
    walls.rows << Row{{}, u"바 닥 면"_s, u"{2091}  {2092}  {2093}   (위치 : {2094} )"_s}
               << Building::wallpaperRow();
    s.append(walls);
    s.append(Building::environmentSection(u"⑬환경조건"_s, 3));
    // {2104} 해당 없음 follows the 신분고지 parentheses. 2105 and 2106 answer whether the guide said who
    // they were.
    s.append({u"⑭현장안내"_s,
              {{{}, u"현장안내자"_s, u"{2101}  {2102}  {2103} (신분고지 여부 : {2105}  {2106} )  {2104}"_s},
               {{}, {},
                u"※ “중개보조원”이란 공인중개사가 아닌 사람으로서 개업공인중개사에 소속되어 중개대상물에 대한 현장안내 "
                u"및 일반서무 등\n개업공인중개사의 중개업무와 관련된 단순한 업무를 보조하는 사람을 말합니다.\n"
                u"※ 중개보조원은 「공인중개사법」 제18조의4에 따라 현장안내 등 중개업무를 보조하는 경우 중개의뢰인에게 "
                u"본인이\n중개보조원이라는 사실을 미리 알려야 합니다."_s,
                RowStyle::Note}},
              SectionStyle::Grid, 3});

    s.append(pageMark(4));
    s.append({u"Ⅲ. 중개보수 등에 관한 사항"_s, {}, SectionStyle::Heading, 4});
    // The officetel row below is inserted before the section's last row, so commissionSection must
    // return at least one row.
    Section commission = commissionSection(u"⑮중개보수 및\n실비의 금액과\n산출내역"_s,
                                           {u"※ 중개보수는 시ㆍ도 조례로 정한 요율한도에서 중개의뢰인과 개업공인중개사가 "
                                            u"서로 협의하여 결정하며"_s,
                                            u"부가가치세는 별도로 부과될 수 있습니다."_s},
                                           4);
    // On the screen only: whether an officetel meets the reduced commission rates.
    commission.rows.insert(commission.rows.size() - 1, Row{{}, u"오피스텔"_s, u"{@officetel}"_s});
    s.append(commission);
    // An untitled plain block holds the receipt note and the date line built from yy, mm and dd.
    Section receipt{{}, {}, SectionStyle::Plain, 4};
    receipt.rows = {
        {{}, {},
         u"「공인중개사법」 제25조제3항 및 제30조제5항에 따라 거래당사자는 개업공인중개사로부터 위 중개대상물에 관한 "
         u"확인ㆍ설명 및\n손해배상책임의 보장에 관한 설명을 듣고, 같은 법 시행령 제21조제3항에 따른 본 확인ㆍ설명서와 "
         u"같은 법 시행령 제24조제2항에\n따른 손해배상책임 보장 증명서류(사본 또는 전자문서)를 수령합니다."_s,
         RowStyle::Note},
        {{}, {}, u"                                                    {yy} 년  {mm} 월  {dd} 일 "_s},
    };
    s.append(receipt);
    // For first = 1401 the rows print {1401}, {1405} and {1404}, with the birth-date item given as
    // text. For first = 1501 they print 1501, 1505 and 1504.
    auto party = [](const QString &caption, int first, const QString &birth) {
        const auto n = [first](int offset) { return QString::number(first + offset); };
        return Section{caption,
                       {{{}, u"주  소"_s, u"{%1}"_s.arg(n(0))},
                        {{}, u"성  명"_s, u"{%1}  (서명 또는 날인)"_s.arg(n(4))},
                        {{}, u"생년월일"_s, u"{%1}      전화번호 {%2}"_s.arg(birth, n(3))}},
                       SectionStyle::Grid,
                       4};
    };
    s.append(party(u"매도인\n(임대인)"_s, 1401, u"2111"_s));
    s.append(party(u"매수인\n(임차인)"_s, 1501, u"2112"_s));
    // For first = 1601 the rows print 등록번호 {1604}, name {1603}, office {1602}, location {1601} and
    // phone {1605}. The associate item comes from the extension block.
    auto broker = [](int first, const QString &associate, bool second) {
        const auto n = [first](int offset) { return QString::number(first + offset); };
        Section b{u"개업\n공인중개사"_s,
                  {{{}, u"등록번호"_s, u"{%1}"_s.arg(n(3))},
                   {{}, u"성명(대표자)"_s, u"{%1}  (서명 및 날인)"_s.arg(n(2))},
                   {{}, u"소속공인중개사"_s, u"{%1}  (서명 및 날인)"_s.arg(associate)},
                   {{}, u"사무소 명칭"_s, u"{%1}"_s.arg(n(1))},
                   {{}, u"사무소 소재지"_s, u"{%1}"_s.arg(n(0))},
                   {{}, u"전화번호"_s, u"{%1}"_s.arg(n(4))}},
                  SectionStyle::Grid,
                  4};
        // The second call passes true, matching the coBroker flag set on item 2114.
        b.coBroker = second;
        return b;
    };
    s.append(broker(1601, u"2113"_s, false));
    // A plain {@coBroker} row sits between the two broker sections.
    s.append({{}, {{{}, {}, u"{@coBroker}"_s}}, SectionStyle::Plain, 4});
    s.append(broker(1701, u"2114"_s, true));
    return s;
}

} // namespace

const Description &residential2024()
{
    static const Description d = [] {
        // The original's kind, window, sale and lease boxes and couplings; its own rows.
        Description r = residential();
        r.version = QDate(2024, 7, 10);
        r.items = residential2024Items();
        r.sections = residential2024Sections();
        // An officetel used as a home has a box of its own since this form.
        r.buildingBoxes = {
            {{u"아파트"_s, u"연립주택"_s, u"다세대주택"_s, u"원룸/투룸"_s, u"도시형주택"_s, u"주상복합"_s, u"상가주택"_s},
             u"002"_s},
            {{u"단독주택"_s, u"다가구주택"_s}, u"001"_s},
            {{u"오피스텔"_s}, u"2001"_s},
        };
        // These are the two 최우선변제금 texts of leaseSection.
        r.smallTenantItem = u"2031"_s;
        r.priorityAmountItem = u"2032"_s;
        // The same 2001 box the header prints and buildingBoxes maps 오피스텔 to.
        r.officetelBox = u"2001"_s;
        // The rewording is applied after items and sections are set, so it covers the rows built
        // above.
        return reworded(r, wordingSince2014());
    }();
    return d;
}

// What press reports say the form of 2026-08-28 adds (not yet checked against the published
// form): ② 신탁등기 여부 and 공동담보 여부, ⑥ 공동관리비. Everything else is the 2024 form.
const Description &residential2026()
{
    static const Description d = [] {
        // Copies the finished 2024 Description, so its recaptioned items, boxes and wording come
        // along unchanged.
        Description r = residential2024();
        r.version = QDate(2026, 8, 28);
        // 2201/2202 and 2203/2204 are two yes/no groups, and 2205 is the 공동관리비 amount.
        r.items << extendedRadio(u"2201"_s, u"있음"_s, u"2201"_s)
                << extendedRadio(u"2202"_s, u"없음"_s, u"2201"_s)
                << extendedRadio(u"2203"_s, u"있음"_s, u"2203"_s)
                << extendedRadio(u"2204"_s, u"없음"_s, u"2203"_s)
                << extendedText(u"2205"_s, u"공동관리비(원)"_s, 120, 20);
        // Sections are found by the circled number their caption starts with. Because of the
        // else-if, a section gets at most one new row. The ⑥ caption is the one
        // residential2024Sections sets on the management section.
        for (Section &s : r.sections) {
            if (s.caption.startsWith(u"②"))
                s.rows << Row{{}, u"신탁등기 여부"_s, u"{2201}  {2202}      공동담보 여부  {2203}  {2204}"_s};
            else if (s.caption.startsWith(u"⑥"))
                s.rows << Row{u"관 리 비"_s, u"공동관리비"_s, u"{2205} 원"_s};
        }
        // Only the revision mark changes here: the pair maps the 2024 mark text to the new one.
        return reworded(r, {{u"<개정 2024. 7. 10.>"_s, u"<개정 2026. 8. 28.>"_s}});
    }();
    return d;
}

} // namespace ExplainForm
