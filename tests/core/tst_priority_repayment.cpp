/*
 * Checks how PriorityRepayment::suggest turns a typed address and a date into rows of the
 * small-tenant table, and how sure it is of the match. The data function lists each address with a
 * date, the expected certainty and the expected smallTenantMax of each row offered.
 * Certainty::Unknown stands for "suggest returns nothing", and for those rows the expected list is
 * never read. The other tests check the amounts and labels of single rows. They also check that a
 * table list passed in by the caller is chosen by effective date, not by its position in the list.
 */
#include "core/PriorityRepayment.h"

#include <QTest>

using namespace Qt::StringLiterals;
using PriorityRepayment::Certainty;

// Needed so Certainty can be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(PriorityRepayment::Certainty)

namespace {

// A date well after the table took effect, so for most rows only the address decides the outcome.
const QDate kInForce(2026, 3, 5);

// The rows of the table in force since 2023-02-21 by their amounts (소액임차인 범위).
const int kSeoul = 16500;
const int kOvercrowded = 14500;
const int kMetropolitan = 8500;
// The row that addresses in no named region fall into; amountsOfEachRow expects its label to be "그
// 밖의 지역".
const int kElsewhere = 7500;

// Reduces a suggestion to the smallTenantMax of each row, keeping their order, so a whole
// suggestion compares with one QList<int>. Uncertain cases therefore must list the overcrowded row
// before the other row, as the data does.
QList<int> ranges(const PriorityRepayment::Suggestion &s)
{
    QList<int> out;
    for (const PriorityRepayment::Row &r : s.rows)
        out.append(r.smallTenantMax);
    return out;
}

} // namespace

class TestPriorityRepayment : public QObject
{
    Q_OBJECT
private slots:
    void suggestion_data();
    void suggestion();
    void amountsOfEachRow();
    void tableByDate_data();
    void tableByDate();
};

