/*
 * Drives the sale, jeonse and monthly-rent contract screens through real key presses, focus moves
 * and button clicks on a fresh test database, then checks what the screens show and the
 * t_mcontract rows they write. Fixture builds one screen inside its own active window and sets the
 * global selection fields that decide whether a new contract starts or a stored one loads. It also
 * offers helpers that type as a user does, find controls by object name and read back the newest
 * stored row. Message boxes, save questions, opened links and print jobs are recorded in the test
 * context, so tests check the texts shown and steer answers through queued choices. Reopening a
 * stored contract sets gContractKind, gSelWorkNo and gSelWorkDate before a screen is opened, as
 * the data browser does.
 */
#include "Fakes.h"
#include "TypeText.h"
#include "TestDatabase.h"

#include "screens/contracts/ContractPrinting.h"
#include "screens/contracts/DatePickerField.h"
#include "screens/contracts/TFJSImdae.h"
#include "screens/contracts/TFMaemae.h"
#include "screens/contracts/TFWSImdae.h"
#include "screens/browser/ContractReports.h"
#include "shell/input/AmountField.h"
#include "shell/input/EnterNavigator.h"
#include "shell/input/InputGuard.h"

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
    // Declared after db and t, so it is destroyed before them: the screen it parents goes away
    // while the context and the database connection it uses still exist.
    QWidget window;
    // Guarded pointer that turns null once a screen deletes itself on closing; tests such as
    // missingContractCloses wait for that with QTRY_VERIFY.
    QPointer<ContractScreen> screen;

    // kind picks the screen (1 sale, 2 jeonse, 3 monthly rent, as the data rows name them).
    // contractKind, no and date fill the global selection; when they name a stored contract of
    // this kind, the screen loads it instead of starting empty.
    explicit Fixture(int kind, const QString &contractKind = QString(), const QString &no = QString(),
                     const QString &date = QString())
    {
        // Connects under the context's connection name, which every query in this file reuses, so
        // the tests see the same database the screen writes to.
        db.connect(t.ctx.connectionName);
        // The property kind appears in the screen title and the explanation kind is stored in
        // M_C99, as saleBalanceRules and saveTwiceThenReload check.
        t.global.gPropertyKind = QStringLiteral("아파트");
        t.global.gExplainKind = QStringLiteral("ET");
        t.global.gContractKind = contractKind;
        t.global.gSelWorkNo = no;
        t.global.gSelWorkDate = date;
        // The broker field m_44 of a new sale starts with this office name, as saleBalanceRules
        // checks.
        t.global.gOfficeName = QStringLiteral("한빛공인중개사사무소");
        t.global.gOfficeAddress = QStringLiteral("서울특별시 마포구 월드컵로 10");
        window.resize(1000, 800);
        new QVBoxLayout(&window);
        EnterNavigator::install(&window); // as the main window does
        // The cast assumes openContract built a ContractScreen for this kind.
        screen = static_cast<ContractScreen *>(t.openContract(kind, &window));
        screen->embedIn(&window);
        window.show();
        // Only an active window receives the key clicks the tests send to the screen's fields.
        QApplication::setActiveWindow(&window);
        // A window that never became active takes no keys: the test fails rather than go on.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Looks a control up anywhere below the screen by object name. The result is null when the
    // name is absent or the control is not a T, so callers that dereference it rely on the name
    // existing.
    template <typename T = QWidget>
    T *w(const QString &name) const { return screen->findChild<T *>(name); }

    // Types into a field as a user does and leaves it with Tab.
    void type(const QString &name, const QString &text)
    {
        QWidget *field = w(name);
        focus(field);
        // A plain line edit is cleared so the typed text replaces its content. An amount field is
        // not cleared: focusing it selects its whole text (emptiedAmountIsZero checks this), so
        // the typed keys overwrite the selection.
        if (auto *e = qobject_cast<QLineEdit *>(field); e && !qobject_cast<AmountField *>(field))
            e->clear();
        typeText(field, text);
        // Tab leaves the field along the same path a user takes, which runs its exit rules; the
        // short wait lets queued focus moves and rules finish before the caller checks results.
        QTest::keyClick(field, Qt::Key_Tab);
        QTest::qWait(1);
    }

    // Gives a field the focus once the exit rules it sets off (which may move the focus) have run.
    static void focus(QWidget *field)
    {
        // Up to five tries 20 ms apart, because an exit rule of the field being left may pull the
        // focus elsewhere after setFocus has been called.
        for (int i = 0; i < 5 && !field->hasFocus(); ++i) {
            field->setFocus(Qt::TabFocusReason);
            QTest::qWait(20);
        }
        QVERIFY(field->hasFocus());
    }

    // Reads the numeric value rather than the text, which after leaving the field shows the amount
    // in written form.
    double value(const QString &name) const { return w<AmountField>(name)->value(); }
    QString text(const QString &name) const { return w<QLineEdit>(name)->text(); }

    // Returns the contract row with the highest work number, keyed by column names as the database
    // reports them (upper case, such as M_C23). The map is empty when the table has no row, which
    // the refusal tests rely on.
    QVariantMap row() const
    {
        // Each call runs a fresh query, so it sees writes made since the last call, including
        // those made by hand.
        QSqlQuery q(QSqlDatabase::database(t.ctx.connectionName));
        q.exec(QStringLiteral("select * from t_mcontract order by m_wkno desc"));
        QVariantMap r;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                r.insert(q.record().fieldName(i), q.value(i));
        return r;
    }

    // Sets the text directly with no focus or key events, so no exit rules run. Each field gets 값
    // followed by its own name, which is why later checks expect M_MLOC to read 값 m_1.
    void fillRequired(const QStringList &names)
    {
        for (const QString &n : names)
            w<QLineEdit>(n)->setText(QStringLiteral("값 ") + n);
    }
};

} // namespace

// Each private slot is a test function; a slot whose name ends in _data supplies the rows its
// partner runs once each.
class TestContracts : public QObject
{
    Q_OBJECT

    // How the window comes back after a message box: never by itself (a display without a
    // window manager), at once, or only after the screen's own focus move.
    static void windowManagers()
    {
        // Passed to the message box as reactivateAfterMs: -1 never reactivates the window, 0
        // reactivates it at once, and 60 reactivates it 60 ms later.
        QTest::addColumn<int>("reactivateAfterMs");
        QTest::newRow("no window manager") << -1;
        QTest::newRow("quick window manager") << 0;
        QTest::newRow("slow window manager") << 60;
    }

private slots:
    void saleBalanceRules();
    void saleLoanCheck();
    void emptiedAmountIsZero();
    void requiredFieldsInOrder_data();
    void requiredFieldsInOrder();
    void saveTwiceThenReload();
    void unchosenAndUnusedColumnsAreEmptyText_data();
    void unchosenAndUnusedColumnsAreEmptyText();
    void leaseColumnsAndDates();
    void oneDigitDatePartsStoredAsDates();
    void dateThatIsNoDateIsRefused_data();
    void dateThatIsNoDateIsRefused();
    void monthlyRentRules();
    // Both modal-box tests run once for each window-manager row.
    void refusedRentKeepsTheRent_data() { windowManagers(); }
    void refusedRentKeepsTheRent();
    void balanceErrorLeavesTheLoanLive_data() { windowManagers(); }
    void balanceErrorLeavesTheLoanLive();
    void listingMarkedInSameTransaction();
    void changedOrDeletedMeanwhileAsksFirst();
    void textBoxesHoldWhatTheDatabaseHolds();
    void missingContractCloses();
    void unreadableContractClosesAndPrintsNothing();
    void explanationButtonFollowsTheKind();
    void closeAsksBeforeDroppingTypedChanges();
    void storedRowsStayAsTheyWere_data();
    void storedRowsStayAsTheyWere();
    void blanksAndHiddenSecondBroker_data();
    void blanksAndHiddenSecondBroker();
    void reloadShowsAmountsTakenAwayMeanwhile();
    void passingThroughChangesNothing_data();
    void passingThroughChangesNothing();
};

