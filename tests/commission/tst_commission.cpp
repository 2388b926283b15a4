/*
 * Data-driven QTest cases for Commission: calculate across deal kinds and contract dates,
 * calculateOfficetel with area and facilities, the field handlers taxToggled, rateLeft and
 * expensesLeft, and the text storedWon produces. Most cases start from leftovers() so that a
 * missing reset shows up, run one or more calls on a CommissionState, and compare each field they
 * expect. Today is fixed, so the table chosen never depends on the clock.
 */
#include "core/Commission.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Passed as today, so a case without a contract date picks the same table on every run.
const QDate kToday(2026, 3, 5);
// This contract date is early enough that calculate uses its oldest tables; the
// importBeforeRevision rows are read against it.
const QDate kOldTable(2014, 1, 1);

// Values a document may hold before the import, so the test sees what the import resets.
CommissionState leftovers()
{
    // Every amount and text is set to a non-zero or non-empty value, while taxIncluded keeps its
    // default. A case that expects zero then proves the calculation cleared that field.
    CommissionState state;
    state.base = 123;
    state.rate = u"0.7"_s;
    state.note = u"지난 내역"_s;
    state.commission = 99;
    state.tax = 9;
    state.expenses = 5;
    state.total = 113;
    state.expensesTyped = 5;
    return state;
}

void compareState(const CommissionState &actual, const CommissionState &expected)
{
    // Comparing field by field makes a failure name the field. A failing QCOMPARE returns from
    // this helper only, and the callers do no further checks after it.
    QCOMPARE(actual.base, expected.base);
    QCOMPARE(actual.rate, expected.rate);
    QCOMPARE(actual.note, expected.note);
    QCOMPARE(actual.commission, expected.commission);
    QCOMPARE(actual.tax, expected.tax);
    QCOMPARE(actual.expenses, expected.expenses);
    QCOMPARE(actual.total, expected.total);
    QCOMPARE(actual.expensesTyped, expected.expensesTyped);
    QCOMPARE(actual.taxIncluded, expected.taxIncluded);
}

} // namespace

class TestCommission : public QObject
{
    Q_OBJECT

private slots:
    void importBeforeRevision_data();
    void importBeforeRevision();
    void importByContractDate_data();
    void importByContractDate();
    void otherDealKindKeepsBaseRateAndNote_data();
    void otherDealKindKeepsBaseRateAndNote();
    void userRecalculation();
    void officetel_data();
    void officetel();
    void officetelOtherKindKeepsBaseRateAndNote();
    void rateText_data();
    void rateText();
    void storedWon_data();
    void storedWon();
};