void TestPriorityRepayment::suggestion_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<Certainty>("certainty"); // Unknown: no suggestion
    QTest::addColumn<QList<int>>("rows");

    // Short aliases keep each data row on one line.
    const auto known = Certainty::Known;
    const auto uncertain = Certainty::Uncertain;
    const auto none = Certainty::Unknown;
    // Expected rows for the Unknown cases; suggestion() returns before comparing them.
    const QList<int> nothing;

    // Seoul, as typed in full, shortened and with stray blanks.
    QTest::newRow("서울특별시") << u"서울특별시 강남구 테헤란로 152"_s << kInForce << known << QList<int>{kSeoul};
    QTest::newRow("서울") << u"서울 강남구 역삼동 737"_s << kInForce << known << QList<int>{kSeoul};
    QTest::newRow("blanks around") << u"   서울시   마포구  월드컵로 10 "_s << kInForce << known << QList<int>{kSeoul};
    // The first day of the table counts as in force; the next row shows that the day before falls
    // before every table and yields nothing.
    QTest::newRow("the day it took effect") << u"서울 종로구 세종대로 1"_s << QDate(2023, 2, 21) << known
                                            << QList<int>{kSeoul};
    QTest::newRow("the day before: no table") << u"서울 종로구 세종대로 1"_s << QDate(2023, 2, 20) << none << nothing;
    // An invalid date matches no table either, even for an address that would otherwise be Known.
    QTest::newRow("no date") << u"서울 종로구 세종대로 1"_s << QDate() << none << nothing;

    // The overcrowding-control cities and the cities named beside them.
    QTest::newRow("경기도 수원시") << u"경기도 수원시 팔달구 효원로 1"_s << kInForce << known << QList<int>{kOvercrowded};
    QTest::newRow("경기 고양") << u"경기 고양 일산동구 중앙로 1"_s << kInForce << known << QList<int>{kOvercrowded};
    // A city name with no province in front of it is still recognised.
    QTest::newRow("city without province") << u"성남시 분당구 정자동 1"_s << kInForce << known
                                           << QList<int>{kOvercrowded};
    QTest::newRow("세종") << u"세종특별자치시 한누리대로 2130"_s << kInForce << known << QList<int>{kOvercrowded};
    QTest::newRow("세종 shortened") << u"세종 조치원읍 군청로 1"_s << kInForce << known << QList<int>{kOvercrowded};
    QTest::newRow("용인") << u"경기도 용인시 수지구 풍덕천로 1"_s << kInForce << known << QList<int>{kOvercrowded};
    QTest::newRow("김포") << u"경기 김포시 사우중로 1"_s << kInForce << known << QList<int>{kOvercrowded};
    // 안산 and 평택 lie in 경기 but are expected in the metropolitan row, so the province alone never
    // decides the row.
    QTest::newRow("안산") << u"경기도 안산시 단원구 화랑로 387"_s << kInForce << known << QList<int>{kMetropolitan};
    QTest::newRow("평택") << u"경기 평택시 경기대로 245"_s << kInForce << known << QList<int>{kMetropolitan};
    QTest::newRow("양평군") << u"경기도 양평군 양평읍 군청앞길 2"_s << kInForce << known << QList<int>{kElsewhere};
    QTest::newRow("오산") << u"경기도 오산시 성호대로 141"_s << kInForce << known << QList<int>{kElsewhere};
    // A province with no city, or with a city name it does not contain, gives no suggestion rather
    // than a guess.
    QTest::newRow("경기 without city") << u"경기도"_s << kInForce << none << nothing;
    QTest::newRow("경기 unknown city") << u"경기도 서울시 강남구"_s << kInForce << none << nothing;

    // The two 광주.
    QTest::newRow("광주광역시") << u"광주광역시 서구 내방로 111"_s << kInForce << known << QList<int>{kMetropolitan};
    QTest::newRow("경기 광주시") << u"경기 광주시 오포읍 1"_s << kInForce << known << QList<int>{kMetropolitan};
    // Both cities called 광주 land in the metropolitan row, so a 광주 that names neither one still
    // comes out Known.
    QTest::newRow("광주 with a 구") << u"광주 북구 우치로 77"_s << kInForce << known << QList<int>{kMetropolitan};
    QTest::newRow("광주 with a 읍") << u"광주 오포읍 신현리 1"_s << kInForce << known << QList<int>{kMetropolitan};
    QTest::newRow("광주 either") << u"광주시 중앙로 1"_s << kInForce << known << QList<int>{kMetropolitan};

    // Metropolitan cities and their counties.
    QTest::newRow("부산 구") << u"부산광역시 해운대구 우동 1"_s << kInForce << known << QList<int>{kMetropolitan};
    // The counties (군) of metropolitan cities move to the last row, while a metropolitan city with
    // no 구 at all stays metropolitan (대전); 부산 with neither 구 nor 군 is expected to give nothing.
    QTest::newRow("부산 기장군") << u"부산 기장군 기장읍 기장대로 560"_s << kInForce << known << QList<int>{kElsewhere};
    QTest::newRow("대구 달성군") << u"대구광역시 달성군 논공읍 1"_s << kInForce << known << QList<int>{kElsewhere};
    QTest::newRow("울산 울주군") << u"울산 울주군 범서읍 1"_s << kInForce << known << QList<int>{kElsewhere};
    QTest::newRow("대전 without 구") << u"대전 둔산로 100"_s << kInForce << known << QList<int>{kMetropolitan};
    QTest::newRow("부산 without 구 or 군") << u"부산 중앙대로 1"_s << kInForce << none << nothing;

    // 인천: overcrowded apart from its counties and parts of four districts.
    QTest::newRow("인천 부평구") << u"인천광역시 부평구 부평대로 1"_s << kInForce << known << QList<int>{kOvercrowded};
    QTest::newRow("인천 미추홀구") << u"인천 미추홀구 경인로 1"_s << kInForce << known << QList<int>{kOvercrowded};
    QTest::newRow("인천 강화군") << u"인천광역시 강화군 강화읍 1"_s << kInForce << known << QList<int>{kElsewhere};
    QTest::newRow("인천 옹진군") << u"인천 옹진군 영흥면 1"_s << kInForce << known << QList<int>{kElsewhere};
    // Inside 인천 서구 a listed dong decides the row; a road-name address cannot, so both rows are
    // offered as Uncertain.
    QTest::newRow("인천 서구 검단") << u"인천광역시 서구 마전동 123"_s << kInForce << known << QList<int>{kMetropolitan};
    QTest::newRow("인천 서구 가정동") << u"인천 서구 가정1동 5"_s << kInForce << known << QList<int>{kOvercrowded};
    QTest::newRow("인천 서구 road name") << u"인천광역시 서구 청라대로 100"_s << kInForce << uncertain
                                         << QList<int>{kOvercrowded, kMetropolitan};
    // A dong written in brackets after a road address is still read and settles the row.
    QTest::newRow("인천 서구 dong in brackets") << u"인천광역시 서구 완정로 10 (마전동)"_s << kInForce << known
                                                << QList<int>{kMetropolitan};
    // "101동" here is a building number; if it were taken for a dong, the result would wrongly be
    // Known.
    QTest::newRow("building number is no dong") << u"인천 연수구 컨벤시아대로 1 101동 502호"_s << kInForce
                                                << uncertain << QList<int>{kOvercrowded, kMetropolitan};
    QTest::newRow("인천 송도") << u"인천 연수구 송도동 1"_s << kInForce << known << QList<int>{kMetropolitan};
    QTest::newRow("인천 without 구") << u"인천광역시"_s << kInForce << none << nothing;

    // Cities in part: the dong decides, or both rows are offered.
    QTest::newRow("남양주 listed dong") << u"경기도 남양주시 호평동 1"_s << kInForce << known << QList<int>{kOvercrowded};
    QTest::newRow("남양주 읍") << u"경기 남양주시 진접읍 1"_s << kInForce << known << QList<int>{kElsewhere};
    // A road name in a city only partly overcrowded gives both of its rows, overcrowded first.
    QTest::newRow("남양주 road name") << u"경기도 남양주시 경춘로 1037"_s << kInForce << uncertain
                                      << QList<int>{kOvercrowded, kElsewhere};
    QTest::newRow("시흥 대야동") << u"경기도 시흥시 대야동 1"_s << kInForce << known << QList<int>{kOvercrowded};
    // Naming 정왕동 is still expected to be Uncertain, unlike 대야동 in the same city.
    QTest::newRow("시흥 정왕동") << u"경기도 시흥시 정왕동 1"_s << kInForce << uncertain
                                 << QList<int>{kOvercrowded, kElsewhere};

    // The rest of the country, and addresses that name no place.
    QTest::newRow("강원") << u"강원특별자치도 춘천시 중앙로 1"_s << kInForce << known << QList<int>{kElsewhere};
    QTest::newRow("제주") << u"제주 제주시 문연로 6"_s << kInForce << known << QList<int>{kElsewhere};
    QTest::newRow("경북 shortened") << u"경북 포항시 남구 1"_s << kInForce << known << QList<int>{kElsewhere};
    // Empty text, blanks only and text with no recognisable place all give no suggestion.
    QTest::newRow("empty") << QString() << kInForce << none << nothing;
    QTest::newRow("blanks only") << u"   "_s << kInForce << none << nothing;
    QTest::newRow("no province") << u"테헤란로 152"_s << kInForce << none << nothing;
}