void TestContracts::saleBalanceRules()
{
    Fixture f(1);
    QCOMPARE(f.w<QLabel>(QStringLiteral("sp_Title"))->text(), QStringLiteral("아파트  매매 계약서 "));
    QCOMPARE(f.text(QStringLiteral("m_44")), QStringLiteral("한빛공인중개사사무소"));
    // A new contract starts with the year part of its contract date filled.
    QCOMPARE(f.text(QStringLiteral("m_22")), QStringLiteral("2026"));
    // The first interim payment date stays disabled until an interim amount is entered.
    QVERIFY(!f.w(QStringLiteral("m_14"))->isEnabled());
    // Screens that are not there yet cannot be opened.
    QVERIFY(!f.w(QStringLiteral("b_Confirm"))->isEnabled());
    QVERIFY(!f.w(QStringLiteral("b_SPEC"))->isEnabled());
    f.w<QPushButton>(QStringLiteral("sBitBtn2"))->click();
    QCOMPARE(f.t.desktop.opened.value(0).toString(), QStringLiteral("https://www.juso.go.kr/support/openSearchPageJibun.do"));

    f.type(QStringLiteral("m_8"), QStringLiteral("500000000"));
    // Leaving an amount field shows the amount in written form, while value() keeps the number.
    QCOMPARE(f.text(QStringLiteral("m_8")), QStringLiteral("五億"));
    f.type(QStringLiteral("m_9"), QStringLiteral("50000000"));
    f.type(QStringLiteral("m_13"), QStringLiteral("200000000"));
    // Balance = price − down − interim: 500M − 50M − 200M = 250M.
    QCOMPARE(f.value(QStringLiteral("m_17")), 250000000.0);
    QCOMPARE(f.text(QStringLiteral("m_17")), QStringLiteral("貳億五阡萬"));
    // Entering the interim amount enables its date field, gives it a default date and moves the
    // focus there.
    QVERIFY(f.w(QStringLiteral("m_14"))->isEnabled());
    QCOMPARE(f.w<DatePickerField>(QStringLiteral("m_14"))->dateText(), QStringLiteral("2026-03-05"));
    QTRY_VERIFY(f.w(QStringLiteral("m_14"))->hasFocus());

    // A typed balance is replaced by the computed one; a zero leaves it.
    f.type(QStringLiteral("m_17"), QStringLiteral("123"));
    // The typed 123 is dropped: on leaving, the nonzero balance is replaced by the computed 250M.
    QCOMPARE(f.value(QStringLiteral("m_17")), 250000000.0);

    // Leaving the balance date carries it into the delivery date.
    f.w<DatePickerField>(QStringLiteral("m_18"))->setDateText(QStringLiteral("2026-05-31"));
    // The balance date must hold the focus first, because moving the focus away from it with a Tab
    // reason is what runs its leave handling.
    f.w(QStringLiteral("m_18"))->setFocus();
    QTRY_VERIFY(f.w(QStringLiteral("m_18"))->hasFocus());
    f.w(QStringLiteral("m_21"))->setFocus(Qt::TabFocusReason);
    // The delivery date is split into year, month and day parts m_191 to m_193; together they must
    // spell the balance date.
    QCOMPARE(f.text(QStringLiteral("m_191")) + f.text(QStringLiteral("m_192")) + f.text(QStringLiteral("m_193")),
             QStringLiteral("20260531"));
}

void TestContracts::saleLoanCheck()
{
    Fixture f(1);
    f.type(QStringLiteral("m_8"), QStringLiteral("500000000"));
    f.type(QStringLiteral("m_9"), QStringLiteral("50000000"));
    // The loan mode list stays disabled until there is a loan amount.
    QVERIFY(!f.w(QStringLiteral("m_12"))->isEnabled());
    f.type(QStringLiteral("m_11"), QStringLiteral("100000000"));
    auto *mode = f.w<QComboBox>(QStringLiteral("m_12"));
    QVERIFY(mode->isEnabled());
    // Leaving the loan field moves the focus to the mode list.
    QTRY_VERIFY(mode->hasFocus());
    QTest::keyClick(mode, Qt::Key_Tab); // item 0: the buyer takes the loan over
    // With the buyer taking the loan over, it is subtracted: 500M − 50M − 100M = 350M.
    QCOMPARE(f.value(QStringLiteral("m_17")), 350000000.0);
    f.type(QStringLiteral("m_13"), QStringLiteral("200000000"));
    // 500M − 50M − 200M − 100M = 150M.
    QCOMPARE(f.value(QStringLiteral("m_17")), 150000000.0);

    // With the loan left to the seller, leaving the interim payment ignores the loan.
    mode->setCurrentIndex(1);
    f.type(QStringLiteral("m_13"), QStringLiteral("200000000"));
    // With the seller keeping the loan, it is not subtracted: 500M − 50M − 200M = 250M.
    QCOMPARE(f.value(QStringLiteral("m_17")), 250000000.0);

    // Balance computed with the loan, then the seller is to clear it: the amounts do not add up.
    mode->setCurrentIndex(0);
    Fixture::focus(mode);
    QTest::keyClick(mode, Qt::Key_Tab);
    // Tabbing out of the list in buyer mode recomputes 150M.
    QCOMPARE(f.value(QStringLiteral("m_17")), 150000000.0);
    Fixture::focus(mode);
    mode->setCurrentIndex(1);
    // Switching to seller mode while the balance still reads 150M, although that rule would give
    // 250M, is refused: an information box, the focus back on the loan, and the balance left as it
    // was.
    QTest::keyClick(mode, Qt::Key_Tab);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  잔금 오류입니다 !!!...  "));
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Information);
    QTRY_VERIFY(f.w(QStringLiteral("m_11"))->hasFocus());
    QCOMPARE(f.value(QStringLiteral("m_17")), 150000000.0);

    // The price or the down payment changed after the loan was taken over: the balance still
    // follows its rule, less the loan (600M − 50M − 200M − 100M).
    mode->setCurrentIndex(0);
    // The loan is typed again in buyer mode so the later price changes subtract it.
    f.type(QStringLiteral("m_11"), QStringLiteral("100000000")); // leaving the loan goes to its list
    QTRY_VERIFY(mode->hasFocus());
    f.type(QStringLiteral("m_8"), QStringLiteral("600000000"));
    QCOMPARE(f.value(QStringLiteral("m_17")), 250000000.0);
    QCOMPARE(f.text(QStringLiteral("m_17")), QStringLiteral("貳億五阡萬"));
    f.type(QStringLiteral("m_9"), QStringLiteral("60000000"));
    // 600M − 60M − 200M − 100M = 240M.
    QCOMPARE(f.value(QStringLiteral("m_17")), 240000000.0);
    // Left with the seller, the loan is not subtracted.
    mode->setCurrentIndex(1);
    f.type(QStringLiteral("m_8"), QStringLiteral("600000000"));
    // 600M − 60M − 200M = 340M.
    QCOMPARE(f.value(QStringLiteral("m_17")), 340000000.0);
}

void TestContracts::emptiedAmountIsZero()
{
    Fixture f(1);
    // m_8 is left out here because it is an amount field, and it gets a real amount typed below.
    f.fillRequired({QStringLiteral("m_1"), QStringLiteral("m_25"), QStringLiteral("m_34")});
    f.type(QStringLiteral("m_8"), QStringLiteral("500000000"));
    f.type(QStringLiteral("m_9"), QStringLiteral("50000000"));
    QCOMPARE(f.value(QStringLiteral("m_17")), 450000000.0);

    // The down payment is emptied: it is 0 and the balance follows, on screen and stored.
    auto *down = f.w<AmountField>(QStringLiteral("m_9"));
    Fixture::focus(down);
    // Focusing the amount selects its whole text as plain digits, so one Backspace empties it.
    QCOMPARE(down->selectedText(), QStringLiteral("50000000"));
    QTest::keyClick(down, Qt::Key_Backspace);
    QTest::keyClick(down, Qt::Key_Tab);
    QCOMPARE(down->value(), 0.0);
    // An emptied amount shows nothing rather than a written zero.
    QCOMPARE(down->text(), QString());
    // 500M − 0 = 500M.
    QCOMPARE(f.value(QStringLiteral("m_17")), 500000000.0);
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
    // The emptied down payment is stored as 0 and the balance as 500M.
    QCOMPARE(f.row().value(QStringLiteral("M_C22")).toDouble(), 0.0);
    QCOMPARE(f.row().value(QStringLiteral("M_C26")).toDouble(), 500000000.0);
}

