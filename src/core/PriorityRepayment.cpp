#include "PriorityRepayment.h"

#include <QHash>
#include <QRegularExpression>

#include <set>

using namespace Qt::StringLiterals;

namespace PriorityRepayment {

namespace {

const QString kSeoul = u"서울특별시"_s;
const QString kSejong = u"세종특별자치시"_s;
const QString kGyeonggi = u"경기도"_s;
const QString kIncheon = u"인천광역시"_s;
const QString kGwangjuCity = u"광주광역시"_s;

const QString kTagOvercrowded = u"과밀억제권역"_s;
const QString kTagMetropolitan = u"광역시"_s;
const QString kTagElsewhere = u"그 밖의 지역"_s;

} // namespace

const std::vector<Table> &tables()
{
    // 주택임대차보호법 시행령 제10조·제11조.
    static const std::vector<Table> list = {
        {QDate(2023, 2, 21),
         {{u"서울특별시"_s, {kSeoul}, 16500, 5500},
          {u"과밀억제권역(서울특별시 제외), 세종특별자치시, 용인시, 화성시, 김포시"_s,
           {kTagOvercrowded, kSejong, u"경기도 용인시"_s, u"경기도 화성시"_s, u"경기도 김포시"_s},
           14500,
           4800},
          {u"광역시(과밀억제권역과 군지역 제외), 안산시, 광주시, 파주시, 이천시, 평택시"_s,
           {kTagMetropolitan, u"경기도 안산시"_s, u"경기도 광주시"_s, u"경기도 파주시"_s, u"경기도 이천시"_s,
            u"경기도 평택시"_s},
           8500,
           2800},
          {u"그 밖의 지역"_s, {kTagElsewhere}, 7500, 2500}}},
    };
    return list;
}

const Table *tableOn(const QDate &date, const std::vector<Table> &list)
{
    if (!date.isValid())
        return nullptr;
    const Table *found = nullptr;
    for (const Table &t : list) {
        if (t.from <= date && (!found || t.from > found->from))
            found = &t;
    }
    return found;
}

namespace {

enum class Tri { No, Yes, Maybe };

// Where an address lies, as far as the tables need to know.
struct Place
{
    QString province;                 // full name, e.g. "경기도"
    QString district;                 // 시, 군 or 구 right below it; empty when not needed
    Tri overcrowded = Tri::No;        // in the overcrowding-control area
};

const QStringList &metropolitanCities()
{
    static const QStringList list{u"부산광역시"_s, u"대구광역시"_s, kIncheon, kGwangjuCity, u"대전광역시"_s,
                                  u"울산광역시"_s};
    return list;
}

// Province names as people type them. "광주" alone is both a metropolitan city and a city of
// 경기도 and is told apart later.
const QHash<QString, QString> &provinceNames()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> n;
        auto add = [&n](const QString &full, std::initializer_list<const char16_t *> aliases) {
            n.insert(full, full);
            for (const char16_t *a : aliases)
                n.insert(QString::fromUtf16(a), full);
        };
        add(kSeoul, {u"서울시", u"서울"});
        add(u"부산광역시"_s, {u"부산시", u"부산"});
        add(u"대구광역시"_s, {u"대구시", u"대구"});
        add(kIncheon, {u"인천시", u"인천"});
        add(kGwangjuCity, {});
        add(u"대전광역시"_s, {u"대전시", u"대전"});
        add(u"울산광역시"_s, {u"울산시", u"울산"});
        add(kSejong, {u"세종시", u"세종"});
        add(kGyeonggi, {u"경기"});
        add(u"강원특별자치도"_s, {u"강원도", u"강원"});
        add(u"충청북도"_s, {u"충북"});
        add(u"충청남도"_s, {u"충남"});
        add(u"전북특별자치도"_s, {u"전라북도", u"전북"});
        add(u"전라남도"_s, {u"전남"});
        add(u"경상북도"_s, {u"경북"});
        add(u"경상남도"_s, {u"경남"});
        add(u"제주특별자치도"_s, {u"제주도", u"제주"});
        return n;
    }();
    return names;
}

