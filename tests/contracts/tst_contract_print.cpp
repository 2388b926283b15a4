/*
 * QTest cases for contract printouts. Three contracts (sale, jeonse, monthly rent) are inserted
 * once into a test database, read back through ContractTable::read, and turned into Report
 * documents by buildContractReport. The cases check single labels and their font sizes, the
 * printContract pipeline's messages and print jobs against fakes, and the text of a written PDF
 * through pdftotext. They also check the layout with every column filled to its width, special
 * terms spilling onto further pages, and each whole page against a golden file.
 */
#include "Fakes.h"
#include "GoldenPage.h"
#include "LayoutCheck.h"
#include "TestDatabase.h"

#include "core/ContractType.h"
#include "data/ContractTable.h"
#include "reports/PageRenderer.h"
#include "reports/contracts/ContractReport.h"
#include "screens/contracts/ContractPrinting.h"

#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// This is the work date of all three rows; ContractTable::read looks a row up by it together with
// the work number.
const QString kDate = u"2026-03-05"_s;
// The connection name shared by initTestCase, stored() and the pipeline's TestContext.
const QString kConnection = u"print"_s;

QString memoOf(int lines, const QString &breakText)
{
    // Numbered lines joined by breakText, so the same memo can be stored with \n or \r\n. As the
    // label cases show, eight lines print in 8 pt and seven in 10 pt.
    QStringList l;
    for (int n = 1; n <= lines; ++n)
        l << u"%1. 특약 사항 %1번째 줄입니다."_s.arg(n);
    return l.join(breakText);
}

// What the three stored contracts hold; each shows one side of every printing rule.
QVariantMap saleRow()
{
    // In the sale row the loan amount M_C23 is 0 while the loan text M_C30 still holds a value, so
    // both loan labels print empty. M_C56 holds the list's prompt, so the second seller's caption,
    // number and name print empty although M_C57 and M_C59 hold values. M_C80 is empty, so no
    // joint broker prints.
    return {
        {u"M_WKNO"_s, 1}, {u"M_WKDT"_s, kDate}, {u"M_MMGB"_s, u"아파트"_s}, {u"M_GRGB"_s, u"매매"_s},
        {u"M_MLOC"_s, u"서울특별시 강남구 테헤란로 123"_s},
        {u"M_C21"_s, 350000000.0}, {u"M_C22"_s, 35000000.0}, {u"M_C24"_s, 100000000.0},
        {u"M_C26"_s, 215000000.0}, {u"M_C25"_s, 0.0}, {u"M_C27"_s, 0.0},
        // No loan now; the loan text of an earlier save is still in the row.
        {u"M_C23"_s, 0.0}, {u"M_C30"_s, u"원정은  매도인이 잔금 지급일까지 말소 한다."_s},
        {u"M_C31"_s, u"김영희"_s}, {u"M_C32"_s, u"2026-04-10"_s}, {u"M_C34"_s, u"2026-06-30"_s},
        {u"M_C41"_s, u"2026-06-30"_s}, {u"M_C43"_s, kDate}, {u"M_C49"_s, kDate},
        {u"M_C45"_s, memoOf(8, u"\n"_s)},
        {u"M_C51"_s, u"서울특별시 서초구 서초대로 77"_s}, {u"M_C52"_s, u"법인번호"_s}, {u"M_C53"_s, u"110111-1234567"_s},
        {u"M_C54"_s, u"02-555-1234"_s}, {u"M_C55"_s, u"주식회사 한빛건설"_s},
        {u"M_C56"_s, u"선택하시오."_s}, {u"M_C57"_s, u"750102-2345678"_s}, {u"M_C59"_s, u"이전값"_s},
        {u"M_C61"_s, u"경기도 성남시 분당구 판교역로 235"_s}, {u"M_C62"_s, u"주민번호"_s}, {u"M_C63"_s, u"800101-1234567"_s},
        {u"M_C64"_s, u"010-9876-5432"_s}, {u"M_C65"_s, u"홍길동"_s},
        {u"M_C66"_s, u"대리인주민등록번호"_s}, {u"M_C67"_s, u"820202-1234567"_s}, {u"M_C69"_s, u"김대리"_s},
        {u"M_C71"_s, u"서울특별시 마포구 월드컵로 10"_s}, {u"M_C72"_s, u"한빛공인중개사사무소"_s}, {u"M_C73"_s, u"박중개"_s},
        {u"M_C80"_s, u""_s}, {u"M_C81"_s, u"공동중개 안 함"_s},
    };
}

