/*
 * Stores two contract rows in a test database, reads each one back through
 * RightsContractTable::read and builds it with buildRightsContractReport, then checks the
 * resulting Report::Document. The checks cover label texts, type sizes chosen by content, fixed
 * texts and layout, an oversized row built without the database, special terms that run over
 * several pages, the stored-contract print pipeline, PDF text and golden pages. initTestCase must
 * run first, since stored() and the pipeline read the inserted rows through the shared kConnection
 * connection, keyed by work number and kDate.
 */
#include "Fakes.h"
#include "GoldenPage.h"
#include "LayoutCheck.h"
#include "TestDatabase.h"

#include "data/RightsContractTable.h"
#include "reports/PageRenderer.h"
#include "reports/contracts/RightsContractReport.h"
#include "screens/contracts/ContractPrinting.h"

#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Work date of both inserted rows and part of the read key; it also appears in the continuation
// header checked by longSpecialTermsGoOn.
const QString kDate = u"2026-03-05"_s;
// The same connection name is used by initTestCase, stored() and the TestContext in pipeline, so
// all of them see the rows inserted here.
const QString kConnection = u"rightsprint"_s;

// Builds n numbered lines joined by CRLF, so lines(3) has three lines and two "\r\n" separators;
// for n of 0 or less the result is empty. The line count drives the point-size cases in
// smallTypeRules_data.
QString lines(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << u"%1. 약정 사항 %1번째 줄"_s.arg(i);
    // CRLF matches how memos are stored; the report is expected to print them with plain "\n", as
    // the y_22 expectations show.
    return l.join(u"\r\n"_s);
}

// A contract with every column set, a business identity and a joint brokerage.
QVariantMap fullRow()
{
    // Money is stored as doubles and expected in two forms: Y_C11 of 80000000 checks y_6 as 八阡萬
    // and y_7 as ₩80,000,000.
    return {
        {u"Y_WKNO"_s, 1}, {u"Y_WKDT"_s, kDate}, {u"Y_MMGB"_s, u"상가"_s}, {u"Y_GRGB"_s, u"권리이전"_s},
        {u"Y_MLOC"_s, u"서울특별시 마포구 양화로 45 1층 101호"_s}, {u"Y_C1"_s, u"한빛커피"_s}, {u"Y_C2"_s, u"66.12"_s},
        {u"Y_C3"_s, u"휴게음식점"_s}, {u"Y_C4"_s, u"제2020-마포-0123호"_s},
        {u"Y_C11"_s, 80000000.0}, {u"Y_C12"_s, 8000000.0}, {u"Y_C13"_s, 20000000.0}, {u"Y_C14"_s, 10000000.0},
        {u"Y_C15"_s, 42000000.0}, {u"Y_C16"_s, u"주방설비 일체\r\n냉난방기 2대\r\n간판"_s}, {u"Y_C20"_s, u"김양도"_s},
        {u"Y_C21"_s, u"2026-04-01"_s}, {u"Y_C22"_s, u"2026-05-02"_s}, {u"Y_C23"_s, u"2026-06-30"_s},
        {u"Y_C26"_s, u"7"_s}, {u"Y_C27"_s, u"5"_s},
        {u"Y_C31"_s, u"박소유"_s}, {u"Y_C32"_s, u"010-1111-2222"_s}, {u"Y_C33"_s, u"서울특별시 서초구 서초대로 77"_s},
        {u"Y_C34"_s, 50000000.0}, {u"Y_C35"_s, 2500000.0}, {u"Y_C36"_s, u"2026-06-30"_s}, {u"Y_C37"_s, u"2028-06-30"_s},
        {u"Y_C38"_s, u"25"_s}, {u"Y_C39"_s, lines(5)}, {u"Y_C40"_s, kDate},
        {u"Y_C41"_s, u"서울특별시 중구 세종대로 110"_s}, {u"Y_C42"_s, u"사업자번호"_s}, {u"Y_C43"_s, u"123-45-67890"_s},
        {u"Y_C44"_s, u"02-555-1234"_s}, {u"Y_C45"_s, u"김양도"_s},
        {u"Y_C46"_s, u"경기도 성남시 분당구 판교역로 235"_s}, {u"Y_C47"_s, u"주민번호"_s}, {u"Y_C48"_s, u"800101-1234567"_s},
        {u"Y_C49"_s, u"010-9876-5432"_s}, {u"Y_C50"_s, u"이양수"_s},
        {u"Y_C51"_s, u"서울특별시 마포구 월드컵로 10"_s}, {u"Y_C52"_s, u"한빛공인중개사사무소"_s}, {u"Y_C53"_s, u"박중개"_s},
        {u"Y_C54"_s, u"제11440-2020-00001호"_s}, {u"Y_C55"_s, u"02-333-4444"_s},
        {u"Y_C60"_s, u"Y"_s}, {u"Y_C61"_s, u"서울특별시 송파구 잠실로 1"_s}, {u"Y_C62"_s, u"잠실공인중개사사무소"_s},
        {u"Y_C63"_s, u"최공동"_s}, {u"Y_C64"_s, u"제11710-2019-00002호"_s}, {u"Y_C65"_s, u"02-420-1234"_s},
        {u"Y_C99"_s, u"EC"_s},
    };
}

