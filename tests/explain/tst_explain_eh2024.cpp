#include "ExplainFixture.h"

#include "reports/explain/ExplainReport.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>

using namespace Qt::StringLiterals;
using namespace ExplainForm;

// The residential document on the form of 2024-07-10 (and its further version), used as a
// broker does over a lease: the title boxes from the contract, ④ and the new fields taking what
// is clicked and typed, and the wording of the day on screen and on paper.
class TestExplainEH2024 : public QObject
{
    Q_OBJECT

private slots:
    void buildingBoxFromTheContract_data();
    void buildingBoxFromTheContract();
    void leaseChecksTakeInput_data();
    void leaseChecksTakeInput();
    void wordingOfTheDay();
    void itemsOfTheLeaseFigures();
    void officetelRateFollowsAreaAndBox_data();
    void officetelRateFollowsAreaAndBox();
};

namespace {

void openForm(ExplainFixture &f, int no, const Description &form)
{
    QVERIFY(f.open(no, form)->isActiveWindow());
}

void click(ExplainFixture &f, const QString &number)
{
    auto *button = f.c<QAbstractButton>(number);
    QVERIFY2(button, qPrintable(number));
    if (auto *scroll = f.doc->findChild<QScrollArea *>())
        scroll->ensureWidgetVisible(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace

void TestExplainEH2024::buildingBoxFromTheContract_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("deal");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("dealBox");
    QTest::newRow("officetel lease") << u"오피스텔"_s << u"월세"_s << u"2001"_s << u"004"_s;
    QTest::newRow("officetel sale") << u"오피스텔"_s << u"매매"_s << u"2001"_s << u"003"_s;
    QTest::newRow("apartment lease") << u"아파트"_s << u"전세"_s << u"002"_s << u"004"_s;
    QTest::newRow("house") << u"다가구주택"_s << u"월세"_s << u"001"_s << u"004"_s;
}

// One housing type is ticked, the officetel its own box on this form.
void TestExplainEH2024::buildingBoxFromTheContract()
{
    QFETCH(QString, property);
    QFETCH(QString, deal);
    QFETCH(QString, ticked);
    QFETCH(QString, dealBox);
    for (const Description *form : {&residential2024(), &residential2026()}) {
        ExplainFixture f;
        QVERIFY(f.insertContract(ExplainFixture::contract(31, property, deal, 50000000, 600000)));
        openForm(f, 31, *form);
        for (const QString &box : {u"001"_s, u"002"_s, u"2001"_s})
            QVERIFY2(f.checked(box) == (box == ticked), qPrintable(box));
        QVERIFY(f.checked(dealBox));
        // The contract's parties and object still come over; the resident number does not.
        QCOMPARE(f.text(u"101"_s), u"서울특별시 강남구 테헤란로 123"_s);
        QCOMPARE(f.text(u"1505"_s), u"홍길동"_s);
        QCOMPARE(f.text(u"2112"_s), QString());
        QVERIFY(!f.doc->control(u"1503"_s));
        QCOMPARE(f.doc->printValues().value(u"q_2001"_s), ticked == u"2001" ? u"√"_s : QString());
    }
}

void TestExplainEH2024::leaseChecksTakeInput_data()
{
    QTest::addColumn<bool>("further");
    QTest::newRow("2024-07-10") << false;
    QTest::newRow("2026-08-28") << true;
}

// ④'s boxes and buttons answer clicks, its figures and the other new fields take typing, and
// what was entered is what the printout shows.
void TestExplainEH2024::leaseChecksTakeInput()
{
    QFETCH(bool, further);
    const Description &form = further ? residential2026() : residential2024();
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(32, u"오피스텔"_s, u"월세"_s, 50000000, 600000)));
    openForm(f, 32, form);

    for (const QString &n : {u"2021"_s, u"2022"_s, u"2026"_s, u"2045"_s, u"2062"_s, u"2065"_s})
        click(f, n);
    for (const QString &n : {u"2021"_s, u"2022"_s, u"2026"_s, u"2045"_s, u"2062"_s, u"2065"_s})
        QVERIFY2(f.checked(n), qPrintable(n));
    QVERIFY(!f.checked(u"2024"_s));
    click(f, u"2022"_s); // a second click takes the tick away
    QVERIFY(!f.checked(u"2022"_s));

    // One choice per line: 전입세대 확인서, 민간임대 등록여부, 계약갱신 요구권, 현장안내.
    click(f, u"2027"_s);
    click(f, u"2029"_s);
    QVERIFY(f.checked(u"2029"_s) && !f.checked(u"2027"_s));
    click(f, u"2041"_s);
    click(f, u"2048"_s);
    QVERIFY(f.checked(u"2048"_s) && !f.checked(u"2041"_s));
    click(f, u"2052"_s);
    click(f, u"2103"_s);
    click(f, u"2105"_s);
    QVERIFY(f.checked(u"2052"_s) && f.checked(u"2103"_s) && f.checked(u"2105"_s));
    // The smoke alarm has "없음" until told otherwise; heating may be district heating.
    QVERIFY(f.checked(u"2081"_s));
    click(f, u"2082"_s);
    click(f, u"2084"_s);
    QVERIFY(f.checked(u"2082"_s) && !f.checked(u"2081"_s) && f.checked(u"2084"_s) && !f.checked(u"1020"_s));

