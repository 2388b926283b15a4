#include "ExplainFixture.h"
#include "LayoutCheck.h"

#include "core/Global.h"
#include "data/ContractTable.h"
#include "data/ExplainTable.h"
#include "reports/PageRenderer.h"
#include "reports/explain/ExplainLayouts.h"
#include "reports/explain/ExplainReport.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace ExplainForm;

// What every kind of explanation document shares, run over the table of kinds: the description
// against the table and the printout, the import, the save and the reading back, the print.
class TestExplainKinds : public QObject
{
    Q_OBJECT

private slots:
    void itemsAndColumns_data() { addKindRows(); }
    void itemsAndColumns();
    void itemsOfTheForm_data();
    void itemsOfTheForm();
    void columnExceptions_data();
    void columnExceptions();
    void importFromContract_data();
    void importFromContract();
    void saveAndReopen_data() { addKindRows(); }
    void saveAndReopen();
    void printedLabels_data() { addKindRows(); }
    void printedLabels();
    void formsOfEveryVersion_data() { addVersionRows(); }
    void formsOfEveryVersion();
    void fullWidthValuesKeepToTheirCells_data() { addKindRows(); }
    void fullWidthValuesKeepToTheirCells();
    void memoFontRule_data();
    void memoFontRule();
    void kindOfObjectIsOneChoice_data();
    void kindOfObjectIsOneChoice();
    void openers_data() { addOriginalKindRows(); }
    void laterFormsKeepTheOriginalItems_data();
    void laterFormsKeepTheOriginalItems();
    void openers();
};

namespace {

QStringList numbersOf(const Description &d)
{
    QStringList n;
    for (const Item &i : d.items)
        n << i.number;
    return n;
}

// "101-115" and the like, as item numbers of three or four digits.
QStringList range(int from, int to)
{
    QStringList n;
    for (int i = from; i <= to; ++i)
        n << QString::number(i).rightJustified(3, u'0');
    return n;
}

QStringList closing()
{
    QStringList n = range(1301, 1308);
    n << u"yy"_s << u"mm"_s << u"dd"_s << range(1401, 1405) << range(1501, 1505) << range(1601, 1605)
      << range(1701, 1705);
    return n;
}

// Today's closing block: the date of birth (3041, 3042) for the identity number, each office's
// 소속공인중개사 (3043, 3044).
QStringList currentClosing()
{
    QStringList n = closing();
    for (const QString &gone : {u"1402"_s, u"1403"_s, u"1502"_s, u"1503"_s})
        n.removeAll(gone);
    return n << range(3041, 3044);
}

// What both closing blocks have.
QStringList commonClosing()
{
    QStringList n;
    for (const QString &i : closing())
        if (currentClosing().contains(i))
            n << i;
    return n;
}

} // namespace

void TestExplainKinds::itemsAndColumns()
{
    QFETCH(QString, kind);
    const ExplainKind &k = explainKind(kind);
    const Description &d = *k.form;
    QCOMPARE(ofKind(k.kind, k.version), &d);
    QCOMPARE(d.kind, k.kind);
    // What an item imports is a field of the contract table.
    for (const Item &i : d.items)
        QVERIFY2(i.importFrom.isEmpty() || !ContractTable::columnOf(i.importFrom).isEmpty(), qPrintable(i.number));

    // Every item is placed on the screen once.
    QStringList numbers = numbersOf(d);
    QStringList placed = d.placedItems();
    numbers.sort();
    placed.sort();
    QCOMPARE(placed, numbers);

    // Every item feeds a column of the table, no two the same one (the date parts share theirs);
    // the items later forms added are kept beside the table, under numbers no column has, and a
    // text of theirs has its own length limit.
    const QStringList columns = ExplainTable::columns();
    QHash<QString, QString> owner;
    for (const Item &i : d.items) {
        if (i.extended) {
            QVERIFY2(k.version.isValid(), qPrintable(i.number));
            QVERIFY2(i.number.toInt() >= 2001 && i.number.toInt() <= 3999, qPrintable(i.number));
            QVERIFY2(!columns.contains(i.columnName()), qPrintable(i.number));
            QVERIFY2(i.kind != Kind::Text || i.maxLength > 0, qPrintable(i.number));
            continue;
        }
        QVERIFY2(columns.contains(i.columnName()), qPrintable(i.number + u' ' + i.columnName()));
        if (i.kind == Kind::DatePart)
            continue;
        QVERIFY2(!owner.contains(i.columnName()), qPrintable(i.number + u" and "_s + owner.value(i.columnName())));
        owner.insert(i.columnName(), i.number);
    }

    // Every item has its label on the printout, once, and the printout no label of its own.
    QStringList labels = ExplainReport::labelNames(k.kind, k.version);
    QStringList expected;
    for (const Item &i : d.items)
        expected << i.labelName();
    labels.sort();
    expected.sort();
    QCOMPARE(labels, expected);

    // At most one default per radio group; the evidence, the title boxes and the closing block.
    QHash<QString, int> defaults;
    for (const Item &i : d.items)
        if (i.kind == Kind::Radio && i.isDefault)
            ++defaults[i.group];
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
    for (const QString &n : range(11, 20) + commonClosing())
        QVERIFY2(d.item(n), qPrintable(n));
    QVERIFY(d.item(d.saleBox) && d.item(d.leaseBox));
    QCOMPARE(d.item(u"101"_s)->importFrom, u"location"_s);
}