void TestCommission::importBeforeRevision_data()
{
    // Money columns are doubles in won. Rate and commission are text, the commission as storedWon
    // prints it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rent");
    QTest::addColumn<double>("base");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("commission");
    QTest::addColumn<QString>("note");

    const QString sale = u"매매"_s;
    const QString jeonse = u"전세"_s;
    const QString monthly = u"월세"_s;

    // The old sale table, as these rows fix it: below 50,000,000 the rate is 0.6 % capped at
    // 250,000 (45,000,000 gives 270,000, cut to 250,000). From 50,000,000 it is 0.5 % capped at
    // 800,000, from 200,000,000 it is 0.4 %, and from 600,000,000 it is 0.9 %.
    QTest::newRow("sale lowest") << sale << 30e6 << 0.0 << 30e6 << u"0.6"_s << u"\\180,000"_s << QString();
    QTest::newRow("sale capped") << sale << 45e6 << 0.0 << 45e6 << u"0.6"_s << u"\\250,000"_s << QString();
    QTest::newRow("sale 50M opens 0.5") << sale << 50e6 << 0.0 << 50e6 << u"0.5"_s << u"\\250,000"_s << QString();
    QTest::newRow("sale 160M equals cap") << sale << 160e6 << 0.0 << 160e6 << u"0.5"_s << u"\\800,000"_s << QString();
    QTest::newRow("sale 170M capped") << sale << 170e6 << 0.0 << 170e6 << u"0.5"_s << u"\\800,000"_s << QString();
    QTest::newRow("sale 200M opens 0.4") << sale << 200e6 << 0.0 << 200e6 << u"0.4"_s << u"\\800,000"_s << QString();
    // 599,999,999 at 0.4 % is 2,399,999.996, which storedWon rounds to 2,400,000.
    QTest::newRow("sale below 600M") << sale << 599'999'999.0 << 0.0 << 599'999'999.0 << u"0.4"_s << u"\\2,400,000"_s << QString();
    QTest::newRow("sale 600M opens 0.9") << sale << 600e6 << 0.0 << 600e6 << u"0.9"_s << u"\\5,400,000"_s << QString();

    // The old jeonse table: below 50,000,000 it is 0.5 % capped at 200,000. From there it is 0.4 %
    // capped at 300,000 (80,000,000 gives 320,000, cut to 300,000), from 100,000,000 it is 0.3 %,
    // and from 300,000,000 it is 0.8 %.
    QTest::newRow("jeonse 40M equals cap") << jeonse << 40e6 << 0.0 << 40e6 << u"0.5"_s << u"\\200,000"_s << QString();
    QTest::newRow("jeonse 45M capped") << jeonse << 45e6 << 0.0 << 45e6 << u"0.5"_s << u"\\200,000"_s << QString();
    QTest::newRow("jeonse 50M opens 0.4") << jeonse << 50e6 << 0.0 << 50e6 << u"0.4"_s << u"\\200,000"_s << QString();
    QTest::newRow("jeonse 80M capped") << jeonse << 80e6 << 0.0 << 80e6 << u"0.4"_s << u"\\300,000"_s << QString();
    QTest::newRow("jeonse 100M opens 0.3") << jeonse << 100e6 << 0.0 << 100e6 << u"0.3"_s << u"\\300,000"_s << QString();
    QTest::newRow("jeonse 300M opens 0.8") << jeonse << 300e6 << 0.0 << 300e6 << u"0.8"_s << u"\\2,400,000"_s << QString();

    // The monthly base is the deposit plus rent × 100, or rent × 70 when the ×100 sum is under
    // 50,000,000. 10,000,000 + 400,000 × 100 is exactly 50,000,000 and keeps ×100, while 5,000,000
    // + 300,000 × 100 = 35,000,000 drops to ×70 and gives 26,000,000. The note records the formula
    // used.
    QTest::newRow("monthly x100 at 50M") << monthly << 10e6 << 400e3 << 50e6 << u"0.4"_s << u"\\200,000"_s
                                         << u"중개수수료 계산내역 : [\\10,000,000+(\\400,000*100)]"_s;
    QTest::newRow("monthly x70 below 50M") << monthly << 5e6 << 300e3 << 26e6 << u"0.5"_s << u"\\130,000"_s
                                           << u"중개수수료 계산내역 : [\\5,000,000+(\\300,000*70)]"_s;
    // With no rent the ×70 base equals the deposit. 49,999,999 at 0.5 % is just under 250,000 and
    // is capped at the lease table's 200,000.
    QTest::newRow("monthly x70 capped") << monthly << 49'999'999.0 << 0.0 << 49'999'999.0 << u"0.5"_s << u"\\200,000"_s
                                        << u"중개수수료 계산내역 : [\\49,999,999+(\\0*70)]"_s;
    // 80,000,000 at 0.4 % would be 320,000; the lease cap of 300,000 holds for monthly rent too.
    QTest::newRow("monthly 80M capped") << monthly << 30e6 << 500e3 << 80e6 << u"0.4"_s << u"\\300,000"_s
                                        << u"중개수수료 계산내역 : [\\30,000,000+(\\500,000*100)]"_s;
    // The same 300,000,000 base gets 0.9 % as monthly rent, so the old monthly table is not simply
    // the jeonse one.
    QTest::newRow("monthly 300M is 0.9, not jeonse's 0.8") << monthly << 100e6 << 2e6 << 300e6 << u"0.9"_s << u"\\2,700,000"_s
                                                           << u"중개수수료 계산내역 : [\\100,000,000+(\\2,000,000*100)]"_s;
}