    const QList<std::pair<QString, QString>> typed{
        {u"2031"_s, u"16500"_s},        {u"2032"_s, u"5500"_s},       {u"2044"_s, u"단기민간임대"_s},
        {u"2046"_s, u"10년"_s},          {u"2047"_s, u"2024-01-02"_s}, {u"2061"_s, u"150,000"_s},
        {u"2069"_s, u"청소비"_s},        {u"2011"_s, u"적용"_s},        {u"2012"_s, u"진도 6.5"_s},
        {u"2083"_s, u"3"_s},             {u"2094"_s, u"거실 마루"_s},   {u"2111"_s, u"1970-05-01"_s},
        {u"2112"_s, u"1980-01-01"_s},    {u"2113"_s, u"김소속"_s},
    };
    for (const auto &[number, keys] : typed)
        f.type(number, keys);
    if (further) {
        click(f, u"2201"_s);
        click(f, u"2204"_s);
        f.type(u"2205"_s, u"30,000"_s);
    }
    for (const auto &[number, keys] : typed)
        QVERIFY2(f.text(number) == keys, qPrintable(number + u": "_s + f.text(number)));

    const QMap<QString, QString> values = f.doc->printValues();
    const Report::Document doc = ExplainReport::build(u"EH"_s, form.version, values);
    QVERIFY(doc.pages.size() >= 3);
    for (const auto &[number, keys] : typed)
        QCOMPARE(doc.label(u"q_"_s + number), keys);
    for (const QString &n : {u"2021"_s, u"2026"_s, u"2029"_s, u"2048"_s, u"2052"_s, u"2103"_s, u"2105"_s, u"2001"_s})
        QVERIFY2(doc.label(u"q_"_s + n) == u"√"_s, qPrintable(n));
    for (const QString &n : {u"2022"_s, u"2027"_s, u"2041"_s, u"002"_s})
        QVERIFY2(doc.label(u"q_"_s + n).isEmpty(), qPrintable(n));
    if (further) {
        QCOMPARE(doc.label(u"q_2201"_s), u"√"_s);
        QCOMPARE(doc.label(u"q_2204"_s), u"√"_s);
        QCOMPARE(doc.label(u"q_2205"_s), u"30,000"_s);
    }
}

// The screen and the paper say 개업공인중개사 and 중개보수; the parties give their birth dates.
void TestExplainEH2024::wordingOfTheDay()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(33, u"아파트"_s, u"전세"_s, 300000000)));
    openForm(f, 33, residential2024());
    // The form on the paper, the calculation note beside the commission included.
    const QWidget *sheet = f.doc->findChild<QWidget *>(u"DocumentPaper"_s);
    QVERIFY(sheet);
    QStringList shown;
    for (const QLabel *l : sheet->findChildren<QLabel *>())
        shown << l->text();
    for (const QAbstractButton *b : sheet->findChildren<QAbstractButton *>())
        shown << b->text();
    if (const QByteArray keep = qgetenv("BROKER_KEEP_PDF"); !keep.isEmpty())
        for (int top = 0, n = 1; top < sheet->height(); top += 1200, ++n)
            const_cast<QWidget *>(sheet)
                ->grab(QRect(0, top, sheet->width(), 1200))
                .save(QString::fromLocal8Bit(keep) + u"explain-eh-2024-screen-%1.png"_s.arg(n));
    const QString all = shown.join(u'\n');
    for (const QString &word : {u"개업공인중개사 기본 확인사항"_s, u"Ⅲ. 중개보수 등에 관한 사항"_s, u"주거용 오피스텔"_s,
                                u"④임대차"_s, u"최우선변제금"_s, u"⑭현장안내"_s, u"생년월일"_s, u"소속공인중개사"_s})
        QVERIFY2(all.contains(word), qPrintable(word));
    QVERIFY2(!all.contains(u"중개업자"_s), qPrintable(all));
    QVERIFY(!all.contains(u"중개수수료"_s));

    QStringList printed;
    const Report::Document doc = ExplainReport::build(u"EH"_s, residential2024().version, f.doc->printValues());
    for (const Report::Page &p : doc.pages)
        for (const Report::Item &i : p.items)
            printed << i.text;
    const QString paper = printed.join(u'\n');
    QVERIFY(paper.contains(u"중개보수"_s) && paper.contains(u"생 년 월 일"_s));
    QVERIFY(!paper.contains(u"중개업자"_s) && !paper.contains(u"중개수수료"_s) && !paper.contains(u"주민"_s));
}