// Premium 0, empty dates, short memos, no second broker (its old values still in the row).
QVariantMap sparseRow()
{
    // Y_C60 is empty while Y_C61 and Y_C62 still hold text, so the labels test can confirm the
    // joint-broker column ignores leftover values. Y_C40 holds "--" rather than a date.
    return {
        {u"Y_WKNO"_s, 2}, {u"Y_WKDT"_s, kDate}, {u"Y_MMGB"_s, u"상가"_s}, {u"Y_GRGB"_s, u"권리이전"_s},
        {u"Y_MLOC"_s, u"부산광역시 해운대구 1"_s}, {u"Y_C1"_s, u"바다식당"_s},
        {u"Y_C11"_s, 0.0}, {u"Y_C12"_s, 0.0}, {u"Y_C13"_s, 0.0}, {u"Y_C14"_s, 0.0}, {u"Y_C15"_s, 0.0},
        {u"Y_C16"_s, lines(4)}, {u"Y_C21"_s, u""_s}, {u"Y_C22"_s, u""_s}, {u"Y_C23"_s, u""_s},
        {u"Y_C34"_s, 3000000.0}, {u"Y_C35"_s, 0.0}, {u"Y_C36"_s, u""_s}, {u"Y_C37"_s, u""_s},
        {u"Y_C39"_s, lines(3)}, {u"Y_C40"_s, u"--"_s},
        {u"Y_C42"_s, u"법인번호"_s}, {u"Y_C47"_s, u"주민번호"_s},
        {u"Y_C60"_s, u""_s}, {u"Y_C61"_s, u"남은 값"_s}, {u"Y_C62"_s, u"남은 사무소"_s},
        {u"Y_C99"_s, u"EC"_s},
    };
}

// Builds an insert with one named placeholder per map key. Columns and placeholders come from the
// same key list, so they stay in the same order. A failed prepare returns false, and a failed exec
// logs the driver error and returns false.
bool insert(QSqlDatabase db, const QVariantMap &row)
{
    const QStringList columns = row.keys();
    QStringList params;
    for (const QString &c : columns)
        params << u':' + c;
    QSqlQuery q(db);
    if (!q.prepare(u"insert into t_ycontract (%1) values (%2)"_s.arg(columns.join(u", "_s), params.join(u", "_s))))
        return false;
    for (const QString &c : columns)
        q.bindValue(u':' + c, row.value(c));
    if (!q.exec())
        qWarning() << q.lastError().text();
    return q.lastError().type() == QSqlError::NoError;
}

} // namespace