QVariantMap jeonseRow()
{
    // In the jeonse row, M_C56 is left out and so stored as NULL; the value of M_C57 must then not
    // print. M_C80 is Y, so the joint broker's office and phone print.
    return {
        {u"M_WKNO"_s, 2}, {u"M_WKDT"_s, kDate}, {u"M_MMGB"_s, u"아파트"_s}, {u"M_GRGB"_s, u"전세"_s},
        {u"M_MLOC"_s, u"서울특별시 송파구 올림픽로 300"_s}, {u"M_C7"_s, u"15층 1502호 전부"_s}, {u"M_C8"_s, u"84.97"_s},
        // 지목 and 구조 never chosen in an older row: the lists' placeholder was stored.
        {u"M_C1"_s, u"선택"_s}, {u"M_C4"_s, u"선택"_s}, {u"M_C5"_s, u"선택"_s},
        {u"M_C21"_s, 300000000.0}, {u"M_C22"_s, 30000000.0}, {u"M_C24"_s, 100000000.0}, {u"M_C26"_s, 170000000.0},
        // A date that was typed short, and one that is empty.
        {u"M_C32"_s, u""_s}, {u"M_C34"_s, u"2026-6"_s},
        // The delivery date never typed: its three empty parts joined.
        {u"M_C41"_s, u"--"_s}, {u"M_C42"_s, u"2028-06-30"_s}, {u"M_C43"_s, kDate}, {u"M_C49"_s, kDate},
        {u"M_C45"_s, memoOf(7, u"\r\n"_s)},
        {u"M_C51"_s, u"서울특별시 중구 세종대로 110"_s}, {u"M_C52"_s, u"주민번호"_s}, {u"M_C55"_s, u"이임대"_s},
        // A second person of the lessor side never chosen: NULL as "선택하시오."
        {u"M_C57"_s, u"stale"_s},
        {u"M_C61"_s, u"인천광역시 연수구 송도동 1"_s}, {u"M_C62"_s, u"사업자번호"_s}, {u"M_C63"_s, u"123-45-67890"_s},
        {u"M_C65"_s, u"박임차"_s}, {u"M_C66"_s, u"공동명의인주민등록번호"_s}, {u"M_C67"_s, u"900303-2345678"_s},
        {u"M_C80"_s, u"Y"_s}, {u"M_C81"_s, u"서울특별시 송파구 잠실로 1"_s}, {u"M_C82"_s, u"잠실공인중개사사무소"_s},
        {u"M_C85"_s, u"02-420-1234"_s},
    };
}

QVariantMap monthlyRow()
{
    // The monthly row has no interim date and M_C80 is N, so neither prints. Its memo uses \r\n,
    // which the label shows as \n.
    return {
        {u"M_WKNO"_s, 3}, {u"M_WKDT"_s, kDate}, {u"M_MMGB"_s, u"오피스텔"_s}, {u"M_GRGB"_s, u"월세"_s},
        {u"M_MLOC"_s, u"서울특별시 마포구 양화로 45"_s}, {u"M_C7"_s, u"7층 701호"_s},
        {u"M_C21"_s, 50000000.0}, {u"M_C22"_s, 5000000.0}, {u"M_C24"_s, 0.0}, {u"M_C26"_s, 45000000.0},
        {u"M_C27"_s, 500000.0}, {u"M_C28"_s, u"후불로"_s}, {u"M_C29"_s, u"25"_s},
        {u"M_C1"_s, u"대"_s}, {u"M_C4"_s, u"철근콘크리트조"_s},
        // An unpadded lease end of an older row.
        {u"M_C34"_s, u"2026-04-01"_s}, {u"M_C41"_s, u"2026-04-01"_s}, {u"M_C42"_s, u"2028-4-1"_s},
        {u"M_C43"_s, kDate}, {u"M_C49"_s, kDate}, {u"M_C45"_s, memoOf(8, u"\r\n"_s)},
        {u"M_C51"_s, u"서울특별시 마포구 양화로 45"_s}, {u"M_C52"_s, u"주민번호"_s}, {u"M_C55"_s, u"최임대"_s},
        {u"M_C56"_s, u"선택하시오."_s}, {u"M_C61"_s, u"서울특별시 은평구 통일로 1"_s}, {u"M_C65"_s, u"정월세"_s},
        {u"M_C66"_s, u"선택하시오."_s}, {u"M_C80"_s, u"N"_s}, {u"M_C82"_s, u"다른사무소"_s},
    };
}

bool insert(QSqlDatabase db, const QVariantMap &row)
{
    // Column names come from the map keys, and each value is bound under :name. A failed prepare
    // returns false at once; a failed exec is logged and also yields false.
    const QStringList columns = row.keys();
    QStringList params;
    for (const QString &c : columns)
        params << u':' + c;
    QSqlQuery q(db);
    if (!q.prepare(u"insert into t_mcontract (%1) values (%2)"_s.arg(columns.join(u", "_s), params.join(u", "_s))))
        return false;
    for (const QString &c : columns)
        q.bindValue(u':' + c, row.value(c));
    if (!q.exec())
        qWarning() << q.lastError().text();
    return q.lastError().type() == QSqlError::NoError;
}

