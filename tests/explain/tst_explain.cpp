/*
 * Checks the explanation document screen end to end against a real test database. It covers the
 * t_explain table and its generated statements, the residential form description, importing a
 * t_mcontract row into a new document, saving and reopening, refused saves, commission arithmetic,
 * key-driven field rules, memo font switching, printing, the modal opener and the question on
 * close. Each test builds its own ExplainFixture, inserts a contract under its own work number,
 * opens the document and drives controls directly or with simulated keys. It then compares screen
 * text, rows read back through row and rowCount, and the messages and print jobs the fakes in the
 * test context record. Tests whose data rows come from addKindRows repeat over every kind and form
 * in explainKinds.
 */
#include "ExplainFixture.h"

#include "core/Global.h"
#include "data/ExplainTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace ExplainForm;

// Each private slot is one test. A slot ending in _data supplies the rows its namesake runs once
// per row.
class TestExplain : public QObject
{
    Q_OBJECT

private slots:
    void tableFollowsTheSchema();
    void descriptionPlacesEveryItemOnce();
    void importFromContract_data();
    void importFromContract();
    void importCoBrokerAndMemos();
    void savingTwiceKeepsOneRowAndReopenShowsStoredValues();
    void saveWritesOnlyTheColumnsOfTheKind();
    // The closing block and the required fields are every kind's.
    void requiredFieldsRefuseTheSave_data() { addKindRows(); }
    void requiredFieldsRefuseTheSave();
    void confirmationDate_data();
    void confirmationDate();
    void nullRadioGroupsShowTheirDefaults();
    void coBrokerageUncheckedStoresNull_data() { addKindRows(); }
    void coBrokerageUncheckedStoresNull();
    void taxOnStoredCommission_data() { addKindRows(); }
    void taxOnStoredCommission();
    void amountFieldsTakeTypedValues();
    void passingThroughChangesNothing_data();
    void passingThroughChangesNothing();
    void placeholderImportsNothing();
    void unreadableRowShowsErrorAndWritesNothing_data();
    void unreadableRowShowsErrorAndWritesNothing();
    void elevatorCoupling();
    void memoFontFollowsShownLines();
    void enterInMemoMovesOn();
    void printPipeline();
    void openerFromContractScreen();
    void closeAsksBeforeDroppingTypedChanges();
};

// Compares ExplainTable's column list with the server's catalogue of T_EXPLAIN columns in
// field-position order, so a column added, dropped or moved on either side fails here.
void TestExplain::tableFollowsTheSchema()
{
    ExplainFixture f;
    QSqlQuery q(f.sql());
    QVERIFY(q.exec(u"select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = 'T_EXPLAIN' "
                   u"order by rdb$field_position"_s));
    QStringList schema;
    while (q.next())
        schema << q.value(0).toString();
    QCOMPARE(ExplainTable::columns(), schema);
    // The first two columns are the key E_WKNO and E_WKDT, which saveWritesOnlyTheColumnsOfTheKind
    // removes with mid(2).
    QCOMPARE(schema.size(), 196);

    const TableStatements &s = ExplainTable::statements();
    // The generated statements are compared with their exact spacing and padding at both ends, so
    // changing their layout fails these checks even when the SQL means the same.
    QVERIFY(s.insert.startsWith(u" insert into t_explain ( E_WKNO,   E_WKDT,   E_E0001,  E_E0002,"_s));
    QVERIFY(s.insert.contains(u" ) Values (:E_WKNO,  :E_WKDT,  :E_E0001,"_s));
    QVERIFY(s.insert.endsWith(u":E_E1704, :E_E1705, :E_E1706 )  "_s));
    // The update finds the row by work number and work date and sets only item columns, so the key
    // itself is never rewritten.
    QVERIFY(s.update.startsWith(u" update t_explain set E_E0001 = :E_E0001,  E_E0002 = :E_E0002,"_s));
    QVERIFY(s.update.endsWith(u"E_E1706 = :E_E1706   where e_wkno = :e_wkno and e_wkdt = :e_wkdt   "_s));
    QVERIFY(s.numbering.isEmpty()); // the key is always the contract's
}

void TestExplain::descriptionPlacesEveryItemOnce()
{
    const Description &d = residential();
    QStringList numbers;
    for (const Item &i : d.items)
        numbers << i.number;
    // Equal sorted lists mean the same numbers, each the same number of times: no item is left
    // unplaced and none is placed twice.
    QStringList placed = d.placedItems();
    QCOMPARE(placed.size(), numbers.size());
    placed.sort();
    numbers.sort();
    QCOMPARE(placed, numbers);

    // Every radio group has at most one default; the defaults of the form.
    QHash<QString, int> defaults;
    for (const Item &i : d.items)
        if (i.kind == Kind::Radio && i.isDefault)
            ++defaults[i.group];
    // Only groups that have a default are counted, so a group without one is absent from the hash
    // rather than zero. 307 and 309 are such groups.
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        QCOMPARE(it.value(), 1);
    QVERIFY(d.item(u"114"_s)->isDefault);
    QVERIFY(d.item(u"1033"_s)->isDefault);
    QVERIFY(!defaults.contains(u"307"_s));
    QVERIFY(!defaults.contains(u"309"_s));
}

