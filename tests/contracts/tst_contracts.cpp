#include "Fakes.h"
#include "TestDatabase.h"

#include "screens/contracts/ContractHooks.h"
#include "screens/contracts/ContractScreens.h"
#include "screens/contracts/DatePickerField.h"
#include "screens/contracts/TFJSImdae.h"
#include "screens/contracts/TFMaemae.h"
#include "screens/contracts/TFWSImdae.h"
#include "shell/input/AmountField.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A contract screen embedded in a window of its own, on a fresh database.
struct Fixture
{
    TestDatabase db;
    TestContext t{QStringLiteral("contracts")};
    QWidget window;
    QPointer<ContractScreen> screen;

    explicit Fixture(int kind, const QString &contractKind = QString(), const QString &no = QString(),
                     const QString &date = QString())
    {
        db.connect(t.ctx.connectionName);
        t.global.gPropertyKind = QStringLiteral("아파트");
        t.global.gExplainKind = QStringLiteral("ET");
        t.global.gContractKind = contractKind;
        t.global.gSelWorkNo = no;
        t.global.gSelWorkDate = date;
        t.global.gOfficeName = QStringLiteral("한빛공인중개사사무소");
        t.global.gOfficeAddress = QStringLiteral("서울특별시 마포구 월드컵로 10");
        window.resize(1000, 800);
        new QVBoxLayout(&window);
        screen = static_cast<ContractScreen *>(createContractScreen(kind, t.ctx, &window));
        screen->embedIn(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        QTest::qWaitForWindowActive(&window);
    }

    template <typename T = QWidget>
    T *w(const QString &name) const { return screen->findChild<T *>(name); }

    // Types into a field as a user does and leaves it with Tab.
    void type(const QString &name, const QString &text)
    {
        QWidget *field = w(name);
        focus(field);
        if (auto *e = qobject_cast<QLineEdit *>(field); e && !qobject_cast<AmountField *>(field))
            e->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
        QTest::qWait(1);
    }

    // Gives a field the focus once the exit rules it sets off (which may move the focus) have run.
    static void focus(QWidget *field)
    {
        for (int i = 0; i < 5 && !field->hasFocus(); ++i) {
            field->setFocus(Qt::TabFocusReason);
            QTest::qWait(20);
        }
        QVERIFY(field->hasFocus());
    }

    double value(const QString &name) const { return w<AmountField>(name)->value(); }
    QString text(const QString &name) const { return w<QLineEdit>(name)->text(); }

    QVariantMap row() const
    {
        QSqlQuery q(QSqlDatabase::database(t.ctx.connectionName));
        q.exec(QStringLiteral("select * from t_mcontract order by m_wkno desc"));
        QVariantMap r;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                r.insert(q.record().fieldName(i), q.value(i));
        return r;
    }

    void fillRequired(const QStringList &names)
    {
        for (const QString &n : names)
            w<QLineEdit>(n)->setText(QStringLiteral("값 ") + n);
    }
};

} // namespace

class TestContracts : public QObject
{
    Q_OBJECT

private slots:
    void saleBalanceRules();
    void saleLoanCheck();
    void requiredFieldsInOrder_data();
    void requiredFieldsInOrder();
    void saveTwiceThenReload();
    void leaseColumnsAndDates();
    void monthlyRentRules();
    void listingMarkedInSameTransaction();
    void missingContractCloses();
    void explanationButtonFollowsTheKind();
    void closeAsksBeforeDroppingTypedChanges();
};