QString titleOf(ContractType type)
{
    // The same title is handed to buildContractReport and, trimmed, searched for on continuation
    // pages.
    return u"아파트"_s + contractTypeInfo(type).titleSuffix;
}

QString pdfText(const QString &pdf)
{
    // pdftotext runs with the layout kept and writes to stdout ("-"). If the tool is missing or
    // needs more than 30 s, the text comes back empty or short and the PDF checks fail.
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Registers ContractType with Qt's meta-type system so it can serve as a QTest data column and be
// read with QFETCH.
Q_DECLARE_METATYPE(ContractType)

class TestContractPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void labels_data();
    void labels();
    void pipeline_data();
    void pipeline();
    void pdf_data();
    void pdf();
    void fullWidthValuesKeepToTheirCells_data();
    void fullWidthValuesKeepToTheirCells();
    void longSpecialTermsGoOn_data();
    void longSpecialTermsGoOn();
    void goldenPage_data();
    void goldenPage();

private:
    Report::Document stored(ContractType type, int workNo);

    // The test database; initTestCase checks that it is valid before any row goes in.
    TestDatabase m_db;
};

void TestContractPrint::initTestCase()
{
    // A failure in initTestCase makes QTest skip every other case, and the message carries the
    // database's error text.
    QVERIFY2(m_db.isValid(), qPrintable(m_db.error()));
    QSqlDatabase c = m_db.connect(kConnection);
    QVERIFY(c.isOpen());
    // The rows are inserted once; every case that reads by work number relies on these three.
    for (const QVariantMap &row : {saleRow(), jeonseRow(), monthlyRow()})
        QVERIFY(insert(c, row));
}

// The printout of a stored row, as the pipeline builds it.
Report::Document TestContractPrint::stored(ContractType type, int workNo)
{
    // The work number is passed as text, just as the screen holds it.
    const QVariantMap row = ContractTable::read(QSqlDatabase::database(kConnection), QString::number(workNo), kDate);
    return buildContractReport(type, row, titleOf(type));
}