void TestExplain::importFromContract_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("deal");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rent");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("commission");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("noteSet");

    // A sale at 0.4 % of 300,000,000 gives 1,200,000, with boxes 002 and 003 ticked.
    QTest::newRow("sale of an apartment") << u"아파트"_s << u"매매"_s << 300000000.0 << 0.0
                                          << QStringList{u"002"_s, u"003"_s} << u"₩1,200,000"_s << u"0.4"_s
                                          << u"₩300,000,000"_s << false;
    QTest::newRow("jeonse of a house") << u"단독주택"_s << u"전세"_s << 80000000.0 << 0.0
                                       << QStringList{u"001"_s, u"004"_s} << u"₩300,000"_s << u"0.4"_s
                                       << u"₩80,000,000"_s << false;
    // For monthly rent, the base is the deposit plus a hundred months' rent: 10,000,000 + 400,000
    // × 100 = 50,000,000. 0.4 % of that base is 200,000. Only this row sets the calculation note.
    QTest::newRow("monthly rent of an officetel") << u"오피스텔"_s << u"월세"_s << 10000000.0 << 400000.0
                                                  << QStringList{u"002"_s, u"004"_s} << u"₩200,000"_s << u"0.4"_s
                                                  << u"₩50,000,000"_s << true;
    // A property kind outside the form's lists still imports. 0.6 % of 30,000,000 gives 180,000,
    // and only box 003 is ticked.
    QTest::newRow("unlisted property kind") << u"상가점포"_s << u"매매"_s << 30000000.0 << 0.0
                                            << QStringList{u"003"_s} << u"₩180,000"_s << u"0.6"_s
                                            << u"₩30,000,000"_s << false;
}

void TestExplain::importFromContract()
{
    QFETCH(QString, property);
    QFETCH(QString, deal);
    QFETCH(double, amount);
    QFETCH(double, rent);
    QFETCH(QStringList, ticked);
    QFETCH(QString, commission);
    QFETCH(QString, rate);
    QFETCH(QString, base);
    QFETCH(bool, noteSet);

    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(7, property, deal, amount, rent)));
    ExplainDocument *doc = f.open(7);
    // There is no stored document for contract 7, so the screen is filled from the contract.
    QVERIFY(doc->wasImported());
    QCOMPARE(doc->windowTitle(), u"  확인설명서 (주거용 건축물)"_s);
    // The open document registers itself in the global FConfirmEH.
    QCOMPARE(f.t.global.FConfirmEH, doc);
    QCOMPARE(ExplainDocument::dealKind(u"EH"_s), deal);

    // Each of the four boxes must match the row's list exactly, ticked or not.
    for (const QString &box : {u"001"_s, u"002"_s, u"003"_s, u"004"_s})
        QCOMPARE(f.checked(box), ticked.contains(box));
    QCOMPARE(f.text(u"1301"_s), commission);
    QCOMPARE(f.text(u"1307"_s), rate);
    QCOMPARE(f.text(u"1306"_s), base);
    QCOMPARE(f.text(u"701"_s), base);
    // Tax and expenses start at ₩0, so the total 1304 equals the commission. 1308 shows a bare 0
    // rather than a won amount.
    QCOMPARE(f.text(u"1302"_s), u"₩0"_s);
    QCOMPARE(f.text(u"1303"_s), u"₩0"_s);
    QCOMPARE(f.text(u"1304"_s), commission);
    QCOMPARE(f.text(u"1308"_s), u"0"_s);
    const QString note = doc->findChild<QLabel *>(u"slbl_SSR"_s)->text();
    // The note starts with the rent calculation only for the monthly-rent row. Otherwise it keeps
    // the fixed caption.
    QCOMPARE(note.startsWith(u"중개수수료 계산내역 : [₩10,000,000+(₩400,000*100)]"_s), noteSet);
    if (!noteSet)
        QCOMPARE(note, ExplainDocument::kNoteCaption);
    QCOMPARE(doc->transactionAmount(), amount);
    QCOMPARE(doc->monthlyRent(), rent);

    // Object, date, parties and broker.
    QCOMPARE(f.text(u"101"_s), u"서울특별시 강남구 테헤란로 123"_s);
    QCOMPARE(f.text(u"102"_s), u"1200"_s);
    QCOMPARE(f.text(u"103"_s), u"대"_s);
    QCOMPARE(f.text(u"105"_s), u"84.97"_s);
    QCOMPARE(f.text(u"106"_s), u"35.5"_s);
    QCOMPARE(f.text(u"108"_s), u"공동주택"_s);
    QCOMPARE(f.text(u"110"_s), u"철근콘크리트조"_s);
    QCOMPARE(f.text(u"104"_s), QString());
    // The confirmation date is split over three fields and comes from M_C49, not from the work
    // date kDate.
    QCOMPARE(f.text(u"yy"_s) + f.text(u"mm"_s) + f.text(u"dd"_s), u"20260227"_s);
    QCOMPARE(f.text(u"1402"_s), u"법인번호"_s);
    QCOMPARE(f.text(u"1405"_s), u"주식회사 한빛"_s);
    QCOMPARE(f.text(u"1504"_s), u"010-9876-5432"_s);
    QCOMPARE(f.text(u"1604"_s), u"제11440-2020-00012호"_s);
    // Nothing is written before the first save.
    QCOMPARE(f.rowCount(7), 0);
}

void TestExplain::importCoBrokerAndMemos()
{
    ExplainFixture f;
    QVariantMap c = ExplainFixture::withSecondBroker(ExplainFixture::contract(8, u"아파트"_s, u"매매"_s, 100000000));
    c.insert(u"M_C62"_s, u"외국인번호"_s); // not an entry of the list
    QVERIFY(f.insertContract(c));
    ExplainDocument *doc = f.open(8);
    // sCheckBox1 is ticked because M_C80 is Y, and ticking it is what shows the co-broker panel.
    auto *box = doc->findChild<QCheckBox *>(u"sCheckBox1"_s);
    QVERIFY(box->isChecked());
    QVERIFY(doc->findChild<QWidget *>(u"sPanel_CoBroker"_s)->isVisible());
    QCOMPARE(f.text(u"1701"_s), u"서울특별시 송파구 잠실로 1"_s);
    QCOMPARE(f.text(u"1702"_s), u"잠실공인중개사사무소"_s);
    // A value missing from the drop-down's list leaves no entry chosen; it is not added to the
    // list.
    QCOMPARE(f.c<QComboBox>(u"1502"_s)->currentIndex(), -1);
    // On import these memos read 해당없음, the same memos listed for EH in explainKinds.
    for (const QString &memo : {u"020"_s, u"201"_s, u"202"_s, u"203"_s, u"204"_s, u"901"_s})
        QCOMPARE(f.text(memo), u"해당없음"_s);

    // Unticking hides the panel again.
    box->click();
    QVERIFY(!doc->findChild<QWidget *>(u"sPanel_CoBroker"_s)->isVisible());

    // Without co-brokerage the second broker stays empty even when the contract row has text.
    QVariantMap plain = ExplainFixture::contract(9, u"아파트"_s, u"매매"_s, 100000000);
    // An explicit N with leftover text in M_C81 shows that the import follows the flag, not the
    // presence of text.
    plain.insert(u"M_C80"_s, u"N"_s);
    plain.insert(u"M_C81"_s, u"남은 주소"_s);
    QVERIFY(f.insertContract(plain));
    // Opening contract 9 replaces the document the fixture held for contract 8.
    f.open(9);
    QVERIFY(!f.doc->findChild<QCheckBox *>(u"sCheckBox1"_s)->isChecked());
    QCOMPARE(f.text(u"1701"_s), QString());
}