void TestExplainKinds::itemsOfTheForm_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("numbers");
    QStringList eb = range(1, 6) + range(11, 20) + range(101, 115) + range(201, 204) + range(301, 313)
                     + range(401, 419) + range(501, 505) + range(701, 703) + range(801, 803) + QStringList{u"901"_s}
                     + range(1001, 1037) + range(1101, 1106) + closing();
    QStringList et = range(1, 2) + range(11, 20) + range(101, 104) + QStringList{u"201"_s, u"203"_s} + range(301, 313)
                     + range(401, 414) + range(601, 603) + range(701, 703) + range(801, 803) + QStringList{u"901"_s}
                     + closing();
    QStringList eg = range(1, 2) + range(11, 20) + range(101, 104) + range(201, 203)
                     + QStringList{u"301"_s, u"401"_s} + range(701, 703) + range(801, 803) + QStringList{u"901"_s}
                     + closing();
    QTest::newRow("EB") << u"EB"_s << eb;
    QTest::newRow("ET") << u"ET"_s << et;
    QTest::newRow("EG") << u"EG"_s << eg;

    // Today's forms: the closing block of today, and on the building form ① the seismic design
    // (3001-3003), ② the private rental (3011-3017) and the renewal right (3021-3023), ⑩ the
    // floor (3031-3034).
    auto today = [](QStringList n) {
        for (const QString &c : closing())
            n.removeAll(c);
        return n + currentClosing();
    };
    QTest::newRow("EB 2021-12-31") << u"EB 2021-12-31"_s
                                   << today(eb) + range(3001, 3003) + range(3011, 3017) + range(3021, 3023)
                                          + range(3031, 3034);
    QTest::newRow("ET 2020-10-27") << u"ET 2020-10-27"_s << today(et);
    QTest::newRow("EG 2020-10-27") << u"EG 2020-10-27"_s << today(eg);
}

// The items of each form, none missing and none of another form.
void TestExplainKinds::itemsOfTheForm()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, numbers);
    QStringList have = numbersOf(*explainKind(kind).form);
    have.sort();
    numbers.sort();
    QCOMPARE(have, numbers);
}

void TestExplainKinds::columnExceptions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("kindOfItem");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("isDefault");
    QTest::newRow("EB lease box") << u"EB"_s << u"005"_s << u"E_E0005"_s << u"check"_s << u"임대"_s << QString() << false;
    QTest::newRow("EB other box") << u"EB"_s << u"006"_s << u"E_E0006"_s << u"check"_s << u"기타"_s << QString() << false;
    QTest::newRow("EB elevator none") << u"EB"_s << u"1033"_s << u"E_E1033"_s << u"radio"_s << u"없음"_s << u"1030"_s
                                      << true;
    QTest::newRow("EB lawful") << u"EB"_s << u"114"_s << u"E_E0114"_s << u"radio"_s << u"적법"_s << u"113"_s << true;
    QTest::newRow("ET paved") << u"ET"_s << u"403"_s << u"E_E0403"_s << u"radio"_s << u"포장"_s << u"403"_s << true;
    QTest::newRow("ET zone A") << u"ET"_s << u"307"_s << u"E_E0307"_s << u"radio"_s << u"토지거래허가구역"_s << u"307"_s
                               << false;
    QTest::newRow("ET zone B") << u"ET"_s << u"311"_s << u"E_E0311"_s << u"radio"_s << u"투기과열지구"_s << u"309"_s
                               << false;
    QTest::newRow("ET none nearby") << u"ET"_s << u"601"_s << u"E_E0601"_s << u"radio"_s << u"없음"_s << u"601"_s << true;
    QTest::newRow("ET other rules") << u"ET"_s << u"313"_s << u"E_E0313"_s << u"text"_s
                                    << u"그 밖의 이용제한 및 거래규제사항"_s << QString() << false;
    QTest::newRow("EG timber") << u"EG"_s << u"102"_s << u"E_E0004"_s << u"radio"_s << u" 입목 "_s << u"102"_s << false;
    QTest::newRow("EG mining") << u"EG"_s << u"103"_s << u"E_E0005"_s << u"radio"_s << u" 광업재단 "_s << u"102"_s
                               << false;
    QTest::newRow("EG factory") << u"EG"_s << u"104"_s << u"E_E0006"_s << u"radio"_s << u" 공장재단 "_s << u"102"_s
                                << false;
    QTest::newRow("EG inventory") << u"EG"_s << u"301"_s << u"E_E0205"_s << u"memo"_s
                                  << u"재단목록 또는 입목의 생육상태"_s << QString() << false;
    QTest::newRow("EG other notes") << u"EG"_s << u"401"_s << u"E_E0206"_s << u"memo"_s << u"그 밖의 참고사항"_s
                                    << QString() << false;
    QTest::newRow("EG owner") << u"EG"_s << u"201"_s << u"E_E0201"_s << u"text"_s << u"소유자 성명"_s << QString()
                              << false;
}