void TestContracts::requiredFieldsInOrder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("required");
    // Required fields per kind, in the order the save checks them; jeonse asks for m_22 and m_31
    // where the other kinds ask for m_25 and m_34.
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
        // mid(0, i) fills only the fields before field i, so field i is the first empty one on
        // this attempt.
        f.fillRequired(required.mid(0, i));
        f.w<QPushButton>(QStringLiteral("b_Save"))->click();
        QCOMPARE(f.t.messages.lastText(), QStringLiteral(" 입력자료를 체크하시오.   "));
        // The field name is the failure text, so a wrong order shows which field lost.
        QTRY_VERIFY2(f.w(required.at(i))->hasFocus(), qPrintable(required.at(i)));
    }
    // None of the refused attempts wrote a row.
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
        // A loan with the mode list left at item 0 stores the buyer-takes-over wording in M_C30.
        f.type(QStringLiteral("m_11"), QStringLiteral("100000000"));
        // Item 1 of this list is stored as its text in M_C52.
        f.w<QComboBox>(QStringLiteral("m_26"))->setCurrentIndex(1);
        f.w<QPlainTextEdit>(QStringLiteral("m_21"))->setPlainText(QStringLiteral("1. 첫째 줄\n2. 둘째 줄"));
        // Checking the joint-brokerage box shows the panel holding the second broker fields.
        f.w<QCheckBox>(QStringLiteral("sCheckBox1"))->setChecked(true);
        QVERIFY(f.w(QStringLiteral("sPanel82"))->isVisible());
        f.w<QLineEdit>(QStringLiteral("m_52"))->setText(QStringLiteral("  공동 부동산  "));

        f.w<QPushButton>(QStringLiteral("b_Save"))->click();
        QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
        no = f.text(QStringLiteral("SEQ"));
        date = f.text(QStringLiteral("DAT"));
        // The first insert gets work number 1, shown in SEQ, and its work date in DAT.
        QCOMPARE(no, QStringLiteral("1"));
        QCOMPARE(date, QStringLiteral("2026-03-05"));
        QVariantMap r = f.row();
        QCOMPARE(r.value(QStringLiteral("M_GRGB")).toString(), QStringLiteral("매매"));
        QCOMPARE(r.value(QStringLiteral("M_MMGB")).toString(), QStringLiteral("아파트"));
        QCOMPARE(r.value(QStringLiteral("M_C23")).toDouble(), 100000000.0);
        // A sale has no rent, so M_C27 is 0.
        QCOMPARE(r.value(QStringLiteral("M_C27")).toDouble(), 0.0);
        QCOMPARE(r.value(QStringLiteral("M_C30")).toString(), QStringLiteral("원정은  현 상태에서 매수인이 승계함."));
        QCOMPARE(r.value(QStringLiteral("M_C52")).toString(), QStringLiteral("법인번호"));
        // Line breaks are stored as CR LF; the reload below gets LF back.
        QCOMPARE(r.value(QStringLiteral("M_C45")).toString(), QStringLiteral("1. 첫째 줄\r\n2. 둘째 줄"));
        QCOMPARE(r.value(QStringLiteral("M_C80")).toString(), QStringLiteral("Y"));
        // The surrounding spaces are trimmed before storing.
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
        // Unchecking stores the empty text, not null, in both the joint mark and the second
        // broker.
        QCOMPARE(r.value(QStringLiteral("M_C80")).toString(), QString());
        QCOMPARE(r.value(QStringLiteral("M_C82")).toString(), QString());
        // Checked and saved again, so the reload below has a second broker to show.
        f.w<QCheckBox>(QStringLiteral("sCheckBox1"))->setChecked(true);
        f.w<QLineEdit>(QStringLiteral("m_52"))->setText(QStringLiteral("공동 부동산"));
        f.w<QPushButton>(QStringLiteral("b_Save"))->click();

        // Reopen it as the data browser would.
        TestContext &t = f.t;
        // Cleared so the reload has to put ET back into the global from the row.
        t.global.gExplainKind.clear();
        t.global.gContractKind = QStringLiteral("MM");
        t.global.gSelWorkNo = no;
        t.global.gSelWorkDate = date;
        // Built directly, as the browser does, and parented to the fixture window, so it is
        // deleted with that window.
        auto *again = new TFMaemae(t.ctx, &f.window);
        again->embedIn(&f.window);
        QCOMPARE(again->findChild<QLineEdit *>(QStringLiteral("SEQ"))->text(), no);
        QCOMPARE(again->findChild<AmountField *>(QStringLiteral("m_8"))->value(), 500000000.0);
        // A loaded loan amount enables its mode list.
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