void TestExplain::savingTwiceKeepsOneRowAndReopenShowsStoredValues()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(3, u"아파트"_s, u"매매"_s, 45000000)));
    f.open(3);
    // The surrounding spaces are trimmed on save, as the stored E_E0104 shows.
    f.c<QLineEdit>(u"104"_s)->setText(u"  주거용  "_s);
    f.c<QPlainTextEdit>(u"201"_s)->setPlainText(u"소유자 김갑동\n2020년 매매"_s);
    // Choosing 113 replaces the group's default 114, whose column is then stored as null.
    f.c<QRadioButton>(u"113"_s)->click();
    // Ticking 1305 adds 10 % tax on the 250,000 commission: 25,000, for a total of 275,000.
    f.c<QCheckBox>(u"1305"_s)->click();
    f.save();
    // The first save inserts. The second finds the row and updates it, leaving one row.
    QCOMPARE(f.t.messages.lastText(), u" Data INSERT OK !!!  "_s);
    f.c<QLineEdit>(u"1405"_s)->setText(u"이매도"_s);
    f.save();
    QCOMPARE(f.t.messages.lastText(), u" Data UPDATE OK !!!  "_s);
    QCOMPARE(f.rowCount(3), 1);

    const QVariantMap row = f.row(3);
    QCOMPARE(row.value(u"E_E0104"_s).toString(), u"주거용"_s);
    // A memo's line break is stored as CR LF and shown again as a bare newline on reopening.
    QCOMPARE(row.value(u"E_E0201"_s).toString(), u"소유자 김갑동\r\n2020년 매매"_s);
    QCOMPARE(row.value(u"E_E0113"_s).toString(), u"Y"_s);
    QVERIFY(row.value(u"E_E0114"_s).isNull());
    // Stored amounts carry a backslash where the screen shows ₩.
    QCOMPARE(row.value(u"E_E1301"_s).toString(), u"\\250,000"_s);
    QCOMPARE(row.value(u"E_E1302"_s).toString(), u"\\25,000"_s);
    QCOMPARE(row.value(u"E_E1304"_s).toString(), u"\\275,000"_s);
    QCOMPARE(row.value(u"E_E1305"_s).toString(), u"Y"_s);
    QCOMPARE(row.value(u"E_E1308"_s).toString(), u"0"_s);
    // 1311 and 1312 hold the amount and the rent as plain digits, without separators or sign.
    QCOMPARE(row.value(u"E_E1311"_s).toString(), u"45000000"_s);
    QCOMPARE(row.value(u"E_E1312"_s).toString(), u"0"_s);
    QCOMPARE(row.value(u"E_EDATE"_s).toDate(), QDate(2026, 2, 27));
    QCOMPARE(row.value(u"E_E1405"_s).toString(), u"이매도"_s);
    // 1404 came from the contract's M_C54 on import and was saved unchanged.
    QCOMPARE(row.value(u"E_E1404"_s).toString(), u"02-555-1234"_s);

    // The contract changes; the document keeps what was saved.
    QVERIFY(f.exec(u"update t_mcontract set m_mloc = '다른 곳', m_c21 = 999000000 where m_wkno = 3"_s));
    ExplainDocument *doc = f.open(3);
    QVERIFY(!doc->wasImported());
    // A stored row takes precedence over the contract, so neither the changed address nor the
    // amount shows.
    QCOMPARE(f.text(u"101"_s), u"서울특별시 강남구 테헤란로 123"_s);
    QCOMPARE(f.text(u"104"_s), u"주거용"_s);
    QCOMPARE(f.text(u"201"_s), u"소유자 김갑동\n2020년 매매"_s);
    QVERIFY(f.checked(u"113"_s));
    QVERIFY(!f.checked(u"114"_s));
    QCOMPARE(f.text(u"1405"_s), u"이매도"_s);
    QCOMPARE(f.text(u"1404"_s), u"02-555-1234"_s);
    QCOMPARE(f.text(u"1301"_s), u"₩250,000"_s);
    QCOMPARE(f.text(u"1304"_s), u"₩275,000"_s);
    QVERIFY(f.checked(u"1305"_s));
    QCOMPARE(doc->commission().commission, 250000.0);
    // The figures behind the screen also come from the stored row: 45,000,000, not the contract's
    // new 999,000,000.
    QCOMPARE(doc->transactionAmount(), 45000000.0);
    QCOMPARE(f.text(u"yy"_s) + f.text(u"mm"_s) + f.text(u"dd"_s), u"20260227"_s);
}