// Columns, kinds, captions, groups and defaults of the items that differ between the forms.
void TestExplainKinds::columnExceptions()
{
    QFETCH(QString, kind);
    QFETCH(QString, number);
    QFETCH(QString, column);
    QFETCH(QString, kindOfItem);
    QFETCH(QString, caption);
    QFETCH(QString, group);
    QFETCH(bool, isDefault);
    const Item *i = explainKind(kind).form->item(number);
    QVERIFY(i);
    QCOMPARE(i->columnName(), column);
    const QHash<QString, Kind> kinds{{u"check"_s, Kind::Check}, {u"radio"_s, Kind::Radio}, {u"text"_s, Kind::Text},
                                     {u"memo"_s, Kind::Memo}};
    QVERIFY(i->kind == kinds.value(kindOfItem));
    QCOMPARE(i->caption, caption);
    QCOMPARE(i->group, group);
    QCOMPARE(i->isDefault, isDefault);
    QCOMPARE(i->noneAtImport, i->kind == Kind::Memo);
}

void TestExplainKinds::importFromContract_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("deal");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("unticked");
    // Each case on every form of its kind.
    auto row = [](const char *tag, const QString &kind, const QString &property, const QString &deal,
                  const QStringList &ticked, const QStringList &unticked) {
        for (const QString &name : explainVersions(kind))
            QTest::newRow(qPrintable(QString::fromUtf8(tag) + name.mid(2)))
                << name << property << deal << ticked << unticked;
    };
    using L = QStringList;
    row("EH apartment sale", u"EH"_s, u"아파트"_s, u"매매"_s, L{u"002"_s, u"003"_s}, L{u"001"_s, u"004"_s});
    row("EB factory jeonse", u"EB"_s, u"공장"_s, u"전세"_s, L{u"003"_s, u"005"_s},
        L{u"001"_s, u"002"_s, u"004"_s, u"006"_s});
    row("EB house sale", u"EB"_s, u"단독주택"_s, u"매매"_s, L{u"001"_s, u"004"_s},
        L{u"002"_s, u"003"_s, u"005"_s, u"006"_s});
    row("EB warehouse rent", u"EB"_s, u"창고"_s, u"월세"_s, L{u"002"_s, u"005"_s}, L{u"001"_s, u"003"_s, u"004"_s});
    row("EB apartment ticks no type", u"EB"_s, u"아파트"_s, u"매매"_s, L{u"004"_s},
        L{u"001"_s, u"002"_s, u"003"_s, u"005"_s});
    row("ET sale", u"ET"_s, u"토지"_s, u"매매"_s, L{u"001"_s}, L{u"002"_s});
    row("ET monthly rent", u"ET"_s, u"토지"_s, u"월세"_s, L{u"002"_s}, L{u"001"_s});
    row("EG sale", u"EG"_s, u"공장"_s, u"매매"_s, L{u"001"_s}, L{u"002"_s, u"102"_s, u"103"_s, u"104"_s});
    row("EG jeonse", u"EG"_s, u"공장"_s, u"전세"_s, L{u"002"_s}, L{u"001"_s});
}

void TestExplainKinds::importFromContract()
{
    QFETCH(QString, kind);
    QFETCH(QString, property);
    QFETCH(QString, deal);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, unticked);
    const ExplainKind &k = explainKind(kind);
    kind = k.kind;

    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(7, property, deal, 10000000, deal == u"월세" ? 400000 : 0)));
    ExplainDocument *doc = f.open(7, k.name);
    QVERIFY(doc->wasImported());
    QCOMPARE(doc->windowTitle(), ExplainDocument::titleOf(*k.form));
    QCOMPARE(doc->objectName(), u"TFConfirm"_s + kind);
    QCOMPARE(f.t.global.*(k.form->instance), doc);
    QCOMPARE(ExplainDocument::dealKind(kind), deal);
    for (const QString &box : ticked)
        QVERIFY2(f.checked(box), qPrintable(box));
    for (const QString &box : unticked)
        QVERIFY2(!f.checked(box), qPrintable(box));
    for (const QString &memo : k.memos)
        QCOMPARE(f.text(memo), u"해당없음"_s);
    // Only the memos say so.
    for (const Item &i : k.form->items)
        if (i.kind != Kind::Memo)
            QVERIFY2(f.text(i.number) != u"해당없음", qPrintable(i.number));

    QCOMPARE(f.text(u"101"_s), u"서울특별시 강남구 테헤란로 123"_s);
    // The base of the commission is the expected amount of every kind.
    const QString base = deal == u"월세" ? u"₩50,000,000"_s : u"₩10,000,000"_s;
    QCOMPARE(f.text(u"701"_s), base);
    QCOMPARE(f.text(u"1306"_s), base);
    QVERIFY(!f.text(u"1301"_s).isEmpty());
    QCOMPARE(f.text(u"yy"_s) + f.text(u"mm"_s) + f.text(u"dd"_s), u"20260227"_s);
    if (k.form->item(u"1402"_s))
        QCOMPARE(f.text(u"1402"_s), u"법인번호"_s);
    else
        QCOMPARE(f.text(u"3041"_s), QString()); // a date of birth is not in the contract
    QCOMPARE(f.text(u"1505"_s), u"홍길동"_s);
    QCOMPARE(f.text(u"1602"_s), u"한빛공인중개사사무소"_s);
    if (kind == u"ET") {
        QCOMPARE(f.text(u"102"_s), u"1200"_s); // land area
        QCOMPARE(f.text(u"103"_s), u"대"_s);   // land category
        QCOMPARE(f.text(u"104"_s), QString());
        for (const QString &n : {u"307"_s, u"308"_s, u"309"_s, u"310"_s, u"311"_s})
            QVERIFY(!f.checked(n));
        QVERIFY(f.checked(u"403"_s) && f.checked(u"405"_s) && f.checked(u"408"_s) && f.checked(u"601"_s));
    }
    if (kind == u"EG") {
        QCOMPARE(f.text(u"201"_s), QString()); // the owner is not the contract's
        QCOMPARE(f.text(u"202"_s), QString());
    }
    if (kind == u"EB") {
        QCOMPARE(f.text(u"105"_s), u"84.97"_s);
        QCOMPARE(f.text(u"110"_s), u"철근콘크리트조"_s);
    }
    QCOMPARE(f.rowCount(7), 0);
    // The two pages of the screen as drawn, to look at.
    if (const QByteArray keep = qgetenv("BROKER_KEEP_SCREEN"); !keep.isEmpty())
        doc->findChild<QWidget *>(u"DocumentPaper"_s)->grab().save(QString::fromLocal8Bit(keep) + k.name + u".png"_s);
}

