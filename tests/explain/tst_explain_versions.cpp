#include "ExplainFixture.h"
#include "GoldenPage.h"

#include "data/ExplainTable.h"
#include "reports/explain/ExplainReport.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>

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
    void newDocumentTakesTheFormOfItsDate_data();
    void newDocumentTakesTheFormOfItsDate();
    void leaseOnTodaysFormKeepsItsItems();
    void changeOfTheExtensionAloneIsAConflict();
    void priorityFiguresFollowTheMortgageDate();
    void officetelCommission_data();
    void officetelCommission();
    void formUnknownToThisProgramIsNotOpened();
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

void TestExplainVersions::newDocumentTakesTheFormOfItsDate_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("contractDate");
    QTest::addColumn<bool>("upgraded");
    QTest::addColumn<QDate>("form");
    QTest::newRow("EH 2014") << u"EH"_s << u"2014-07-28"_s << true << QDate();
    QTest::newRow("EH before 2024") << u"EH"_s << u"2024-07-09"_s << true << QDate();
    QTest::newRow("EH 2024") << u"EH"_s << u"2024-07-10"_s << true << QDate(2024, 7, 10);
    QTest::newRow("EH 2026") << u"EH"_s << u"2026-02-27"_s << true << QDate(2024, 7, 10);
    QTest::newRow("EH autumn 2026") << u"EH"_s << u"2026-09-01"_s << true << QDate(2026, 8, 28);
    QTest::newRow("EH no date") << u"EH"_s << QString() << true << QDate(2024, 7, 10); // today: 2026-03-05
    QTest::newRow("EB 2026") << u"EB"_s << u"2026-02-27"_s << true << QDate(2021, 12, 31);
    QTest::newRow("ET 2026") << u"ET"_s << u"2026-02-27"_s << true << QDate(2020, 10, 27);
    QTest::newRow("EG 2020") << u"EG"_s << u"2020-10-26"_s << true << QDate();
    QTest::newRow("EH not upgraded") << u"EH"_s << u"2026-02-27"_s << false << QDate();
}

// A new document opens on the form in force on its contract's date; a database that was not
// brought up to date keeps every document on the original form (it has nowhere for the rest).
void TestExplainVersions::newDocumentTakesTheFormOfItsDate()
{
    QFETCH(QString, kind);
    QFETCH(QString, contractDate);
    QFETCH(bool, upgraded);
    QFETCH(QDate, form);
    ExplainFixture f;
    QVariantMap contract = ExplainFixture::contract(33, u"아파트"_s, u"전세"_s, 3e8);
    contract.insert(u"M_C49"_s, contractDate);
    QVERIFY(f.insertContract(contract));
    if (!upgraded)
        QVERIFY(f.exec(u"delete from t_broker_schema"_s));
    f.t.global.gSelWorkNo = u"33"_s;
    f.t.global.gSelWorkDate = ExplainFixture::kDate;
    QCOMPARE(ExplainDocument::formFor(f.t.ctx, kind).version, form);
}

// A lease of 2026 opens on the 2024 form with ④ filled from the contract's address and date;
// its new items are typed and clicked as a broker does, saved beside the row, read back on the
// same form and printed on it.
void TestExplainVersions::leaseOnTodaysFormKeepsItsItems()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(34, u"아파트"_s, u"월세"_s, 1e8, 5e5)));
    f.t.global.gSelWorkNo = u"34"_s;
    f.t.global.gSelWorkDate = ExplainFixture::kDate;
    f.doc = std::make_unique<TFConfirmEH>(f.t.ctx, f.owner.get());
    f.doc->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.doc.get()));
    QCOMPARE(f.doc->form().version, QDate(2024, 7, 10));
    QVERIFY(f.checked(u"004"_s)); // 임대
    QCOMPARE(f.text(u"2031"_s), u"16,500"_s); // 서울특별시, the table of 2023-02-21
    QCOMPARE(f.text(u"2032"_s), u"5,500"_s);
    QVERIFY(f.doc->findChild<QLabel *>(u"l_PriorityNote"_s)->text().contains(u"서울특별시"_s));
    if (const QByteArray keep = qgetenv("BROKER_KEEP_PDF"); !keep.isEmpty()) {
        // The whole paper, not only the part the window shows.
        f.doc->findChild<QScrollArea *>()->widget()->grab().save(QString::fromLocal8Bit(keep)
                                                                  + u"explain-eh-2024-screen.png"_s);
    }

    f.type(u"2061"_s, u"150000"_s);
    f.type(u"2046"_s, u"10년"_s);
    QTest::mouseClick(f.c<QRadioButton>(u"2102"_s), Qt::LeftButton); // 현장안내: 소속공인중개사
    QTest::mouseClick(f.c<QAbstractButton>(u"2021"_s), Qt::LeftButton);
    const QMap<QString, QString> printed = f.doc->printValues();
    f.save();
    QCOMPARE(f.rowCount(34), 1);
    QCOMPARE(extensionRows(f, 34), 1);

    bool ok = false;
    const ExplainTable::Extension stored = ExplainTable::readExtension(f.sql(), u"34"_s, ExplainFixture::kDate, &ok);
    QCOMPARE(stored.formVersion, QDate(2024, 7, 10));
    QCOMPARE(stored.items.value(u"2031"_s), u"16,500"_s);
    QCOMPARE(stored.items.value(u"2046"_s), u"10년"_s);
    QCOMPARE(stored.items.value(u"2102"_s), u"Y"_s);
    QCOMPARE(stored.items.value(u"2021"_s), u"Y"_s);
    QVERIFY(!stored.items.contains(u"2101"_s));
    QVERIFY(f.row(34).value(u"E_E0101"_s).toString().contains(u"테헤란로"_s)); // the kept items in their columns

    f.doc.reset();
    f.doc = std::make_unique<TFConfirmEH>(f.t.ctx, f.owner.get());
    QCOMPARE(f.doc->form().version, QDate(2024, 7, 10));
    QVERIFY(!f.doc->wasImported());
    QCOMPARE(f.doc->printValues(), printed);
    Report::Document doc = ExplainReport::build(u"EH"_s, f.doc->form().version, f.doc->printValues());
    QCOMPARE(doc.labels(u"q_2046"_s).first()->text, u"10년"_s);
    QCOMPARE(doc.labels(u"q_2102"_s).first()->text, u"√"_s);
}