void TestExplain::saveWritesOnlyTheColumnsOfTheKind()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(4, u"아파트"_s, u"매매"_s, 100000000)));
    f.open(4);
    f.save();
    // Another kind wrote its columns into the row before.
    QVERIFY(f.exec(u"update t_explain set e_e0005 = 'Y', e_e0006 = 'Y', e_e0205 = 'x', e_e0206 = 'y', "
                   u"e_e1606 = 'z', e_e1706 = 'w' where e_wkno = 4"_s));
    f.t.messages.choices = {1}; // changed meanwhile: store this window's document anyway
    f.save();
    // Columns that belong to other kinds are written as null, overwriting what the other kind
    // stored.
    const QVariantMap row = f.row(4);
    for (const QString &column : {u"E_E0005"_s, u"E_E0006"_s, u"E_E0205"_s, u"E_E0206"_s, u"E_E1606"_s, u"E_E1706"_s})
        QVERIFY2(row.value(column).isNull(), qPrintable(column));

    // Every column a residential document has is one of its items' (or the amounts').
    QStringList written = f.doc->moveValues().keys();
    written.sort();
    QStringList expected = ExplainTable::columns().mid(2);
    for (const QString &other : {u"E_E0005"_s, u"E_E0006"_s, u"E_E0205"_s, u"E_E0206"_s, u"E_E1606"_s, u"E_E1706"_s,
                                 u"E_E1700"_s, u"E_E1701"_s, u"E_E1702"_s, u"E_E1703"_s, u"E_E1704"_s, u"E_E1705"_s})
        expected.removeAll(other);
    expected.sort();
    QCOMPARE(written, expected);
}

void TestExplain::requiredFieldsRefuseTheSave()
{
    QFETCH(QString, kind);
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(5, u"아파트"_s, u"매매"_s, 100000000)));
    f.open(5, kind);
    // Each required field is blanked in turn with spaces only, which count as empty. The text is
    // put back before the next field, so only one field is missing at a time.
    for (const QString &required : {u"101"_s, u"1401"_s, u"1501"_s}) {
        const QString before = f.text(required);
        f.c<QLineEdit>(required)->setText(u"   "_s);
        f.save();
        QCOMPARE(f.t.messages.lastText(), u"  상세 Data를 확인 후 등록하시오 ...  "_s);
        QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Information);
        // The offending field receives the focus. QTRY_VERIFY polls because focus changes arrive
        // through the event loop.
        QTRY_VERIFY(f.doc->control(required)->hasFocus());
        QCOMPARE(f.rowCount(5), 0);
        f.c<QLineEdit>(required)->setText(before);
    }
}

void TestExplain::confirmationDate_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QDate>("stored");
    // Short parts are accepted and padded: 3 and 9 give 2026-03-09, which shows again as 09.
    QTest::newRow("typed short") << QStringList{u"2026"_s, u"3"_s, u"9"_s} << true << QDate(2026, 3, 9);
    // Every other row is refused: all empty, a month out of range, an impossible day, a missing
    // part, or letters.
    QTest::newRow("all empty") << QStringList{u""_s, u""_s, u""_s} << false << QDate();
    QTest::newRow("month 13") << QStringList{u"2026"_s, u"13"_s, u"01"_s} << false << QDate();
    QTest::newRow("february 30") << QStringList{u"2026"_s, u"02"_s, u"30"_s} << false << QDate();
    QTest::newRow("day missing") << QStringList{u"2026"_s, u"02"_s, u""_s} << false << QDate();
    QTest::newRow("letters") << QStringList{u"이천"_s, u"02"_s, u"01"_s} << false << QDate();
}

void TestExplain::confirmationDate()
{
    QFETCH(QStringList, parts);
    QFETCH(bool, saved);
    QFETCH(QDate, stored);
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(6, u"아파트"_s, u"매매"_s, 100000000)));
    f.open(6);
    f.c<QLineEdit>(u"yy"_s)->setText(parts.at(0));
    f.c<QLineEdit>(u"mm"_s)->setText(parts.at(1));
    f.c<QLineEdit>(u"dd"_s)->setText(parts.at(2));
    f.save();
    if (!saved) {
        QCOMPARE(f.t.messages.lastText(), u" Data INSERT Error !!!  "_s);
        QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Error);
        QCOMPARE(f.rowCount(6), 0);
        QCOMPARE(f.text(u"mm"_s), parts.at(1)); // the screen keeps its contents

        // Corrected, it saves; spoiled again, the update fails the same way.
        f.c<QLineEdit>(u"yy"_s)->setText(u"2026"_s);
        f.c<QLineEdit>(u"mm"_s)->setText(u"04"_s);
        f.c<QLineEdit>(u"dd"_s)->setText(u"01"_s);
        f.save();
        QCOMPARE(f.t.messages.lastText(), u" Data INSERT OK !!!  "_s);
        // Spoiling the date after a valid insert sends the next save down the update path. That
        // save must fail like the insert did and leave the stored 2026-04-01.
        f.c<QLineEdit>(u"mm"_s)->setText(parts.at(1));
        f.c<QLineEdit>(u"dd"_s)->setText(parts.at(2));
        f.c<QLineEdit>(u"yy"_s)->setText(parts.at(0));
        f.save();
        QCOMPARE(f.t.messages.lastText(), u" Data UPDATE Error !!!  "_s);
        QCOMPARE(f.row(6).value(u"E_EDATE"_s).toDate(), QDate(2026, 4, 1));
        return;
    }
    QCOMPARE(f.t.messages.lastText(), u" Data INSERT OK !!!  "_s);
    QCOMPARE(f.row(6).value(u"E_EDATE"_s).toDate(), stored);
    f.open(6);
    // On reopening, the stored date is split into parts with the day zero-padded.
    QCOMPARE(f.text(u"yy"_s), stored.isValid() ? u"2026"_s : QString());
    QCOMPARE(f.text(u"dd"_s), stored.isValid() ? u"09"_s : QString());
}

