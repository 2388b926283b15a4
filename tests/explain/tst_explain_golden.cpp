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
};

void TestExplainGolden::pageModel_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("filled");
    for (const ExplainKind &k : explainKinds()) {
        QTest::newRow(qPrintable(k.kind + u" empty"_s)) << k.kind << false;
        QTest::newRow(qPrintable(k.kind + u" filled"_s)) << k.kind << true;
    }
}

void TestExplainGolden::pageModel()
{
    QFETCH(QString, kind);
    QFETCH(bool, filled);
    const ExplainKind &k = explainKind(kind);
    const Report::Document doc =
        ExplainReport::build(kind, filled ? sampleValues(*k.form) : QMap<QString, QString>());
    QCOMPARE(doc.pages.size(), 2);
    const QString name = u"explain-%1-%2"_s.arg(kind.toLower(), filled ? u"filled"_s : u"empty"_s);
    if (const QByteArray keep = qgetenv("BROKER_KEEP_PDF"); !keep.isEmpty())
        Report::writePdf(doc, QString::fromLocal8Bit(keep) + name + u".pdf"_s);
    const QString diff = GoldenPage::compare(doc, name, u"\\d{4}-\\d{2}-\\d{2}"_s);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

QTEST_MAIN(TestExplainGolden)
#include "tst_explain_golden.moc"