// Two windows on one stored document of today's form: one changes only items kept beside the
// row, the other saves afterwards — that is a changed document, not a silent overwrite.
void TestExplainVersions::changeOfTheExtensionAloneIsAConflict()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(39, u"아파트"_s, u"전세"_s, 3e8)));
    f.t.global.gSelWorkNo = u"39"_s;
    f.t.global.gSelWorkDate = ExplainFixture::kDate;
    f.doc = std::make_unique<TFConfirmEH>(f.t.ctx, f.owner.get());
    f.save();
    QCOMPARE(extensionRows(f, 39), 1);

    auto other = std::make_unique<TFConfirmEH>(f.t.ctx, f.owner.get()); // a second workstation's window
    f.doc->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.doc.get()));
    QTest::mouseClick(f.c<QAbstractButton>(u"2021"_s), Qt::LeftButton);
    f.save();
    f.doc.reset();

    f.doc = std::move(other);
    f.doc->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.doc.get()));
    f.type(u"104"_s, u"주거"_s);
    const qsizetype asked = f.t.messages.questions.size();
    f.save(); // unanswered: 취소
    QCOMPARE(f.t.messages.questions.size(), asked + 1);
    bool ok = false;
    QCOMPARE(ExplainTable::readExtension(f.sql(), u"39"_s, ExplainFixture::kDate, &ok).items.value(u"2021"_s), u"Y"_s);
    QVERIFY(f.row(39).value(u"E_E0104"_s).toString() != u"주거"_s);

    f.t.messages.choices = {0}; // 다시 읽기
    f.save();
    QVERIFY(f.checked(u"2021"_s));
}

// The broker enters the day the senior mortgage was registered: the suggestion follows that
// day's table, and a day no table covers says so and leaves the figures alone.
void TestExplainVersions::priorityFiguresFollowTheMortgageDate()
{
    ExplainFixture f;
    QVariantMap contract = ExplainFixture::contract(35, u"아파트"_s, u"전세"_s, 1.5e8);
    contract.insert(u"M_MLOC"_s, u"경기도 수원시 팔달구 인계동 1"_s);
    QVERIFY(f.insertContract(contract));
    f.t.global.gSelWorkNo = u"35"_s;
    f.t.global.gSelWorkDate = ExplainFixture::kDate;
    f.doc = std::make_unique<TFConfirmEH>(f.t.ctx, f.owner.get());
    f.doc->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.doc.get()));
    auto *basis = f.doc->findChild<QLineEdit *>(u"e_PriorityBasis"_s);
    auto *note = f.doc->findChild<QLabel *>(u"l_PriorityNote"_s);
    QCOMPARE(basis->text(), u"2026-02-27"_s);
    // Over what the field holds, then on to the next field, as a person corrects a date.
    const auto retype = [basis](const QString &date) {
        ExplainFixture::focus(basis);
        QTest::keyClick(basis, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(basis, date);
        QTest::keyClick(basis, Qt::Key_Tab);
    };
    QCOMPARE(f.text(u"2031"_s), u"14,500"_s); // 과밀억제권역
    QCOMPARE(f.text(u"2032"_s), u"4,800"_s);

    retype(u"2019-5-2"_s);
    QVERIFY2(note->text().contains(u"기준표가 없습니다"_s), qPrintable(note->text()));
    QCOMPARE(f.text(u"2031"_s), u"14,500"_s);

    retype(u"2019-13-2"_s);
    QVERIFY2(note->text().contains(u"yyyy-mm-dd"_s), qPrintable(note->text()));

    // A sale has no ④ figures to suggest.
    QVERIFY(f.insertContract(ExplainFixture::contract(36, u"아파트"_s, u"매매"_s, 5e8)));
    f.doc.reset();
    f.t.global.gSelWorkNo = u"36"_s;
    f.doc = std::make_unique<TFConfirmEH>(f.t.ctx, f.owner.get());
    QCOMPARE(f.text(u"2031"_s), QString());
}