void TestContracts::unchosenAndUnusedColumnsAreEmptyText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("required");
    QTest::newRow("sale") << 1 << QStringList{QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_25"), QStringLiteral("m_34")};
    QTest::newRow("jeonse") << 2 << QStringList{QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_22"), QStringLiteral("m_31")};
    QTest::newRow("monthly") << 3 << QStringList{QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_25"), QStringLiteral("m_34")};
}

void TestContracts::unchosenAndUnusedColumnsAreEmptyText()
{
    QFETCH(int, kind);
    QFETCH(QStringList, required);
    Fixture f(kind);
    f.fillRequired(required);
    // 지목 and 구조 left at their placeholder; no joint brokerage.
    QCOMPARE(f.w<QComboBox>(QStringLiteral("m_2"))->currentText(), QStringLiteral("선택"));
    QCOMPARE(f.w<QComboBox>(QStringLiteral("m_5"))->currentText(), QStringLiteral("선택"));
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));

    QSqlQuery q(QSqlDatabase::database(f.t.ctx.connectionName));
    // Placeholder lists and the unused joint-brokerage columns must hold the empty text, not null;
    // the count uses = '', which a null never matches.
    const QStringList columns{QStringLiteral("M_C1"), QStringLiteral("M_C4"), QStringLiteral("M_C80"),
                              QStringLiteral("M_C81"), QStringLiteral("M_C82"), QStringLiteral("M_C83"),
                              QStringLiteral("M_C84"), QStringLiteral("M_C85")};
    for (const QString &c : columns) {
        QVERIFY(q.exec(QStringLiteral("select count(*) from t_mcontract where %1 = ''").arg(c)));
        QVERIFY(q.next());
        QVERIFY2(q.value(0).toInt() == 1, qPrintable(c + QStringLiteral(" is not the empty text")));
    }

    // A chosen entry is stored; choosing the placeholder again empties the column.
    auto *land = f.w<QComboBox>(QStringLiteral("m_2"));
    // The list needs a real entry besides its placeholder at index 0.
    QVERIFY(land->count() > 1);
    land->setCurrentIndex(1);
    const QString chosen = land->currentText();
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QCOMPARE(f.row().value(QStringLiteral("M_C1")).toString(), chosen);
    land->setCurrentIndex(0);
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  UPDATE Data OK !!!  "));
    // Index 0 is the placeholder again, so the column goes back to the empty text and the save is
    // an update.
    QVERIFY(q.exec(QStringLiteral("select count(*) from t_mcontract where m_c1 = ''")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);

    // Reopened, the list shows its placeholder again.
    f.t.global.gContractKind = QString::fromLatin1(kind == 1 ? "MM" : kind == 2 ? "JJ" : "WW");
    f.t.global.gSelWorkNo = f.text(QStringLiteral("SEQ"));
    f.t.global.gSelWorkDate = f.text(QStringLiteral("DAT"));
    // Declared after f, so unique_ptr deletes the reopened screen before the fixture goes away.
    std::unique_ptr<QWidget> again(f.t.openContract(kind, &f.window));
    QCOMPARE(again->findChild<QComboBox *>(QStringLiteral("m_2"))->currentIndex(), 0);
}

void TestContracts::leaseColumnsAndDates()
{
    Fixture f(2);
    // The jeonse title differs from the sale title shown in saleBalanceRules.
    QCOMPARE(f.w<QLabel>(QStringLiteral("sp_Title"))->text(), QStringLiteral("아파트  임대차 (전세) 계약서"));
    // A new lease ends two years after today.
    QCOMPARE(f.text(QStringLiteral("m_181")) + f.text(QStringLiteral("m_182")) + f.text(QStringLiteral("m_183")),
             QStringLiteral("20280305"));

    f.type(QStringLiteral("m_10"), QStringLiteral("300000000"));
    f.type(QStringLiteral("m_11"), QStringLiteral("30000000"));
    f.type(QStringLiteral("m_13"), QStringLiteral("100000000"));
    // Here m_10 holds the deposit, m_11 and m_13 the down and interim payments, and m_15 the
    // balance: 300M − 30M − 100M = 170M.
    QCOMPARE(f.value(QStringLiteral("m_15")), 170000000.0);
    QCOMPARE(f.w<DatePickerField>(QStringLiteral("m_14"))->dateText(), QStringLiteral("2026-03-05"));

    // The balance date sets delivery and the end two calendar years on (29 Feb → 28 Feb).
    for (const auto &[balance, end] : {std::pair{QStringLiteral("2014-02-28"), QStringLiteral("2016-02-28")},
                                       std::pair{QStringLiteral("2024-02-29"), QStringLiteral("2026-02-28")}}) {
        auto *date = f.w<DatePickerField>(QStringLiteral("m_16"));
        date->setDateText(balance);
        // Emitting left() runs the balance date's leave handling directly, with no focus change.
        emit date->left();
        // The delivery parts copy the balance date.
        QCOMPARE(f.text(QStringLiteral("m_171")) + QLatin1Char('-') + f.text(QStringLiteral("m_172")) + QLatin1Char('-')
                     + f.text(QStringLiteral("m_173")),
                 balance);
        // The lease end is the balance date two calendar years on.
        QCOMPARE(f.text(QStringLiteral("m_181")) + QLatin1Char('-') + f.text(QStringLiteral("m_182")) + QLatin1Char('-')
                     + f.text(QStringLiteral("m_183")),
                 end);
    }
    f.fillRequired({QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_22"), QStringLiteral("m_31")});
    // The area text carries spaces and is stored trimmed in M_C8.
    f.w<QLineEdit>(QStringLiteral("m_9"))->setText(QStringLiteral(" 84.5 "));
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    const QVariantMap r = f.row();
    QCOMPARE(r.value(QStringLiteral("M_GRGB")).toString(), QStringLiteral("전세"));
    // Amount columns this kind has no use for are stored as 0, while the rent-timing, rent-day,
    // loan-terms and second-interim columns stay null.
    for (const char *zero : {"M_C23", "M_C25", "M_C27"})
        QCOMPARE(r.value(QString::fromLatin1(zero)).toDouble(), 0.0);
    for (const char *none : {"M_C28", "M_C29", "M_C30", "M_C33"})
        QVERIFY2(r.value(QString::fromLatin1(none)).isNull(), none);
    QCOMPARE(r.value(QStringLiteral("M_C7")).toString(), QStringLiteral("값 m_8"));
    QCOMPARE(r.value(QStringLiteral("M_C8")).toString(), QStringLiteral("84.5"));
    QCOMPARE(r.value(QStringLiteral("M_C21")).toDouble(), 300000000.0);
    // M_C42 holds the lease end set by the last pass of the loop above.
    QCOMPARE(r.value(QStringLiteral("M_C42")).toString(), QStringLiteral("2026-02-28"));
    QCOMPARE(r.value(QStringLiteral("M_C99")).toString(), QStringLiteral("ET"));

    // Memo: 8 pt from its eighth line on.
    auto *memo = f.w<QPlainTextEdit>(QStringLiteral("m_20"));
    memo->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7"));
    // Seven lines keep the normal 10 pt; the eighth line shrinks the whole memo.
    QCOMPARE(memo->font().pointSizeF(), 10.0);
    memo->appendPlainText(QStringLiteral("8"));
    QCOMPARE(memo->font().pointSizeF(), 8.0);
}

void TestContracts::oneDigitDatePartsStoredAsDates()
{
    Fixture f(2);
    f.fillRequired({QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_22"), QStringLiteral("m_31")});
    f.type(QStringLiteral("m_181"), QStringLiteral("2028"));
    // One-digit month and day parts are padded to two digits when stored.
    f.type(QStringLiteral("m_182"), QStringLiteral("4"));
    f.type(QStringLiteral("m_183"), QStringLiteral("1"));
    f.type(QStringLiteral("m_212"), QStringLiteral("3"));
    f.type(QStringLiteral("m_213"), QStringLiteral("9"));
    // A date left out altogether is the empty text.
    for (const char *part : {"m_191", "m_192", "m_193"})
        f.type(QString::fromLatin1(part), QString());
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
    QCOMPARE(f.row().value(QStringLiteral("M_C42")).toString(), QStringLiteral("2028-04-01"));
    QCOMPARE(f.row().value(QStringLiteral("M_C49")).toString(), QStringLiteral("2026-03-09"));
    QSqlQuery empty(QSqlDatabase::database(f.t.ctx.connectionName));
    // The emptied date is stored in m_c43 as the empty text, counted with = ''.
    QVERIFY(empty.exec(QStringLiteral("select count(*) from t_mcontract where m_c43 = ''")) && empty.next());
    QCOMPARE(empty.value(0).toInt(), 1);

    // A row written without the zeros (by hand, or by an older version) reads back as well.
    QSqlDatabase db = QSqlDatabase::database(f.t.ctx.connectionName);
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("update t_mcontract set m_c41 = '2026-5-7'")));

    // Reopened and saved again, the dates stay as they were written.
    TestContext &t = f.t;
    t.global.gContractKind = QStringLiteral("JJ");
    t.global.gSelWorkNo = f.text(QStringLiteral("SEQ"));
    t.global.gSelWorkDate = f.text(QStringLiteral("DAT"));
    // Opened directly as the jeonse screen, parented to the fixture window.
    auto *again = new TFJSImdae(t.ctx, &f.window);
    auto part = [&](const char *name) { return again->findChild<QLineEdit *>(QString::fromLatin1(name))->text(); };
    // The parts come back zero-padded whether or not the stored text was.
    QCOMPARE(part("m_181") + part("m_182") + part("m_183"), QStringLiteral("20280401"));
    QCOMPARE(part("m_171") + part("m_172") + part("m_173"), QStringLiteral("20260507"));
    again->findChild<QPushButton *>(QStringLiteral("b_Save"))->click();
    QCOMPARE(t.messages.lastText(), QStringLiteral("  UPDATE Data OK !!!  "));
    const QVariantMap r = f.row();
    QCOMPARE(r.value(QStringLiteral("M_C42")).toString(), QStringLiteral("2028-04-01"));
    // Saving again rewrites the unpadded date in its padded form; the other dates are unchanged.
    QCOMPARE(r.value(QStringLiteral("M_C41")).toString(), QStringLiteral("2026-05-07"));
    QCOMPARE(r.value(QStringLiteral("M_C49")).toString(), QStringLiteral("2026-03-09"));

    // The lease-expiry report finds it three months ahead of its end.
    QSqlQuery q(db);
    // The report's condition lines are appended to a plain select, so the test sees exactly the
    // rows the report would find.
    QVERIFY(q.prepare(QStringLiteral("select m_wkno from t_mcontract") + ContractReports::kLeaseEndLine
                      + ContractReports::kLeaseKindLine));
    // Each parameter from leaseEndParams is bound under its key with a leading colon, so the keys
    // must match the placeholders in those lines.
    const QVariantMap params = ContractReports::leaseEndParams(QDate(2028, 2, 15));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
    QVERIFY(q.exec());
    QVERIFY(q.next());
    // The row found is the one this screen saved.
    QCOMPARE(q.value(0).toString(), f.text(QStringLiteral("SEQ")));
}

void TestContracts::dateThatIsNoDateIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // Each row types one bad part into a jeonse date field, together with a month already set
    // below.
    QTest::newRow("two-digit year") << QStringLiteral("m_211") << QStringLiteral("26");
    QTest::newRow("month 13") << QStringLiteral("m_182") << QStringLiteral("13");
    QTest::newRow("30 February") << QStringLiteral("m_173") << QStringLiteral("30");
    QTest::newRow("day missing") << QStringLiteral("m_193") << QString();
}

void TestContracts::dateThatIsNoDateIsRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    Fixture f(2);
    f.fillRequired({QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_22"), QStringLiteral("m_31")});
    // m_172 and m_173 are the month and day of one date, so this month of 2 makes a day of 30
    // impossible.
    f.type(QStringLiteral("m_172"), QStringLiteral("2"));
    // The day-missing row empties m_193 only; oneDigitDatePartsStoredAsDates empties all three
    // parts of a date and the save succeeds.
    f.type(field, typed);
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral(" 입력자료를 체크하시오.   "));
    // The save gives the focus to the refused field and writes nothing.
    QTRY_VERIFY(f.w(field)->hasFocus());
    QVERIFY(f.row().isEmpty());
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
    // Non-digit keys are dropped, so 2x5 leaves 25.
    f.type(QStringLiteral("m_19"), QStringLiteral("2x5"));
    QCOMPARE(f.text(QStringLiteral("m_19")), QStringLiteral("25"));
    f.type(QStringLiteral("m_10"), QStringLiteral("10000000"));
    f.type(QStringLiteral("m_15"), QStringLiteral("9000000"));
    // Leaving m_15 gives the date m_16 a default.
    QCOMPARE(f.w<DatePickerField>(QStringLiteral("m_16"))->dateText(), QStringLiteral("2026-03-05"));

    f.fillRequired({QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_25"), QStringLiteral("m_34")});
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QVariantMap r = f.row();
    QCOMPARE(r.value(QStringLiteral("M_GRGB")).toString(), QStringLiteral("월세"));
    QCOMPARE(r.value(QStringLiteral("M_C27")).toDouble(), 500000.0);
    QCOMPARE(r.value(QStringLiteral("M_C28")).toString(), QStringLiteral("후불로"));
    QCOMPARE(r.value(QStringLiteral("M_C29")).toString(), QStringLiteral("25"));
    // No loan was entered, so M_C23 is 0.
    QCOMPARE(r.value(QStringLiteral("M_C23")).toDouble(), 0.0);

    // Nothing chosen stores the placeholder.
    f.w<QComboBox>(QStringLiteral("m_18"))->setCurrentIndex(0);
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QCOMPARE(f.row().value(QStringLiteral("M_C28")).toString(), QStringLiteral("선택"));
}

void TestContracts::refusedRentKeepsTheRent()
{
    Fixture f(3);
    f.t.messages.modal = true; // the real box, closed with Enter
    QFETCH(int, reactivateAfterMs);
    f.t.messages.reactivateAfterMs = reactivateAfterMs;
    f.fillRequired({QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_25"), QStringLiteral("m_34")});
    auto *rent = f.w<AmountField>(QStringLiteral("m_17"));
    f.type(QStringLiteral("m_17"), QStringLiteral("500000"));
    QCOMPARE(rent->value(), 500000.0);

    // 0 is refused; the field gets the focus back ready to edit, showing the rent it holds.
    f.type(QStringLiteral("m_17"), QStringLiteral("0"));
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  차임 오류입니다 !!!...  "));
    QTRY_VERIFY(rent->hasFocus());
    QCOMPARE(rent->value(), 500000.0);
    // QTRY because the old rent is shown again only once the box has closed and the focus is back,
    // and the timing depends on the window-manager row.
    QTRY_COMPARE(rent->text(), QStringLiteral("500000"));
    // The restored text is fully selected, so the next keys replace it.
    QCOMPARE(rent->selectedText(), rent->text());

    // Refused again and saved at once with a click on the button: the old rent is stored.
    QTest::keyClicks(rent, QStringLiteral("0"));
    // The click takes the focus off the rent, so its exit rule refuses the 0 before the save runs.
    // That makes three messages: the first refusal, this one and the insert confirmation.
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.shown.size(), 3);
    QCOMPARE(f.t.messages.shown.at(1).text, QStringLiteral("  차임 오류입니다 !!!...  "));
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
    QCOMPARE(f.row().value(QStringLiteral("M_C27")).toDouble(), 500000.0);

    // Typing works in the field that got the focus back, Tab moves on and the amount is taken.
    QTRY_VERIFY(rent->hasFocus());
    // The x is dropped, leaving 700000.
    QTest::keyClicks(rent, QStringLiteral("7x00000"));
    QCOMPARE(rent->text(), QStringLiteral("700000"));
    QTest::keyClick(rent, Qt::Key_Tab);
    // This time Tab gets past the rent and moves on to the payment-timing list.
    QTRY_VERIFY(f.w(QStringLiteral("m_18"))->hasFocus());
    QCOMPARE(rent->value(), 700000.0);
    QCOMPARE(rent->text(), QStringLiteral("七拾萬"));
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  UPDATE Data OK !!!  "));
    QCOMPARE(f.row().value(QStringLiteral("M_C27")).toDouble(), 700000.0);
}

void TestContracts::balanceErrorLeavesTheLoanLive()
{
    Fixture f(1);
    f.t.messages.modal = true;
    QFETCH(int, reactivateAfterMs);
    f.t.messages.reactivateAfterMs = reactivateAfterMs;
    f.fillRequired({QStringLiteral("m_1"), QStringLiteral("m_25"), QStringLiteral("m_34")});
    f.type(QStringLiteral("m_8"), QStringLiteral("500000000"));
    f.type(QStringLiteral("m_9"), QStringLiteral("50000000"));
    f.type(QStringLiteral("m_11"), QStringLiteral("100000000"));
    auto *mode = f.w<QComboBox>(QStringLiteral("m_12"));
    QTRY_VERIFY(mode->hasFocus());
    // Enter acts as Tab here, through the EnterNavigator installed on the window. Item 0 means the
    // buyer takes the loan over: 500M − 50M − 100M = 350M.
    QTest::keyClick(mode, Qt::Key_Return); // taken over by the buyer: the balance drops the loan
    QCOMPARE(f.value(QStringLiteral("m_17")), 350000000.0);

    // The seller is to clear it after all: the amounts no longer add up.
    Fixture::focus(mode);
    QTest::keyClick(mode, Qt::Key_Down);
    // Down selects item 1, the seller clearing the loan.
    QCOMPARE(mode->currentIndex(), 1);
    // Leaving the list in seller mode while the balance is 350M, although that rule would give
    // 450M, raises the balance error.
    QTest::keyClick(mode, Qt::Key_Return);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  잔금 오류입니다 !!!...  "));

    auto *loan = f.w<AmountField>(QStringLiteral("m_11"));
    QTRY_VERIFY(loan->hasFocus());
    QTRY_COMPARE(loan->text(), QStringLiteral("100000000"));
    // The loan comes back fully selected, so the digits typed next replace it.
    QCOMPARE(loan->selectedText(), loan->text());
    QTest::keyClicks(loan, QStringLiteral("80000000"));
    QCOMPARE(loan->text(), QStringLiteral("80000000"));
    // Enter on the loan moves on to the mode list without another balance error, and the new
    // amount is kept.
    QTest::keyClick(loan, Qt::Key_Return);
    QTRY_VERIFY(mode->hasFocus());
    QCOMPARE(loan->value(), 80000000.0);
    QCOMPARE(loan->text(), QStringLiteral("八阡萬"));

    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
    // The stored loan is the one corrected after the error.
    QCOMPARE(f.row().value(QStringLiteral("M_C23")).toDouble(), 80000000.0);
}

void TestContracts::listingMarkedInSameTransaction()
{
    Fixture f(1);
    QSqlDatabase db = QSqlDatabase::database(f.t.ctx.connectionName);
    // A listing with work number 9 in its first status; the contract names it through m_WKNO and
    // m_WKDT.
    QVERIFY(QSqlQuery(db).exec(QStringLiteral(
        "insert into t_customer (c_wkno, c_wkdt, c_csgb, c_stat) values (9, '2026-02-01', '매도', '접수')")));
    auto status = [&] {
        QSqlQuery q(db);
        q.exec(QStringLiteral("select c_stat from t_customer where c_wkno = 9"));
        return q.next() ? q.value(0).toString() : QString();
    };
    // m_1 is left out because the location decides, below, whether the server refuses the insert.
    f.fillRequired({QStringLiteral("m_8"), QStringLiteral("m_25"), QStringLiteral("m_34")});
    f.w<QLineEdit>(QStringLiteral("m_WKNO"))->setText(QStringLiteral("9"));
    f.w<QLineEdit>(QStringLiteral("m_WKDT"))->setText(QStringLiteral("2026-02-01"));

    // The insert fails (the server refuses this location): the listing stays as it was.
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("create exception E_REFUSED 'refused'")));
    QVERIFY(QSqlQuery(db).exec(QStringLiteral(
        "create trigger TR_REFUSE for t_mcontract before insert as begin "
        "if (new.m_mloc = '거절될 소재지') then exception E_REFUSED; end")));
    f.w<QLineEdit>(QStringLiteral("m_1"))->setText(QStringLiteral("거절될 소재지"));
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Insert Data Error !!!  "));
    // The failure is a warning whose details carry the server's error text.
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Warning);
    QVERIFY(f.t.messages.shown.last().details.contains(QStringLiteral("refused"))); // the server's reason
    // The listing status and the contract are written in one transaction, so the refused insert
    // leaves the status as it was.
    QCOMPARE(status(), QStringLiteral("접수"));
    QVERIFY(f.row().isEmpty());
    QVERIFY(f.text(QStringLiteral("SEQ")).isEmpty()); // no key until an insert has landed

    // Saved properly, both land; a later save leaves the listing alone.
    f.w<QLineEdit>(QStringLiteral("m_1"))->setText(QStringLiteral("서울특별시 마포구 합정동 1"));
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
    // The first insert that succeeds marks the listing done.
    QCOMPARE(status(), QStringLiteral("완료"));
    // Reset by hand, so the next check shows that an update does not mark the listing again.
    QSqlQuery(db).exec(QStringLiteral("update t_customer set c_stat = '접수'"));
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  UPDATE Data OK !!!  "));
    QCOMPARE(status(), QStringLiteral("접수"));
}

void TestContracts::changedOrDeletedMeanwhileAsksFirst()
{
    Fixture f(1);
    QSqlDatabase db = QSqlDatabase::database(f.t.ctx.connectionName);
    f.fillRequired({QStringLiteral("m_25"), QStringLiteral("m_34")});
    f.type(QStringLiteral("m_8"), QStringLiteral("300000000"));
    f.type(QStringLiteral("m_1"), QStringLiteral("처음 소재지"));
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));

    // Another workstation changes the contract: this one is asked, and reloads.
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("update t_mcontract set m_mloc = '다른 작업자의 소재지'")));
    f.type(QStringLiteral("m_1"), QStringLiteral("이 화면의 소재지"));
    // choices answers the next question: 0 reads the row again, 1 saves anyway and 2 cancels, as
    // the steps below show.
    f.t.messages.choices = {0};
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QVERIFY(f.t.messages.questions.last().contains(QStringLiteral("먼저 수정했습니다")));
    // Reading it again replaces the screen's value with the stored one and writes nothing.
    QCOMPARE(f.text(QStringLiteral("m_1")), QStringLiteral("다른 작업자의 소재지"));
    QCOMPARE(f.row().value(QStringLiteral("M_MLOC")).toString(), QStringLiteral("다른 작업자의 소재지"));

    // Cancelled, nothing is written; saved anyway, this screen's values are.
    f.type(QStringLiteral("m_1"), QStringLiteral("이 화면의 소재지"));
    // Another outside change, so the next save asks again.
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("update t_mcontract set m_c1 = '또 다른 변경'")));
    f.t.messages.choices = {2};
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    // Cancelled, so the stored location is still the other workstation's.
    QCOMPARE(f.row().value(QStringLiteral("M_MLOC")).toString(), QStringLiteral("다른 작업자의 소재지"));
    f.t.messages.choices = {1};
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  UPDATE Data OK !!!  "));
    // Saving anyway writes this screen's location over the outside changes.
    QCOMPARE(f.row().value(QStringLiteral("M_MLOC")).toString(), QStringLiteral("이 화면의 소재지"));

    // Deleted meanwhile (the browser of another workstation): stored again only when asked to.
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("delete from t_mcontract")));
    f.t.messages.choices = {1};
    // Saving anyway after a delete inserts the row again, which the question and the INSERT
    // message show.
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QVERIFY(f.t.messages.questions.last().contains(QStringLiteral("삭제했습니다")));
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
    QCOMPARE(f.row().value(QStringLiteral("M_MLOC")).toString(), QStringLiteral("이 화면의 소재지"));
}