void TestCommission::importBeforeRevision()
{
    QFETCH(QString, kind);
    QFETCH(double, amount);
    QFETCH(double, rent);
    QFETCH(double, base);
    QFETCH(QString, rate);
    QFETCH(QString, commission);
    QFETCH(QString, note);

    // calculate must clear tax, expenses and typed expenses and make total equal commission,
    // whatever the document held before. With taxIncluded left at its default, tax stays 0.
    CommissionState state = leftovers();
    Commission::calculate(state, kind, amount, rent, kOldTable, kToday);

    QCOMPARE(state.base, base);
    QCOMPARE(state.rate, rate);
    QCOMPARE(state.note, note);
    // The commission is compared as stored text, so a fraction of a won from the rate, as with
    // 599,999,999 × 0.4 %, does not fail the row.
    QCOMPARE(Commission::storedWon(state.commission), commission);
    QCOMPARE(state.tax, 0.0);
    QCOMPARE(state.expenses, 0.0);
    QCOMPARE(state.expensesTyped, 0.0);
    QCOMPARE(state.total, state.commission);
}

void TestCommission::officetel_data()
{
    // Here commission is a double compared exactly, and reduced is what calculateOfficetel
    // returns.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rent");
    QTest::addColumn<double>("area");
    QTest::addColumn<bool>("facilities");
    QTest::addColumn<QDate>("contractDate");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<double>("base");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<double>("commission");
    QTest::addColumn<QString>("note");

    const QString sale = u"매매"_s;
    const QString jeonse = u"전세"_s;
    const QString monthly = u"월세"_s;
    const QDate y2025(2025, 6, 1);

    // At most 85 ㎡ with kitchen, toilet and bath: 0.5 % and 0.4 %, however large the amount
    // (the housing tables would cap 45,000,000 at 250,000 and charge 0.7 % from 1.5G).
    QTest::newRow("sale small amount, no cap") << sale << 45e6 << 0.0 << 59.9 << true << y2025 << true << 45e6
                                               << u"0.5"_s << 225e3 << QString();
    QTest::newRow("sale 1.5G, no step up") << sale << 1.5e9 << 0.0 << 84.0 << true << y2025 << true << 1.5e9
                                           << u"0.5"_s << 7.5e6 << QString();
    QTest::newRow("jeonse") << jeonse << 200e6 << 0.0 << 33.0 << true << y2025 << true << 200e6 << u"0.4"_s << 800e3
                            << QString();
    // With ×100 the base is 10,000,000 + 500,000 × 100 = 60,000,000, and 0.4 % of that is 240,000.
    QTest::newRow("monthly x100") << monthly << 10e6 << 500e3 << 26.4 << true << y2025 << true << 60e6 << u"0.4"_s
                                  << 240e3 << u"중개수수료 계산내역 : [\\10,000,000+(\\500,000*100)]"_s;
    // 5,000,000 + 400,000 × 100 is 45,000,000, under 50,000,000, so ×70 applies: 33,000,000 at 0.4
    // % is 132,000.
    QTest::newRow("monthly x70 below 50M") << monthly << 5e6 << 400e3 << 26.4 << true << y2025 << true << 33e6
                                           << u"0.4"_s << 132e3 << u"중개수수료 계산내역 : [\\5,000,000+(\\400,000*70)]"_s;
    QTest::newRow("monthly x100 at exactly 50M") << monthly << 10e6 << 400e3 << 26.4 << true << y2025 << true << 50e6
                                                 << u"0.4"_s << 200e3
                                                 << u"중개수수료 계산내역 : [\\10,000,000+(\\400,000*100)]"_s;

    // The boundary of the area.
    QTest::newRow("85.00 qualifies") << sale << 300e6 << 0.0 << 85.00 << true << y2025 << true << 300e6 << u"0.5"_s
                                     << 1.5e6 << QString();
    // 85.01 ㎡ falls outside the reduced rates: reduced is false and the 0.9 % applies.
    QTest::newRow("85.01 does not") << sale << 300e6 << 0.0 << 85.01 << true << y2025 << false << 300e6 << u"0.9"_s
                                    << 2.7e6 << QString();

    // Otherwise at most 0.9 %, as for any object that is not housing.
    QTest::newRow("over 85 jeonse") << jeonse << 300e6 << 0.0 << 120.0 << true << y2025 << false << 300e6 << u"0.9"_s
                                    << 2.7e6 << QString();
    QTest::newRow("no facilities sale") << sale << 300e6 << 0.0 << 40.0 << false << y2025 << false << 300e6
                                        << u"0.9"_s << 2.7e6 << QString();
    // Without facilities the ×70 rule still sets the base at 33,000,000, but the rate is 0.9 %,
    // giving 297,000.
    QTest::newRow("no facilities monthly x70") << monthly << 5e6 << 400e3 << 40.0 << false << y2025 << false << 33e6
                                               << u"0.9"_s << 297e3
                                               << u"중개수수료 계산내역 : [\\5,000,000+(\\400,000*70)]"_s;
    // An area not entered leaves the facilities to decide.
    QTest::newRow("area not entered") << sale << 300e6 << 0.0 << 0.0 << true << y2025 << true << 300e6 << u"0.5"_s
                                      << 1.5e6 << QString();
    QTest::newRow("area not entered, no facilities") << jeonse << 300e6 << 0.0 << 0.0 << false << y2025 << false
                                                     << 300e6 << u"0.9"_s << 2.7e6 << QString();

    // The reduced rates took effect on 2015-01-06; without a contract date, today decides.
    QTest::newRow("2015-01-05") << sale << 300e6 << 0.0 << 59.0 << true << QDate(2015, 1, 5) << false << 300e6
                                << u"0.9"_s << 2.7e6 << QString();
    // This row and the one before it differ only in the contract date, one day apart: 0.9 % before
    // the effective day, 0.5 % on it.
    QTest::newRow("2015-01-06") << sale << 300e6 << 0.0 << 59.0 << true << QDate(2015, 1, 6) << true << 300e6
                                << u"0.5"_s << 1.5e6 << QString();
    // With no contract date, kToday decides; it lies after the effective day, so the reduced rate
    // applies.
    QTest::newRow("no contract date") << sale << 300e6 << 0.0 << 59.0 << true << QDate() << true << 300e6 << u"0.5"_s
                                      << 1.5e6 << QString();
}