void TestExplain::nullRadioGroupsShowTheirDefaults()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(10, u"아파트"_s, u"매매"_s, 100000000)));
    f.open(10);
    // Clicking 1032 and 309 first means the saved row holds non-default choices before they are
    // nulled.
    f.c<QRadioButton>(u"1032"_s)->click();
    f.c<QRadioButton>(u"309"_s)->click();
    f.save();
    // Nulling every column of these groups gives a row that stores no choice for them.
    QVERIFY(f.exec(u"update t_explain set e_e0113 = null, e_e0114 = null, e_e1030 = null, e_e1031 = null, "
                   u"e_e1032 = null, e_e1033 = null, e_e0309 = null where e_wkno = 10"_s));
    f.open(10);
    // A group with a default shows it when all its columns are null. Group 307–311 has no default,
    // so all its buttons stay unticked.
    QVERIFY(f.checked(u"114"_s));
    QVERIFY(!f.checked(u"113"_s));
    QVERIFY(f.checked(u"1033"_s));
    QVERIFY(!f.checked(u"1030"_s));
    QVERIFY(!f.checked(u"1031"_s));
    QVERIFY(!f.checked(u"1032"_s));
    for (const QString &none : {u"307"_s, u"308"_s, u"309"_s, u"310"_s, u"311"_s})
        QVERIFY(!f.checked(none));
    // Groups whose columns were left alone keep the choice they were saved with.
    QVERIFY(f.checked(u"504"_s));
    QVERIFY(f.checked(u"1108"_s));
}

void TestExplain::coBrokerageUncheckedStoresNull()
{
    QFETCH(QString, kind);
    ExplainFixture f;
    QVERIFY(f.insertContract(
        ExplainFixture::withSecondBroker(ExplainFixture::contract(11, u"아파트"_s, u"전세"_s, 200000000))));
    f.open(11, kind);
    f.save();
    // With the second broker imported, the save stores Y in E_E1700 and the broker's phone in
    // E_E1705.
    QCOMPARE(f.row(11).value(u"E_E1700"_s).toString(), u"Y"_s);
    QCOMPARE(f.row(11).value(u"E_E1705"_s).toString(), u"02-420-1234"_s);

    // After unticking co-brokerage, the save nulls E_E1700 through E_E1705 even though the hidden
    // edits keep their text.
    f.doc->findChild<QCheckBox *>(u"sCheckBox1"_s)->click();
    f.save();
    const QVariantMap row = f.row(11);
    for (int n = 1700; n <= 1705; ++n)
        QVERIFY(row.value(u"E_E%1"_s.arg(n)).isNull());
    // The hidden edits still print.
    QCOMPARE(f.doc->printValues().value(u"q_1701"_s), u"서울특별시 송파구 잠실로 1"_s);
    QCOMPARE(f.doc->printValues().value(u"q_1705"_s), u"02-420-1234"_s);
}

void TestExplain::taxOnStoredCommission()
{
    QFETCH(QString, kind);
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(12, u"아파트"_s, u"매매"_s, 75000000)));
    f.open(12, kind);
    // On every kind, 75,000,000 imports a commission of 375,000.
    QCOMPARE(f.text(u"1301"_s), u"₩375,000"_s);
    f.save();
    // The document reads back the text stored with a backslash sign: commission 300,000 and
    // expenses 50,000.
    QVERIFY(f.exec(u"update t_explain set e_e1301 = '\\300,000', e_e1303 = '\\50,000', e_e1308 = '\\50,000' "
                   u"where e_wkno = 12"_s));
    f.open(12, kind);
    // Ticking tax adds 10 % of 300,000 = 30,000, so the total is 300,000 + 30,000 + 50,000 =
    // 380,000. Unticking removes the tax and brings the total to 350,000.
    f.c<QCheckBox>(u"1305"_s)->click();
    QCOMPARE(f.text(u"1302"_s), u"₩30,000"_s);
    QCOMPARE(f.text(u"1304"_s), u"₩380,000"_s);
    f.c<QCheckBox>(u"1305"_s)->click();
    QCOMPARE(f.text(u"1302"_s), u"₩0"_s);
    QCOMPARE(f.text(u"1304"_s), u"₩350,000"_s);
}

void TestExplain::amountFieldsTakeTypedValues()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(13, u"아파트"_s, u"매매"_s, 45000000)));
    f.open(13);

    // Official prices: letters never get in, the won amount on leaving; an emptied field states
    // no price.
    f.type(u"702"_s, u"15a00-000"_s);
    QCOMPARE(f.text(u"702"_s), u"₩1,500,000"_s);
    f.type(u"703"_s, u"2000"_s);
    QCOMPARE(f.text(u"703"_s), u"₩2,000"_s);
    // Typing nothing leaves the field empty rather than ₩0, unlike the expenses field below.
    f.type(u"703"_s, QString());
    QCOMPARE(f.text(u"703"_s), QString());

    // A new rate gives the plain product; the expenses are the expenses field's text as it stands.
    QCOMPARE(f.text(u"1301"_s), u"₩250,000"_s);
    // The x is dropped, and 0.5 % of 45,000,000 gives 225,000. The total adds the expenses text 0.
    f.type(u"1307"_s, u"0.5x"_s);
    QCOMPARE(f.text(u"1307"_s), u"0.5"_s);
    QCOMPARE(f.text(u"1301"_s), u"₩225,000"_s);
    QCOMPARE(f.text(u"1303"_s), u"0"_s);
    QCOMPARE(f.text(u"1304"_s), u"₩225,000"_s);
    // A rate that is no number goes back to the rate last taken.
    f.type(u"1307"_s, u"."_s);
    QCOMPARE(f.text(u"1307"_s), u"0.5"_s);
    QCOMPARE(f.text(u"1301"_s), u"₩225,000"_s);
    // The expenses column 1303 is saved as the bare 0 on screen.
    f.save();
    QCOMPARE(f.row(13).value(u"E_E1303"_s).toString(), u"0"_s);

    // Expenses: digits only, then the total follows; an emptied field is no expense.
    f.type(u"1308"_s, u"1200000"_s);
    QCOMPARE(f.text(u"1308"_s), u"₩1,200,000"_s);
    QCOMPARE(f.text(u"1303"_s), u"₩1,200,000"_s);
    QCOMPARE(f.text(u"1304"_s), u"₩1,425,000"_s);
    f.type(u"1307"_s, u"0.4"_s);
    QCOMPARE(f.text(u"1301"_s), u"₩180,000"_s);
    QCOMPARE(f.text(u"1303"_s), u"₩1,200,000"_s);
    QCOMPARE(f.text(u"1304"_s), u"₩1,380,000"_s);
    // Emptied expenses become ₩0, and the total drops back to the commission alone.
    f.type(u"1308"_s, QString());
    QCOMPARE(f.text(u"1308"_s), u"₩0"_s);
    QCOMPARE(f.text(u"1304"_s), u"₩180,000"_s);

    // Tax rates take digits and the decimal point.
    f.type(u"801"_s, u"1.1%"_s);
    QCOMPARE(f.text(u"801"_s), u"1.1"_s);
    // The numeric amounts of the top strip follow.
    QCOMPARE(f.doc->findChild<QLineEdit *>(u"ce_1301"_s)->text(), u"180,000"_s);
}