// Each private slot is a Qt Test case; slots with a _data twin run once per data row.
class TestRightsPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void labels_data();
    void labels();
    void smallTypeRules_data();
    void smallTypeRules();
    void fixedTextsAndLayout();
    void fullWidthValuesKeepToTheirCells();
    void longSpecialTermsGoOn();
    void pipeline_data();
    void pipeline();
    void pdf();
    void goldenPage_data();
    void goldenPage();

private:
    // Reads the stored row for workNo on kDate and builds its report, so the result reflects both
    // the table read and the report builder.
    Report::Document stored(int workNo);
    // Owns the test database; initTestCase stops the whole run if it is not valid.
    TestDatabase m_db;
};

// Inserts the full row (work number 1) and the sparse row (work number 2) once. Every test that
// calls stored() depends on these rows being present.
void TestRightsPrint::initTestCase()
{
    QVERIFY2(m_db.isValid(), qPrintable(m_db.error()));
    QSqlDatabase c = m_db.connect(kConnection);
    QVERIFY(c.isOpen());
    QVERIFY(insert(c, fullRow()));
    QVERIFY(insert(c, sparseRow()));
}

Report::Document TestRightsPrint::stored(int workNo)
{
    // The work number is passed as a string, as the read signature used here takes it.
    const QVariantMap row =
        RightsContractTable::read(QSqlDatabase::database(kConnection), QString::number(workNo), kDate);
    return buildRightsContractReport(row);
}

// Each row names a work number, a label and its expected text; row names such as "1 y_6" identify
// failures.
void TestRightsPrint::labels_data()
{
    QTest::addColumn<int>("workNo");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    const auto add = [](int no, const QString &label, const QString &text) {
        QTest::addRow("%d %s", no, qPrintable(label)) << no << label << text;
    };
    add(1, u"y_1"_s, u"서울특별시 마포구 양화로 45 1층 101호"_s);
    add(1, u"y_2"_s, u"한빛커피"_s);
    add(1, u"y_3"_s, u"66.12"_s);
    add(1, u"y_4"_s, u"휴게음식점"_s);
    add(1, u"y_5"_s, u"제2020-마포-0123호"_s);
    add(1, u"y_6"_s, u"八阡萬"_s);
    add(1, u"y_7"_s, u"₩80,000,000"_s);
    add(1, u"y_8"_s, u"八百萬"_s);
    add(1, u"y_9"_s, u"김양도"_s);
    add(1, u"y_10"_s, u"貳阡萬"_s);
    add(1, u"y_11"_s, u"2026"_s);
    add(1, u"y_12"_s, u"04"_s);
    add(1, u"y_13"_s, u"01"_s);
    add(1, u"y_14"_s, u"壹阡萬"_s);
    add(1, u"y_17"_s, u"02"_s);
    add(1, u"y_18"_s, u"四阡貳百萬"_s);
    add(1, u"y_20"_s, u"06"_s);
    add(1, u"y_22"_s, u"주방설비 일체\n냉난방기 2대\n간판"_s);
    add(1, u"y_23"_s, u"7"_s);
    add(1, u"y_24"_s, u"5"_s);
    add(1, u"y_25"_s, u"박소유"_s);
    add(1, u"y_26"_s, u"010-1111-2222"_s);
    add(1, u"y_27"_s, u"서울특별시 서초구 서초대로 77"_s);
    add(1, u"y_28"_s, u"五阡萬"_s);
    add(1, u"y_29"_s, u"50,000,000"_s);
    add(1, u"y_30"_s, u"貳百五拾萬"_s);
    add(1, u"y_31"_s, u"2,500,000"_s);
    add(1, u"y_32"_s, u"2026"_s);
    add(1, u"y_35"_s, u"2028"_s);
    add(1, u"y_37"_s, u"30"_s);
    add(1, u"y_38"_s, u"25"_s);
    add(1, u"y_40"_s, u"2026"_s);
    add(1, u"y_42"_s, u"05"_s);
    add(1, u"y_43"_s, u"서울특별시 중구 세종대로 110"_s);
    add(1, u"y_44"_s, u"123-45-67890"_s);
    add(1, u"y_45"_s, u"02-555-1234"_s);
    add(1, u"y_46"_s, u"김양도"_s);
    add(1, u"y_47"_s, u"경기도 성남시 분당구 판교역로 235"_s);
    add(1, u"y_50"_s, u"이양수"_s);
    add(1, u"y_51"_s, u"서울특별시 마포구 월드컵로 10"_s);
    add(1, u"y_55"_s, u"02-333-4444"_s);
    add(1, u"y_56"_s, u"서울특별시 송파구 잠실로 1"_s);
    add(1, u"y_60"_s, u"02-420-1234"_s);
    // The identity captions are addressed through RightsPrint constants. Row 1 stores 주민번호 for the
    // transferee, yet the caption is expected as 주민등록번호.
    add(1, RightsPrint::kTransferorIdCaption, u"사업자번호"_s);
    add(1, RightsPrint::kTransfereeIdCaption, u"주민등록번호"_s);
    // A premium of 0: no words, and the sign before a 0 in the parentheses.
    add(2, u"y_6"_s, QString());
    add(2, u"y_7"_s, u"₩0"_s);
    add(2, u"y_11"_s, QString());
    add(2, u"y_21"_s, QString());
    add(2, u"y_32"_s, QString());
    add(2, u"y_40"_s, QString());
    add(2, u"y_31"_s, u"0"_s);
    // No joint brokerage: the right column prints empty whatever the row still holds.
    add(2, u"y_56"_s, QString());
    add(2, u"y_57"_s, QString());
    add(2, RightsPrint::kTransferorIdCaption, u"법인번호"_s);
}