void TestContracts::textBoxesHoldWhatTheDatabaseHolds()
{
    Fixture f(1);
    auto *location = f.w<QLineEdit>(QStringLiteral("m_1"));
    QCOMPARE(location->maxLength(), 180); // M_MLOC is 180 characters wide
    // A character code page 949 cannot hold is taken out at once, naming the field, and the
    // field goes on taking what is typed.
    Fixture::focus(location);
    location->clear();
    // The last character cannot be stored, so it is taken out at once while the text before it
    // stays.
    typeText(location, QStringLiteral("서울") + QChar(0x0E01));
    QTRY_COMPARE(f.t.messages.shown.size(), 1);
    // The message names the field by its accessible name.
    QCOMPARE(f.t.messages.lastText(), InputGuard::unstorableMessage(location->accessibleName()));
    QCOMPARE(location->text(), QStringLiteral("서울"));
    QTRY_VERIFY(location->hasFocus());
    typeText(location, QStringLiteral(" 마포구"));
    // Typing goes on in the same field after the box.
    QCOMPARE(location->text(), QStringLiteral("서울 마포구"));
    auto *terms = f.w<QPlainTextEdit>(QStringLiteral("m_21"));
    Fixture::focus(terms);
    typeText(terms, QStringLiteral("특약") + QChar(0x0E01));
    // The multi-line terms box refuses the character the same way, with a second message.
    QTRY_COMPARE(f.t.messages.shown.size(), 2);
    QCOMPARE(terms->toPlainText(), QStringLiteral("특약"));
}