void TestContractPrint::labels_data()
{
    QTest::addColumn<ContractType>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    // A pointSize of 0 skips the font check for that row.
    QTest::addColumn<double>("pointSize"); // 0: not checked

    const auto sale = ContractType::Sale;
    const auto jeonse = ContractType::Jeonse;
    const auto monthly = ContractType::MonthlyRent;
    QTest::newRow("sale title") << sale << u"m_Title"_s << u"아파트  매매 계약서 "_s << 16.0;
    // Amounts print in words and in figures; the sale form prints the won sign, the lease forms do
    // not.
    QTest::newRow("sale price in words") << sale << u"m_8"_s << u"參億五阡萬"_s << 10.0;
    QTest::newRow("sale price with won sign") << sale << u"m_9"_s << u"₩350,000,000"_s << 0.0;
    QTest::newRow("sale receiver") << sale << u"m_11"_s << u"김영희"_s << 0.0;
    QTest::newRow("sale without loan: no words") << sale << u"m_12"_s << QString() << 0.0;
    QTest::newRow("sale without loan: no old loan text") << sale << u"m_13"_s << QString() << 0.0;
    // Dates are split into year, month and day labels, and a padded stored month prints padded.
    QTest::newRow("sale interim month") << sale << u"m_16"_s << u"04"_s << 0.0;
    QTest::newRow("sale second interim unset") << sale << u"m_19"_s << QString() << 0.0;
    QTest::newRow("sale balance in words") << sale << u"m_22"_s << u"貳億壹阡五百萬"_s << 0.0;
    QTest::newRow("sale delivery year") << sale << u"m_26"_s << u"2026"_s << 0.0;
    QTest::newRow("sale explained day") << sale << u"m_31"_s << u"05"_s << 0.0;
    QTest::newRow("sale memo of 8 lines in 8 pt") << sale << u"m_32"_s << memoOf(8, u"\n"_s) << 8.0;
    // A caption chosen in the row (corporate or business number, agent's or co-owner's number)
    // replaces the form's caption in 8 pt. The buyer's plain choice keeps the form's caption in 10
    // pt.
    QTest::newRow("sale corporate number caption") << sale << u"QRLabel8"_s << u"법인번호"_s << 8.0;
    QTest::newRow("sale no second seller caption") << sale << u"QRLabel9"_s << QString() << 0.0;
    QTest::newRow("sale no second seller number") << sale << u"m_40"_s << QString() << 0.0;
    QTest::newRow("sale no second seller name") << sale << u"m_42"_s << QString() << 0.0;
    QTest::newRow("sale buyer keeps design caption") << sale << u"QRLabel17"_s << u"주민등록번호"_s << 10.0;
    QTest::newRow("sale buyer's agent caption") << sale << u"QRLabel18"_s << u"대리인주민등록번호"_s << 8.0;
    QTest::newRow("sale buyer's agent name") << sale << u"m_49"_s << u"김대리"_s << 0.0;
    QTest::newRow("sale broker office") << sale << u"m_51"_s << u"한빛공인중개사사무소"_s << 0.0;
    QTest::newRow("sale no joint broker") << sale << u"m_55"_s << QString() << 0.0;

    QTest::newRow("jeonse deposit in words") << jeonse << u"j_10"_s << u"參億"_s << 0.0;
    QTest::newRow("jeonse deposit without sign") << jeonse << u"j_11"_s << u"300,000,000"_s << 0.0;
    QTest::newRow("jeonse leased part") << jeonse << u"j_8"_s << u"15층 1502호 전부"_s << 0.0;
    // Dates print as stored: an empty one gives empty labels, a short year-month value gives year
    // and month with an empty day, and the never-typed "--" gives three empty labels.
    QTest::newRow("jeonse empty date") << jeonse << u"j_15"_s << QString() << 0.0;
    QTest::newRow("jeonse short date: year") << jeonse << u"j_19"_s << u"2026"_s << 0.0;
    QTest::newRow("jeonse short date: month") << jeonse << u"j_20"_s << u"6"_s << 0.0;
    QTest::newRow("jeonse short date: day") << jeonse << u"j_21"_s << QString() << 0.0;
    QTest::newRow("jeonse lease end year") << jeonse << u"j_25"_s << u"2028"_s << 0.0;
    // The lists' placeholder is blanked for the two chosen columns, while the same word typed into
    // another column prints.
    QTest::newRow("jeonse 지목 placeholder") << jeonse << u"j_2"_s << QString() << 0.0;
    QTest::newRow("jeonse 구조 placeholder") << jeonse << u"j_5"_s << QString() << 0.0;
    QTest::newRow("jeonse 용도 typed as 선택 stays") << jeonse << u"j_6"_s << u"선택"_s << 0.0;
    QTest::newRow("jeonse delivery never typed: year") << jeonse << u"j_22"_s << QString() << 0.0;
    QTest::newRow("jeonse delivery never typed: month") << jeonse << u"j_23"_s << QString() << 0.0;
    QTest::newRow("jeonse delivery never typed: day") << jeonse << u"j_24"_s << QString() << 0.0;
    // Both \r\n and \n come out as \n; seven lines keep 10 pt.
    QTest::newRow("jeonse memo of 7 lines in 10 pt") << jeonse << u"j_31"_s << memoOf(7, u"\n"_s) << 10.0;
    QTest::newRow("jeonse NULL second person") << jeonse << u"j_39"_s << QString() << 0.0;
    QTest::newRow("jeonse NULL second caption") << jeonse << u"QRLabel9"_s << QString() << 0.0;
    QTest::newRow("jeonse business number caption") << jeonse << u"QRLabel17"_s << u"사업자번호"_s << 8.0;
    QTest::newRow("jeonse co-owner caption") << jeonse << u"QRLabel18"_s << u"공동명의인주민등록번호"_s << 8.0;
    QTest::newRow("jeonse co-owner number") << jeonse << u"j_46"_s << u"900303-2345678"_s << 0.0;
    QTest::newRow("jeonse joint broker office") << jeonse << u"j_55"_s << u"잠실공인중개사사무소"_s << 0.0;
    QTest::newRow("jeonse joint broker phone") << jeonse << u"j_58"_s << u"02-420-1234"_s << 0.0;

    QTest::newRow("monthly title") << monthly << u"w_Title"_s << u"아파트  임대차 (월세) 계약서"_s << 0.0;
    QTest::newRow("monthly deposit without sign") << monthly << u"w_11"_s << u"50,000,000"_s << 0.0;
    QTest::newRow("monthly no interim") << monthly << u"w_14"_s << QString() << 0.0;
    QTest::newRow("monthly rent in words") << monthly << u"w_22"_s << u"五拾萬"_s << 0.0;
    QTest::newRow("monthly rent paid") << monthly << u"w_23"_s << u"후불로"_s << 0.0;
    QTest::newRow("monthly rent day") << monthly << u"w_24"_s << u"25"_s << 0.0;
    QTest::newRow("monthly delivery day") << monthly << u"w_27"_s << u"01"_s << 0.0;
    QTest::newRow("monthly memo of 8 CR LF lines in 8 pt") << monthly << u"w_34"_s << memoOf(8, u"\n"_s) << 8.0;
    QTest::newRow("monthly 지목") << monthly << u"w_2"_s << u"대"_s << 0.0;
    QTest::newRow("monthly 구조") << monthly << u"w_5"_s << u"철근콘크리트조"_s << 0.0;
    // Unpadded parts of a stored date print unpadded.
    QTest::newRow("monthly unpadded lease end: year") << monthly << u"w_28"_s << u"2028"_s << 0.0;
    QTest::newRow("monthly unpadded lease end: month") << monthly << u"w_29"_s << u"4"_s << 0.0;
    QTest::newRow("monthly unpadded lease end: day") << monthly << u"w_30"_s << u"1"_s << 0.0;
    QTest::newRow("monthly contract year") << monthly << u"w_35"_s << u"2026"_s << 0.0;
    QTest::newRow("monthly lessee name") << monthly << u"w_48"_s << u"정월세"_s << 0.0;
    QTest::newRow("monthly joint broker only with Y") << monthly << u"w_58"_s << QString() << 0.0;
}