void TestExplain::passingThroughChangesNothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stored");
    // The rows cover Enter and Tab on the rate, the two official prices and the expenses, on both
    // a freshly imported and a stored document.
    QTest::newRow("rate, Enter, new document") << u"1307"_s << int(Qt::Key_Return) << false;
    QTest::newRow("rate, Enter, stored document") << u"1307"_s << int(Qt::Key_Return) << true;
    QTest::newRow("rate, Tab, stored document") << u"1307"_s << int(Qt::Key_Tab) << true;
    QTest::newRow("land price, Enter, new document") << u"702"_s << int(Qt::Key_Return) << false;
    QTest::newRow("land price, Enter, stored document") << u"702"_s << int(Qt::Key_Return) << true;
    QTest::newRow("building price, Tab, stored document") << u"703"_s << int(Qt::Key_Tab) << true;
    QTest::newRow("expenses, Enter, new document") << u"1308"_s << int(Qt::Key_Return) << false;
    QTest::newRow("expenses, Enter, stored document") << u"1308"_s << int(Qt::Key_Return) << true;
}

void TestExplain::passingThroughChangesNothing()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(bool, stored);
    // A capped commission: 0.6 % of 45,000,000 would be 270,000, the cap is 250,000.
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(20, u"아파트"_s, u"매매"_s, 45000000)));
    f.open(20);
    QVariantMap before;
    // In the stored case, prices are typed and saved, then the document is reopened so the screen
    // comes from t_explain. The row is kept for comparison after the final save.
    if (stored) {
        f.type(u"702"_s, u"1500000"_s);
        f.type(u"703"_s, u"300000000"_s);
        f.save();
        QVERIFY(!f.open(20)->wasImported());
        before = f.row(20);
        QCOMPARE(before.value(u"E_E0702"_s).toString(), u"\\1,500,000"_s);
    }
    const QStringList shown{u"702"_s, u"703"_s, u"1301"_s, u"1302"_s, u"1303"_s, u"1304"_s, u"1307"_s, u"1308"_s};
    QStringList texts;
    for (const QString &n : shown)
        texts << f.text(n);
    QCOMPARE(f.text(u"1301"_s), u"₩250,000"_s);

    // Passing through a field without typing must not recompute, so the capped 250,000 has to
    // survive.
    QWidget *control = f.doc->control(field);
    ExplainFixture::focus(control);
    QTest::keyClick(control, Qt::Key(key));
    // QTRY waits until the key has moved the focus on, so the field's leave handling has run
    // before the texts are compared.
    QTRY_VERIFY(!control->hasFocus());

    QStringList after;
    for (const QString &n : shown)
        after << f.text(n);
    QCOMPARE(after, texts);
    QCOMPARE(f.doc->commission().commission, 250000.0);
    f.save();
    // On a stored document, the save must leave the row identical, column for column.
    if (stored)
        QCOMPARE(f.row(20), before);
    else
        QCOMPARE(f.row(20).value(u"E_E1301"_s).toString(), u"\\250,000"_s);
}

void TestExplain::placeholderImportsNothing()
{
    // Older contracts hold the drop-downs' placeholder where no land category or structure was chosen.
    ExplainFixture f;
    QVariantMap c = ExplainFixture::contract(23, u"아파트"_s, u"매매"_s, 100000000);
    c.insert(u"M_C1"_s, u"선택"_s);
    c.insert(u"M_C4"_s, u"선택"_s);
    QVERIFY(f.insertContract(c));
    f.open(23);
    // 선택 counts as no choice: the fields stay empty, the columns are stored as null and the
    // printout gets an empty label. 108 from M_C5 still imports.
    QCOMPARE(f.text(u"103"_s), QString());
    QCOMPARE(f.text(u"110"_s), QString());
    QCOMPARE(f.text(u"108"_s), u"공동주택"_s);
    f.save();
    QVERIFY(f.row(23).value(u"E_E0103"_s).isNull());
    QVERIFY(f.row(23).value(u"E_E0110"_s).isNull());
    QCOMPARE(f.doc->printValues().value(u"q_103"_s), QString());
}

void TestExplain::unreadableRowShowsErrorAndWritesNothing_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("stored");
    QTest::newRow("stored document") << u"t_explain"_s << true;
    QTest::newRow("contract of a new document") << u"t_mcontract"_s << false;
}