void TestExplainKinds::saveAndReopen()
{
    QFETCH(QString, kind);
    const Description &d = *explainKind(kind).form;
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::withSecondBroker(ExplainFixture::contract(21, u"사무실"_s, u"매매"_s, 1e8))));
    f.open(21, kind);

    // Every input changed from what the import gave: texts, memos, boxes, the last button of
    // every radio group, the other identity-number kind.
    QHash<QString, QString> lastOfGroup;
    for (const Item &i : d.items)
        if (i.kind == Kind::Radio)
            lastOfGroup.insert(i.group, i.number);
    for (const Item &i : d.items) {
        switch (i.kind) {
        case Kind::Check:
            f.c<QCheckBox>(i.number)->click();
            break;
        case Kind::Radio:
            if (lastOfGroup.value(i.group) == i.number)
                f.c<QRadioButton>(i.number)->click();
            break;
        case Kind::Text:
            if (i.input == Input::Free)
                f.c<QLineEdit>(i.number)->setText(u"t"_s + i.number);
            break;
        case Kind::Memo:
            f.c<QPlainTextEdit>(i.number)->setPlainText(u"m"_s + i.number + u"\n둘째 줄"_s);
            break;
        case Kind::IdKind:
            f.c<QComboBox>(i.number)->setCurrentIndex(2);
            break;
        case Kind::DatePart:
            break;
        }
    }
    // The boxes and buttons as the screen shows them now (the import ticked some boxes, and the
    // elevator buttons are coupled): what is saved and read back.
    QSet<QString> ticked;
    for (const Item &i : d.items)
        if ((i.kind == Kind::Check || i.kind == Kind::Radio) && f.checked(i.number))
            ticked.insert(i.number);
    QVERIFY(ticked.size() >= lastOfGroup.size());
    auto expected = [&](const Item &i) -> QString {
        switch (i.kind) {
        case Kind::Check:
        case Kind::Radio:
            return ticked.contains(i.number) ? u"Y"_s : QString();
        case Kind::Text:
            return i.input == Input::Free ? u"t"_s + i.number : u"?"_s;
        case Kind::Memo:
            return u"m"_s + i.number + u"\r\n둘째 줄"_s;
        case Kind::IdKind:
            return u"사업자번호"_s;
        case Kind::DatePart:
            break;
        }
        return u"?"_s;
    };

    f.save();
    QCOMPARE(f.t.messages.lastText(), u" Data INSERT OK !!!  "_s);
    QVariantMap row = f.row(21);
    QStringList own{u"E_WKNO"_s, u"E_WKDT"_s, u"E_EDATE"_s, u"E_E1311"_s, u"E_E1312"_s, u"E_E1700"_s};
    // The items of later forms are kept beside T_EXPLAIN and are not looked for in its row.
    for (const Item &i : d.items) {
        own << i.columnName();
        const QString want = expected(i);
        if (want == u"?" || i.extended)
            continue;
        QVERIFY2(row.value(i.columnName()).toString() == want,
                 qPrintable(i.number + u": "_s + row.value(i.columnName()).toString()));
    }
    QCOMPARE(row.value(u"E_E1700"_s).toString(), u"Y"_s);
    QCOMPARE(row.value(u"E_E1311"_s).toString(), u"100000000"_s);

    // Columns of the other kinds stay NULL, also after another kind wrote them.
    QStringList others;
    for (const QString &c : ExplainTable::columns())
        if (!own.contains(c))
            others << c;
    for (const QString &c : others)
        QVERIFY2(row.value(c).isNull(), qPrintable(c));
    QStringList assignments;
    for (const QString &c : others)
        assignments << c + u" = 'Y'"_s;
    if (!others.isEmpty()) {
        QVERIFY(f.exec(u"update t_explain set "_s + assignments.join(u", "_s) + u" where e_wkno = 21"_s));
        f.t.messages.choices = {1}; // changed meanwhile: store this window's document anyway
        f.save();
        row = f.row(21);
        for (const QString &c : others)
            QVERIFY2(row.value(c).isNull(), qPrintable(c));
    }

    // Read back into a new window: every control as it was saved.
    f.open(21, kind);
    QVERIFY(!f.doc->wasImported());
    for (const Item &i : d.items) {
        const QString want = expected(i);
        if (want == u"?" || i.extended)
            continue;
        if (i.kind == Kind::Check || i.kind == Kind::Radio)
            QVERIFY2(f.checked(i.number) == (want == u"Y"), qPrintable(i.number));
        else
            QVERIFY2(f.text(i.number) == QString(want).replace(u"\r\n"_s, u"\n"_s), qPrintable(i.number));
    }
}