void TestContractPrint::labels()
{
    QFETCH(ContractType, type);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(double, pointSize);

    // Work numbers follow the order in which the rows were inserted: 1 sale, 2 jeonse, 3 monthly
    // rent.
    const int workNo = type == ContractType::Sale ? 1 : type == ContractType::Jeonse ? 2 : 3;
    Report::Document doc = stored(type, workNo);
    const QList<Report::Item *> items = doc.labels(label);
    // Each label name must occur exactly once, so a duplicate or a missing label fails here before
    // the text is checked.
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->text, text);
    if (pointSize > 0)
        QCOMPARE(items.first()->font.pointSize, pointSize);
}

void TestContractPrint::pipeline_data()
{
    QTest::addColumn<QString>("seq");
    QTest::addColumn<QString>("dat");
    QTest::addColumn<bool>("toPrinter");
    QTest::addColumn<QString>("copies");
    // A messageKind of -1 means no message may be shown; an empty job means nothing may be
    // printed.
    QTest::addColumn<int>("messageKind"); // -1: no message
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("job");     // empty: nothing printed
    QTest::addColumn<int>("jobCopies");

    const int info = int(MessageKind::Information);
    const int warning = int(MessageKind::Warning);
    const QString badCopies = u" 출력 매수를 숫자로 입력하시오.   "_s;
    // A blank work number means the contract was never saved, which gives an information message
    // and no job. Number 99 on that date finds no row and gives a warning.
    QTest::newRow("nothing stored yet") << u" "_s << QString() << true << u"2"_s << info
                                        << u" 자료를 등록한 후 출력 하시오...   "_s << QString() << 0;
    QTest::newRow("row deleted meanwhile") << u"99"_s << kDate << false << u"3"_s << warning
                                           << u"  등록된 자료가 없음.!!!   "_s << QString() << 0;
    // For the printer, copies must be a positive number, so "2장" and "0" get the same warning.
    QTest::newRow("copies not a number") << u"1"_s << kDate << true << u"2장"_s << warning << badCopies << QString() << 0;
    QTest::newRow("no copies") << u"1"_s << kDate << true << u"0"_s << warning << badCopies << QString() << 0;
    QTest::newRow("printer, two copies") << u"1"_s << kDate << true << u"2"_s << -1 << QString() << u"print"_s << 2;
    // Preview does not read the copies text, so even "2장" passes and the job records one copy.
    QTest::newRow("preview ignores copies") << u"1"_s << kDate << false << u"2장"_s << -1 << QString() << u"preview"_s << 1;
}

void TestContractPrint::pipeline()
{
    QFETCH(QString, seq);
    QFETCH(QString, dat);
    QFETCH(bool, toPrinter);
    QFETCH(QString, copies);
    QFETCH(int, messageKind);
    QFETCH(QString, message);
    QFETCH(QString, job);
    QFETCH(int, jobCopies);

    // The TestContext provides the context passed to printContract, along with the messages shown
    // and the print jobs made.
    TestContext t(kConnection);
    printContract(t.ctx, ContractType::Sale, seq, dat, titleOf(ContractType::Sale), toPrinter, copies, nullptr);

    if (messageKind < 0) {
        // lastText names the unexpected message when this check fails.
        QVERIFY2(t.messages.shown.isEmpty(), qPrintable(t.messages.lastText()));
    } else {
        QCOMPARE(t.messages.shown.size(), 1);
        QCOMPARE(int(t.messages.shown.first().kind), messageKind);
        QCOMPARE(t.messages.shown.first().text, message);
    }
    if (job.isEmpty()) {
        QVERIFY(t.printOutput.jobs.isEmpty());
    } else {
        QCOMPARE(t.printOutput.jobs.size(), 1);
        const RecordingPrintOutput::Job &done = t.printOutput.jobs.first();
        QCOMPARE(done.how, job);
        QCOMPARE(done.copies, jobCopies);
        // What is printed is the stored contract.
        QCOMPARE(done.doc.label(u"m_9"_s), u"₩350,000,000"_s);
        // The stored sale, with its eight-line memo, fits on one page.
        QCOMPARE(done.doc.pages.size(), 1);
    }
}