void TestExplain::unreadableRowShowsErrorAndWritesNothing()
{
    QFETCH(QString, table);
    QFETCH(bool, stored);
    const QString readFailed = u"  자료를 읽지 못했습니다. !!!  "_s;
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(22, u"아파트"_s, u"매매"_s, 45000000)));
    QVariantMap before;
    if (stored) {
        f.open(22);
        f.c<QLineEdit>(u"104"_s)->setText(u"주거용"_s);
        f.save();
        before = f.row(22);
        // The first document is deleted so that only the one built below exists.
        f.doc.reset();
    }
    // The server cannot deliver the row (as with a damaged row or a lost connection).
    QVERIFY(f.exec(u"alter table %1 add x_unreadable computed by (1 / 0)"_s.arg(table)));

    f.t.global.gSelWorkNo = u"22"_s;
    f.t.global.gSelWorkDate = ExplainFixture::kDate;
    // The document is built directly rather than through open, so the failure can be checked right
    // after construction, before any show.
    f.doc = std::make_unique<TFConfirmEH>(f.t.ctx, f.owner.get());
    QCOMPARE(f.t.messages.lastText(), readFailed);
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Error);
    QVERIFY(f.doc->readFailed());
    QVERIFY(!f.doc->wasImported());
    QCOMPARE(f.text(u"101"_s), QString()); // neither the stored document nor the contract
    QCOMPARE(f.text(u"104"_s), QString());
    f.doc->show();
    // Once shown, a document whose read failed closes itself. QTRY waits for that.
    QTRY_VERIFY(!f.doc->isVisible());
    // A save on it only repeats the read-failure message and writes nothing.
    const qsizetype shownBefore = f.t.messages.shown.size();
    f.save();
    QCOMPARE(f.t.messages.shown.size(), shownBefore + 1);
    QCOMPARE(f.t.messages.lastText(), readFailed);
    f.doc.reset();

    // Opened from the contract screen, it says so and does not appear.
    // (Should it appear anyway, a timer of this scope closes it.)
    QPointer<QWidget> seen;
    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, [&] {
        seen = QApplication::activeModalWidget();
        if (seen)
            seen->close();
    });
    closer.start(200);
    TFConfirmEH::open(f.t.ctx, f.owner.get());
    // seen stays null: no modal window was active when the timer fired 200 ms in.
    QVERIFY(seen.isNull());
    QCOMPARE(f.t.messages.lastText(), readFailed);

    // Dropping the column makes the table readable again for the check that nothing was written.
    QVERIFY(f.exec(u"alter table %1 drop x_unreadable"_s.arg(table)));
    if (stored)
        QCOMPARE(f.row(22), before);
    else
        QCOMPARE(f.rowCount(22), 0);
}

void TestExplain::elevatorCoupling()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(14, u"아파트"_s, u"매매"_s, 45000000)));
    f.open(14);
    // state packs the buttons 1030 to 1033 in that order, 1 for ticked.
    auto state = [&f] {
        QString s;
        for (const QString &n : {u"1030"_s, u"1031"_s, u"1032"_s, u"1033"_s})
            s += f.checked(n) ? u'1' : u'0';
        return s;
    };
    // The document starts on the default 1033 alone.
    QCOMPARE(state(), u"0001"_s);
    f.c<QRadioButton>(u"1032"_s)->click(); // a condition means there is an elevator
    QCOMPARE(state(), u"1010"_s);
    f.c<QRadioButton>(u"1033"_s)->click(); // none clears the condition
    QCOMPARE(state(), u"0001"_s);
    f.c<QRadioButton>(u"1030"_s)->click(); // present proposes good
    QCOMPARE(state(), u"1100"_s);
    f.c<QRadioButton>(u"1032"_s)->click();
    QCOMPARE(state(), u"1010"_s);
    f.c<QRadioButton>(u"1030"_s)->click(); // already present: the choice stays
    QCOMPARE(state(), u"1010"_s);
    f.c<QRadioButton>(u"1033"_s)->click();
    f.c<QRadioButton>(u"1031"_s)->click();
    // From 1033, choosing 1031 also ticks 1030.
    QCOMPARE(state(), u"1100"_s);
}

void TestExplain::memoFontFollowsShownLines()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(15, u"아파트"_s, u"매매"_s, 45000000)));
    f.open(15);
    auto *memo = f.c<QPlainTextEdit>(u"201"_s);
    // This residential memo starts at 9 points and drops to 8 once it shows more than three lines.
    QCOMPARE(memo->font().pointSize(), 9);
    memo->setPlainText(u"1\n2\n3\n4"_s);
    QCOMPARE(memo->font().pointSize(), 8);
    memo->setPlainText(u"1\n2\n3"_s);
    QCOMPARE(memo->font().pointSize(), 9);

    // One long typed paragraph wraps onto more lines than three.
    ExplainFixture::focus(memo);
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Backspace);
    // The repeated text is one paragraph, as blockCount 1 shows, yet it wraps past three shown
    // lines. The switch therefore follows displayed lines, not paragraphs.
    QTest::keyClicks(memo, u"Owner Kim Gapdong since 2020, mortgage of the Hanbit bank. "_s.repeated(6));
    QCOMPARE(memo->document()->blockCount(), 1);
    QCOMPARE(memo->font().pointSize(), 8);
    // Deleting it restores 9 points.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClicks(memo, u"Owner Kim"_s);
    QCOMPARE(memo->font().pointSize(), 9);

    // Memo 020 switches between 10 and 9 points, not 9 and 8.
    auto *request = f.c<QPlainTextEdit>(u"020"_s);
    QCOMPARE(request->font().pointSize(), 10);
    request->setPlainText(u"1\n2\n3\n4"_s);
    QCOMPARE(request->font().pointSize(), 9);
    const int before = f.c<QPlainTextEdit>(u"901"_s)->font().pointSize();
    f.c<QPlainTextEdit>(u"901"_s)->setPlainText(u"1\n2\n3\n4\n5"_s);
    QCOMPARE(f.c<QPlainTextEdit>(u"901"_s)->font().pointSize(), before);

    // The number of lines is the memo's own: a kind that switches after five lines.
    Description fiveLines = residential();
    fiveLines.instance = nullptr;
    for (Item &item : fiveLines.items)
        if (item.font.normal > 0)
            item.font.maxLines = 5;
    // The fixture's document is deleted first, so the copy is the only one open.
    f.doc.reset();
    ExplainDocument other(f.t.ctx, fiveLines, f.owner.get());
    other.show();
    auto *five = qobject_cast<QPlainTextEdit *>(other.control(u"201"_s));
    five->setPlainText(u"1\n2\n3\n4\n5"_s);
    // Five lines keep 9 points and six drop to 8, so the limit comes from the item, not a fixed
    // three.
    QCOMPARE(five->font().pointSize(), 9);
    five->setPlainText(u"1\n2\n3\n4\n5\n6"_s);
    QCOMPARE(five->font().pointSize(), 8);
}