void TestExplainKinds::printedLabels()
{
    QFETCH(QString, kind);
    const ExplainKind &k = explainKind(kind);
    const Description &d = *k.form;
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(22, u"사무실"_s, u"매매"_s, 45000000)));
    f.open(22, kind);
    f.c<QPlainTextEdit>(u"901"_s)->setPlainText(u"  임차인 없음  "_s);
    f.c<QLineEdit>(u"019"_s)->setText(u"  임대차계약서  "_s);
    f.save();
    QMetaObject::invokeMethod(f.doc.get(), "b_PrintClick");
    QCOMPARE(f.t.printOutput.jobs.size(), 1);
    const Report::Document doc = f.t.printOutput.jobs.last().doc;
    QCOMPARE(doc.pages.size(), ExplainReport::layoutOf(k.kind, k.version).pages.size());
    QVERIFY(doc.pages.size() >= 2);

    // Every label shows its control's value (the won sign for the stored backslash).
    const QMap<QString, QString> values = f.doc->printValues();
    QCOMPARE(values.size(), d.items.size());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QVERIFY2(doc.label(it.key()) == it.value(), qPrintable(it.key() + u": "_s + doc.label(it.key())));
    QCOMPARE(doc.label(u"q_"_s + d.saleBox), u"√"_s);
    QCOMPARE(doc.label(u"q_101"_s), u"서울특별시 강남구 테헤란로 123"_s);
    QCOMPARE(doc.label(u"q_1301"_s), u"₩250,000"_s);
    QCOMPARE(doc.label(u"q_yy"_s), u"2026"_s);
    // The other evidence is printed only while its box is ticked; texts trimmed …
    QCOMPARE(doc.label(u"q_019"_s), QString());
    // … except what the land and the timber forms print as typed.
    const bool asTyped = k.kind == u"ET" || k.kind == u"EG";
    QCOMPARE(doc.label(u"q_901"_s), asTyped ? u"  임차인 없음  "_s : u"임차인 없음"_s);
    QCOMPARE(d.item(u"1301"_s)->untrimmed, asTyped);
    QVERIFY(!d.item(u"020"_s)->untrimmed);
}