const QStringList &gyeonggiDistricts()
{
    static const QStringList list{
        u"수원시"_s, u"성남시"_s, u"의정부시"_s, u"안양시"_s, u"부천시"_s, u"광명시"_s, u"평택시"_s, u"동두천시"_s,
        u"안산시"_s, u"고양시"_s, u"과천시"_s, u"구리시"_s, u"남양주시"_s, u"오산시"_s, u"시흥시"_s, u"군포시"_s,
        u"의왕시"_s, u"하남시"_s, u"용인시"_s, u"파주시"_s, u"이천시"_s, u"안성시"_s, u"김포시"_s, u"화성시"_s,
        u"광주시"_s, u"양주시"_s, u"포천시"_s, u"여주시"_s, u"연천군"_s, u"가평군"_s, u"양평군"_s};
    return list;
}

// Metropolitan cities that have no county: every address of them is of the city proper.
const QStringList &citiesWithoutCounties()
{
    static const QStringList list{kGwangjuCity, u"대전광역시"_s};
    return list;
}

const QStringList &gwangjuCityDistricts()
{
    static const QStringList list{u"동구"_s, u"서구"_s, u"남구"_s, u"북구"_s, u"광산구"_s};
    return list;
}

// The overcrowding-control area (수도권정비계획법 시행령 별표 1) outside Seoul. A district listed
// whole is in; a district listed with parts is in or out by the dong the address names, and
// uncertain when it names none the lists know.
struct Partial
{
    QStringList in;
    QStringList out;
    bool townshipsOut = false; // every 읍 and 면 of the district is outside
};

const QHash<QString, Tri> &wholeDistricts()
{
    static const QHash<QString, Tri> d{
        // 인천광역시: all but 강화군, 옹진군 and the parts of 서구, 연수구, 중구, 남동구 below.
        {u"인천광역시 동구"_s, Tri::Yes},
        {u"인천광역시 미추홀구"_s, Tri::Yes},
        {u"인천광역시 남구"_s, Tri::Yes}, // 미추홀구 before 2018
        {u"인천광역시 부평구"_s, Tri::Yes},
        {u"인천광역시 계양구"_s, Tri::Yes},
        {u"인천광역시 제물포구"_s, Tri::Yes}, // from 2026-07-01: 중구 on the mainland and 동구
        {u"인천광역시 강화군"_s, Tri::No},
        {u"인천광역시 옹진군"_s, Tri::No},
        {u"경기도 의정부시"_s, Tri::Yes},
        {u"경기도 구리시"_s, Tri::Yes},
        {u"경기도 하남시"_s, Tri::Yes},
        {u"경기도 고양시"_s, Tri::Yes},
        {u"경기도 수원시"_s, Tri::Yes},
        {u"경기도 성남시"_s, Tri::Yes},
        {u"경기도 안양시"_s, Tri::Yes},
        {u"경기도 부천시"_s, Tri::Yes},
        {u"경기도 광명시"_s, Tri::Yes},
        {u"경기도 과천시"_s, Tri::Yes},
        {u"경기도 의왕시"_s, Tri::Yes},
        {u"경기도 군포시"_s, Tri::Yes},
    };
    return d;
}