void TestContracts::missingContractCloses()
{
    // No row has work number 77 with kind JJ, so the screen warns and closes itself.
    Fixture f(2, QStringLiteral("JJ"), QStringLiteral("77"), QStringLiteral("2026-01-01"));
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  조회 할 자료가 없습니다. !!!  "));
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Warning);
    QTRY_VERIFY(f.screen.isNull());
    // The global pointer to the jeonse screen is cleared when it closes.
    QVERIFY(!f.t.global.FJSImdae);
    QVERIFY(f.t.shell.menuEnabled); // a contract screen leaves the menu alone

    // A kind code that is not the screen's own (the selector hands the property kind) starts empty.
    Fixture empty(2, QStringLiteral("아파트"), QStringLiteral("77"), QStringLiteral("2026-01-01"));
    // The empty screen starts without any message.
    QVERIFY(empty.t.messages.shown.isEmpty());
    QVERIFY(empty.text(QStringLiteral("SEQ")).isEmpty());
}

void TestContracts::unreadableContractClosesAndPrintsNothing()
{
    const QString readFailed = QStringLiteral("  자료를 읽지 못했습니다. !!!  ");
    Fixture f(2);
    QSqlDatabase db = QSqlDatabase::database(f.t.ctx.connectionName);
    QVERIFY(QSqlQuery(db).exec(QStringLiteral(
        "insert into t_mcontract (m_wkno, m_wkdt, m_grgb, m_mloc) values (5, '2026-01-01', '전세', '서울 마포구')")));
    // The server cannot deliver the row (as with a damaged row or a lost connection).
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("alter table t_mcontract add x_unreadable computed by (1 / 0)")));

    // Opened from the browser: an error, not "no such contract", and the screen closes before
    // anything could be saved over the stored row.
    f.t.global.gContractKind = QStringLiteral("JJ");
    f.t.global.gSelWorkNo = QStringLiteral("5");
    f.t.global.gSelWorkDate = QStringLiteral("2026-01-01");
    // Guarded so the test can wait for the screen to delete itself.
    QPointer<ContractScreen> stored = new TFJSImdae(f.t.ctx, &f.window);
    stored->embedIn(&f.window);
    QCOMPARE(f.t.messages.lastText(), readFailed);
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Error);
    QTRY_VERIFY(stored.isNull());

    printContract(f.t.ctx, ContractType::Jeonse, QStringLiteral("5"), QStringLiteral("2026-01-01"), QString(), false,
                  QStringLiteral("1"), &f.window);
    QCOMPARE(f.t.messages.lastText(), readFailed);
    QVERIFY(f.t.printOutput.jobs.isEmpty());

    // With the column dropped, the row reads back, showing the failed load left it unchanged.
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("alter table t_mcontract drop x_unreadable")));
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("select m_mloc from t_mcontract where m_wkno = 5")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("서울 마포구"));
}

void TestContracts::explanationButtonFollowsTheKind()
{
    int opened = 0;
    Fixture f(1);
    // Registers a document opener for EH only and counts its calls.
    f.t.ctx.openers.setDocument(QStringLiteral("EH"), [&](ScreenContext &, QWidget *) { ++opened; });
    // The selector chose "ET", which has no document registered.
    f.t.global.gExplainKind = QStringLiteral("ET");
    std::unique_ptr<QWidget> land(f.t.openContract(1, &f.window));
    // No opener is registered for ET, so the explanation button is disabled.
    QVERIFY(!land->findChild<QPushButton *>(QStringLiteral("b_Confirm"))->isEnabled());
    land.reset();

    f.t.global.gExplainKind = QStringLiteral("EH");
    auto *residential = static_cast<ContractScreen *>(f.t.openContract(2, &f.window));
    auto *confirm = residential->findChild<QPushButton *>(QStringLiteral("b_Confirm"));
    QVERIFY(confirm->isEnabled());
    // The contract has not been saved, so the click shows a message instead of calling the opener.
    confirm->click(); // not saved yet
    QCOMPARE(f.t.messages.lastText(), QStringLiteral(" 자료를 등록한 후 설명서를 작성하시오...   "));
    QCOMPARE(opened, 0);
    // Deleted by hand because openContract returned it without an owner on this side.
    delete residential;
}

void TestContracts::closeAsksBeforeDroppingTypedChanges()
{
    Fixture f(1);
    // A mouse click on b_Close followed by a short wait lets the close handling and any deletion
    // run.
    auto close = [&f] {
        QTest::mouseClick(f.w<QPushButton>(QStringLiteral("b_Close")), Qt::LeftButton);
        QTest::qWait(1);
    };
    // A typed change makes the screen ask before closing.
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
    // The save succeeded and the screen closed, so the guarded pointer is null.
    QVERIFY(f.screen.isNull());
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
    const QVariantMap stored = f.row();
    QCOMPARE(stored.value(QStringLiteral("M_MLOC")).toString(), QStringLiteral("값 m_1"));

    // The stored contract opened again and closed untouched: no question.
    TestContext &t = f.t;
    t.global.gContractKind = QStringLiteral("MM");
    t.global.gSelWorkNo = stored.value(QStringLiteral("M_WKNO")).toString();
    t.global.gSelWorkDate = stored.value(QStringLiteral("M_WKDT")).toString();
    QPointer<ContractScreen> again = static_cast<ContractScreen *>(t.openContract(1, &f.window));
    again->embedIn(&f.window);
    QCOMPARE(again->findChild<QLineEdit *>(QStringLiteral("m_1"))->text(), QStringLiteral("값 m_1"));
    // Nothing was typed in the reopened screen, so closing it asks no question.
    again->close();
    QTest::qWait(1);
    QVERIFY(again.isNull());
    QCOMPARE(t.messages.saveQuestions.size(), 3); // the three above
}