// What every form of every kind keeps to: each item placed once and printed once, the original
// table's columns for the items the original form has, the extension row's numbers for the rest,
// and a later form's wording on its screen and its paper.
void TestExplainKinds::formsOfEveryVersion()
{
    QFETCH(QString, kind);
    QFETCH(QDate, version);
    const QList<const Description *> versions = versionsOf(kind);
    QVERIFY(!versions.isEmpty());
    QCOMPARE(versions.first(), explainKind(kind).form);
    for (qsizetype n = 1; n < versions.size(); ++n)
        QVERIFY(versions.at(n)->version.isValid()
                && (!versions.at(n - 1)->version.isValid() || versions.at(n - 1)->version < versions.at(n)->version));
    const Description *d = ofKind(kind, version);
    QVERIFY(d);
    QCOMPARE(d->kind, kind);
    QCOMPARE(d->version, version);
    if (version.isValid()) {
        QCOMPARE(inForceOn(kind, version), d);
        QCOMPARE(inForceOn(kind, version.addDays(-1)) == d, false);
    }

    QStringList numbers = numbersOf(*d);
    QStringList placed = d->placedItems();
    numbers.sort();
    placed.sort();
    QCOMPARE(placed, numbers);
    QCOMPARE(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), numbers.size());

    const QStringList columns = ExplainTable::columns();
    const Description &original = *versions.first();
    QHash<QString, QString> owner;
    for (const Item &i : d->items) {
        if (i.extended) {
            // Kept in the extension row: a number no column of T_EXPLAIN has.
            QVERIFY2(i.number.toInt() >= 2001 && i.number.toInt() <= 3999, qPrintable(i.number));
            QVERIFY2(!columns.contains(i.columnName()), qPrintable(i.number));
            QVERIFY2(i.kind != Kind::Text || i.maxLength > 0, qPrintable(i.number));
            QVERIFY2(!original.item(i.number), qPrintable(i.number));
            continue;
        }
        QVERIFY2(columns.contains(i.columnName()), qPrintable(i.number + u' ' + i.columnName()));
        QCOMPARE(i.maxLength, 0);
        // A number the original form has keeps the sort of value its column holds.
        if (const Item *before = original.item(i.number)) {
            QVERIFY2(before->kind == i.kind, qPrintable(i.number));
            QVERIFY2(before->amount == i.amount && before->input == i.input, qPrintable(i.number));
        }
        if (i.kind == Kind::DatePart)
            continue;
        QVERIFY2(!owner.contains(i.columnName()), qPrintable(i.number + u" and "_s + owner.value(i.columnName())));
        owner.insert(i.columnName(), i.number);
    }

    QHash<QString, int> defaults;
    for (const Item &i : d->items)
        if (i.kind == Kind::Radio && i.isDefault)
            ++defaults[i.group];
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
    QVERIFY(d->item(d->saleBox) && d->item(d->leaseBox));
    for (const BuildingBox &box : d->buildingBoxes)
        QVERIFY2(d->item(box.item) && d->item(box.item)->kind == Kind::Check, qPrintable(box.item));
    for (const Coupling &c : d->couplings)
        for (const QString &n : QStringList{c.trigger} + c.select + c.clear)
            QVERIFY2(d->item(n), qPrintable(n));
    for (const QString &n : range(11, 20) + range(1301, 1308) + QStringList{u"101"_s, u"1401"_s, u"1501"_s})
        QVERIFY2(d->item(n), qPrintable(n));

    // Every item has its label on the printout, once, and the printout no label of its own.
    QStringList labels = ExplainReport::labelNames(kind, version);
    QStringList expected;
    for (const Item &i : d->items)
        expected << i.labelName();
    labels.sort();
    expected.sort();
    QCOMPARE(labels, expected);

    // A form since 2014-07-29 says 개업공인중개사 and 중개보수, on the screen and on paper.
    if (version.isValid() && version >= QDate(2014, 7, 29)) {
        QStringList texts{d->windowCaption};
        for (const Item &i : d->items)
            texts << i.caption;
        for (const Section &s : d->sections) {
            texts << s.caption;
            for (const Row &r : s.rows)
                texts << r.group << r.caption << r.content;
        }
        const Report::Document doc = ExplainReport::layoutOf(kind, version);
        QVERIFY(doc.pages.size() >= 2);
        for (const Report::Page &p : doc.pages)
            for (const Report::Item &i : p.items)
                texts << i.text;
        for (const QString &t : texts)
            QVERIFY2(!t.contains(u"중개업자"_s) && !t.contains(u"중개수수료"_s), qPrintable(t));
        QVERIFY(texts.join(u'\n').contains(u"개업공인중개사"_s));
        QVERIFY(texts.join(u'\n').contains(u"중개보수"_s));
    }
}

namespace {

// Every item as wide as its column lets it be (memos: many long lines), every box ticked.
QMap<QString, QString> fullWidthValues(const Description &d)
{
    const QHash<QString, int> widths = LayoutCheck::columnWidths();
    QMap<QString, QString> values;
    for (const Item &i : d.items) {
        QString v;
        switch (i.kind) {
        case Kind::Check:
        case Kind::Radio:
            v = u"√"_s;
            break;
        case Kind::IdKind:
            v = u"사업자번호"_s;
            break;
        case Kind::DatePart:
            v = i.number == u"yy" ? u"2026"_s : u"12"_s;
            break;
        case Kind::Memo:
            v = (LayoutCheck::fullWidthText(120) + u'\n').repeated(8).trimmed();
            break;
        case Kind::Text:
            // A one-line item over a text blob (the owner of EG) gets an address's length; an
            // item of a later form its own limit, in Hangul.
            v = LayoutCheck::fullWidthText(i.extended ? 2 * i.maxLength : widths.value(i.columnName(), 200));
            break;
        }
        values.insert(i.labelName(), v);
    }
    return values;
}

} // namespace

// Values at full column width keep to their cells: smaller, wrapped, or cut with the mark.
void TestExplainKinds::fullWidthValuesKeepToTheirCells()
{
    QFETCH(QString, kind);
    const ExplainKind &k = explainKind(kind);
    const QMap<QString, QString> values = fullWidthValues(*k.form);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key())); // each column's width was found
    const Report::Document doc = ExplainReport::build(k.kind, k.version, values);
    if (const QByteArray keep = qgetenv("BROKER_KEEP_PDF"); !keep.isEmpty())
        Report::writePdf(doc, QString::fromLocal8Bit(keep) + u"-explain-full-"_s
                                  + QString(kind).replace(u' ', u'-') + u".pdf"_s);
    for (int n = 0; n < doc.pages.size(); ++n) {
        const QStringList faults = LayoutCheck::faults(doc.pages.at(n), n + 1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        for (const Report::Item &i : doc.pages.at(n).items) {
            // Everything stays on the A4 sheet.
            QVERIFY2(i.mm.left() >= 4.9 && i.mm.right() <= 205.1, qPrintable(i.text + i.name));
            QVERIFY2(i.mm.top() >= 6.9 && i.mm.bottom() <= 297 - 4.9, qPrintable(i.text + i.name));
            if (i.kind != Report::ItemKind::Label)
                continue;
            const Report::TextLayout set = Report::layoutText(i);
            QVERIFY2(set.font.pointSize >= qMin(Report::kSmallestValuePt, i.font.pointSize) - 1e-9, qPrintable(i.name));
            if (set.clipped)
                QVERIFY2(set.lines.last().text.endsWith(Report::kClippedMark), qPrintable(i.name));
        }
    }
}