void TestExplainVersions::officetelCommission_data()
{
    QTest::addColumn<QString>("deal");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rent");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("withoutFacilities");
    QTest::newRow("sale") << u"매매"_s << 3e8 << 0.0 << u"84.97"_s << u"0.5"_s << u"0.9"_s;
    QTest::newRow("jeonse") << u"전세"_s << 2e8 << 0.0 << u"84.97"_s << u"0.4"_s << u"0.9"_s;
    QTest::newRow("monthly rent") << u"월세"_s << 1e7 << 5e5 << u"33.06㎡ (10평)"_s << u"0.4"_s << u"0.9"_s;
    QTest::newRow("over 85") << u"매매"_s << 3e8 << 0.0 << u"85.01"_s << u"0.9"_s << u"0.9"_s;
}

// An officetel contract ticks the officetel box and takes its own rates while it has its own
// kitchen, toilet and bath (the box below the commission, ticked by default); unticking it
// gives the 0.9 % ceiling of other objects.
void TestExplainVersions::officetelCommission()
{
    QFETCH(QString, deal);
    QFETCH(double, amount);
    QFETCH(double, rent);
    QFETCH(QString, area);
    QFETCH(QString, rate);
    QFETCH(QString, withoutFacilities);
    ExplainFixture f;
    QVariantMap contract = ExplainFixture::contract(37, u"오피스텔"_s, deal, amount, rent);
    contract.insert(u"M_C6"_s, area);
    QVERIFY(f.insertContract(contract));
    f.t.global.gSelWorkNo = u"37"_s;
    f.t.global.gSelWorkDate = ExplainFixture::kDate;
    f.doc = std::make_unique<TFConfirmEH>(f.t.ctx, f.owner.get());
    f.doc->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.doc.get()));
    QVERIFY(f.checked(u"2001"_s));
    auto *facilities = f.doc->findChild<QCheckBox *>(u"cb_OfficetelFacilities"_s);
    QVERIFY(facilities->isChecked());
    QCOMPARE(f.text(u"1307"_s), rate);
    f.type(u"1308"_s, u"30000"_s); // typed expenses stay through a recalculation

    QTest::mouseClick(facilities, Qt::LeftButton);
    QCOMPARE(f.text(u"1307"_s), withoutFacilities);
    const double base = f.doc->commission().base;
    QCOMPARE(f.doc->commission().commission, std::floor(base * withoutFacilities.toDouble() / 100));
    QCOMPARE(f.doc->commission().expenses, 30000.0);

    // Unticking the officetel box itself: the residential table again.
    QTest::mouseClick(facilities, Qt::LeftButton);
    QTest::mouseClick(f.c<QCheckBox>(u"2001"_s), Qt::LeftButton);
    QVERIFY(f.text(u"1307"_s) != withoutFacilities || deal == u"매매"_s);
    f.save();
    f.doc.reset();
    f.doc = std::make_unique<TFConfirmEH>(f.t.ctx, f.owner.get());
    QVERIFY(!f.checked(u"2001"_s));
    QVERIFY(!f.doc->findChild<QCheckBox *>(u"cb_OfficetelFacilities"_s)->isChecked());
}

// A document written by a newer program on a form this one does not know is not opened (saving
// it on another form would lose what it holds).
void TestExplainVersions::formUnknownToThisProgramIsNotOpened()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(38, u"아파트"_s, u"전세"_s, 3e8)));
    const SaveOutcome out = ExplainTable::save(f.sql(), u"38"_s, ExplainFixture::kDate, document(u"소재지"_s),
                                               RecordStore::kNotStored, false, {QDate(2030, 1, 1), {{u"2001"_s, u"Y"_s}}});
    QVERIFY(out.ok);
    f.t.global.gSelWorkNo = u"38"_s;
    f.t.global.gSelWorkDate = ExplainFixture::kDate;
    f.doc = std::make_unique<TFConfirmEH>(f.t.ctx, f.owner.get());
    QVERIFY(f.doc->readFailed());
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Error);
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
                             RecordStore::version(f.sql(), ExplainTable::statementsWithExtension(),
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