namespace {

// A stored row as text, one column a line in name order, compared with a file in tests/golden/
// (BROKER_UPDATE_GOLDEN=1 writes it anew).
QString compareWithGolden(const QVariantMap &row, const QString &name)
{
    QString dump;
    // QVariantMap iterates in key order, so the dump lists columns by name and stays stable from
    // run to run.
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        const QVariant &v = it.value();
        // Nulls print as <null> and doubles with no decimals (1e6 prints 1000000). CR LF is
        // written as the four characters \r\n, so each column stays on one line.
        const QString text = v.isNull() ? QStringLiteral("<null>")
                             : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 0)
                                                              : v.toString().replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
        dump += it.key() + QLatin1Char('=') + text + QLatin1Char('\n');
    }
    const QString path = TestDatabase::sourceDir() + QStringLiteral("/tests/golden/") + name + QStringLiteral(".txt");
    QFile file(path);
    // With BROKER_UPDATE_GOLDEN=1 the dump is written and the result is empty, so the test passes
    // while the golden file is rewritten.
    if (qEnvironmentVariableIntValue("BROKER_UPDATE_GOLDEN") == 1) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("cannot write ") + path;
        file.write(dump.toUtf8());
        return QString();
    }
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("golden file %1 is missing (BROKER_UPDATE_GOLDEN=1 writes it)").arg(path);
    const QString expected = QString::fromUtf8(file.readAll());
    // The result is empty on a match; otherwise it holds the path and the new dump, which QVERIFY2
    // prints.
    return expected == dump ? QString() : QStringLiteral("%1 differs:\n%2").arg(path, dump);
}

} // namespace

void TestContracts::storedRowsStayAsTheyWere_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("golden");
    QTest::newRow("sale") << 1 << QStringLiteral("stored_row_sale");
    QTest::newRow("jeonse") << 2 << QStringLiteral("stored_row_jeonse");
    QTest::newRow("monthly rent") << 3 << QStringLiteral("stored_row_monthly_rent");
}

// Every control of a kind filled, saved and read back: the row written, and the row the screen
// makes again from what it loaded, stay what they were when the four contract kinds came to
// share the contract machinery.
void TestContracts::storedRowsStayAsTheyWere()
{
    QFETCH(int, kind);
    QFETCH(QString, golden);
    Fixture f(kind);
    // The form description lists this kind's slots, their object names and its required fields.
    const ContractForm::Description &form = f.screen->form();
    int n = 0;
    QList<ContractForm::Slot> filled = form.names.keys();
    // Slots are sorted so each run numbers the controls the same way and the golden dump stays
    // stable.
    std::sort(filled.begin(), filled.end());
    for (ContractForm::Slot slot : filled) {
        QWidget *w = f.screen->control(slot);
        // n numbers the controls from 1: amounts get n million, dates a fixed day plus n days, and
        // lists their last entry.
        ++n;
        if (auto *amount = qobject_cast<AmountField *>(w))
            amount->setValue(1000000.0 * n);
        else if (auto *date = qobject_cast<DatePickerField *>(w))
            date->setDateText(QDate(2026, 4, 1).addDays(n).toString(QStringLiteral("yyyy-MM-dd")));
        else if (auto *list = qobject_cast<QComboBox *>(w))
            list->setCurrentIndex(list->count() - 1);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->setPlainText(QStringLiteral("1. 첫째\n2. 둘째"));
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(edit->maxLength() == 4   ? QStringLiteral("2027")
                          : edit->maxLength() == 2 ? QStringLiteral("0%1").arg(n % 9 + 1)
                                                   : QStringLiteral("값 %1").arg(n));
    }
    // The joint mark is set so the second broker columns are written with the filled values.
    f.w<QCheckBox>(QStringLiteral("sCheckBox1"))->setChecked(true);
    f.w<QPushButton>(QStringLiteral("b_Save"))->click();
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
    const QString stored = compareWithGolden(f.row(), golden);
    QVERIFY2(stored.isEmpty(), qPrintable(stored));

    // The kind code comes from the form's type, so the reopened screen loads this row.
    f.t.global.gContractKind = contractTypeInfo(form.type).code;
    f.t.global.gSelWorkNo = f.text(QStringLiteral("SEQ"));
    f.t.global.gSelWorkDate = f.text(QStringLiteral("DAT"));
    auto *again = static_cast<ContractScreen *>(f.t.openContract(kind, &f.window));
    // The row values the reopened screen builds from its loaded controls go to a second golden
    // file, checked the same way.
    const QString reloaded = compareWithGolden(again->DataMove_ProcessRTN(), golden + QStringLiteral("_reloaded"));
    QVERIFY2(reloaded.isEmpty(), qPrintable(reloaded));
}

void TestContracts::blanksAndHiddenSecondBroker_data()
{
    // Reuses each kind's required fields.
    requiredFieldsInOrder_data(); // each kind with its required fields
}

// What the shared binding writes for what was left blank follows this table's old rule (a date
// never picked and a loan's fate without a loan stay null; the joint mark and the second broker
// are the empty text), and a second broker stored without the joint mark is not shown, nor
// written back.
void TestContracts::blanksAndHiddenSecondBroker()
{
    QFETCH(int, kind);
    QFETCH(QStringList, required);
    using Slot = ContractForm::Slot;
    Fixture f(kind);
    f.fillRequired(required);
    // For a sale m_8 is an amount field that fillRequired filled with text, so a real amount is
    // typed over it.
    if (kind == 1)
        f.type(QStringLiteral("m_8"), QStringLiteral("100000000")); // the sale price, an amount
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
    QVariantMap r = f.row();
    QVERIFY(r.value(QStringLiteral("M_C32")).isNull()); // the first interim payment's date
    QVERIFY(r.value(QStringLiteral("M_C30")).isNull()); // no loan, so no loan terms
    // These three are the empty text, not null.
    for (const QString &column : {QStringLiteral("M_C80"), QStringLiteral("M_C81"), QStringLiteral("M_C85")}) {
        QVERIFY2(!r.value(column).isNull(), qPrintable(column));
        QCOMPARE(r.value(column).toString(), QString());
    }

    // An older program left the second broker in the row without the joint mark.
    QVERIFY(QSqlQuery(QSqlDatabase::database(f.t.ctx.connectionName))
                .exec(QStringLiteral("update t_mcontract set m_c81 = '옛 주소', m_c80 = ''")));
    f.t.global.gContractKind = QString::fromLatin1(kind == 1 ? "MM" : kind == 2 ? "JJ" : "WW");
    f.t.global.gSelWorkNo = f.text(QStringLiteral("SEQ"));
    f.t.global.gSelWorkDate = f.text(QStringLiteral("DAT"));
    auto *again = static_cast<ContractScreen *>(f.t.openContract(kind, &f.window));
    // No joint mark was loaded, so the box stays unchecked and the stored second broker address
    // shows empty.
    QVERIFY(!again->findChild<QCheckBox *>(QStringLiteral("sCheckBox1"))->isChecked());
    QCOMPARE(static_cast<QLineEdit *>(again->control(Slot::Broker2Address))->text(), QString());
    again->findChild<QPushButton *>(QStringLiteral("b_Save"))->click();
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  UPDATE Data OK !!!  "));
    r = f.row();
    // Saving clears the stale address instead of writing it back.
    QCOMPARE(r.value(QStringLiteral("M_C81")).toString(), QString());
    QVERIFY(r.value(QStringLiteral("M_C32")).isNull());
}