void TestPriorityRepayment::suggestion()
{
    QFETCH(QString, address);
    QFETCH(QDate, date);
    QFETCH(Certainty, certainty);
    QFETCH(QList<int>, rows);

    const auto s = PriorityRepayment::suggest(address, date);
    // For Unknown only the absence of a result is checked.
    if (certainty == Certainty::Unknown) {
        QVERIFY(!s);
        return;
    }
    QVERIFY(s);
    QCOMPARE(s->certainty, certainty);
    QCOMPARE(ranges(*s), rows);
    // Every Known or Uncertain case uses a date on or after the day the current table took effect,
    // so that start date is expected in each case.
    QCOMPARE(s->tableFrom, QDate(2023, 2, 21));
    // Without a date the newest table places the address alike.
    const PriorityRepayment::Region r = PriorityRepayment::region(address);
    QCOMPARE(r.certainty, certainty);
    QCOMPARE(r.rows.size(), rows.size());
}

// Takes one Known address per row and checks the priority amount and label of that row; each of
// these suggestions holds exactly one row, so front() is the matched one.
void TestPriorityRepayment::amountsOfEachRow()
{
    const auto seoul = PriorityRepayment::suggest(u"서울 중구 세종대로 110"_s, kInForce);
    const auto sejong = PriorityRepayment::suggest(u"세종시 보람동 1"_s, kInForce);
    const auto ansan = PriorityRepayment::suggest(u"경기 안산시 상록구 1"_s, kInForce);
    const auto other = PriorityRepayment::suggest(u"충남 천안시 동남구 1"_s, kInForce);
    QVERIFY(seoul && sejong && ansan && other);
    QCOMPARE(seoul->rows.front().priorityAmount, 5500);
    QCOMPARE(sejong->rows.front().priorityAmount, 4800);
    QCOMPARE(ansan->rows.front().priorityAmount, 2800);
    QCOMPARE(other->rows.front().priorityAmount, 2500);
    QCOMPARE(other->rows.front().region, u"그 밖의 지역"_s);
    // Only checks that the label includes the city; other places may share that row's label.
    QVERIFY(sejong->rows.front().region.contains(u"세종특별자치시"_s));
}