void TestCommission::officetel()
{
    QFETCH(QString, kind);
    QFETCH(double, amount);
    QFETCH(double, rent);
    QFETCH(double, area);
    QFETCH(bool, facilities);
    QFETCH(QDate, contractDate);
    QFETCH(double, base);
    QFETCH(QString, rate);
    QFETCH(double, commission);
    QFETCH(QString, note);

    CommissionState state = leftovers();
    // taxIncluded is switched on before the call and calculateOfficetel keeps it, adding 10 % tax:
    // 1,500,000 gives 150,000 and a total of 1,650,000.
    state.taxIncluded = true;
    const bool reduced = Commission::calculateOfficetel(state, kind, amount, rent, {area, facilities}, contractDate,
                                                        kToday);
    QTEST(reduced, "reduced");
    QCOMPARE(state.base, base);
    QCOMPARE(state.rate, rate);
    QCOMPARE(state.note, note);
    QCOMPARE(state.commission, commission);
    QCOMPARE(state.tax, commission / 10);
    QCOMPARE(state.expenses, 0.0);
    QCOMPARE(state.expensesTyped, 0.0);
    QCOMPARE(state.total, commission + commission / 10);
}

void TestCommission::officetelOtherKindKeepsBaseRateAndNote()
{
    // A deal kind outside the three known ones changes only the amounts: base, rate and note keep
    // what the document held, while commission and total become 0.
    CommissionState state = leftovers();
    Commission::calculateOfficetel(state, u"교환"_s, 300e6, 0, {59, true}, QDate(2025, 6, 1), kToday);
    QCOMPARE(state.base, 123.0);
    QCOMPARE(state.rate, u"0.7"_s);
    QCOMPARE(state.note, u"지난 내역"_s);
    QCOMPARE(state.commission, 0.0);
    QCOMPARE(state.total, 0.0);
}