// Requires a single page. The label must exist before its text is compared, so an expected empty
// text cannot pass just because the label is missing.
void TestRightsPrint::labels()
{
    QFETCH(int, workNo);
    QFETCH(QString, label);
    QFETCH(QString, text);
    Report::Document doc = stored(workNo);
    QCOMPARE(doc.pages.size(), 1);
    QVERIFY2(!doc.labels(label).isEmpty(), qPrintable(label));
    QCOMPARE(doc.label(label), text);
}

// Point sizes follow content: five lines of special terms take 7 pt but three take 9; three scope
// lines take 9 but four take 7. A business-number caption is 8 pt and a resident-number caption
// 10.
void TestRightsPrint::smallTypeRules_data()
{
    QTest::addColumn<int>("workNo");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("pointSize");
    QTest::newRow("special terms of five lines") << 1 << u"y_39"_s << 7.0;
    QTest::newRow("special terms of three lines") << 2 << u"y_39"_s << 9.0;
    QTest::newRow("scope of three lines") << 1 << u"y_22"_s << 9.0;
    QTest::newRow("scope of four lines") << 2 << u"y_22"_s << 7.0;
    QTest::newRow("rent in words of ten bytes") << 1 << u"y_30"_s << 8.0;
    QTest::newRow("deposit in words of six bytes") << 1 << u"y_28"_s << 10.0;
    QTest::newRow("deposit in short words") << 2 << u"y_28"_s << 10.0;
    QTest::newRow("business number caption") << 1 << RightsPrint::kTransferorIdCaption << 8.0;
    QTest::newRow("resident number caption") << 1 << RightsPrint::kTransfereeIdCaption << 10.0;
}

// Exactly one item may carry the label, so the size checked is unambiguous.
void TestRightsPrint::smallTypeRules()
{
    QFETCH(int, workNo);
    QFETCH(QString, label);
    QFETCH(double, pointSize);
    Report::Document doc = stored(workNo);
    const QList<Report::Item *> items = doc.labels(label);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->font.pointSize, pointSize);
}