void TestContracts::saleBalanceRules()
{
    Fixture f(1);
    QCOMPARE(f.w<QLabel>(QStringLiteral("sp_Title"))->text(), QStringLiteral("아파트  매매 계약서 "));
    QCOMPARE(f.text(QStringLiteral("m_44")), QStringLiteral("한빛공인중개사사무소"));
    QCOMPARE(f.text(QStringLiteral("m_22")), QStringLiteral("2026"));
    QVERIFY(!f.w(QStringLiteral("m_14"))->isEnabled());
    // Screens that are not there yet cannot be opened.
    QVERIFY(!f.w(QStringLiteral("b_Confirm"))->isEnabled());
    QVERIFY(!f.w(QStringLiteral("b_SPEC"))->isEnabled());
    f.w<QPushButton>(QStringLiteral("sBitBtn2"))->click();
    QCOMPARE(f.t.desktop.opened.value(0).toString(), QStringLiteral("https://www.juso.go.kr/support/openSearchPageJibun.do"));

    f.type(QStringLiteral("m_8"), QStringLiteral("500000000"));
    QCOMPARE(f.text(QStringLiteral("m_8")), QStringLiteral("五億"));
    f.type(QStringLiteral("m_9"), QStringLiteral("50000000"));
    f.type(QStringLiteral("m_13"), QStringLiteral("200000000"));
    QCOMPARE(f.value(QStringLiteral("m_17")), 250000000.0);
    QCOMPARE(f.text(QStringLiteral("m_17")), QStringLiteral("貳億五阡萬"));
    QVERIFY(f.w(QStringLiteral("m_14"))->isEnabled());
    QCOMPARE(f.w<DatePickerField>(QStringLiteral("m_14"))->dateText(), QStringLiteral("2026-03-05"));
    QTRY_VERIFY(f.w(QStringLiteral("m_14"))->hasFocus());

    // A typed balance is replaced by the computed one; a zero leaves it.
    f.type(QStringLiteral("m_17"), QStringLiteral("123"));
    QCOMPARE(f.value(QStringLiteral("m_17")), 250000000.0);

    // Leaving the balance date carries it into the delivery date.
    f.w<DatePickerField>(QStringLiteral("m_18"))->setDateText(QStringLiteral("2026-05-31"));
    f.w(QStringLiteral("m_18"))->setFocus();
    QTRY_VERIFY(f.w(QStringLiteral("m_18"))->hasFocus());
    f.w(QStringLiteral("m_21"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.text(QStringLiteral("m_191")) + f.text(QStringLiteral("m_192")) + f.text(QStringLiteral("m_193")),
             QStringLiteral("20260531"));
}

void TestContracts::saleLoanCheck()
{
    Fixture f(1);
    f.type(QStringLiteral("m_8"), QStringLiteral("500000000"));
    f.type(QStringLiteral("m_9"), QStringLiteral("50000000"));
    QVERIFY(!f.w(QStringLiteral("m_12"))->isEnabled());
    f.type(QStringLiteral("m_11"), QStringLiteral("100000000"));
    auto *mode = f.w<QComboBox>(QStringLiteral("m_12"));
    QVERIFY(mode->isEnabled());
    QTRY_VERIFY(mode->hasFocus());
    QTest::keyClick(mode, Qt::Key_Tab); // item 0: the buyer takes the loan over
    QCOMPARE(f.value(QStringLiteral("m_17")), 350000000.0);
    f.type(QStringLiteral("m_13"), QStringLiteral("200000000"));
    QCOMPARE(f.value(QStringLiteral("m_17")), 150000000.0);

    // With the loan left to the seller, leaving the interim payment ignores the loan.
    mode->setCurrentIndex(1);
    f.type(QStringLiteral("m_13"), QStringLiteral("200000000"));
    QCOMPARE(f.value(QStringLiteral("m_17")), 250000000.0);

    // Balance computed with the loan, then the seller is to clear it: the amounts do not add up.
    mode->setCurrentIndex(0);
    Fixture::focus(mode);
    QTest::keyClick(mode, Qt::Key_Tab);
    QCOMPARE(f.value(QStringLiteral("m_17")), 150000000.0);
    Fixture::focus(mode);
    mode->setCurrentIndex(1);
    QTest::keyClick(mode, Qt::Key_Tab);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  잔금 오류입니다 !!!...  "));
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Information);
    QTRY_VERIFY(f.w(QStringLiteral("m_11"))->hasFocus());
    QCOMPARE(f.value(QStringLiteral("m_17")), 150000000.0);

    // The price changed after the loan was taken over: the balance ignores the loan until the
    // loan list or an interim payment is left again.
    mode->setCurrentIndex(0);
    f.type(QStringLiteral("m_11"), QStringLiteral("100000000")); // leaving the loan goes to its list
    QTRY_VERIFY(mode->hasFocus());
    f.type(QStringLiteral("m_8"), QStringLiteral("600000000"));
    QCOMPARE(f.value(QStringLiteral("m_17")), 350000000.0);
}

