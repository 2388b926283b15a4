#include "ExplainFixture.h"
#include "GoldenPage.h"

#include "data/ExplainTable.h"
#include "reports/explain/ExplainReport.h"

using namespace Qt::StringLiterals;
using namespace ExplainForm;

// Which form a document is written and printed on: a stored document keeps the form it was
// written with; a new one takes the form in force on its confirmation date.
class TestExplainVersions : public QObject
{
    Q_OBJECT

private slots:
    void storedOriginalDocumentPrintsAsBefore_data() { addOriginalKindRows(); }
    void storedOriginalDocumentPrintsAsBefore();
    void unpaddedContractDateIsTheConfirmationDate();
    void extensionIsKeptWithItsDocument();
    void extensionThatCannotBeWrittenStoresNothing();
};

namespace {

int extensionRows(ExplainFixture &f, int no)
{
    QSqlQuery q(f.sql());
    q.exec(u"select count(*) from t_explain_ext where e_wkno = %1"_s.arg(no));
    return q.next() ? q.value(0).toInt() : -1;
}

// The least a save takes: the location and the confirmation date.
QVariantMap document(const QString &location)
{
    return {{u"E_E0101"_s, location}, {ExplainTable::kDateColumn, u"2026-03-05"_s}};
}

} // namespace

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

// Older contract rows hold their date without leading zeros; the document still takes it as
// its confirmation date (it used to read "2-" as the month).
void TestExplainVersions::unpaddedContractDateIsTheConfirmationDate()
{
    ExplainFixture f;
    QVariantMap contract = ExplainFixture::contract(32, u"아파트"_s, u"매매"_s, 1e8);
    contract.insert(u"M_C49"_s, u"2013-2-7"_s);
    QVERIFY(f.insertContract(contract));
    f.open(32, u"EH"_s);
    QCOMPARE(f.text(u"yy"_s), u"2013"_s);
    QCOMPARE(f.text(u"mm"_s), u"02"_s);
    QCOMPARE(f.text(u"dd"_s), u"07"_s);
    QVERIFY(!f.doc->form().version.isValid()); // a 2013 document is on the original form
}

// A later form's items travel with the document's row: written, changed and read back exactly
// (line breaks, backslashes and "=" inside values included); an original-form document keeps
// nothing beside its row.
void TestExplainVersions::extensionIsKeptWithItsDocument()
{
    ExplainFixture f;
    const QMap<QString, QString> items{{u"2001"_s, u"Y"_s},
                                       {u"2002"_s, u"첫 줄\r\n둘째 줄\\끝 = 값"_s},
                                       {u"2003"_s, QString()}};
    const ExplainTable::Extension written{QDate(2024, 7, 10), items};
    SaveOutcome out = ExplainTable::save(f.sql(), u"41"_s, ExplainFixture::kDate, document(u"소재지"_s),
                                         RecordStore::kNotStored, false, written);
    QVERIFY2(out.ok, qPrintable(out.detail));

    bool ok = false;
    ExplainTable::Extension read = ExplainTable::readExtension(f.sql(), u"41"_s, ExplainFixture::kDate, &ok);
    QVERIFY(ok);
    QCOMPARE(read.formVersion, QDate(2024, 7, 10));
    QMap<QString, QString> kept = items;
    kept.remove(u"2003"_s); // empty values are not kept
    QCOMPARE(read.items, kept);

    // An update replaces the items, in the same save as the row.
    const ExplainTable::Extension changed{QDate(2024, 7, 10), {{u"2003"_s, u"새 값"_s}}};
    out = ExplainTable::save(f.sql(), u"41"_s, ExplainFixture::kDate, document(u"소재지 2"_s),
                             RecordStore::version(f.sql(), ExplainTable::statements(),
                                                  {{u"E_WKNO"_s, 41}, {u"E_WKDT"_s, ExplainFixture::kDate}}),
                             false, changed);
    QVERIFY2(out.ok, qPrintable(out.detail));
    read = ExplainTable::readExtension(f.sql(), u"41"_s, ExplainFixture::kDate, &ok);
    QCOMPARE(read.items, changed.items);
    QCOMPARE(extensionRows(f, 41), 1);

    // The original form writes nothing there, and reads as having no extension.
    out = ExplainTable::save(f.sql(), u"42"_s, ExplainFixture::kDate, document(u"소재지"_s),
                             RecordStore::kNotStored);
    QVERIFY(out.ok);
    QCOMPARE(extensionRows(f, 42), 0);
    read = ExplainTable::readExtension(f.sql(), u"42"_s, ExplainFixture::kDate, &ok);
    QVERIFY(ok);
    QVERIFY(!read.formVersion.isValid());
}

// The row and its extension land together or not at all.
void TestExplainVersions::extensionThatCannotBeWrittenStoresNothing()
{
    ExplainFixture f;
    QVERIFY(f.exec(u"create exception e_refused 'refused'"_s));
    QVERIFY(f.exec(u"create trigger t_refuse_ext for t_explain_ext before insert as begin exception e_refused; end"_s));
    const SaveOutcome out =
        ExplainTable::save(f.sql(), u"43"_s, ExplainFixture::kDate, document(u"소재지"_s),
                           RecordStore::kNotStored, false, {QDate(2024, 7, 10), {{u"2001"_s, u"Y"_s}}});
    QVERIFY(!out.ok);
    QVERIFY2(out.detail.contains(u"refused"_s), qPrintable(out.detail));
    QCOMPARE(f.rowCount(43), 0);
    QCOMPARE(extensionRows(f, 43), 0);
}

QTEST_MAIN(TestExplainVersions)
#include "tst_explain_versions.moc"
