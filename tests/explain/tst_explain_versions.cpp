#include "ExplainFixture.h"
#include "GoldenPage.h"

#include "reports/explain/ExplainReport.h"

using namespace Qt::StringLiterals;
using namespace ExplainForm;

// Which form a document is written and printed on: a stored document keeps the form it was
// written with; a new one takes the form in force on its confirmation date.
class TestExplainVersions : public QObject
{
    Q_OBJECT

private slots:
    void storedOriginalDocumentPrintsAsBefore_data() { addKindRows(); }
    void storedOriginalDocumentPrintsAsBefore();
};

// A document an office stored on the original form opens and prints on it, exactly as it did
// before any later form existed (the golden files were written by that program).
void TestExplainVersions::storedOriginalDocumentPrintsAsBefore()
{
    QFETCH(QString, kind);
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(31, u"아파트"_s, u"월세"_s, 1e8, 5e5)));
    f.t.global.gSelWorkNo = u"31"_s;
    f.t.global.gSelWorkDate = ExplainFixture::kDate;
    {
        ExplainDocument original(f.t.ctx, *explainKind(kind).form, f.owner.get());
        original.show();
        QVERIFY(QTest::qWaitForWindowExposed(&original));
        f.doc.reset(&original);
        f.type(u"101"_s, u"서울특별시 강남구 테헤란로 123 (본관)"_s);
        f.type(u"1401"_s, u"서울특별시 서초구 서초대로 77"_s);
        f.save();
        (void)f.doc.release();
    }
    QCOMPARE(f.rowCount(31), 1);

    f.open(31, kind);
    QVERIFY(!f.doc->form().version.isValid());
    const Report::Document doc = ExplainReport::build(kind, f.doc->form().version, f.doc->printValues());
    const QString diff = GoldenPage::compare(doc, u"explain-%1-stored-original"_s.arg(kind.toLower()),
                                             u"\\d{4}-\\d{2}-\\d{2}"_s);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

QTEST_MAIN(TestExplainVersions)
#include "tst_explain_versions.moc"
