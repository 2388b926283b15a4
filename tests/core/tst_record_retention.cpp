/*
 * Checks two RecordRetention helpers. dateOf reads a stored year-month-day text into a QDate; the
 * test expects an invalid QDate unless there are three plain numeric parts that form a real day,
 * with blanks around the text ignored. stillKept says whether a record dated from is still inside
 * a retention period of the given years on today.
 */
#include "core/RecordRetention.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRecordRetention : public QObject
{
    Q_OBJECT
private slots:
    void dateAsStored_data();
    void dateAsStored();
    void periodEnds_data();
    void periodEnds();
};

void TestRecordRetention::dateAsStored_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("date text") << u"2025-03-05"_s << QDate(2025, 3, 5);
    QTest::newRow("parts as typed") << u"2025-3-5"_s << QDate(2025, 3, 5);
    QTest::newRow("blanks around") << u" 2025-03-05 "_s << QDate(2025, 3, 5);
    // "--" splits into three empty parts, which are not numbers.
    QTest::newRow("empty parts") << u"--"_s << QDate();
    QTest::newRow("empty") << QString() << QDate();
    // The parts are numbers but name no real day, so the result is invalid.
    QTest::newRow("no such day") << u"2025-02-30"_s << QDate();
    QTest::newRow("a part missing") << u"2025-3-"_s << QDate();
    QTest::newRow("letters") << u"2025-3월-5"_s << QDate();
    // A sign is not accepted in front of a part.
    QTest::newRow("signed part") << u"2025-+3-5"_s << QDate();
}

void TestRecordRetention::dateAsStored()
{
    QFETCH(QString, text);
    QTEST(RecordRetention::dateOf(text), "date");
}

void TestRecordRetention::periodEnds_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("years");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("kept");
    // The anniversary day itself is still inside the period; the day after, it is over.
    QTest::newRow("the last day") << QDate(2021, 3, 5) << 5 << QDate(2026, 3, 5) << true;
    QTest::newRow("the day after") << QDate(2021, 3, 5) << 5 << QDate(2026, 3, 6) << false;
    // Five years after 29 February falls in a non-leap year, so the period ends on 28 February and
    // 1 March is already past.
    QTest::newRow("29 February: ends on the 28th") << QDate(2020, 2, 29) << 5 << QDate(2025, 2, 28) << true;
    QTest::newRow("29 February: over on 1 March") << QDate(2020, 2, 29) << 5 << QDate(2025, 3, 1) << false;
    QTest::newRow("three years") << QDate(2023, 3, 5) << 3 << QDate(2026, 3, 5) << true;
    // An invalid start date keeps the record rather than letting it expire.
    QTest::newRow("a date not known is kept") << QDate() << 5 << QDate(2026, 3, 5) << true;
}

void TestRecordRetention::periodEnds()
{
    QFETCH(QDate, from);
    QFETCH(int, years);
    QFETCH(QDate, today);
    QTEST(RecordRetention::stillKept(from, years, today), "kept");
}

QTEST_GUILESS_MAIN(TestRecordRetention)
#include "tst_record_retention.moc"