// Another workstation took the loan and the interim payment out of the contract: reading it
// again shows them gone, so the next save does not put them back.
void TestContracts::reloadShowsAmountsTakenAwayMeanwhile()
{
    Fixture f(1);
    QSqlDatabase db = QSqlDatabase::database(f.t.ctx.connectionName);
    f.fillRequired({QStringLiteral("m_25"), QStringLiteral("m_34")});
    f.type(QStringLiteral("m_1"), QStringLiteral("소재지"));
    f.type(QStringLiteral("m_8"), QStringLiteral("300000000"));
    f.type(QStringLiteral("m_11"), QStringLiteral("50000000"));
    f.type(QStringLiteral("m_13"), QStringLiteral("100000000"));
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
    QCOMPARE(f.row().value(QStringLiteral("M_C23")).toDouble(), 50000000.0);
    QCOMPARE(f.row().value(QStringLiteral("M_C24")).toDouble(), 100000000.0);

    // The loan and the interim payment are zeroed and the interim date nulled behind the screen.
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("update t_mcontract set m_c23 = 0, m_c24 = 0, m_c32 = null")));
    f.type(QStringLiteral("m_1"), QStringLiteral("이 화면의 소재지"));
    // The changed row makes the save ask first; answer 0 reads it again.
    f.t.messages.choices = {0}; // read it again
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.value(QStringLiteral("m_11")), 0.0);
    // With no loan loaded, the mode list is disabled.
    QVERIFY(!f.w(QStringLiteral("m_12"))->isEnabled());
    QCOMPARE(f.value(QStringLiteral("m_13")), 0.0);
    QVERIFY(f.w<DatePickerField>(QStringLiteral("m_14"))->isBlank());
    // With no interim amount, its date is blank and disabled.
    QVERIFY(!f.w(QStringLiteral("m_14"))->isEnabled());

    // This second save is an update that keeps the zeros and the null instead of putting the old
    // values back.
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  UPDATE Data OK !!!  "));
    const QVariantMap r = f.row();
    QCOMPARE(r.value(QStringLiteral("M_C23")).toDouble(), 0.0);
    QCOMPARE(r.value(QStringLiteral("M_C24")).toDouble(), 0.0);
    QVERIFY(r.value(QStringLiteral("M_C32")).isNull());
}


void TestContracts::passingThroughChangesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("sale") << 1;
    QTest::newRow("jeonse") << 2;
    QTest::newRow("monthly rent") << 3;
}

// A stored contract whose figures and dates were set by hand, not as the automatic rules would
// give them (a balance off its rule, a loan the seller clears that leaves the sum open, payment
// dates apart from today and the contract date, a delivery and a lease end apart from the
// balance date): going through every field with Enter and Tab changes none of them.
void TestContracts::passingThroughChangesNothing()
{
    QFETCH(int, kind);
    using Slot = ContractForm::Slot;
    Fixture f(kind);
    ContractScreen *s = f.screen;
    const ContractForm::Description &form = s->form();
    // Casts without a check, so it is only used for slots this kind has.
    auto line = [&](Slot slot) { return static_cast<QLineEdit *>(s->control(slot)); };
    // Relies on the month and day slots directly following the year slot in the Slot enumeration.
    auto setParts = [&](Slot year, const QString &y, const QString &m, const QString &d) {
        line(year)->setText(y);
        line(static_cast<Slot>(int(year) + 1))->setText(m);
        line(static_cast<Slot>(int(year) + 2))->setText(d);
    };
    // Required fields come from the form description, so each kind fills its own set.
    f.fillRequired(form.required);
    const std::pair<Slot, double> amounts[] = {{Slot::Price, 500000000},   {Slot::Down, 50000000},
                                               {Slot::Loan, 100000000},    {Slot::Interim1, 200000000},
                                               {Slot::Interim2, 30000000}, {Slot::Balance, 123000000},
                                               {Slot::Rent, 1500000}};
    // Amounts go in through setAmount, not key presses, so no rule recomputes them; slots this
    // kind lacks are skipped.
    for (const auto &[slot, value] : amounts)
        if (form.has(slot))
            s->setAmount(slot, value);
    // Seller mode, so the loan would not be subtracted from a balance that is already off its
    // rule.
    if (form.has(Slot::LoanMode))
        static_cast<QComboBox *>(s->control(Slot::LoanMode))->setCurrentIndex(1);
    const std::pair<Slot, QString> dates[] = {
        {Slot::Interim1Date, QStringLiteral("2026-04-01")},
        {Slot::Interim2Date, QStringLiteral("2026-04-20")},
        {Slot::BalanceDate, QStringLiteral("2026-06-30")}};
    // The null check skips date slots this kind has no control for; each date is enabled first
    // because some start disabled until their amount is entered.
    for (const auto &[slot, text] : dates)
        if (auto *date = static_cast<DatePickerField *>(s->control(slot))) {
            date->setEnabled(true);
            date->setDateText(text);
        }
    if (form.has(Slot::RentDay))
        line(Slot::RentDay)->setText(QStringLiteral("25"));
    // Every kind has a contract date, so it is set without a check.
    setParts(Slot::ContractYear, QStringLiteral("2026"), QStringLiteral("03"), QStringLiteral("01"));
    if (form.has(Slot::DeliveryYear))
        setParts(Slot::DeliveryYear, QStringLiteral("2026"), QStringLiteral("07"), QStringLiteral("15"));
    if (form.has(Slot::LeaseEndYear))
        setParts(Slot::LeaseEndYear, QStringLiteral("2027"), QStringLiteral("12"), QStringLiteral("31"));
    if (form.has(Slot::HandoverYear))
        setParts(Slot::HandoverYear, QStringLiteral("2026"), QStringLiteral("03"), QStringLiteral("02"));
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Data INSERT OK !!!  "));
    const QVariantMap stored = f.row();
    // The screen is closed and the test waits for its deletion before reopening it from the stored
    // key.
    s->close();
    QTRY_VERIFY(f.screen.isNull());

    f.t.global.gContractKind = contractTypeInfo(form.type).code;
    f.t.global.gSelWorkNo = stored.value(QStringLiteral("M_WKNO")).toString();
    f.t.global.gSelWorkDate = stored.value(QStringLiteral("M_WKDT")).toString();
    f.screen = static_cast<ContractScreen *>(f.t.openContract(kind, &f.window));
    f.screen->embedIn(&f.window);
    s = f.screen;
    // Baseline, so any balance or rent message raised while passing through shows up as extra.
    const qsizetype messages = f.t.messages.shown.size();
    QWidget *first = s->control(Slot::Location);
    QWidget *last = s->control(Slot::BrokerPhone);
    // A loaded screen puts the focus on the location field first.
    QTRY_VERIFY(first->hasFocus());
    QSet<QWidget *> passed;
    QStringList order;
    // At most 300 steps, so a focus cycle that never reaches the broker phone still ends. The
    // widgets visited and their names are kept for the failure text.
    for (int step = 0; step < 300 && !passed.contains(last); ++step) {
        QWidget *at = QApplication::focusWidget();
        QVERIFY(at);
        passed.insert(at);
        order << at->objectName();
        // moveOn leaves the focused widget, taking the step number, so the pass goes field by
        // field as a user would.
        moveOn(at, step);
        QTest::qWait(1);
    }
    // Each of these slots that the kind has must have been visited; the failure names the slot and
    // the order actually followed.
    for (Slot slot : {Slot::Price, Slot::Down, Slot::Loan, Slot::LoanMode, Slot::Interim1, Slot::Interim1Date,
                      Slot::Interim2, Slot::Interim2Date, Slot::Balance, Slot::BalanceDate, Slot::Rent,
                      Slot::DeliveryYear, Slot::LeaseEndYear, Slot::Terms, Slot::ContractYear, Slot::BrokerPhone})
        if (form.has(slot))
            QVERIFY2(passed.contains(s->control(slot)), qPrintable(form.name(slot) + QStringLiteral(" not in ") + order.join(u' ')));
    QCOMPARE(f.t.messages.shown.size(), messages); // no balance or rent message either
    // The hand-set interim date and balance survived the pass.
    QCOMPARE(static_cast<DatePickerField *>(s->control(Slot::Interim1Date))->dateText(), QStringLiteral("2026-04-01"));
    QCOMPARE(f.value(form.name(Slot::Balance)), 123000000.0);

    // Nothing to ask about on closing; an explicit save writes the same row.
    const qsizetype questions = f.t.messages.saveQuestions.size();
    QTest::mouseClick(f.w(QStringLiteral("b_Save")), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  UPDATE Data OK !!!  "));
    const QVariantMap saved = f.row();
    // Every column of the first stored row must compare equal after the save, as QVariant values;
    // the failure prints old and new.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        QVERIFY2(saved.value(it.key()) == it.value(),
                 qPrintable(it.key() + QStringLiteral(": ") + it.value().toString() + QStringLiteral(" became ")
                            + saved.value(it.key()).toString()));
    QTest::mouseClick(f.w(QStringLiteral("b_Close")), Qt::LeftButton);
    QTRY_VERIFY(f.screen.isNull());
    // The close added no save question, so the pass left nothing marked as changed.
    QCOMPARE(f.t.messages.saveQuestions.size(), questions);
}

// QTEST_MAIN creates the application object the widgets need and runs each private slot in turn.
QTEST_MAIN(TestContracts)
#include "tst_contracts.moc"