void TestContractPrint::pdf_data()
{
    QTest::addColumn<ContractType>("type");
    QTest::addColumn<int>("workNo");
    QTest::addColumn<QStringList>("texts");

    // The texts are searched for after simplified(), so the form's double blanks match
    // single-spaced strings such as the titles.
    QTest::newRow("sale") << ContractType::Sale << 1
                          << QStringList{u"아파트 매매 계약서"_s, u"參億五阡萬"_s, u"₩350,000,000"_s, u"홍길동"_s,
                                         u"제 8 조 (중개대상물확인.설명서 교부등)"_s};
    QTest::newRow("jeonse") << ContractType::Jeonse << 2
                            << QStringList{u"아파트 임대차 (전세) 계약서"_s, u"參阡萬"_s, u"300,000,000"_s, u"박임차"_s,
                                           u"제 9 조 (중개대상물확인.설명서 교부등)"_s};
    QTest::newRow("monthly") << ContractType::MonthlyRent << 3
                             << QStringList{u"아파트 임대차 (월세) 계약서"_s, u"五拾萬"_s, u"50,000,000"_s, u"최임대"_s,
                                            u"후불로"_s};
}

void TestContractPrint::pdf()
{
    QFETCH(ContractType, type);
    QFETCH(int, workNo);
    QFETCH(QStringList, texts);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"contract.pdf"_s);
    // writePdf's result is checked first, so a failed write is not mistaken for missing text.
    QVERIFY(Report::writePdf(stored(type, workNo), path));
    const QString out = pdfText(path);
    // pdftotext ends every page with a form feed, so one form feed means one page.
    QCOMPARE(out.count(u'\f'), 1); // one page
    // simplified() collapses the layout's runs of blanks and line breaks, so a text laid out in
    // spaced columns still matches.
    const QString flat = out.simplified();
    for (const QString &t : texts)
        QVERIFY2(flat.contains(t), qPrintable(t + u"\n"_s + out));
}

void TestContractPrint::fullWidthValuesKeepToTheirCells_data()
{
    QTest::addColumn<ContractType>("type");
    QTest::newRow("sale") << ContractType::Sale;
    QTest::newRow("jeonse") << ContractType::Jeonse;
    QTest::newRow("monthly") << ContractType::MonthlyRent;
}