void TestCommission::importByContractDate_data()
{
    QTest::addColumn<QDate>("contractDate");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rent");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<double>("commission");

    const QString sale = u"매매"_s;
    const QString jeonse = u"전세"_s;
    const QString monthly = u"월세"_s;
    const QDate y2014(2014, 6, 1);
    const QDate y2018(2018, 6, 1);
    const QDate y2025(2025, 6, 1);

    // The contract date picks the table. A 1,000,000,000 sale is 0.9 % under the oldest and first
    // revised tables and 0.5 % under the newest.
    QTest::newRow("sale 1G 2014") << y2014 << kToday << sale << 1e9 << 0.0 << u"0.9"_s << 9e6;
    QTest::newRow("sale 1G 2018") << y2018 << kToday << sale << 1e9 << 0.0 << u"0.9"_s << 9e6;
    QTest::newRow("sale 1G 2025") << y2025 << kToday << sale << 1e9 << 0.0 << u"0.5"_s << 5e6;
    QTest::newRow("jeonse 600M 2014") << y2014 << kToday << jeonse << 600e6 << 0.0 << u"0.8"_s << 4.8e6;
    QTest::newRow("jeonse 600M 2018") << y2018 << kToday << jeonse << 600e6 << 0.0 << u"0.8"_s << 4.8e6;
    QTest::newRow("jeonse 600M 2025") << y2025 << kToday << jeonse << 600e6 << 0.0 << u"0.4"_s << 2.4e6;

    // Caps and bracket bounds of the revised tables.
    QTest::newRow("2018 sale capped") << y2018 << kToday << sale << 45e6 << 0.0 << u"0.6"_s << 250e3;
    // The first revised sale table, as these rows fix it: 0.6 % capped at 250,000 below
    // 50,000,000, then 0.5 % from 600,000,000 (3,000,000), then 0.9 % from 900,000,000
    // (8,100,000).
    QTest::newRow("2018 sale 600M opens 0.5") << y2018 << kToday << sale << 600e6 << 0.0 << u"0.5"_s << 3e6;
    QTest::newRow("2018 sale 900M opens 0.9") << y2018 << kToday << sale << 900e6 << 0.0 << u"0.9"_s << 8.1e6;
    QTest::newRow("2018 jeonse 300M opens 0.4") << y2018 << kToday << jeonse << 300e6 << 0.0 << u"0.4"_s << 1.2e6;
    QTest::newRow("2018 jeonse 80M capped") << y2018 << kToday << jeonse << 80e6 << 0.0 << u"0.4"_s << 300e3;
    // 899,999,000 at 0.4 % is exactly 3,599,996, compared as a double with no rounding. One step
    // up, 900,000,000 opens 0.5 %.
    QTest::newRow("2025 sale below 900M") << y2025 << kToday << sale << 899'999'000.0 << 0.0 << u"0.4"_s << 3'599'996.0;
    QTest::newRow("2025 sale 900M opens 0.5") << y2025 << kToday << sale << 900e6 << 0.0 << u"0.5"_s << 4.5e6;
    QTest::newRow("2025 sale 1.2G opens 0.6") << y2025 << kToday << sale << 1.2e9 << 0.0 << u"0.6"_s << 7.2e6;
    QTest::newRow("2025 sale 1.5G opens 0.7") << y2025 << kToday << sale << 1.5e9 << 0.0 << u"0.7"_s << 10.5e6;
    QTest::newRow("2025 jeonse 1.5G opens 0.6") << y2025 << kToday << jeonse << 1.5e9 << 0.0 << u"0.6"_s << 9e6;
    QTest::newRow("2025 jeonse 45M capped") << y2025 << kToday << jeonse << 45e6 << 0.0 << u"0.5"_s << 200e3;

    // A monthly rent follows the lease table once it was revised.
    QTest::newRow("monthly 300M 2018") << y2018 << kToday << monthly << 100e6 << 2e6 << u"0.4"_s << 1.2e6;
    // Both rows use 100,000,000 + 2,000,000 × 100 = 300,000,000. 0.4 % gives 1,200,000 under the
    // first revised lease table, and 0.3 % gives 900,000 under the newest.
    QTest::newRow("monthly 300M 2025") << y2025 << kToday << monthly << 100e6 << 2e6 << u"0.3"_s << 900e3;

    // The day each revision took effect.
    QTest::newRow("2015-04-13 old") << QDate(2015, 4, 13) << kToday << jeonse << 300e6 << 0.0 << u"0.8"_s << 2.4e6;
    // Each pair around an effective day differs only in the date, so being off by one day in the
    // comparison fails one row of the pair.
    QTest::newRow("2015-04-14 revised") << QDate(2015, 4, 14) << kToday << jeonse << 300e6 << 0.0 << u"0.4"_s << 1.2e6;
    QTest::newRow("2021-10-18 first revision") << QDate(2021, 10, 18) << kToday << sale << 1e9 << 0.0 << u"0.9"_s << 9e6;
    QTest::newRow("2021-10-19 second revision") << QDate(2021, 10, 19) << kToday << sale << 1e9 << 0.0 << u"0.5"_s << 5e6;

    // Without a contract date the table of today applies.
    QTest::newRow("no date, today 2026") << QDate() << kToday << sale << 1e9 << 0.0 << u"0.5"_s << 5e6;
    // With no contract date, today chooses, so an early today falls under the oldest table's 0.9
    // %.
    QTest::newRow("no date, today 2014") << QDate() << y2014 << sale << 1e9 << 0.0 << u"0.9"_s << 9e6;
    // With neither date valid, the newest table applies.
    QTest::newRow("no date at all: newest") << QDate() << QDate() << sale << 1e9 << 0.0 << u"0.5"_s << 5e6;
}

