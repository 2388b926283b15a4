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
    QTest::addColumn<QDate>("version");
    QTest::addColumn<bool>("filled");
    for (const ExplainKind &k : explainKinds())
        for (const ExplainForm::Description *d : ExplainForm::versionsOf(k.kind)) {
            const QString form = formName(k.kind, d->version);
            QTest::newRow(qPrintable(form + u" empty"_s)) << k.kind << d->version << false;
            QTest::newRow(qPrintable(form + u" filled"_s)) << k.kind << d->version << true;
        }
}

void TestExplainGolden::pageModel()
{
    QFETCH(QString, kind);
    QFETCH(QDate, version);
    QFETCH(bool, filled);
    const ExplainForm::Description *form = ExplainForm::ofKind(kind, version);
    QVERIFY(form);
    const Report::Document doc =
        ExplainReport::build(kind, version, filled ? sampleValues(*form) : QMap<QString, QString>());
    // The original forms have two pages; the later ones as many as their content needs.
    if (version.isValid())
        QVERIFY(doc.pages.size() >= 2);
    else
        QCOMPARE(doc.pages.size(), 2);
    const QString dated = version.isValid() ? u"-"_s + version.toString(Qt::ISODate) : QString();
    const QString name = u"explain-%1%2-%3"_s.arg(kind.toLower(), dated, filled ? u"filled"_s : u"empty"_s);
    if (const QByteArray keep = qgetenv("BROKER_KEEP_PDF"); !keep.isEmpty())
        Report::writePdf(doc, QString::fromLocal8Bit(keep) + name + u".pdf"_s);
    const QString diff = GoldenPage::compare(doc, name, u"\\d{4}-\\d{2}-\\d{2}"_s);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

QTEST_MAIN(TestExplainGolden)
#include "tst_explain_golden.moc"
