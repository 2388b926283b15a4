/*
 * Checks the report page model and its output. Labels are named items that can repeat across pages
 * and are filled by name; a document is written to PDF and its text read back by an external text
 * extractor; a page is painted onto an image. layoutText decides how a value fits into its cell,
 * and the same layout drives both the cell checks and the PDF content.
 */
#include "reports/PageModel.h"
#include "reports/PageRenderer.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestReports : public QObject
{
    Q_OBJECT

private slots:
    void labelsAreFoundByName();
    void pdfCarriesTheTexts();
    void valueKeepsToItsCell_data();
    void valueKeepsToItsCell();
};

void TestReports::labelsAreFoundByName()
{
    Report::Document doc;
    // The first page is kept by reference and labelled before a second page is added; the second
    // page's label is added inline on the new page.
    Report::Page &first = doc.addPage();
    first.label(QStringLiteral("q_101"), {20, 20, 80, 6});
    doc.addPage().label(QStringLiteral("q_101"), {20, 20, 80, 6});
    // setLabel fills every label of that name on every page and returns whether it found any, so
    // an unknown name gives false and a null label.
    QVERIFY(doc.setLabel(QStringLiteral("q_101"), QStringLiteral("서울특별시")));
    QCOMPARE(doc.labels(QStringLiteral("q_101")).size(), 2);
    QCOMPARE(doc.pages.at(1).items.first().text, QStringLiteral("서울특별시"));
    QVERIFY(!doc.setLabel(QStringLiteral("q_999"), QStringLiteral("x")));
    QVERIFY(doc.label(QStringLiteral("q_999")).isNull());
    // A leading backslash is replaced by the won sign; the rest of the amount is untouched.
    QCOMPARE(Report::withWonSign(QStringLiteral("\\1,000,000")), QStringLiteral("₩1,000,000"));
}

void TestReports::pdfCarriesTheTexts()
{
    Report::Document doc;
    doc.title = QStringLiteral("부동산 매매 계약서");
    Report::Page &p = doc.addPage();
    p.frame({10, 10, 190, 277}, 0.4);
    p.text({10, 15, 190, 10}, doc.title, Report::Font::serif(18, true), Qt::AlignCenter);
    p.label(QStringLiteral("q_amount"), {20, 40, 170, 6});
    p.line({10, 50}, {200, 50});
    doc.setLabel(QStringLiteral("q_amount"), QStringLiteral("金 參億五阡萬 원정 (") + Report::withWonSign(QStringLiteral("\\350,000,000")) + QStringLiteral(")"));
    doc.addPage().text({20, 20, 100, 8}, QStringLiteral("둘째 쪽"), Report::Font::sans(10));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("doc.pdf"));
    QVERIFY(Report::writePdf(doc, pdf));
    QProcess text;
    // With the output file given as "-", the extracted text goes to standard output; a form feed
    // ends each page.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("부동산 매매 계약서")), qPrintable(out));
    QVERIFY(out.contains(QStringLiteral("參億五阡萬")));
    QVERIFY(out.contains(QStringLiteral("₩350,000,000")));
    QVERIFY2(out.contains(QStringLiteral("둘째 쪽")), qPrintable(out));
    QCOMPARE(out.count(QLatin1Char('\f')), 2); // two pages

    // The same page paints onto an image: the frame's corner is inked.
    QImage img(210 * 4, 297 * 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    Report::paintPage(painter, doc.pages.first(), 4.0);
    painter.end();
    QVERIFY(qGray(img.pixel(40, 40)) < 128);
    QVERIFY(qGray(img.pixel(5, 5)) > 200);
}

void TestReports::valueKeepsToItsCell_data()
{
    QTest::addColumn<QString>("text");
    // Every cell is 6.35 mm high, so the line count is limited by height while the width varies
    // per row.
    QTest::addColumn<double>("width"); // mm; the cells are one 6.35 mm row high
    QTest::addColumn<bool>("memo");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<bool>("clipped");

    const QString address = QStringLiteral("서울특별시 강남구 테헤란로 123 한빛빌딩");
    QTest::newRow("fits as it is") << QStringLiteral("홍길동") << 40.0 << false << 1 << false << false;
    QTest::newRow("a little wide: smaller") << address << 50.0 << false << 1 << true << false;
    QTest::newRow("too wide for the floor: two lines") << address << 40.0 << false << 2 << true << false;
    QTest::newRow("too long for two lines: cut with a mark") << address.repeated(3) << 40.0 << false << 2 << true << true;
    QTest::newRow("memo fits") << QStringLiteral("첫째 줄\n둘째 줄") << 40.0 << true << 2 << true << false;
    QTest::newRow("memo too long: cut with a mark")
        << QStringLiteral("1. 가\n2. 나\n3. 다\n4. 라\n5. 마") << 40.0 << true << 2 << true << true;
}

// One rule for every value: smaller down to the floor, then more lines, then cut with a mark;
// never outside the cell.
void TestReports::valueKeepsToItsCell()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(bool, memo);
    QFETCH(int, lines);
    QFETCH(bool, smaller);
    QFETCH(bool, clipped);

    Report::Document doc;
    // A 10 point sans font, so "smaller" means the layout dropped below 10 points.
    Report::Item &cell = doc.addPage().label(QStringLiteral("q_1"), {20, 20, width, 6.35}, Report::Font::sans(10));
    // Memo cells wrap at their own line breaks; other cells go to two lines only after shrinking
    // to the smallest size fails.
    cell.wrap = memo;
    cell.text = text;
    const Report::TextLayout set = Report::layoutText(cell);
    QCOMPARE(set.lines.size(), lines);
    QCOMPARE(set.font.pointSize < 10, smaller);
    // The font never shrinks below the floor; beyond it the layout adds lines and then cuts.
    QVERIFY(set.font.pointSize >= Report::kSmallestValuePt);
    QCOMPARE(set.clipped, clipped);
    QCOMPARE(set.lines.last().text.endsWith(Report::kClippedMark), clipped);
    for (const Report::PlacedLine &line : set.lines)
        QVERIFY(cell.mm.adjusted(-0.01, -0.01, 0.01, 0.01).contains(line.mm));
    if (!clipped) { // every character printed
        QString shown;
        for (const Report::PlacedLine &line : set.lines)
            shown += line.text;
        // Spaces and line breaks are removed before comparing, since breaking a line may drop or
        // move spaces while every other character must still appear in order.
        QCOMPARE(shown.remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')).remove(QLatin1Char('\n')));
    }

    // The PDF shows what the layout says, the mark included.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cell.pdf"));
    QVERIFY(Report::writePdf(doc, pdf));
    QProcess pdfText;
    pdfText.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(pdfText.waitForFinished(30000));
    // The extractor may insert or drop spaces, so both sides are compared without them, including
    // the clipped mark on the last line.
    const QString out = QString::fromUtf8(pdfText.readAllStandardOutput()).remove(QLatin1Char(' '));
    for (const Report::PlacedLine &line : set.lines)
        QVERIFY2(out.contains(QString(line.text).remove(QLatin1Char(' '))), qPrintable(line.text + QStringLiteral(" | ") + out));
}

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