void TestCommission::importByContractDate()
{
    QFETCH(QDate, contractDate);
    QFETCH(QDate, today);
    QFETCH(QString, kind);
    QFETCH(double, amount);
    QFETCH(double, rent);
    QFETCH(QString, rate);
    QFETCH(double, commission);

    // Only rate, commission, total and base are checked. The tax flag keeps its default, so total
    // equals commission.
    CommissionState state = leftovers();
    Commission::calculate(state, kind, amount, rent, contractDate, today);

    QCOMPARE(state.rate, rate);
    QCOMPARE(state.commission, commission);
    QCOMPARE(state.total, commission);
    // Every monthly row uses the same deposit and rent, so base and note are fixed values.
    if (kind == u"월세") {
        QCOMPARE(state.base, 300e6);
        QCOMPARE(state.note, u"중개수수료 계산내역 : [\\100,000,000+(\\2,000,000*100)]"_s);
    } else {
        QCOMPARE(state.base, amount);
    }
}

void TestCommission::otherDealKindKeepsBaseRateAndNote_data()
{
    QTest::addColumn<QString>("kind");
    // None of these matches a deal kind: an empty kind, another word, and a known word with a
    // trailing blank, which shows that the kind is matched without trimming.
    QTest::newRow("empty") << QString();
    QTest::newRow("other word") << u"임대"_s;
    QTest::newRow("blank after") << u"매매 "_s;
}