void TestExplain::enterInMemoMovesOn()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(16, u"아파트"_s, u"매매"_s, 45000000)));
    f.open(16);
    auto *memo = f.c<QPlainTextEdit>(u"020"_s);
    ExplainFixture::focus(memo);
    memo->clear();
    QTest::keyClicks(memo, u"ab"_s);
    // Return in this memo inserts no line break: the text stays ab and the focus moves on to item
    // 101.
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->toPlainText(), u"ab"_s);
    QTRY_VERIFY(!memo->hasFocus());
    QVERIFY(f.doc->control(u"101"_s)->hasFocus());
}

void TestExplain::printPipeline()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(17, u"아파트"_s, u"매매"_s, 45000000)));
    f.open(17);
    auto print = [&f] { QMetaObject::invokeMethod(f.doc.get(), "b_PrintClick"); };
    // Before any save nothing is stored, so printing warns and creates no job.
    print();
    QCOMPARE(f.t.messages.lastText(), u"  등록된 자료가 없음.!!!   "_s);
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Warning);
    QVERIFY(f.t.printOutput.jobs.isEmpty());

    f.save();
    print();
    // After saving, the default output is a two-page preview.
    QCOMPARE(f.t.printOutput.jobs.size(), 1);
    QCOMPARE(f.t.printOutput.jobs.last().how, u"preview"_s);
    QCOMPARE(f.t.printOutput.jobs.last().doc.pages.size(), 2);

    // Choosing the printer fills e_Pages with 3, which becomes the job's copy count.
    f.doc->findChild<QRadioButton *>(u"rb_Printer"_s)->click();
    QCOMPARE(f.doc->findChild<QLineEdit *>(u"e_Pages"_s)->text(), u"3"_s);
    print();
    QCOMPARE(f.t.printOutput.jobs.size(), 2);
    QCOMPARE(f.t.printOutput.jobs.last().how, u"print"_s);
    QCOMPARE(f.t.printOutput.jobs.last().copies, 3);

    // Unsaved edits print as they stand.
    f.c<QLineEdit>(u"104"_s)->setText(u"주거"_s);
    // A copy count that is no number is refused with a warning, and no job is added.
    f.doc->findChild<QLineEdit *>(u"e_Pages"_s)->setText(u"두"_s);
    print();
    QCOMPARE(f.t.printOutput.jobs.size(), 2);
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Warning);
    f.doc->findChild<QLineEdit *>(u"e_Pages"_s)->setText(u"2"_s);
    print();
    QCOMPARE(f.t.printOutput.jobs.last().copies, 2);
    // Label q_104 carries the unsaved text, so printing reads the screen, not the stored row.
    QCOMPARE(f.t.printOutput.jobs.last().doc.label(u"q_104"_s), u"주거"_s);
}

void TestExplain::openerFromContractScreen()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(18, u"아파트"_s, u"매매"_s, 45000000)));
    f.t.global.gSelWorkNo = u"18"_s;
    f.t.global.gSelWorkDate = ExplainFixture::kDate;
    QPointer<QWidget> seen;
    QString caption;
    // open shows the document modally and returns only once it closes, so checks on the open
    // window run from a timer inside its event loop.
    QTimer::singleShot(50, [&] {
        seen = QApplication::activeModalWidget();
        if (seen) {
            caption = seen->windowTitle();
            QCOMPARE(f.t.global.FConfirmEH, seen.data());
            seen->close();
        }
    });
    TFConfirmEH::open(f.t.ctx, f.owner.get());
    // A contract of 2026: the form of 2024-07-10.
    QCOMPARE(caption, u"  확인설명서 (주거용 건축물)   [2024. 7. 10. 시행 서식]"_s);
    QVERIFY(seen.isNull()); // freed when closed
    // Closing clears FConfirmEH, and closing alone stores nothing.
    QCOMPARE(f.t.global.FConfirmEH, nullptr);
    QCOMPARE(f.rowCount(18), 0);
}

void TestExplain::closeAsksBeforeDroppingTypedChanges()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(3, u"아파트"_s, u"매매"_s, 45000000)));
    // A real mouse click on b_Close runs the same close handling a user would trigger.
    auto close = [&f] { QTest::mouseClick(f.doc->findChild<QPushButton *>(u"b_Close"_s), Qt::LeftButton); };

    // Imported from the contract and closed untouched: no question.
    f.open(3);
    close();
    QVERIFY(!f.doc->isVisible());
    QVERIFY(f.t.messages.saveQuestions.isEmpty());

    f.open(3);
    // Typing marks the document as changed. With Cancel as the answer, the close is abandoned and
    // the window stays open.
    f.type(u"104"_s, u"office"_s);
    f.t.messages.saveAnswers = {SaveChoice::Cancel};
    close();
    QVERIFY(f.doc->isVisible());
    QCOMPARE(f.t.messages.saveQuestions.size(), 1);
    QTest::keyClick(f.doc.get(), Qt::Key_Escape); // Escape asks as well; unanswered, it discards
    QVERIFY(!f.doc->isVisible());
    QCOMPARE(f.t.messages.saveQuestions.size(), 2);
    // The discarded edit never reached the table.
    QCOMPARE(f.rowCount(3), 0);

    f.open(3);
    f.type(u"104"_s, u"office"_s);
    // Answering Save stores the typed text, with an insert since no row existed yet.
    f.t.messages.saveAnswers = {SaveChoice::Save};
    close();
    QVERIFY(!f.doc->isVisible());
    QCOMPARE(f.t.messages.lastText(), u" Data INSERT OK !!!  "_s);
    QCOMPARE(f.row(3).value(u"E_E0104"_s).toString(), u"office"_s);

    // The stored document read back and closed untouched: no question.
    f.open(3);
    QVERIFY(!f.doc->wasImported());
    close();
    QVERIFY(!f.doc->isVisible());
    QCOMPARE(f.t.messages.saveQuestions.size(), 3);
}

QTEST_MAIN(TestExplain)
#include "tst_explain.moc"