void TestRightsPrint::fixedTextsAndLayout()
{
    const Report::Document doc = stored(1);
    const Report::Page &page = doc.pages.first();
    QStringList texts;
    for (const Report::Item &i : page.items)
        if (i.kind == Report::ItemKind::Text)
            texts << i.text;
    // The joined text is used only in failure messages and in the property-kind check below.
    const QString all = texts.join(u'|');
    for (const QString &fixed :
         {u"권리(시설) 양수·양도 계약서"_s, u"1. 부동산의 표시"_s, u"소 재 지"_s, u"허가(신고)번호"_s, u"2. 계약 내용"_s,
          u"총권리금"_s, u"계 약 금"_s, u"중 도 금"_s, u"잔    금"_s, u"양도 범위\n(시설범위 등)"_s, u"제 2 조 (임차물의 양도)"_s,
          u"제 3 조 (수익 및 조세의 귀속)"_s, u"제 4 조 (계약의 해제)"_s, u"제 5 조 (용역수수료)"_s,
          u"3. 양도·양수할 대상 물건의 임대차 계약내용"_s, u"소 유 자\n인적사항"_s, u"임 대 차\n관    계"_s, u"임차보증금"_s,
          u"월차임"_s, u"계약 기간"_s, u"특약사항"_s, u"사무소소재지"_s, u"자필 서명날인 하시오."_s, u"印"_s})
        QVERIFY2(texts.contains(fixed), qPrintable(fixed + u" not in "_s + all));
    // The title does not carry the kind of property.
    QVERIFY(!all.contains(u"상가"_s));
    // Every value keeps to its cell; nothing runs over a rule or a fixed text.
    const QStringList faults = LayoutCheck::faults(page);
    // LayoutCheck reports overlaps with rules or fixed text; the clipped list must also be empty.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(LayoutCheck::clipped(page), QStringList());
    // QMarginsF takes left, top, right, bottom, so the page has 5 mm sides, a 7 mm top and a 5 mm
    // bottom.
    QCOMPARE(doc.marginsMm, QMarginsF(5, 7, 5, 5));
}