void TestExplainKinds::memoFontRule_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("normal"); // 0: the memo keeps its font
    QTest::addColumn<int>("small");
    QTest::addColumn<int>("maxLines");
    auto row = [](const char *tag, const QString &kind, const QString &memo, int normal, int small, int maxLines) {
        for (const QString &name : explainVersions(kind))
            QTest::newRow(qPrintable(QString::fromUtf8(tag) + name.mid(2)))
                << name << memo << normal << small << maxLines;
    };
    row("EH rights", u"EH"_s, u"201"_s, 9, 8, 3);
    row("EB rights", u"EB"_s, u"204"_s, 9, 8, 3);
    row("EB unregistered", u"EB"_s, u"901"_s, 9, 8, 3);
    row("EB request keeps", u"EB"_s, u"020"_s, 0, 0, 0);
    row("ET request", u"ET"_s, u"020"_s, 10, 9, 3);
    row("ET ownership", u"ET"_s, u"201"_s, 9, 8, 5);
    row("ET other rights", u"ET"_s, u"203"_s, 9, 8, 3);
    row("ET unregistered keeps", u"ET"_s, u"901"_s, 0, 0, 0);
    row("EG request", u"EG"_s, u"020"_s, 10, 9, 5);
    row("EG inventory keeps", u"EG"_s, u"301"_s, 0, 0, 0);
    row("EG other rights keeps", u"EG"_s, u"203"_s, 0, 0, 0);
}

// A memo switches to its small size when its text runs past its own number of lines.
void TestExplainKinds::memoFontRule()
{
    QFETCH(QString, kind);
    QFETCH(QString, memo);
    QFETCH(int, normal);
    QFETCH(int, small);
    QFETCH(int, maxLines);
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(23, u"사무실"_s, u"매매"_s, 45000000)));
    f.open(23, kind);
    auto *m = f.c<QPlainTextEdit>(memo);
    const int design = m->font().pointSize();
    auto lines = [](int n) {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QString::number(i);
        return l.join(u'\n');
    };
    if (normal == 0) {
        m->setPlainText(lines(9));
        QCOMPARE(m->font().pointSize(), design);
        return;
    }
    QCOMPARE(design, normal);
    ExplainFixture::focus(m);
    QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m, Qt::Key_Backspace);
    QTest::keyClicks(m, u"x"_s);
    m->setPlainText(lines(maxLines));
    QCOMPARE(m->font().pointSize(), normal);
    m->setPlainText(lines(maxLines + 1));
    QCOMPARE(m->font().pointSize(), small);
    // Deleting the last line with keys returns to the normal size.
    m->moveCursor(QTextCursor::End);
    QTest::keyClick(m, Qt::Key_Backspace);
    QTest::keyClick(m, Qt::Key_Backspace);
    QCOMPARE(m->font().pointSize(), normal);
}

void TestExplainKinds::kindOfObjectIsOneChoice_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &name : explainVersions(u"EG"_s))
        QTest::newRow(qPrintable(name)) << name;
}

void TestExplainKinds::kindOfObjectIsOneChoice()
{
    QFETCH(QString, kind);
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(24, u"공장"_s, u"매매"_s, 45000000)));
    f.open(24, kind);
    QTest::mouseClick(f.c<QRadioButton>(u"103"_s), Qt::LeftButton);
    f.c<QPlainTextEdit>(u"301"_s)->setPlainText(u"기계 12대, 크레인 2기"_s);
    f.save();
    const QVariantMap row = f.row(24);
    QCOMPARE(row.value(u"E_E0005"_s).toString(), u"Y"_s);
    QVERIFY(row.value(u"E_E0004"_s).isNull());
    QVERIFY(row.value(u"E_E0006"_s).isNull());
    QCOMPARE(row.value(u"E_E0205"_s).toString(), u"기계 12대, 크레인 2기"_s);
    QCOMPARE(row.value(u"E_E0206"_s).toString(), u"해당없음"_s);
    f.open(24, kind);
    QVERIFY(f.checked(u"103"_s));
    QVERIFY(!f.checked(u"102"_s) && !f.checked(u"104"_s));
    QMetaObject::invokeMethod(f.doc.get(), "b_PrintClick");
    const Report::Document doc = f.t.printOutput.jobs.last().doc;
    QCOMPARE(doc.label(u"q_103"_s), u"√"_s);
    QCOMPARE(doc.label(u"q_301"_s), u"기계 12대, 크레인 2기"_s);

    // Saved without a choice: three empty brackets.
    QVERIFY(f.insertContract(ExplainFixture::contract(25, u"공장"_s, u"매매"_s, 45000000)));
    f.open(25, kind);
    f.save();
    for (const QString &c : {u"E_E0004"_s, u"E_E0005"_s, u"E_E0006"_s})
        QVERIFY(f.row(25).value(c).isNull());
    QMetaObject::invokeMethod(f.doc.get(), "b_PrintClick");
    for (const QString &l : {u"q_102"_s, u"q_103"_s, u"q_104"_s})
        QCOMPARE(f.t.printOutput.jobs.last().doc.label(l), QString());
}