void TestCommission::otherDealKindKeepsBaseRateAndNote()
{
    QFETCH(QString, kind);

    CommissionState state = leftovers();
    // taxIncluded is switched on to show that calculate leaves the flag alone while it zeroes
    // every amount.
    state.taxIncluded = true;
    Commission::calculate(state, kind, 100e6, 1e6, kOldTable, kToday);

    CommissionState expected = leftovers();
    expected.taxIncluded = true;
    expected.commission = 0;
    expected.tax = 0;
    expected.expenses = 0;
    expected.total = 0;
    expected.expensesTyped = 0;
    compareState(state, expected);
}

void TestCommission::userRecalculation()
{
    CommissionState state;
    // A fresh state with a 45,000,000 sale: 0.6 % is 270,000, capped to 250,000.
    Commission::calculate(state, u"매매"_s, 45e6, 0, kOldTable, kToday);
    QCOMPARE(Commission::storedWon(state.commission), u"\\250,000"_s);

    // Tax is 10 % of commission: 25,000, for a total of 275,000. Switching it off takes both back.
    Commission::taxToggled(state, true);
    QCOMPARE(Commission::storedWon(state.tax), u"\\25,000"_s);
    QCOMPARE(Commission::storedWon(state.total), u"\\275,000"_s);
    Commission::taxToggled(state, false);
    QCOMPARE(Commission::storedWon(state.tax), u"\\0"_s);
    QCOMPARE(Commission::storedWon(state.total), u"\\250,000"_s);

    // A rate taken from the field applies without the cap (the screen hands over only a rate the
    // user changed, so passing through the field keeps a capped commission).
    QVERIFY(Commission::rateLeft(state, state.rate, u"0"_s));
    // rateLeft with the unchanged rate and expenses text 0 recomputes without the cap: 45,000,000
    // × 0.6 % = 270,000. Tax is off, so the total is 270,000.
    QCOMPARE(Commission::storedWon(state.commission), u"\\270,000"_s);
    QCOMPARE(state.total, 270e3);

    // Typed expenses are read from their digits and added to the total: 270,000 + 1,200,000 =
    // 1,470,000.
    Commission::expensesLeft(state, u"1200000"_s);
    QCOMPARE(Commission::storedWon(state.expensesTyped), u"\\1,200,000"_s);
    QCOMPARE(Commission::storedWon(state.expenses), u"\\1,200,000"_s);
    QCOMPARE(state.total, 1'470e3);

    // With tax on again, 10 % of 270,000 is 27,000 and the total is 1,497,000; expenses carry no
    // tax.
    Commission::taxToggled(state, true);
    QCOMPARE(state.tax, 27e3);
    QCOMPARE(state.total, 1'497e3);

    // The rate handler reads the expenses from the field as it is shown after leaving it.
    QVERIFY(Commission::rateLeft(state, u"0.5"_s, u"\\1,200,000"_s));
    // 0.5 % of 45,000,000 is 225,000, the tax is 22,500, and 1,200,000 of expenses is read back
    // from the formatted text, making 1,447,500.
    QCOMPARE(state.commission, 225e3);
    QCOMPARE(state.tax, 22.5e3);
    QCOMPARE(state.expenses, 1'200e3);
    QCOMPARE(state.total, 1'447.5e3);

    // Expenses typed without any digit count as none.
    Commission::expensesLeft(state, u"없음"_s);
    // The total keeps commission and tax: 225,000 + 22,500 = 247,500.
    QCOMPARE(state.expenses, 0.0);
    QCOMPARE(state.expensesTyped, 0.0);
    QCOMPARE(state.total, 247.5e3);
    // Expenses text made of a dash alone likewise reads as no expenses.
    QVERIFY(Commission::rateLeft(state, u"0.5"_s, u"-"_s));
    QCOMPARE(state.expenses, 0.0);
    QCOMPARE(Commission::storedWon(state.total), u"\\247,500"_s);
}

void TestCommission::rateText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("commission");

    // Accepted text is digits with at most one point, with blanks allowed around it; signs,
    // commas, percent, exponent and words are refused. The commission is 100,000,000 × the rate in
    // percent, so 0.45 gives 450,000.
    QTest::newRow("two decimals") << u"0.45"_s << true << 450e3;
    QTest::newRow("whole") << u"1"_s << true << 1e6;
    QTest::newRow("leading point") << u".5"_s << true << 500e3;
    QTest::newRow("blanks around") << u" 0.3 "_s << true << 300e3;
    QTest::newRow("zero") << u"0"_s << true << 0.0;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("blank") << u"  "_s << false << 0.0;
    QTest::newRow("lone point") << u"."_s << false << 0.0;
    QTest::newRow("letters") << u"abc"_s << false << 0.0;
    QTest::newRow("two points") << u"0.5.1"_s << false << 0.0;
    QTest::newRow("decimal comma") << u"0,5"_s << false << 0.0;
    QTest::newRow("percent sign") << u"0.5%"_s << false << 0.0;
    QTest::newRow("negative") << u"-0.5"_s << false << 0.0;
    QTest::newRow("exponent") << u"1e2"_s << false << 0.0;
    QTest::newRow("infinity") << u"inf"_s << false << 0.0;
}

void TestCommission::rateText()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, commission);

    // Setup: a 100,000,000 jeonse under the old table (0.3 %, 300,000), tax on, expenses 1,000.
    // before is a copy that shows a refused rate changes nothing.
    CommissionState state;
    Commission::calculate(state, u"전세"_s, 100e6, 0, kOldTable, kToday);
    Commission::taxToggled(state, true);
    Commission::expensesLeft(state, u"1000"_s);
    const CommissionState before = state;

    // The expenses text 2,000 differs from the state's 1,000, so an accepted rate also shows the
    // expenses being read again. For 0.45 the total is 450,000 + 45,000 + 2,000.
    QCOMPARE(Commission::rateLeft(state, text, u"2000"_s), accepted);
    if (!accepted) {
        // A refused text leaves even the expenses at 1,000, although the expenses text said 2,000.
        compareState(state, before);
        return;
    }
    QCOMPARE(state.commission, commission);
    QCOMPARE(state.tax, commission / 10);
    QCOMPARE(state.expenses, 2000.0);
    QCOMPARE(state.total, commission + commission / 10 + 2000);
    QCOMPARE(state.rate, before.rate); // the typed text stays in the field, not in the state
}

void TestCommission::storedWon_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");

    // Stored text is a backslash, then whole won with thousands commas, rounded half away from
    // zero. 22,500.5 becomes 22,501, -2.5 becomes -3 with the minus before the backslash, and -0.4
    // becomes 0 with no minus.
    QTest::newRow("zero") << 0.0 << u"\\0"_s;
    QTest::newRow("hundreds") << 999.0 << u"\\999"_s;
    QTest::newRow("thousands") << 250'000.0 << u"\\250,000"_s;
    QTest::newRow("billions") << 1'500'000'000.0 << u"\\1,500,000,000"_s;
    QTest::newRow("half up") << 22'500.5 << u"\\22,501"_s;
    QTest::newRow("below half") << 1'234.49 << u"\\1,234"_s;
    QTest::newRow("half to 1") << 0.5 << u"\\1"_s;
    QTest::newRow("negative half away from zero") << -2.5 << u"-\\3"_s;
    QTest::newRow("small negative is zero") << -0.4 << u"\\0"_s;
}

void TestCommission::storedWon()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(Commission::storedWon(amount), text);
}

// QTEST_APPLESS_MAIN runs the cases without creating an application object; these calculations
// need none.
QTEST_APPLESS_MAIN(TestCommission)
#include "tst_commission.moc"