// Every typed column as wide as the table lets it be (the columns chosen from lists hold their
// longest item), every printing condition met: no value is lost on paper. Each is set smaller,
// then on more lines, its row growing to take them; the label holds the whole text and every
// line of it stands inside its cell, clear of the form's captions and rules.
void TestContractPrint::fullWidthValuesKeepToTheirCells()
{
    QFETCH(ContractType, type);
    // columnWidths gives each typed column's width; a positive width for M_MLOC shows the table
    // was read at all.
    const QHash<QString, int> widths = LayoutCheck::columnWidths();
    QVERIFY(widths.value(u"M_MLOC"_s) > 0);
    // Date columns get a full valid date and list columns their longest item. Typed columns get
    // text as wide as the column, and every other column is taken as an amount and gets a
    // twelve-digit number.
    const QStringList dates{u"M_WKDT"_s, u"M_C32"_s, u"M_C33"_s, u"M_C34"_s, u"M_C41"_s,
                            u"M_C42"_s,  u"M_C43"_s, u"M_C49"_s};
    const QHash<QString, QString> chosen{
        {u"M_C52"_s, u"사업자번호"_s}, {u"M_C62"_s, u"사업자번호"_s},
        {u"M_C56"_s, u"공동명의인주민등록번호"_s}, {u"M_C66"_s, u"공동명의인주민등록번호"_s},
        {u"M_C30"_s, u"원정은  매도인이 잔금 지급일까지 말소 한다."_s}, {u"M_C28"_s, u"후불로"_s},
        {u"M_C29"_s, u"31"_s}}; // the rent day takes two digits
    QVariantMap row;
    QSet<QString> typed;
    for (const QString &column : ContractTable::columns()) {
        if (dates.contains(column)) {
            row.insert(column, u"2026-12-31"_s);
        } else if (chosen.contains(column)) {
            row.insert(column, chosen.value(column));
        } else if (widths.contains(column)) {
            row.insert(column, LayoutCheck::fullWidthText(widths.value(column)));
            // Only the typed columns' texts go into typed, so the check can count how many reach
            // the page unchanged.
            typed.insert(row.value(column).toString());
        } else {
            row.insert(column, 987654321987.0); // amounts: more than any property fetches
        }
    }
    // After the loop come a six-digit work number, a joint broker forced on with Y, and a
    // three-line memo, so the terms box stays on this page.
    row.insert(u"M_WKNO"_s, 123456);
    row.insert(u"M_C80"_s, u"Y"_s);
    row.insert(u"M_C45"_s, memoOf(3, u"\n"_s));
    // An 80-wide title puts the heading under the same test.
    const Report::Document doc = buildContractReport(type, row, LayoutCheck::fullWidthText(80));
    // With BROKER_KEEP_PDF set, the page is also written to a file for viewing; no check depends
    // on it.
    if (const QByteArray keep = qgetenv("BROKER_KEEP_PDF"); !keep.isEmpty())
        Report::writePdf(doc, QString::fromLocal8Bit(keep) + u"-full-"_s + QString::number(int(type)) + u".pdf"_s);

    QCOMPARE(doc.pages.size(), 1);
    const Report::Page &page = doc.pages.first();
    const QStringList faults = LayoutCheck::faults(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(LayoutCheck::clipped(page), QStringList());
    // values counts the labels seen, and typedShown counts those whose text is one of the typed
    // values, showing that the checks covered most of the form.
    int values = 0, typedShown = 0;
    for (const Report::Item &i : page.items) {
        if (i.kind != Report::ItemKind::Label)
            continue;
        QVERIFY2(!i.text.isEmpty(), qPrintable(i.name));
        ++values;
        if (typed.contains(i.text))
            ++typedShown;
        // Never smaller than the readable floor, and every character of the value on paper.
        const Report::TextLayout set = Report::layoutText(i);
        // The 1e-9 absorbs floating-point error. A label designed smaller than the floor may keep
        // its own size, so the floor is the smaller of the two.
        QVERIFY2(set.font.pointSize >= qMin(Report::kSmallestValuePt, i.font.pointSize) - 1e-9, qPrintable(i.name));
        QStringList lines;
        for (const Report::PlacedLine &l : set.lines)
            lines << l.text;
        // Blanks and line breaks are ignored, since wrapping may add or drop them at breaks; every
        // other character must be placed.
        QVERIFY2(QString(lines.join(QString())).remove(u' ') == QString(i.text).remove(u' ').remove(u'\n'),
                 qPrintable(i.name + u": "_s + lines.join(u'|')));
    }
    QVERIFY(values > 50);
    QVERIFY2(typedShown >= 30, qPrintable(QString::number(typedShown)));
    // Ordinary values of the sample contracts are neither cut nor shrunk past the floor.
    const Report::Document sample = stored(ContractType::Sale, 1);
    QCOMPARE(LayoutCheck::clipped(sample.pages.first()), QStringList());
    const QStringList sampleFaults = LayoutCheck::faults(sample.pages.first());
    QVERIFY2(sampleFaults.isEmpty(), qPrintable(sampleFaults.join(u'\n')));
}

void TestContractPrint::longSpecialTermsGoOn_data()
{
    QTest::addColumn<ContractType>("type");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("pages");

    // Seven paragraphs, each a sentence repeated six times: fewer than eight source lines, but
    // long enough to wrap past the box and spill over.
    QString paragraphs;
    for (int n = 1; n <= 7; ++n)
        paragraphs += (n > 1 ? u"\r\n"_s : QString())
                      + u"%1. 임차인은 계약 기간 중 관리비와 공과금을 부담하며 퇴거 시 원상 복구한다. "_s.arg(n).repeated(6);
    // 40 lines take two pages and 200 take four. The memos mix \r\n and \n to show that both split
    // the same way.
    QTest::newRow("sale, 40 lines") << ContractType::Sale << memoOf(40, u"\r\n"_s) << 2;
    QTest::newRow("jeonse, 40 lines") << ContractType::Jeonse << memoOf(40, u"\n"_s) << 2;
    QTest::newRow("monthly, 40 lines") << ContractType::MonthlyRent << memoOf(40, u"\r\n"_s) << 2;
    QTest::newRow("monthly, 7 long paragraphs") << ContractType::MonthlyRent << paragraphs << 2;
    QTest::newRow("sale, 200 lines") << ContractType::Sale << memoOf(200, u"\n"_s) << 4;
}

// Special terms longer than their box are never cut: what does not fit goes on over further
// pages that name the contract, and the box says so.
void TestContractPrint::longSpecialTermsGoOn()
{
    QFETCH(ContractType, type);
    QFETCH(QString, memo);
    QFETCH(int, pages);

    // Each case starts from the stored row of its type, so only the memo differs. The row goes
    // straight to buildContractReport without passing through the database.
    QVariantMap row = type == ContractType::Sale ? saleRow() : type == ContractType::Jeonse ? jeonseRow() : monthlyRow();
    row.insert(u"M_C45"_s, memo);
    const Report::Document doc = buildContractReport(type, row, titleOf(type));
    // The data tag has its blanks and commas replaced so it can serve in the file name.
    if (const QByteArray keep = qgetenv("BROKER_KEEP_PDF"); !keep.isEmpty())
        Report::writePdf(doc, QString::fromLocal8Bit(keep) + u"-terms-"_s + QString::fromLatin1(QTest::currentDataTag())
                                  .replace(u' ', u'_').replace(u',', u'_') + u".pdf"_s);
    QCOMPARE(doc.pages.size(), pages);

    // The terms label name of each form; continuation pieces add a page suffix.
    const QString terms = type == ContractType::Sale ? u"m_32"_s : type == ContractType::Jeonse ? u"j_31"_s : u"w_34"_s;
    QString printed;
    for (int n = 0; n < doc.pages.size(); ++n) {
        const Report::Page &page = doc.pages.at(n);
        const QStringList faults = LayoutCheck::faults(page, n + 1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(LayoutCheck::clipped(page), QStringList());
        QStringList texts;
        for (const Report::Item &i : page.items) {
            if (i.kind == Report::ItemKind::Text)
                texts << i.text;
            // The first page's piece has the plain name, and later pages add the page number, so
            // the second page (n = 1) carries m_32_2 for a sale.
            const QString name = n == 0 ? terms : terms + u"_%1"_s.arg(n + 1);
            if (i.kind == Report::ItemKind::Label && i.name == name)
                printed += i.text + u'\n';
        }
        // Every page but the last carries the note that the terms go on.
        if (n + 1 < doc.pages.size())
            QVERIFY2(texts.contains(u"(특약사항 다음 쪽에 계속)"_s), qPrintable(texts.join(u'|')));
        if (n == 0)
            continue;
        // Continuation pages carry a heading and their page of the total, for example (2 / 2쪽).
        QVERIFY(texts.contains(u"특약사항 계속"_s));
        QVERIFY(texts.contains(u"(%1 / %2쪽)"_s.arg(n + 1).arg(pages)));
        // The page names the contract it belongs to.
        const QString particulars = doc.label(terms + u"_%1.contract"_s.arg(n + 1));
        QVERIFY2(particulars.contains(titleOf(type).trimmed()), qPrintable(particulars));
        // The particulars also name the work number and work date, for example 작업번호 1 followed by
        // kDate in brackets for the sale row.
        QVERIFY2(particulars.contains(u"작업번호 %1 (%2)"_s.arg(row.value(u"M_WKNO"_s).toInt()).arg(kDate)),
                 qPrintable(particulars));
        // The location is printed as well, so a loose page can be matched to its contract.
        QVERIFY(doc.label(terms + u"_%1.location"_s.arg(n + 1)).contains(row.value(u"M_MLOC"_s).toString()));
    }
    // Every word, in order: only the line breaks differ.
    const auto words = [](QString t) { return t.replace(u"\r\n"_s, u" "_s).simplified(); };
    // The pieces are joined with \n. words() turns \r\n into a blank and simplified() evens out
    // every break, so only the words and their order are compared.
    QCOMPARE(words(printed), words(memo));
    // The small size, as for any memo of eight lines or more.
    for (const Report::Page &page : doc.pages)
        for (const Report::Item &i : page.items)
            if (i.kind == Report::ItemKind::Label && i.name.startsWith(terms) && !i.name.contains(u'.'))
                QCOMPARE(Report::layoutText(i).font.pointSize, 8.0);
}

// The whole page of each printout as it stands, item by item: any change of a text, a font or
// a position shows up here and must be looked at (BROKER_UPDATE_GOLDEN=1 takes it as the new page).
void TestContractPrint::goldenPage_data()
{
    QTest::addColumn<ContractType>("type");
    QTest::addColumn<int>("workNo");
    QTest::addColumn<QString>("golden");
    QTest::newRow("sale") << ContractType::Sale << 1 << u"contract_sale"_s;
    QTest::newRow("jeonse") << ContractType::Jeonse << 2 << u"contract_jeonse"_s;
    QTest::newRow("monthly rent") << ContractType::MonthlyRent << 3 << u"contract_monthly_rent"_s;
}

void TestContractPrint::goldenPage()
{
    QFETCH(ContractType, type);
    QFETCH(int, workNo);
    QFETCH(QString, golden);
    // compare returns the differences as text, or an empty string when the page matches the golden
    // file named by the data row.
    const QString diff = GoldenPage::compare(stored(type, workNo), golden);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// QTEST_MAIN creates the application object before the cases run.
QTEST_MAIN(TestContractPrint)
#include "tst_contract_print.moc"