void TestPriorityRepayment::tableByDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("from"); // invalid: no table
    // Expected smallTenantMax of the row that 인천 강화군 falls into; 0 where no table applies, and it
    // is not read then.
    QTest::addColumn<int>("range");  // 인천 강화군's row

    // Before the earliest table in the list, suggest returns nothing.
    QTest::newRow("before the first") << QDate(2010, 1, 1) << QDate() << 0;
    QTest::newRow("the day the first took effect") << QDate(2020, 1, 1) << QDate(2020, 1, 1) << 100;
    // Up to the day before the later table, the earlier one still applies and its row that names
    // 강화군 gives 100.
    QTest::newRow("the day before the second") << QDate(2030, 1, 1) << QDate(2020, 1, 1) << 100;
    // From its first day the later table applies, and since it lists only 광역시, 강화군 falls into its
    // "그 밖" row, giving 300.
    QTest::newRow("the day the second took effect") << QDate(2030, 1, 2) << QDate(2030, 1, 2) << 300;
}

// A revision is one more entry: two made-up tables, listed out of order, where the counties of
// 인천 move from one row to another.
void TestPriorityRepayment::tableByDate()
{
    QFETCH(QDate, date);
    QFETCH(QDate, from);
    QFETCH(int, range);
    using PriorityRepayment::Row;
    using PriorityRepayment::Table;
    // The later table comes first in the list, so passing depends on choosing by effective date,
    // not by position. In each row the third number is the smallTenantMax that the test compares.
    const std::vector<Table> list{
        {QDate(2030, 1, 2), {{u"광역시"_s, {u"광역시"_s}, 200, 20}, {u"그 밖"_s, {u"그 밖의 지역"_s}, 300, 30}}},
        {QDate(2020, 1, 1),
         {{u"광역시와 강화"_s, {u"광역시"_s, u"인천광역시 강화군"_s}, 100, 10},
          {u"그 밖"_s, {u"그 밖의 지역"_s}, 50, 5}}},
    };
    // The third argument replaces the built-in tables for this call.
    const auto s = PriorityRepayment::suggest(u"인천 강화군 강화읍 1"_s, date, list);
    if (!from.isValid()) {
        QVERIFY(!s);
        return;
    }
    QVERIFY(s);
    QCOMPARE(s->tableFrom, from);
    // Each table puts the address in exactly one row, so the result is Known whichever table
    // applies.
    QCOMPARE(s->certainty, Certainty::Known);
    QCOMPARE(s->rows.front().smallTenantMax, range);
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestPriorityRepayment)
#include "tst_priority_repayment.moc"
