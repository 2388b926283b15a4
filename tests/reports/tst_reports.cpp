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
};

void TestReports::labelsAreFoundByName()
{
    Report::Document doc;
    Report::Page &first = doc.addPage();
    first.label(QStringLiteral("q_101"), {20, 20, 80, 6});
    doc.addPage().label(QStringLiteral("q_101"), {20, 20, 80, 6});
    QVERIFY(doc.setLabel(QStringLiteral("q_101"), QStringLiteral("서울특별시")));
    QCOMPARE(doc.labels(QStringLiteral("q_101")).size(), 2);
    QCOMPARE(doc.pages.at(1).items.first().text, QStringLiteral("서울특별시"));
    QVERIFY(!doc.setLabel(QStringLiteral("q_999"), QStringLiteral("x")));
    QVERIFY(doc.label(QStringLiteral("q_999")).isNull());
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

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