// Every column as wide as the table lets it be: each value is set smaller, then on more lines,
// and cut only as the last resort, always inside its own cell.
void TestRightsPrint::fullWidthValuesKeepToTheirCells()
{
    // Widths come from LayoutCheck per column; the Y_MLOC check guards against an empty table,
    // which would make the test pass vacuously.
    const QHash<QString, int> widths = LayoutCheck::columnWidths();
    QVERIFY(widths.value(u"Y_MLOC"_s) > 0);
    const QStringList dates{u"Y_WKDT"_s, u"Y_C21"_s, u"Y_C22"_s, u"Y_C23"_s, u"Y_C36"_s, u"Y_C37"_s, u"Y_C40"_s};
    // The identity kinds are chosen from a list: its longest item.
    const QStringList chosen{u"Y_C42"_s, u"Y_C47"_s};
    QVariantMap row;
    QSet<QString> typed;
    // Dates get a fixed date and chosen kinds get the longest list item. Columns with a width get
    // full-width text that is remembered in typed, and every other column gets 987654321987 to
    // force the longest money wording.
    for (const QString &column : RightsContractTable::columns()) {
        if (dates.contains(column)) {
            row.insert(column, u"2026-12-31"_s);
        } else if (chosen.contains(column)) {
            row.insert(column, u"사업자번호"_s);
        } else if (widths.contains(column)) {
            row.insert(column, LayoutCheck::fullWidthText(widths.value(column)));
            typed.insert(row.value(column).toString());
        } else {
            row.insert(column, 987654321987.0);
        }
    }
    row.insert(u"Y_WKNO"_s, 123456);
    // Y_C60 set to "Y" switches on the joint brokerage, so its column is laid out and checked too.
    row.insert(u"Y_C60"_s, u"Y"_s);
    row.insert(u"Y_C16"_s, lines(5)); // a scope of five lines takes a taller box
    row.insert(u"Y_C39"_s, lines(1));
    const Report::Document doc = buildRightsContractReport(row);
    QCOMPARE(doc.pages.size(), 1);
    const Report::Page &page = doc.pages.first();
    const QStringList faults = LayoutCheck::faults(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(LayoutCheck::clipped(page), QStringList());
    QCOMPARE(doc.label(u"y_22"_s), lines(5).replace(u"\r\n"_s, u"\n"_s));
    int values = 0, typedShown = 0;
    for (const Report::Item &i : page.items) {
        // Fixed texts and items named with the QRLabel prefix are skipped; every remaining value
        // label must be non-empty.
        if (i.kind != Report::ItemKind::Label || i.name.startsWith(u"QRLabel"_s))
            continue;
        QVERIFY2(!i.text.isEmpty(), qPrintable(i.name));
        ++values;
        if (typed.contains(i.text))
            ++typedShown;
        const Report::TextLayout set = Report::layoutText(i);
        // The chosen font may shrink, but never below the smaller of kSmallestValuePt and the
        // item's own size; 1e-9 absorbs floating error.
        QVERIFY2(set.font.pointSize >= qMin(Report::kSmallestValuePt, i.font.pointSize) - 1e-9, qPrintable(i.name));
        QStringList shown;
        for (const Report::PlacedLine &l : set.lines)
            shown << l.text;
        // Spaces and newlines are removed from both sides, so wrapping may move line breaks but
        // may not drop or reorder characters.
        QVERIFY2(QString(shown.join(QString())).remove(u' ') == QString(i.text).remove(u' ').remove(u'\n'),
                 qPrintable(i.name + u": "_s + shown.join(u'|')));
    }
    // Exactly 60 value labels must be laid out, and at least 30 of them must show the typed
    // full-width text unchanged.
    QCOMPARE(values, 60);
    QVERIFY2(typedShown >= 30, qPrintable(QString::number(typedShown)));
}

// Special terms longer than their box are not cut: they go on over further pages, every word
// in order, each page naming the contract.
void TestRightsPrint::longSpecialTermsGoOn()
{
    QVariantMap row = fullRow();
    // Sixty lines far exceed the special-terms box, forcing continuation pages.
    row.insert(u"Y_C39"_s, lines(60));
    const Report::Document doc = buildRightsContractReport(row);
    QVERIFY(doc.pages.size() >= 2);
    QString printed;
    for (int n = 0; n < doc.pages.size(); ++n) {
        const Report::Page &page = doc.pages.at(n);
        // The page number is passed so LayoutCheck can judge each continuation page on its own
        // terms.
        const QStringList faults = LayoutCheck::faults(page, n + 1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(LayoutCheck::clipped(page), QStringList());
        // The first page holds y_39; later pages hold y_39_2, y_39_3 and so on.
        const QString name = n == 0 ? u"y_39"_s : u"y_39_%1"_s.arg(n + 1);
        for (const Report::Item &i : page.items)
            if (i.kind == Report::ItemKind::Label && i.name == name)
                printed += i.text + u'\n';
        if (n > 0)
            QVERIFY(doc.label(name + u".contract"_s).contains(u"작업번호 1 (2026-03-05)"_s));
    }
    // CRLF and newlines collapse to single spaces, so page and line breaks do not affect the word
    // comparison.
    const auto words = [](QString t) { return t.replace(u"\r\n"_s, u" "_s).simplified(); };
    QCOMPARE(words(printed), words(lines(60)));
    // labels() is called on a non-const copy. The first-page terms must use the smallest
    // special-terms size, 7 pt.
    Report::Document copy = doc;
    QCOMPARE(copy.labels(u"y_39"_s).first()->font.pointSize, 7.0);
}

// An empty seq means the contract was never saved. Seq 9 has no stored row. A preview yields one
// job despite copies of "3", while the printer job takes all three copies.
void TestRightsPrint::pipeline_data()
{
    QTest::addColumn<QString>("seq");
    QTest::addColumn<bool>("toPrinter");
    QTest::addColumn<QString>("copies");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("jobCopies");
    QTest::newRow("not saved") << QString() << false << u"3"_s << u" 자료를 등록한 후 출력 하시오...   "_s << QString() << 0;
    QTest::newRow("deleted meanwhile") << u"9"_s << false << u"3"_s << u"  등록된 자료가 없음.!!!   "_s << QString() << 0;
    QTest::newRow("preview") << u"1"_s << false << u"3"_s << QString() << u"preview"_s << 1;
    QTest::newRow("printer, three copies") << u"1"_s << true << u"3"_s << QString() << u"print"_s << 3;
}

void TestRightsPrint::pipeline()
{
    QFETCH(QString, seq);
    QFETCH(bool, toPrinter);
    QFETCH(QString, copies);
    QFETCH(QString, message);
    QFETCH(QString, job);
    QFETCH(int, jobCopies);
    // TestContext on the shared connection records shown messages and print jobs instead of
    // showing or printing them.
    TestContext t(kConnection);
    const StoredPrintout printout{&RightsContractTable::read, &buildRightsContractReport};
    // An unsaved contract is passed with an empty date as well as an empty seq.
    printStoredContract(t.ctx, printout, seq, seq.isEmpty() ? QString() : kDate, toPrinter, copies, nullptr);
    // Messages must match exactly, including their leading and trailing spaces; success leaves the
    // last message empty.
    QCOMPARE(t.messages.lastText(), message);
    QCOMPARE(t.printOutput.jobs.size(), job.isEmpty() ? 0 : 1);
    if (!job.isEmpty()) {
        QCOMPARE(t.printOutput.jobs.first().how, job);
        QCOMPARE(t.printOutput.jobs.first().copies, jobCopies);
        // Checking y_2 shows that the job's document was built from the stored row for work number
        // 1.
        QCOMPARE(t.printOutput.jobs.first().doc.label(u"y_2"_s), u"한빛커피"_s);
    }
}

void TestRightsPrint::pdf()
{
    // The PDF lives in a temporary directory; setting BROKER_KEEP_PDF copies it to that path for
    // inspection.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"rights.pdf"_s);
    QVERIFY(Report::writePdf(stored(1), path));
    if (!qEnvironmentVariableIsEmpty("BROKER_KEEP_PDF"))
        QFile::copy(path, qEnvironmentVariable("BROKER_KEEP_PDF"));
    QProcess p;
    // Text is extracted with pdftotext to stdout. If the tool cannot start, the output is empty
    // and the page count below fails.
    p.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    p.waitForFinished(30000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so exactly one means a one-page PDF.
    QCOMPARE(out.count(u'\f'), 1);
    // Collapsing the layout's column spacing lets the phrases below match across wide gaps.
    const QString flat = out.simplified();
    for (const QString &t : {u"권리(시설) 양수·양도 계약서"_s, u"八阡萬"_s, u"₩80,000,000"_s, u"이양수"_s,
                             u"제 5 조 (용역수수료)"_s, u"잠실공인중개사사무소"_s})
        QVERIFY2(flat.contains(t), qPrintable(t + u" not in:\n"_s + out));
}

// Each row pairs a stored work number with the name of its golden page.
void TestRightsPrint::goldenPage_data()
{
    QTest::addColumn<int>("workNo");
    QTest::addColumn<QString>("golden");
    QTest::newRow("full") << 1 << u"contract_rights_transfer"_s;
    QTest::newRow("sparse") << 2 << u"contract_rights_transfer_sparse"_s;
}

void TestRightsPrint::goldenPage()
{
    QFETCH(int, workNo);
    QFETCH(QString, golden);
    // GoldenPage::compare returns an empty string when the rendered page matches; otherwise the
    // difference is shown.
    const QString diff = GoldenPage::compare(stored(workNo), golden);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// QTEST_MAIN supplies main(); the moc include is needed because the test class is declared in this
// .cpp file.
QTEST_MAIN(TestRightsPrint)
#include "tst_rights_print.moc"