void TestExplainKinds::laterFormsKeepTheOriginalItems_data()
{
    QTest::addColumn<QString>("kind");
    for (const ExplainKind &k : explainKinds())
        if (k.version.isValid())
            QTest::newRow(qPrintable(k.name)) << k.name;
}

// A later form keeps each item of the original it has as it was (column, kind, group, default,
// import), adds the rest beside the table, and speaks today's words on screen and on paper.
void TestExplainKinds::laterFormsKeepTheOriginalItems()
{
    QFETCH(QString, kind);
    const ExplainKind &k = explainKind(kind);
    const Description &original = *ofKind(k.kind);
    for (const Item &i : k.form->items) {
        const Item *o = original.item(i.number);
        if (!o) {
            QVERIFY2(i.extended, qPrintable(i.number));
            continue;
        }
        QVERIFY2(!i.extended, qPrintable(i.number));
        QCOMPARE(i.columnName(), o->columnName());
        QVERIFY2(i.kind == o->kind, qPrintable(i.number));
        QCOMPARE(i.group, o->group);
        QCOMPARE(i.isDefault, o->isDefault);
        QCOMPARE(i.importFrom, o->importFrom);
        QCOMPARE(i.untrimmed, o->untrimmed);
        QCOMPARE(i.coBroker, o->coBroker);
        QVERIFY2(i.input == o->input, qPrintable(i.number));
    }

    auto older = [](const QString &t) { return t.contains(u"중개업자"_s) || t.contains(u"중개수수료"_s); };
    const QString revision = u"<개정 %1. %2. %3.>"_s.arg(k.version.year()).arg(k.version.month()).arg(k.version.day());
    QStringList screen{k.form->windowCaption};
    for (const Item &i : k.form->items)
        screen << i.caption;
    for (const Section &s : k.form->sections) {
        screen << s.caption;
        for (const Row &r : s.rows)
            screen << r.group << r.caption << r.content;
    }
    QStringList paper;
    for (const Report::Page &page : ExplainReport::layoutOf(k.kind, k.version).pages)
        for (const Report::Item &i : page.items)
            if (i.kind == Report::ItemKind::Text)
                paper << i.text;
    for (const QStringList &texts : {screen, paper}) {
        for (const QString &t : texts)
            QVERIFY2(!older(t), qPrintable(t));
        const QString all = texts.join(u'\n');
        for (const QString &today : {revision, u"개업공인중개사"_s, u"중개보수"_s, u"소속공인중개사"_s, u"제30조제5항"_s,
                                     u"별표 1 제1호마목"_s})
            QVERIFY2(all.contains(today), qPrintable(today));
    }
    // The parties give their date of birth, not an identity number.
    QVERIFY(!k.form->item(u"1403"_s) && !k.form->item(u"1503"_s));
    QVERIFY(paper.contains(u"생 년 월 일"_s));
    QVERIFY(!paper.contains(u"주민등록번호"_s));
}

// Each kind's opener shows its window modally and frees it when it closes.
void TestExplainKinds::openers()
{
    QFETCH(QString, kind);
    const ExplainKind &k = explainKind(kind);
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(26, u"공장"_s, u"매매"_s, 45000000)));
    f.t.global.gSelWorkNo = u"26"_s;
    f.t.global.gSelWorkDate = ExplainFixture::kDate;
    QPointer<QWidget> seen;
    QString caption;
    QTimer::singleShot(50, [&] {
        seen = QApplication::activeModalWidget();
        if (seen) {
            caption = seen->windowTitle();
            seen->close();
        }
    });
    const QHash<QString, std::function<void(ScreenContext &, QWidget *)>> openers{
        {u"EH"_s, &TFConfirmEH::open}, {u"EB"_s, &TFConfirmEB::open}, {u"ET"_s, &TFConfirmET::open},
        {u"EG"_s, &TFConfirmEG::open}};
    openers.value(kind)(f.t.ctx, f.owner.get());
    // A new document opens on the form in force on its contract's date.
    QCOMPARE(caption, ExplainDocument::titleOf(*inForceOn(k.kind, QDate(2026, 2, 27))));
    QVERIFY(seen.isNull());
    QCOMPARE(f.t.global.*(k.form->instance), nullptr);
}

QTEST_MAIN(TestExplainKinds)
#include "tst_explain_kinds.moc"