// The two 최우선변제금 figures are plain one-line fields of the extension row, which the import
// fills from the table of the day; the officetel box is a box of that row too.
void TestExplainEH2024::itemsOfTheLeaseFigures()
{
    for (const Description *form : {&residential2024(), &residential2026()}) {
        for (const QString &n : {u"2031"_s, u"2032"_s}) {
            const Item *i = form->item(n);
            QVERIFY(i && i->kind == Kind::Text && i->extended && !i->amount && i->input == Input::Free);
        }
        QVERIFY(form->item(u"2001"_s) && form->item(u"2001"_s)->kind == Kind::Check && form->item(u"2001"_s)->extended);
    }
    QVERIFY(!residential2024().item(u"2201"_s));
    QVERIFY(residential2026().item(u"2201"_s) && residential2026().item(u"2205"_s));
}

void TestExplainEH2024::officetelRateFollowsAreaAndBox_data()
{
    // Steps: "area=<text>" types the 전용면적 and leaves it with Tab, "box" clicks the facilities
    // box. A monthly rent of 10,000,000 and 500,000 a month is 60,000,000 on the lease basis.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("commission");
    QTest::addColumn<bool>("boxTicked");
    QTest::addColumn<bool>("boxEnabled");
    QTest::newRow("as opened: no area, the box says") << QStringList{} << u"0.4"_s << u"₩240,000"_s << true << true;
    QTest::newRow("area up to 85 with the box") << QStringList{u"area=28.5"_s} << u"0.4"_s << u"₩240,000"_s << true
                                                << true;
    QTest::newRow("area over 85 whatever the box") << QStringList{u"area=90"_s} << u"0.9"_s << u"₩540,000"_s << true
                                                   << false;
    QTest::newRow("area corrected to 85") << QStringList{u"area=90"_s, u"area=85"_s} << u"0.4"_s << u"₩240,000"_s
                                          << true << true;
    QTest::newRow("area emptied again") << QStringList{u"area=120.5㎡"_s, u"area="_s} << u"0.4"_s << u"₩240,000"_s
                                        << true << true;
    QTest::newRow("box unticked, no area") << QStringList{u"box"_s} << u"0.9"_s << u"₩540,000"_s << false << true;
    QTest::newRow("box unticked, area typed") << QStringList{u"box"_s, u"area=28.5"_s} << u"0.9"_s << u"₩540,000"_s
                                              << false << true;
    QTest::newRow("area typed, box unticked and ticked") << QStringList{u"area=28.5"_s, u"box"_s, u"box"_s} << u"0.4"_s
                                                         << u"₩240,000"_s << true << true;
}

// The officetel's rate follows what the broker types into 전용면적 and the facilities box,
// whichever changes last; typed expenses stay.
void TestExplainEH2024::officetelRateFollowsAreaAndBox()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, rate);
    QFETCH(QString, commission);
    QFETCH(bool, boxTicked);
    QFETCH(bool, boxEnabled);
    ExplainFixture f;
    QVariantMap contract = ExplainFixture::contract(34, u"오피스텔"_s, u"월세"_s, 1e7, 5e5);
    contract.remove(u"M_C6"_s); // no area in the contract
    QVERIFY(f.insertContract(contract));
    openForm(f, 34, residential2024());
    QCOMPARE(f.text(u"105"_s), QString());
    auto *box = f.doc->findChild<QCheckBox *>(u"cb_OfficetelFacilities"_s);
    QVERIFY(box);
    f.type(u"1308"_s, u"30000"_s);

    for (const QString &step : steps) {
        if (step == u"box") {
            f.doc->findChild<QScrollArea *>()->ensureWidgetVisible(box);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        } else {
            f.type(u"105"_s, step.section(u'=', 1));
        }
    }
    // The commission section as drawn, to look at.
    if (const QByteArray keep = qgetenv("BROKER_KEEP_SCREEN"); !keep.isEmpty()) {
        QWidget *section = box;
        while (section->parentWidget() && section->parentWidget()->objectName() != u"DocumentPaper")
            section = section->parentWidget();
        section->grab().save(QString::fromLocal8Bit(keep) + u"officetel-"_s + QString::fromLatin1(QTest::currentDataTag())
                             + u".png"_s);
    }
    QCOMPARE(f.text(u"1307"_s), rate);
    QCOMPARE(f.text(u"1301"_s), commission);
    QCOMPARE(box->isChecked(), boxTicked);
    QCOMPARE(box->isEnabled(), boxEnabled);
    QCOMPARE(f.text(u"1303"_s), u"₩30,000"_s);
    QCOMPARE(f.doc->commission().total, f.doc->commission().commission + 30000);
    const QString note = f.doc->findChild<QLabel *>(u"slbl_SSR"_s)->text();
    QCOMPARE(note, u"중개보수 계산내역 : [₩10,000,000+(₩500,000*100)]"_s);
}

QTEST_MAIN(TestExplainEH2024)
#include "tst_explain_eh2024.moc"