const QHash<QString, Partial> &partialDistricts()
{
    static const QHash<QString, Partial> d{
        // Out: the dongs the statute lists (검단); 청라 lies in the free economic zone, in part.
        {u"인천광역시 서구"_s,
         {{u"가정동"_s, u"석남동"_s, u"신현동"_s, u"가좌동"_s},
          {u"대곡동"_s, u"불로동"_s, u"마전동"_s, u"금곡동"_s, u"오류동"_s, u"왕길동"_s, u"당하동"_s, u"원당동"_s}}},
        // Out: 송도 (free economic zone).
        {u"인천광역시 연수구"_s,
         {{u"연수동"_s, u"옥련동"_s, u"동춘동"_s, u"선학동"_s, u"청학동"_s}, {u"송도동"_s}}},
        // The old town is in; 영종 and 용유 lie in the free economic zone, at least in part.
        {u"인천광역시 중구"_s,
         {{u"신포동"_s, u"동인천동"_s, u"연안동"_s, u"신흥동"_s, u"도원동"_s, u"율목동"_s, u"인현동"_s, u"전동"_s,
           u"경동"_s, u"내동"_s, u"답동"_s, u"사동"_s, u"송월동"_s, u"송학동"_s, u"유동"_s, u"용동"_s, u"북성동"_s,
           u"관동"_s, u"중앙동"_s, u"신생동"_s, u"선린동"_s},
          {}}},
        // From 2026-07-01 the 검단 dongs form a district of their own; 영종 lies in the free
        // economic zone, at least in part.
        {u"인천광역시 검단구"_s,
         {{},
          {u"대곡동"_s, u"불로동"_s, u"마전동"_s, u"금곡동"_s, u"오류동"_s, u"왕길동"_s, u"당하동"_s, u"원당동"_s}}},
        {u"인천광역시 영종구"_s, {{}, {}}},
        // The national industrial complex of 남동 lies in 고잔동, 남촌동 and 논현동, in part.
        {u"인천광역시 남동구"_s,
         {{u"구월동"_s, u"간석동"_s, u"만수동"_s, u"장수동"_s, u"서창동"_s, u"운연동"_s, u"도림동"_s, u"수산동"_s},
          {}}},
        // Only these dongs are in.
        {u"경기도 남양주시"_s,
         {{u"호평동"_s, u"평내동"_s, u"금곡동"_s, u"일패동"_s, u"이패동"_s, u"삼패동"_s, u"가운동"_s, u"수석동"_s,
           u"지금동"_s, u"도농동"_s},
          {},
          true}},
        // The 반월 special area (정왕동 and around) is out; the north of the city is in.
        {u"경기도 시흥시"_s,
         {{u"대야동"_s, u"신천동"_s, u"은행동"_s, u"매화동"_s, u"과림동"_s, u"계수동"_s, u"포동"_s, u"방산동"_s,
           u"미산동"_s, u"안현동"_s, u"도창동"_s, u"하중동"_s, u"하상동"_s},
          {}}},
    };
    return d;
}

// The dongs, 읍 and 면 an address names: "청라1동" and "(청라동)" both give "청라동", "항동7가" gives
// "항동". Building numbers such as "101동" are not names.
QStringList townNames(const QStringList &tokens)
{
    static const QRegularExpression lotSuffix(u"\\d+가$"_s);
    static const QRegularExpression digits(u"\\d+"_s);
    QStringList names;
    for (QString t : tokens) {
        if (t.isEmpty() || t.at(0).isDigit())
            continue;
        t.remove(lotSuffix);
        t.remove(digits);
        if (t.size() >= 2 && (t.endsWith(u'동') || t.endsWith(u'읍') || t.endsWith(u'면')))
            names.append(t);
    }
    return names;
}

Tri overcrowdingOf(const QString &province, const QString &district, const QStringList &rest)
{
    if (province == kSeoul)
        return Tri::Yes;
    if (province != kIncheon && province != kGyeonggi)
        return Tri::No;
    const QString key = province + u' ' + district;
    const auto whole = wholeDistricts().constFind(key);
    if (whole != wholeDistricts().cend())
        return *whole;
    const auto part = partialDistricts().constFind(key);
    if (part == partialDistricts().cend())
        return province == kIncheon ? Tri::Maybe : Tri::No;
    for (const QString &name : townNames(rest)) {
        if (part->in.contains(name))
            return Tri::Yes;
        if (part->out.contains(name))
            return Tri::No;
        if (part->townshipsOut && !name.endsWith(u'동'))
            return Tri::No;
    }
    return Tri::Maybe;
}

// "수원" for "수원시", as long as the name is one of the province's.
QString gyeonggiDistrict(const QString &token)
{
    if (gyeonggiDistricts().contains(token))
        return token;
    for (const QString &d : gyeonggiDistricts()) {
        if (d.chopped(1) == token)
            return d;
    }
    return {};
}

