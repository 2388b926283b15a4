#include "ExplainKinds.h"
#include "GoldenPage.h"

#include "reports/PageRenderer.h"
#include "reports/explain/ExplainReport.h"

using namespace Qt::StringLiterals;

// The page model of every printout, empty and filled, against the files in tests/golden: a
// moved box, a changed caption or a lost label shows as a diff of the dump.
class TestExplainGolden : public QObject
{
    Q_OBJECT

private slots:
    void pageModel_data();
    void pageModel();
    void frameCounts_data();
    void frameCounts();
};

void TestExplainGolden::frameCounts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("EH") << u"EH"_s << 105 << 115;
    QTest::newRow("EB") << u"EB"_s << 93 << 104;
}

// The grids of the building forms, box for box.
void TestExplainGolden::frameCounts()
{
    QFETCH(QString, kind);
    QFETCH(int, first);
    QFETCH(int, second);
    const Report::Document doc = ExplainReport::build(kind, QDate(), {});
    QCOMPARE(doc.pages.size(), 2);
    const int counts[2] = {first, second};
    for (int p = 0; p < 2; ++p) {
        int frames = 0;
        for (const Report::Item &i : doc.pages.at(p).items)
            frames += i.kind == Report::ItemKind::Frame ? 1 : 0;
        QCOMPARE(frames, counts[p]);
    }
}

void TestExplainGolden::pageModel_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("filled");
    for (const ExplainKind &k : explainKinds()) {
        QTest::newRow(qPrintable(k.name + u" empty"_s)) << k.name << false;
        QTest::newRow(qPrintable(k.name + u" filled"_s)) << k.name << true;
    }
}

// Each form of each kind: explain-eb-filled for the original form, explain-eb-2021-12-31-filled
// for the form of that day.
void TestExplainGolden::pageModel()
{
    QFETCH(QString, kind);
    QFETCH(bool, filled);
    const ExplainKind &k = explainKind(kind);
    const Report::Document doc =
        ExplainReport::build(k.kind, k.version, filled ? sampleValues(*k.form) : QMap<QString, QString>());
    // The original forms have two pages; the later ones as many as their content needs.
    if (k.version.isValid())
        QVERIFY(doc.pages.size() >= 2);
    else
        QCOMPARE(doc.pages.size(), 2);
    const QString version = k.version.isValid() ? k.version.toString(Qt::ISODate) + u'-' : QString();
    const QString name =
        u"explain-%1-%2%3"_s.arg(k.kind.toLower(), version, filled ? u"filled"_s : u"empty"_s);
    if (const QByteArray keep = qgetenv("BROKER_KEEP_PDF"); !keep.isEmpty())
        Report::writePdf(doc, QString::fromLocal8Bit(keep) + name + u".pdf"_s);
    const QString diff = GoldenPage::compare(doc, name, u"\\d{4}-\\d{2}-\\d{2}"_s);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

QTEST_MAIN(TestExplainGolden)
#include "tst_explain_golden.moc"