void TestContracts::requiredFieldsInOrder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("required");
    QTest::newRow("sale") << 1 << QStringList{QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_25"), QStringLiteral("m_34")};
    QTest::newRow("jeonse") << 2 << QStringList{QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_22"), QStringLiteral("m_31")};
    QTest::newRow("monthly") << 3 << QStringList{QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_25"), QStringLiteral("m_34")};
}

void TestContracts::requiredFieldsInOrder()
{
    QFETCH(int, kind);
    QFETCH(QStringList, required);
    Fixture f(kind);
    // Each field in turn is the first empty one: message, focus there, nothing written.
    for (qsizetype i = 0; i < required.size(); ++i) {
        f.fillRequired(required.mid(0, i));
        f.w<QPushButton>(QStringLiteral("b_Save"))->click();
        QCOMPARE(f.t.messages.lastText(), QStringLiteral(" 입력자료를 체크하시오.   "));
        QTRY_VERIFY2(f.w(required.at(i))->hasFocus(), qPrintable(required.at(i)));
    }
    QVERIFY(f.row().isEmpty());
    f.fillRequired(required);
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
}

void TestContracts::saveTwiceThenReload()
{
    QString no, date;
    {
        Fixture f(1);
        f.fillRequired({QStringLiteral("m_1"), QStringLiteral("m_25"), QStringLiteral("m_34")});
        f.type(QStringLiteral("m_8"), QStringLiteral("500000000"));
        f.type(QStringLiteral("m_11"), QStringLiteral("100000000"));
        f.w<QComboBox>(QStringLiteral("m_26"))->setCurrentIndex(1);
        f.w<QPlainTextEdit>(QStringLiteral("m_21"))->setPlainText(QStringLiteral("1. 첫째 줄\n2. 둘째 줄"));
        f.w<QCheckBox>(QStringLiteral("sCheckBox1"))->setChecked(true);
        QVERIFY(f.w(QStringLiteral("sPanel82"))->isVisible());
        f.w<QLineEdit>(QStringLiteral("m_52"))->setText(QStringLiteral("  공동 부동산  "));

        f.w<QPushButton>(QStringLiteral("b_Save"))->click();
        QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
        no = f.text(QStringLiteral("SEQ"));
        date = f.text(QStringLiteral("DAT"));
        QCOMPARE(no, QStringLiteral("1"));
        QCOMPARE(date, QStringLiteral("2026-03-05"));
        QVariantMap r = f.row();
        QCOMPARE(r.value(QStringLiteral("M_GRGB")).toString(), QStringLiteral("매매"));
        QCOMPARE(r.value(QStringLiteral("M_MMGB")).toString(), QStringLiteral("아파트"));
        QCOMPARE(r.value(QStringLiteral("M_C23")).toDouble(), 100000000.0);
        QCOMPARE(r.value(QStringLiteral("M_C27")).toDouble(), 0.0);
        QCOMPARE(r.value(QStringLiteral("M_C30")).toString(), QStringLiteral("원정은  현 상태에서 매수인이 승계함."));
        QCOMPARE(r.value(QStringLiteral("M_C52")).toString(), QStringLiteral("법인번호"));
        QCOMPARE(r.value(QStringLiteral("M_C45")).toString(), QStringLiteral("1. 첫째 줄\r\n2. 둘째 줄"));
        QCOMPARE(r.value(QStringLiteral("M_C80")).toString(), QStringLiteral("Y"));
        QCOMPARE(r.value(QStringLiteral("M_C82")).toString(), QStringLiteral("공동 부동산"));
        QCOMPARE(r.value(QStringLiteral("M_C99")).toString(), QStringLiteral("ET"));
        QVERIFY(r.value(QStringLiteral("M_C33")).toString().isEmpty()); // no second interim payment

        // The second save updates the same row; unchecking empties the second broker.
        f.w<QCheckBox>(QStringLiteral("sCheckBox1"))->setChecked(false);
        f.w<QPushButton>(QStringLiteral("b_Save"))->click();
        QCOMPARE(f.t.messages.lastText(), QStringLiteral("  UPDATE Data OK !!!  "));
        QCOMPARE(f.text(QStringLiteral("SEQ")), no);
        r = f.row();
        QCOMPARE(r.value(QStringLiteral("M_WKNO")).toInt(), 1);
        QCOMPARE(r.value(QStringLiteral("M_C80")).toString(), QString());
        QCOMPARE(r.value(QStringLiteral("M_C82")).toString(), QString());
        f.w<QCheckBox>(QStringLiteral("sCheckBox1"))->setChecked(true);
        f.w<QLineEdit>(QStringLiteral("m_52"))->setText(QStringLiteral("공동 부동산"));
        f.w<QPushButton>(QStringLiteral("b_Save"))->click();

        // Reopen it as the data browser would.
        TestContext &t = f.t;
        t.global.gExplainKind.clear();
        t.global.gContractKind = QStringLiteral("MM");
        t.global.gSelWorkNo = no;
        t.global.gSelWorkDate = date;
        auto *again = new TFMaemae(t.ctx, &f.window);
        again->embedIn(&f.window);
        QCOMPARE(again->findChild<QLineEdit *>(QStringLiteral("SEQ"))->text(), no);
        QCOMPARE(again->findChild<AmountField *>(QStringLiteral("m_8"))->value(), 500000000.0);
        QVERIFY(again->findChild<QComboBox *>(QStringLiteral("m_12"))->isEnabled());
        QCOMPARE(again->findChild<QComboBox *>(QStringLiteral("m_26"))->currentText(), QStringLiteral("법인번호"));
        QVERIFY(again->findChild<QCheckBox *>(QStringLiteral("sCheckBox1"))->isChecked());
        QVERIFY(again->findChild<QWidget *>(QStringLiteral("sPanel82"))->isVisible());
        QCOMPARE(again->findChild<QLineEdit *>(QStringLiteral("m_52"))->text(), QStringLiteral("공동 부동산"));
        QCOMPARE(again->findChild<QPlainTextEdit *>(QStringLiteral("m_21"))->toPlainText(), QStringLiteral("1. 첫째 줄\n2. 둘째 줄"));
        QCOMPARE(t.global.gExplainKind, QStringLiteral("ET"));
        QVERIFY(!again->findChild<QWidget *>(QStringLiteral("m_14"))->isEnabled()); // no interim payment
    }
}

void TestContracts::leaseColumnsAndDates()
{
    Fixture f(2);
    QCOMPARE(f.w<QLabel>(QStringLiteral("sp_Title"))->text(), QStringLiteral("아파트  임대차 (전세) 계약서"));
    // A new lease ends two years after today.
    QCOMPARE(f.text(QStringLiteral("m_181")) + f.text(QStringLiteral("m_182")) + f.text(QStringLiteral("m_183")),
             QStringLiteral("20280305"));

    f.type(QStringLiteral("m_10"), QStringLiteral("300000000"));
    f.type(QStringLiteral("m_11"), QStringLiteral("30000000"));
    f.type(QStringLiteral("m_13"), QStringLiteral("100000000"));
    QCOMPARE(f.value(QStringLiteral("m_15")), 170000000.0);
    QCOMPARE(f.w<DatePickerField>(QStringLiteral("m_14"))->dateText(), QStringLiteral("2026-03-05"));

    // The balance date sets delivery and the end two calendar years on (29 Feb → 28 Feb).
    for (const auto &[balance, end] : {std::pair{QStringLiteral("2014-02-28"), QStringLiteral("2016-02-28")},
                                       std::pair{QStringLiteral("2024-02-29"), QStringLiteral("2026-02-28")}}) {
        auto *date = f.w<DatePickerField>(QStringLiteral("m_16"));
        date->setDateText(balance);
        emit date->left();
        QCOMPARE(f.text(QStringLiteral("m_171")) + QLatin1Char('-') + f.text(QStringLiteral("m_172")) + QLatin1Char('-')
                     + f.text(QStringLiteral("m_173")),
                 balance);
        QCOMPARE(f.text(QStringLiteral("m_181")) + QLatin1Char('-') + f.text(QStringLiteral("m_182")) + QLatin1Char('-')
                     + f.text(QStringLiteral("m_183")),
                 end);
    }
    f.fillRequired({QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_22"), QStringLiteral("m_31")});
    f.w<QLineEdit>(QStringLiteral("m_9"))->setText(QStringLiteral(" 84.5 "));
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    const QVariantMap r = f.row();
    QCOMPARE(r.value(QStringLiteral("M_GRGB")).toString(), QStringLiteral("전세"));
    for (const char *zero : {"M_C23", "M_C25", "M_C27"})
        QCOMPARE(r.value(QString::fromLatin1(zero)).toDouble(), 0.0);
    for (const char *none : {"M_C28", "M_C29", "M_C30", "M_C33"})
        QVERIFY2(r.value(QString::fromLatin1(none)).isNull(), none);
    QCOMPARE(r.value(QStringLiteral("M_C7")).toString(), QStringLiteral("값 m_8"));
    QCOMPARE(r.value(QStringLiteral("M_C8")).toString(), QStringLiteral("84.5"));
    QCOMPARE(r.value(QStringLiteral("M_C21")).toDouble(), 300000000.0);
    QCOMPARE(r.value(QStringLiteral("M_C42")).toString(), QStringLiteral("2026-02-28"));
    QCOMPARE(r.value(QStringLiteral("M_C99")).toString(), QStringLiteral("ET"));

    // Memo: 8 pt from its eighth line on.
    auto *memo = f.w<QPlainTextEdit>(QStringLiteral("m_20"));
    memo->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7"));
    QCOMPARE(memo->font().pointSizeF(), 10.0);
    memo->appendPlainText(QStringLiteral("8"));
    QCOMPARE(memo->font().pointSizeF(), 8.0);
}

void TestContracts::monthlyRentRules()
{
    Fixture f(3);
    // Tabbing through an empty rent field is refused and keeps the focus there.
    f.type(QStringLiteral("m_17"), QString());
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  차임 오류입니다 !!!...  "));
    QTRY_VERIFY(f.w(QStringLiteral("m_17"))->hasFocus());

    f.type(QStringLiteral("m_17"), QStringLiteral("500000"));
    QCOMPARE(f.text(QStringLiteral("m_17")), QStringLiteral("五拾萬"));
    f.w<QComboBox>(QStringLiteral("m_18"))->setCurrentText(QStringLiteral("후불로"));
    f.type(QStringLiteral("m_19"), QStringLiteral("2x5"));
    QCOMPARE(f.text(QStringLiteral("m_19")), QStringLiteral("25"));
    f.type(QStringLiteral("m_10"), QStringLiteral("10000000"));
    f.type(QStringLiteral("m_15"), QStringLiteral("9000000"));
    QCOMPARE(f.w<DatePickerField>(QStringLiteral("m_16"))->dateText(), QStringLiteral("2026-03-05"));

    f.fillRequired({QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_25"), QStringLiteral("m_34")});
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QVariantMap r = f.row();
    QCOMPARE(r.value(QStringLiteral("M_GRGB")).toString(), QStringLiteral("월세"));
    QCOMPARE(r.value(QStringLiteral("M_C27")).toDouble(), 500000.0);
    QCOMPARE(r.value(QStringLiteral("M_C28")).toString(), QStringLiteral("후불로"));
    QCOMPARE(r.value(QStringLiteral("M_C29")).toString(), QStringLiteral("25"));
    QCOMPARE(r.value(QStringLiteral("M_C23")).toDouble(), 0.0);

    // Nothing chosen stores the placeholder.
    f.w<QComboBox>(QStringLiteral("m_18"))->setCurrentIndex(0);
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QCOMPARE(f.row().value(QStringLiteral("M_C28")).toString(), QStringLiteral("선택"));
}

void TestContracts::listingMarkedInSameTransaction()
{
    Fixture f(1);
    QSqlDatabase db = QSqlDatabase::database(f.t.ctx.connectionName);
    QVERIFY(QSqlQuery(db).exec(QStringLiteral(
        "insert into t_customer (c_wkno, c_wkdt, c_csgb, c_stat) values (9, '2026-02-01', '매도', '접수')")));
    auto status = [&] {
        QSqlQuery q(db);
        q.exec(QStringLiteral("select c_stat from t_customer where c_wkno = 9"));
        return q.next() ? q.value(0).toString() : QString();
    };
    f.fillRequired({QStringLiteral("m_8"), QStringLiteral("m_25"), QStringLiteral("m_34")});
    f.w<QLineEdit>(QStringLiteral("m_WKNO"))->setText(QStringLiteral("9"));
    f.w<QLineEdit>(QStringLiteral("m_WKDT"))->setText(QStringLiteral("2026-02-01"));

    // The insert fails (a location longer than its column): the listing stays as it was.
    f.w<QLineEdit>(QStringLiteral("m_1"))->setText(QString(200, QChar(0xAC00)));
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Insert Data Error !!!  "));
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Warning);
    QCOMPARE(status(), QStringLiteral("접수"));
    QVERIFY(f.row().isEmpty());

    // Saved properly, both land; a later save leaves the listing alone.
    f.w<QLineEdit>(QStringLiteral("m_1"))->setText(QStringLiteral("서울특별시 마포구 합정동 1"));
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
    QCOMPARE(status(), QStringLiteral("완료"));
    QSqlQuery(db).exec(QStringLiteral("update t_customer set c_stat = '접수'"));
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  UPDATE Data OK !!!  "));
    QCOMPARE(status(), QStringLiteral("접수"));
}

void TestContracts::missingContractCloses()
{
    Fixture f(2, QStringLiteral("JJ"), QStringLiteral("77"), QStringLiteral("2026-01-01"));
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  조회 할 자료가 없습니다. !!!  "));
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Warning);
    QTRY_VERIFY(f.screen.isNull());
    QVERIFY(!f.t.global.FJSImdae);
    QVERIFY(f.t.shell.menuEnabled); // a contract screen leaves the menu alone

    // A kind code that is not the screen's own (the selector hands the property kind) starts empty.
    Fixture empty(2, QStringLiteral("아파트"), QStringLiteral("77"), QStringLiteral("2026-01-01"));
    QVERIFY(empty.t.messages.shown.isEmpty());
    QVERIFY(empty.text(QStringLiteral("SEQ")).isEmpty());
}

void TestContracts::explanationButtonFollowsTheKind()
{
    int opened = 0;
    ContractHooks::setExplanation(QStringLiteral("EH"), [&](ScreenContext &, QWidget *) { ++opened; });
    {
        Fixture land(1); // the selector chose "ET", which has no document yet
        QVERIFY(!land.w(QStringLiteral("b_Confirm"))->isEnabled());
    }
    Fixture f(1);
    f.t.global.gExplainKind = QStringLiteral("EH");
    auto *residential = static_cast<ContractScreen *>(createContractScreen(2, f.t.ctx, &f.window));
    auto *confirm = residential->findChild<QPushButton *>(QStringLiteral("b_Confirm"));
    QVERIFY(confirm->isEnabled());
    confirm->click(); // not saved yet
    QCOMPARE(f.t.messages.lastText(), QStringLiteral(" 자료를 등록한 후 설명서를 작성하시오...   "));
    QCOMPARE(opened, 0);
    delete residential;
    ContractHooks::setExplanation(QStringLiteral("EH"), {});
}

void TestContracts::closeAsksBeforeDroppingTypedChanges()
{
    Fixture f(1);
    auto close = [&f] {
        QTest::mouseClick(f.w<QPushButton>(QStringLiteral("b_Close")), Qt::LeftButton);
        QTest::qWait(1);
    };
    f.type(QStringLiteral("m_1"), QStringLiteral("Mapo 1"));

    // Cancel keeps the screen; a save refused for a missing field keeps it too, with its message.
    f.t.messages.saveAnswers = {SaveChoice::Cancel, SaveChoice::Save};
    close();
    QVERIFY(f.screen);
    QCOMPARE(f.t.messages.saveQuestions.size(), 1);
    close();
    QVERIFY(f.screen);
    QCOMPARE(f.t.messages.saveQuestions.size(), 2);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral(" 입력자료를 체크하시오.   "));
    QVERIFY(f.row().isEmpty());

    // Save with everything needed: stored, then closed.
    f.fillRequired({QStringLiteral("m_1"), QStringLiteral("m_25"), QStringLiteral("m_34")});
    f.type(QStringLiteral("m_8"), QStringLiteral("500000000"));
    f.t.messages.saveAnswers = {SaveChoice::Save};
    close();
    QVERIFY(f.screen.isNull());
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
    const QVariantMap stored = f.row();
    QCOMPARE(stored.value(QStringLiteral("M_MLOC")).toString(), QStringLiteral("값 m_1"));

    // The stored contract opened again and closed untouched: no question.
    TestContext &t = f.t;
    t.global.gContractKind = QStringLiteral("MM");
    t.global.gSelWorkNo = stored.value(QStringLiteral("M_WKNO")).toString();
    t.global.gSelWorkDate = stored.value(QStringLiteral("M_WKDT")).toString();
    QPointer<ContractScreen> again = static_cast<ContractScreen *>(createContractScreen(1, t.ctx, &f.window));
    again->embedIn(&f.window);
    QCOMPARE(again->findChild<QLineEdit *>(QStringLiteral("m_1"))->text(), QStringLiteral("값 m_1"));
    again->close();
    QTest::qWait(1);
    QVERIFY(again.isNull());
    QCOMPARE(t.messages.saveQuestions.size(), 3); // the three above
}

QTEST_MAIN(TestContracts)
#include "tst_contracts.moc"