std::optional<Place> placeIn(const QString &province, const QStringList &rest)
{
    Place p;
    p.province = province;
    if (province == kGyeonggi) {
        p.district = rest.isEmpty() ? QString() : gyeonggiDistrict(rest.first());
        if (p.district.isEmpty())
            return std::nullopt;
    } else if (metropolitanCities().contains(province)) {
        const QString next = rest.value(0);
        if (next.endsWith(u'구') || next.endsWith(u'군'))
            p.district = next;
        else if (!citiesWithoutCounties().contains(province))
            return std::nullopt; // a county or not: the address does not say
        if (province == kIncheon && !wholeDistricts().contains(province + u' ' + p.district)
            && !partialDistricts().contains(province + u' ' + p.district))
            return std::nullopt; // no such 구 or 군: a typing error the table cannot place
    }
    p.overcrowded = overcrowdingOf(province, p.district, rest.mid(p.district.isEmpty() ? 0 : 1));
    return p;
}

// Every place an address may mean: one, or two for a "광주" that does not say which.
std::vector<Place> placesOf(const QString &address)
{
    static const QRegularExpression separators(u"[\\s,()\\[\\]]+"_s);
    const QStringList tokens = address.split(separators, Qt::SkipEmptyParts);
    if (tokens.isEmpty())
        return {};
    const QString first = tokens.first();
    const QStringList rest = tokens.mid(1);
    std::vector<Place> places;
    bool placed = true;
    auto add = [&places, &placed](std::optional<Place> p) {
        if (p)
            places.push_back(*p);
        else
            placed = false; // one reading the table cannot place: the address cannot tell
    };

    if (first == u"광주" || first == u"광주시") {
        const QString next = rest.value(0);
        const bool cityDistrict = gwangjuCityDistricts().contains(next);
        const bool town = !townNames({next}).isEmpty() && !cityDistrict;
        if (!town)
            add(placeIn(kGwangjuCity, rest));
        if (!cityDistrict)
            add(placeIn(kGyeonggi, tokens));
        return placed ? places : std::vector<Place>();
    }
    const auto province = provinceNames().constFind(first);
    if (province != provinceNames().cend()) {
        add(placeIn(*province, rest));
        return places;
    }
    // An address that starts at the city ("수원시 팔달구 …").
    if (!gyeonggiDistrict(first).isEmpty() && first.endsWith(u'시'))
        add(placeIn(kGyeonggi, tokens));
    return places;
}

bool takes(const QString &tag, const Place &p, bool overcrowded)
{
    if (tag == kTagElsewhere)
        return true;
    if (tag == kTagOvercrowded)
        return overcrowded;
    if (tag == kTagMetropolitan)
        return metropolitanCities().contains(p.province) && !p.district.endsWith(u'군');
    if (tag == kSeoul || tag == kSejong)
        return p.province == tag;
    return tag == p.province + u' ' + p.district;
}

int rowOf(const Table &table, const Place &p, bool overcrowded)
{
    for (int i = 0; i < int(table.rows.size()); ++i) {
        for (const QString &tag : table.rows[i].covers) {
            if (takes(tag, p, overcrowded))
                return i;
        }
    }
    return -1;
}

} // namespace

Region region(const QString &address, const Table &table)
{
    const std::vector<Place> places = placesOf(address);
    std::set<int> rows;
    for (const Place &p : places) {
        if (p.overcrowded != Tri::No)
            rows.insert(rowOf(table, p, true));
        if (p.overcrowded != Tri::Yes)
            rows.insert(rowOf(table, p, false));
    }
    Region r;
    if (rows.empty() || rows.count(-1))
        return r;
    r.rows = QList<int>(rows.begin(), rows.end());
    r.certainty = r.rows.size() == 1 ? Certainty::Known : Certainty::Uncertain;
    return r;
}

Region region(const QString &address)
{
    return region(address, tables().back());
}

std::optional<Suggestion> suggest(const QString &address, const QDate &date, const std::vector<Table> &list)
{
    const Table *table = tableOn(date, list);
    if (!table)
        return std::nullopt;
    const Region r = region(address, *table);
    if (r.certainty == Certainty::Unknown)
        return std::nullopt;
    Suggestion s{table->from, r.certainty, {}};
    for (int i : r.rows)
        s.rows.push_back(table->rows[i]);
    return s;
}

} // namespace PriorityRepayment
