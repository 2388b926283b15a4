/*
 * Drives the rights-transfer contract screen through real widgets and checks the widget state, the
 * recorded messages, the print jobs and the saved t_ycontract row. Each test builds a Fixture,
 * which connects a test database, fixes the clock, sets the office and selection globals, and
 * opens the screen with openContract(4, ...) inside a window of its own. Fixture::type focuses a
 * field, types with keys and leaves with Tab, so the screen's leave handling runs as it would for
 * a user. Fixture::row() reads back the newest saved row. everyField() pairs each control with its
 * column and with the values expected after a save and a reload. Most expected dates follow from
 * the default today of 2026-03-05.
 */
#include "Fakes.h"
#include "TypeText.h"
#include "TestDatabase.h"

#include "data/RightsContractTable.h"
#include "screens/browser/ContractReports.h"
#include "screens/contracts/DatePickerField.h"
#include "screens/contracts/TFYangdo.h"
#include "shell/input/AmountField.h"
#include "shell/input/EnterNavigator.h"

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

using namespace Qt::StringLiterals;

namespace {

// The rights-transfer screen embedded in a window of its own, on a fresh database.
struct Fixture
{
    // Members are destroyed in reverse order, so the window and the screen pointer go before the
    // context and the database they use.
    TestDatabase db;
    // The context's connectionName ties the database, the screen and row() to one connection; its
    // fakes record messages, save questions, print jobs and opened URLs.
    TestContext t{u"rights"_s};
    QWidget window;
    // A QPointer becomes null when the screen deletes itself on closing, which is how the tests
    // see that a close went through.
    QPointer<TFYangdo> screen;

    // Empty kind, number and date open a new contract; the tests open a stored one with kind "YY"
    // plus its number and date. The clock is fixed at 09:30 on `today`.
    explicit Fixture(const QString &contractKind = QString(), const QString &no = QString(),
                     const QString &date = QString(), const QDate &today = QDate(2026, 3, 5))
    {
        // The database is connected before the screen opens, because the screen reads and writes
        // through this connection name.
        db.connect(t.ctx.connectionName);
        // Default dates on a new contract, such as the balance date and the lease start, come from
        // this fixed time.
        t.clock.fixed = QDateTime(today, QTime(9, 30));
        // The property kind appears in the title, and the office fields fill the first broker's
        // boxes y_49 to y_53 on a new contract.
        t.global.gPropertyKind = u"상가"_s;
        t.global.gContractKind = contractKind;
        t.global.gSelWorkNo = no;
        t.global.gSelWorkDate = date;
        t.global.gOfficeAddress = u"서울특별시 마포구 월드컵로 10"_s;
        t.global.gOfficeName = u"한빛공인중개사사무소"_s;
        t.global.gOfficeOwner = u"박중개"_s;
        t.global.gOfficeRegNo = u"제11440-2020-00001호"_s;
        t.global.gOfficePhone = u"02-333-4444"_s;
        window.resize(1000, 800);
        // The window owns a vertical layout before the screen is embedded in it.
        new QVBoxLayout(&window);
        // Installed on the window before the screen opens, so it covers the screen's fields once
        // they are embedded.
        EnterNavigator::install(&window);
        // Kind 4 opens the rights-transfer screen; the cast gives access to TFYangdo's own
        // members, such as b_SPECClick and leaseMonths.
        screen = qobject_cast<TFYangdo *>(t.openContract(4, &window));
        screen->embedIn(&window);
        window.show();
        // Key clicks only reach the focused widget of the active window.
        QApplication::setActiveWindow(&window);
        // A window that never became active takes no keys: the test fails rather than go on.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Returns the screen's named child of type T, or null when no child has that name and type.
    template <typename T = QWidget>
    T *w(const QString &name) const { return screen->findChild<T *>(name); }

    // Focus changes arrive through the event loop, so it tries up to 5 times with a 20 ms wait
    // after each try. A failed QVERIFY here returns from this helper only, and the calling test
    // keeps running.
    static void focus(QWidget *field)
    {
        for (int i = 0; i < 5 && !field->hasFocus(); ++i) {
            field->setFocus(Qt::TabFocusReason);
            QTest::qWait(20);
        }
        QVERIFY(field->hasFocus());
    }
    // Types into a field as a user does and leaves it with Tab.
    void type(const QString &name, const QString &text)
    {
        QWidget *field = w(name);
        focus(field);
        // A plain line edit is cleared so that the keys replace its text. An AmountField, which is
        // also a QLineEdit, is not cleared.
        if (auto *e = qobject_cast<QLineEdit *>(field); e && !qobject_cast<AmountField *>(field))
            e->clear();
        typeText(field, text);
        // Leaving with Tab runs the screen's leave handling: words for amounts, the balance check,
        // focus jumps.
        QTest::keyClick(field, Qt::Key_Tab);
        // Gives queued events, such as a deferred focus move, a chance to run.
        QTest::qWait(1);
    }
    // Any outcome shows up in t.messages, in SEQ and DAT, and in row().
    void save() { QTest::mouseClick(w(u"b_Save"_s), Qt::LeftButton); }

    // An amount field's number; its text shows the amount in words once the field has been left.
    double value(const QString &name) const { return w<AmountField>(name)->value(); }
    QString text(const QString &name) const { return w<QLineEdit>(name)->text(); }
    QString dateText(const QString &name) const { return w<DatePickerField>(name)->dateText(); }

    // Sorting by y_wkno descending makes the newest contract come first. An empty table gives an
    // empty map, which the tests use to prove that nothing was written.
    QVariantMap row() const
    {
        QSqlQuery q(QSqlDatabase::database(t.ctx.connectionName));
        q.exec(u"select * from t_ycontract order by y_wkno desc"_s);
        QVariantMap r;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                r.insert(q.record().fieldName(i), q.value(i));
        return r;
    }

    // The six required texts are set directly, without key events, and each holds its own control
    // name so it can be recognised later (the report test looks for the y_2 value). The premium is
    // typed with keys so that its handlers run and leave a balance of 10,000,000.
    void fillRequired()
    {
        for (const QString &n : {u"y_1"_s, u"y_2"_s, u"y_4"_s, u"y_5"_s, u"y_31"_s, u"y_40"_s})
            w<QLineEdit>(n)->setText(u"값 "_s + n);
        type(u"y_6"_s, u"10000000"_s);
    }
};

// What a user fills in, control by control, and the column that keeps it.
struct Case
{
    // Object name of the control on the screen.
    QString control;
    QString typed;   // typed with keys (amounts, texts), or set (dates, lists, memos)
    // Empty for the month and day boxes y_29 and y_30, which have no column of their own: they are
    // stored together with y_28 in Y_C40.
    QString column;
    // A double for amounts, compared as a number; every other value is compared as text.
    QVariant stored;
    QString shown;   // what the control shows after a reload
};

// Worked cases: y_1 is typed with spaces around it and stored trimmed, while the y_12 memo keeps
// its spaces and is stored with \r\n breaks. y_27 loses its leading and trailing breaks. 2026, 3
// and 4 in the three date boxes are stored as 2026-03-04 and come back as 2026, 03 and 04. Amounts
// are stored as numbers and shown again in words.
QList<Case> everyField()
{
    return {
        {u"y_1"_s, u"  서울특별시 마포구 양화로 45  "_s, u"Y_MLOC"_s, u"서울특별시 마포구 양화로 45"_s, u"서울특별시 마포구 양화로 45"_s},
        {u"y_2"_s, u"한빛커피"_s, u"Y_C1"_s, u"한빛커피"_s, u"한빛커피"_s},
        {u"y_3"_s, u"66.12"_s, u"Y_C2"_s, u"66.12"_s, u"66.12"_s},
        {u"y_4"_s, u"휴게음식점"_s, u"Y_C3"_s, u"휴게음식점"_s, u"휴게음식점"_s},
        {u"y_5"_s, u"제2020-0123호"_s, u"Y_C4"_s, u"제2020-0123호"_s, u"제2020-0123호"_s},
        {u"y_6"_s, u"80000000"_s, u"Y_C11"_s, 80000000.0, u"八阡萬"_s},
        {u"y_7"_s, u"8000000"_s, u"Y_C12"_s, 8000000.0, u"八百萬"_s},
        {u"y_8"_s, u"김양도"_s, u"Y_C20"_s, u"김양도"_s, u"김양도"_s},
        {u"y_9"_s, u"20000000"_s, u"Y_C13"_s, 20000000.0, u"貳阡萬"_s},
        {u"y_99"_s, u"2026-04-01"_s, u"Y_C21"_s, u"2026-04-01"_s, u"2026-04-01"_s},
        {u"y_10"_s, u"10000000"_s, u"Y_C14"_s, 10000000.0, u"壹阡萬"_s},
        {u"y_109"_s, u"2026-05-02"_s, u"Y_C22"_s, u"2026-05-02"_s, u"2026-05-02"_s},
        {u"y_119"_s, u"2026-06-30"_s, u"Y_C23"_s, u"2026-06-30"_s, u"2026-06-30"_s},
        {u"y_12"_s, u" 주방설비 일체\n간판 "_s, u"Y_C16"_s, u" 주방설비 일체\r\n간판 "_s, u" 주방설비 일체\n간판 "_s},
        {u"y_13"_s, u"6"_s, u"Y_C26"_s, u"6"_s, u"6"_s},
        {u"y_14"_s, u"5"_s, u"Y_C27"_s, u"5"_s, u"5"_s},
        {u"y_15"_s, u"박소유"_s, u"Y_C31"_s, u"박소유"_s, u"박소유"_s},
        {u"y_16"_s, u"010-1111-2222"_s, u"Y_C32"_s, u"010-1111-2222"_s, u"010-1111-2222"_s},
        {u"y_17"_s, u"서울특별시 서초구 서초대로 77"_s, u"Y_C33"_s, u"서울특별시 서초구 서초대로 77"_s, u"서울특별시 서초구 서초대로 77"_s},
        {u"y_18"_s, u"50000000"_s, u"Y_C34"_s, 50000000.0, u"五阡萬"_s},
        {u"y_19"_s, u"2500000"_s, u"Y_C35"_s, 2500000.0, u"貳百五拾萬"_s},
        {u"y_201"_s, u"2026-07-01"_s, u"Y_C36"_s, u"2026-07-01"_s, u"2026-07-01"_s},
        {u"y_231"_s, u"2027-07-01"_s, u"Y_C37"_s, u"2027-07-01"_s, u"2027-07-01"_s},
        {u"y_27"_s, u"\n1. 첫째 약정\n2. 둘째 약정\n"_s, u"Y_C39"_s, u"1. 첫째 약정\r\n2. 둘째 약정"_s, u"1. 첫째 약정\n2. 둘째 약정"_s},
        {u"y_28"_s, u"2026"_s, u"Y_C40"_s, u"2026-03-04"_s, u"2026"_s},
        {u"y_29"_s, u"3"_s, QString(), {}, u"03"_s},
        {u"y_30"_s, u"4"_s, QString(), {}, u"04"_s},
        {u"y_31"_s, u"서울특별시 중구 세종대로 110"_s, u"Y_C41"_s, u"서울특별시 중구 세종대로 110"_s, u"서울특별시 중구 세종대로 110"_s},
        {u"y_32"_s, u"사업자번호"_s, u"Y_C42"_s, u"사업자번호"_s, u"사업자번호"_s},
        {u"y_33"_s, u"123-45-67890"_s, u"Y_C43"_s, u"123-45-67890"_s, u"123-45-67890"_s},
        {u"y_34"_s, u"02-555-1234"_s, u"Y_C44"_s, u"02-555-1234"_s, u"02-555-1234"_s},
        {u"y_35"_s, u"김양도"_s, u"Y_C45"_s, u"김양도"_s, u"김양도"_s},
        {u"y_40"_s, u"경기도 성남시 판교역로 235"_s, u"Y_C46"_s, u"경기도 성남시 판교역로 235"_s, u"경기도 성남시 판교역로 235"_s},
        {u"y_41"_s, u"법인번호"_s, u"Y_C47"_s, u"법인번호"_s, u"법인번호"_s},
        {u"y_42"_s, u"110111-1234567"_s, u"Y_C48"_s, u"110111-1234567"_s, u"110111-1234567"_s},
        {u"y_43"_s, u"010-9876-5432"_s, u"Y_C49"_s, u"010-9876-5432"_s, u"010-9876-5432"_s},
        {u"y_44"_s, u"이양수"_s, u"Y_C50"_s, u"이양수"_s, u"이양수"_s},
        {u"y_49"_s, u"서울특별시 마포구 월드컵로 11"_s, u"Y_C51"_s, u"서울특별시 마포구 월드컵로 11"_s, u"서울특별시 마포구 월드컵로 11"_s},
        {u"y_50"_s, u"새한빛공인중개사"_s, u"Y_C52"_s, u"새한빛공인중개사"_s, u"새한빛공인중개사"_s},
        {u"y_51"_s, u"김대표"_s, u"Y_C53"_s, u"김대표"_s, u"김대표"_s},
        {u"y_52"_s, u"제1-2호"_s, u"Y_C54"_s, u"제1-2호"_s, u"제1-2호"_s},
        {u"y_53"_s, u"02-1111-2222"_s, u"Y_C55"_s, u"02-1111-2222"_s, u"02-1111-2222"_s},
        {u"y_54"_s, u"서울특별시 송파구 잠실로 1"_s, u"Y_C61"_s, u"서울특별시 송파구 잠실로 1"_s, u"서울특별시 송파구 잠실로 1"_s},
        {u"y_55"_s, u"잠실공인중개사"_s, u"Y_C62"_s, u"잠실공인중개사"_s, u"잠실공인중개사"_s},
        {u"y_56"_s, u"최공동"_s, u"Y_C63"_s, u"최공동"_s, u"최공동"_s},
        {u"y_57"_s, u"제3-4호"_s, u"Y_C64"_s, u"제3-4호"_s, u"제3-4호"_s},
        {u"y_58"_s, u"02-420-1234"_s, u"Y_C65"_s, u"02-420-1234"_s, u"02-420-1234"_s},
    };
}

// Reads what a control shows, whatever its kind, so that reloaded values can be compared in one
// loop. Any control that is not a date picker, list or memo is read as a QLineEdit.
QString shownText(QWidget *w)
{
    if (auto *d = qobject_cast<DatePickerField *>(w))
        return d->dateText();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
    return qobject_cast<QLineEdit *>(w)->text();
}

} // namespace

// Each private slot is a test; a slot ending in _data supplies the rows for the slot of the same
// name without it.
class TestRightsContract : public QObject
{
    Q_OBJECT
private slots:
    void newContractDefaults();
    void leaseMonths_data();
    void leaseMonths();
    void premiumAndPaymentsFollowEachOther();
    void balanceThatBreaksTheSumIsRefused();
    void balanceDateMovesTheLease();
    void requiredFieldsInOrder_data();
    void requiredFieldsInOrder();
    void everyColumnSavedAndReloaded();
    void ownNumberSequenceAndSecondBrokerEmptied();
    void changedMeanwhileAsksFirst();
    void missingContractCloses();
    void printsTheStoredRow();
    void clausePickerEmbedsAndFreesTheTitleBar();
    void fiveYearReportReadsSavedRows();
    void closeAsksBeforeDroppingTypedChanges();
    void contractDateTypedInParts_data();
    void contractDateTypedInParts();
    void passingThroughChangesNothing();
    void memoFontFollowsTyping_data();
    void memoFontFollowsTyping();
    void feeBoxesStandInArticleFive();
};

// With today at 2026-03-05, the balance date, the contract date parts and the lease start all take
// that day. The lease end is two years later.
void TestRightsContract::newContractDefaults()
{
    Fixture f;
    QCOMPARE(f.screen->objectName(), u"FYangdo"_s);
    QCOMPARE(f.t.global.FYangdo, f.screen.data());
    // The title is built from gPropertyKind.
    QCOMPARE(f.w<QLabel>(u"sp_Title"_s)->text(), u"상가 권리시설 양도·양수 계약서"_s);
    // Empty SEQ and DAT mean the contract has not been saved yet.
    QCOMPARE(f.text(u"SEQ"_s), QString());
    QCOMPARE(f.text(u"DAT"_s), QString());
    QCOMPARE(f.dateText(u"y_119"_s), u"2026-03-05"_s);
    QCOMPARE(f.text(u"y_28"_s) + f.text(u"y_29"_s) + f.text(u"y_30"_s), u"20260305"_s);
    // Two years from today, across 29 February 2028.
    QCOMPARE(f.dateText(u"y_201"_s), u"2026-03-05"_s);
    QCOMPARE(f.dateText(u"y_231"_s), u"2028-03-05"_s);
    // 25 rather than 24, because the span holds 29 February 2028, as in the leaseMonths rows.
    QCOMPARE(f.text(u"y_26"_s), u"25"_s);
    // Both fee percentages of article 5 default to 7.
    QCOMPARE(f.text(u"y_13"_s), u"7"_s);
    QCOMPARE(f.text(u"y_14"_s), u"7"_s);
    QCOMPARE(f.w<QComboBox>(u"y_32"_s)->currentText(), u"주민번호"_s);
    QCOMPARE(f.w<QComboBox>(u"y_41"_s)->count(), 3);
    QCOMPARE(f.text(u"y_49"_s), u"서울특별시 마포구 월드컵로 10"_s);
    QCOMPARE(f.text(u"y_50"_s), u"한빛공인중개사사무소"_s);
    QCOMPARE(f.text(u"y_51"_s), u"박중개"_s);
    QCOMPARE(f.text(u"y_52"_s), u"제11440-2020-00001호"_s);
    QCOMPARE(f.text(u"y_53"_s), u"02-333-4444"_s);
    // The interim payment dates stay disabled until their amounts are entered.
    QVERIFY(!f.w(u"y_99"_s)->isEnabled());
    QVERIFY(!f.w(u"y_109"_s)->isEnabled());
    // The second broker's panel stays hidden until the joint-brokerage box sCheckBox1 is checked.
    QVERIFY(!f.w(u"sPanel82"_s)->isVisible());
    QVERIFY(f.w(u"sBitBtn1"_s)->isVisible());
    QVERIFY(f.w(u"y_1"_s)->hasFocus());
    // Input lengths are capped per field, 180 for the premises address and 40 for y_35.
    QCOMPARE(f.w<QLineEdit>(u"y_1"_s)->maxLength(), 180);
    QCOMPARE(f.w<QLineEdit>(u"y_35"_s)->maxLength(), 40);
    // Three copies is the default page count for printing.
    QCOMPARE(f.w<QLineEdit>(u"e_Pages"_s)->text(), u"3"_s);

    // Joint brokerage shows the second broker, empty.
    QTest::mouseClick(f.w(u"sCheckBox1"_s), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(f.w(u"sPanel82"_s)->isVisible());
    QCOMPARE(f.text(u"y_54"_s), QString());

    // The explanation button tells only; the address button opens the search page.
    QTest::mouseClick(f.w(u"sBitBtn2"_s), Qt::LeftButton);
    // The message text is compared exactly, spaces included.
    QCOMPARE(f.t.messages.lastText(), u" 확인설명서 !!!  글쎄요 작성 해야 하나요 ???    "_s);
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Information);
    QTest::mouseClick(f.w(u"sBitBtn3"_s), Qt::LeftButton);
    // The fake desktop records the address instead of opening a browser.
    QCOMPARE(f.t.desktop.opened.value(0).toString(), u"https://www.juso.go.kr/support/openSearchPageJibun.do"_s);
}

// Worked months: a two-year span gives 24, or 25 when it holds 29 February; a span that starts on
// 29 February 2028 and ends on 28 February 2030 gives 24. The same day gives 1, and an invalid end
// gives an empty text.
void TestRightsContract::leaseMonths_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("months");
    QTest::newRow("two years") << QDate(2025, 1, 10) << QDate(2027, 1, 10) << u"24"_s;
    QTest::newRow("two years over 29 February") << QDate(2027, 3, 1) << QDate(2029, 3, 1) << u"25"_s;
    QTest::newRow("from 29 February") << QDate(2028, 2, 29) << QDate(2030, 2, 28) << u"24"_s;
    QTest::newRow("one year") << QDate(2026, 5, 31) << QDate(2027, 5, 31) << u"12"_s;
    QTest::newRow("same day") << QDate(2026, 5, 31) << QDate(2026, 5, 31) << u"1"_s;
    QTest::newRow("no end") << QDate(2026, 5, 31) << QDate() << QString();
}

void TestRightsContract::leaseMonths()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, months);
    // leaseMonths is static, so no screen is needed.
    QCOMPARE(TFYangdo::leaseMonths(from, to), months);
}

// Typing 80,000,000 shows words in y_6 and figures in ce_1, and the balance y_11 starts as the
// whole premium. A down payment of 8,000,000 leaves 80,000,000 - 8,000,000 = 72,000,000.
void TestRightsContract::premiumAndPaymentsFollowEachOther()
{
    Fixture f;
    f.type(u"y_6"_s, u"80000000"_s);
    QCOMPARE(f.text(u"y_6"_s), u"八阡萬"_s);
    QCOMPARE(f.w<QLabel>(u"ce_1"_s)->text(), u"80,000,000"_s);
    QCOMPARE(f.text(u"y_11"_s), u"八阡萬"_s);
    f.type(u"y_7"_s, u"8000000"_s);
    QCOMPARE(f.value(u"y_11"_s), 72000000.0);

    // A date in the contract's own date: the first interim payment's date follows it.
    f.type(u"y_30"_s, u"10"_s);
    // 72,000,000 - 20,000,000 = 52,000,000 is left for the balance.
    f.type(u"y_9"_s, u"20000000"_s);
    QCOMPARE(f.value(u"y_11"_s), 52000000.0);
    QCOMPARE(f.text(u"y_11"_s), u"五阡貳百萬"_s);
    QVERIFY(f.w(u"y_99"_s)->isEnabled());
    QCOMPARE(f.dateText(u"y_99"_s), u"2026-03-10"_s);
    // QTRY is needed because the focus reaches y_99 after the Tab has been handled.
    QTRY_VERIFY(f.w(u"y_99"_s)->hasFocus());
    QVERIFY(f.t.messages.shown.isEmpty());

    // A second interim payment of 2,000,000 brings the balance to 50,000,000 and enables and
    // focuses its date y_109.
    f.type(u"y_10"_s, u"2000000"_s);
    QCOMPARE(f.value(u"y_11"_s), 50000000.0);
    QVERIFY(f.w(u"y_109"_s)->isEnabled());
    QTRY_VERIFY(f.w(u"y_109"_s)->hasFocus());

    // An interim payment of 0 changes nothing.
    f.type(u"y_9"_s, u"0"_s);
    QCOMPARE(f.value(u"y_9"_s), 20000000.0);
    QCOMPARE(f.value(u"y_11"_s), 50000000.0);

    // The lease amounts show their words and figures; 0 keeps what was there.
    f.type(u"y_18"_s, u"50000000"_s);
    QCOMPARE(f.text(u"y_18"_s), u"五阡萬"_s);
    QCOMPARE(f.w<QLabel>(u"ce_8"_s)->text(), u"50,000,000"_s);
    // 2,500,000 shows as figures in ce_9.
    f.type(u"y_19"_s, u"2500000"_s);
    QCOMPARE(f.w<QLabel>(u"ce_9"_s)->text(), u"2,500,000"_s);
    f.type(u"y_19"_s, u"0"_s);
    QCOMPARE(f.value(u"y_19"_s), 2500000.0);
}

// With a premium of 10,000,000 and a down payment of 1,000,000, only a balance of 9,000,000
// completes the sum. Typing 1 gives one information message, keeps the 1 and the focus, and leaves
// the balance date on today. Day 20 is set first, so an accepted balance takes 2026-03-20.
void TestRightsContract::balanceThatBreaksTheSumIsRefused()
{
    Fixture f;
    f.type(u"y_30"_s, u"20"_s);
    f.type(u"y_6"_s, u"10000000"_s);
    f.type(u"y_7"_s, u"1000000"_s);
    f.type(u"y_11"_s, u"1"_s);
    QCOMPARE(f.t.messages.shown.size(), 1);
    QCOMPARE(f.t.messages.lastText(), u"  잔금 오류입니다 !!!...  "_s);
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Information);
    QTRY_VERIFY(f.w(u"y_11"_s)->hasFocus());
    QCOMPARE(f.value(u"y_11"_s), 1.0);
    QCOMPARE(f.dateText(u"y_119"_s), u"2026-03-05"_s);

    // A balance that completes the premium takes the contract date and the focus.
    typeText(f.w(u"y_11"_s), u"9000000"_s);
    QTest::keyClick(f.w(u"y_11"_s), Qt::Key_Tab);
    QCOMPARE(f.t.messages.shown.size(), 1);
    QCOMPARE(f.text(u"y_11"_s), u"九百萬"_s);
    QCOMPARE(f.dateText(u"y_119"_s), u"2026-03-20"_s);
    QTRY_VERIFY(f.w(u"y_119"_s)->hasFocus());

    // Saving does not check the balance.
    f.type(u"y_11"_s, u"5"_s);
    QCOMPARE(f.t.messages.shown.size(), 2);
    QTRY_VERIFY(f.w(u"y_11"_s)->hasFocus());
    for (const QString &n : {u"y_1"_s, u"y_2"_s, u"y_4"_s, u"y_5"_s, u"y_31"_s, u"y_40"_s})
        f.w<QLineEdit>(n)->setText(u"값"_s);
    f.save();
    QCOMPARE(f.t.messages.lastText(), u"  Data INSERT OK !!!  "_s);
    // The save writes the refused balance of 5 as it stands.
    QCOMPARE(f.row().value(u"Y_C15"_s).toDouble(), 5.0);
}

// Setting the balance date to 2026-05-31 and leaving it moves the lease start to that day and the
// end to 2028-05-31, two years later. That span holds 29 February 2028, hence 25 months.
void TestRightsContract::balanceDateMovesTheLease()
{
    Fixture f;
    auto *balanceDate = f.w<DatePickerField>(u"y_119"_s);
    Fixture::focus(balanceDate);
    balanceDate->setDateText(u"2026-05-31"_s);
    // Moving the focus away is what makes the date picker's leave handling run.
    Fixture::focus(f.w(u"y_12"_s)); // the user moves on
    QCOMPARE(f.dateText(u"y_201"_s), u"2026-05-31"_s);
    QCOMPARE(f.dateText(u"y_231"_s), u"2028-05-31"_s);
    QCOMPARE(f.text(u"y_26"_s), u"25"_s);

    // The end alone recomputes the months; the start alone does not.
    auto *end = f.w<DatePickerField>(u"y_231"_s);
    Fixture::focus(end);
    // From 2026-05-31 to 2027-05-31 is 12 months.
    end->setDateText(u"2027-05-31"_s);
    Fixture::focus(f.w(u"y_27"_s));
    QCOMPARE(f.text(u"y_26"_s), u"12"_s);
    auto *start = f.w<DatePickerField>(u"y_201"_s);
    Fixture::focus(start);
    // The months stay at 12 even though the new start makes the span shorter.
    start->setDateText(u"2026-11-30"_s);
    Fixture::focus(f.w(u"y_27"_s));
    QCOMPARE(f.text(u"y_26"_s), u"12"_s);
}

// Checks run in a fixed order, and the focus lands on the first failure: the premises group y_1,
// y_2, y_4 and y_5 (any one missing puts the focus on y_1), then the premium y_6, the transferor
// y_31 and the transferee y_40.
void TestRightsContract::requiredFieldsInOrder_data()
{
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<QString>("focus"); // empty: saved
    const QStringList premises{u"y_1"_s, u"y_2"_s, u"y_4"_s, u"y_5"_s};
    QTest::newRow("nothing") << QStringList() << u"y_1"_s;
    QTest::newRow("permit missing") << QStringList{u"y_1"_s, u"y_2"_s, u"y_4"_s} << u"y_1"_s;
    QTest::newRow("trade name missing") << QStringList{u"y_1"_s, u"y_4"_s, u"y_5"_s} << u"y_1"_s;
    QTest::newRow("premium missing") << premises << u"y_6"_s;
    QTest::newRow("transferor missing") << premises + QStringList{u"y_6"_s} << u"y_31"_s;
    QTest::newRow("transferee missing") << premises + QStringList{u"y_6"_s, u"y_31"_s} << u"y_40"_s;
    QTest::newRow("all there") << premises + QStringList{u"y_6"_s, u"y_31"_s, u"y_40"_s} << QString();
}

void TestRightsContract::requiredFieldsInOrder()
{
    QFETCH(QStringList, filled);
    QFETCH(QString, focus);
    Fixture f;
    for (const QString &name : filled) {
        // The premium is an amount field and needs a number; every other field gets a short text.
        if (name == u"y_6"_s)
            f.type(name, u"30000000"_s);
        else
            f.type(name, u"값"_s);
    }
    f.save();
    if (focus.isEmpty()) {
        QCOMPARE(f.t.messages.lastText(), u"  Data INSERT OK !!!  "_s);
        // The first saved contract takes number 1 and today's date.
        QCOMPARE(f.text(u"SEQ"_s), u"1"_s);
        QCOMPARE(f.text(u"DAT"_s), u"2026-03-05"_s);
        return;
    }
    QCOMPARE(f.t.messages.lastText(), u" 입력자료를 체크하시오.   "_s);
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Information);
    QTRY_VERIFY2(f.w(focus)->hasFocus(), qPrintable(focus));
    // A refused save writes no row and assigns no number.
    QVERIFY(f.row().isEmpty());
    QCOMPARE(f.text(u"SEQ"_s), QString());
}

// Fills every control, saves, checks each column, then reopens the row and checks what each
// control shows.
void TestRightsContract::everyColumnSavedAndReloaded()
{
    const QList<Case> cases = everyField();
    Fixture f;
    {
        // Checking joint brokerage shows the second broker's fields y_54 to y_58 so they take
        // input.
        QTest::mouseClick(f.w(u"sCheckBox1"_s), Qt::LeftButton, {}, QPoint(5, 5));
        for (const Case &c : cases) {
            QWidget *w = f.w(c.control);
            QVERIFY2(w, qPrintable(c.control));
            if (auto *d = qobject_cast<DatePickerField *>(w)) {
                // Picked while focused; the next field's focus leaves it.
                d->setEnabled(true);
                Fixture::focus(d);
                d->setDateText(c.typed);
            } else if (auto *list = qobject_cast<QComboBox *>(w)) {
                list->setCurrentIndex(list->findText(c.typed));
            } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
                memo->setPlainText(c.typed);
            } else {
                f.type(c.control, c.typed);
            }
        }
        f.save();
        QCOMPARE(f.t.messages.lastText(), u"  Data INSERT OK !!!  "_s);
        const QString no = f.text(u"SEQ"_s);
        // The global selection points at the saved row, ready for the reopen below.
        f.t.global.gSelWorkNo = no;
        f.t.global.gSelWorkDate = f.text(u"DAT"_s);
        const QVariantMap r = f.row();
        // The row holds exactly the table's declared columns.
        QCOMPARE(r.size(), RightsContractTable::columns().size());
        QCOMPARE(r.value(u"Y_WKNO"_s).toInt(), 1);
        QCOMPARE(r.value(u"Y_WKDT"_s).toString(), u"2026-03-05"_s);
        QCOMPARE(r.value(u"Y_MMGB"_s).toString(), u"상가"_s);
        // Fixed values written by every save of this screen: the contract kind, the explanation
        // kind in Y_C99, and Y_C60 as "Y" while joint brokerage is checked.
        QCOMPARE(r.value(u"Y_GRGB"_s).toString(), u"권리이전"_s);
        QCOMPARE(r.value(u"Y_C99"_s).toString(), u"EC"_s);
        QCOMPARE(r.value(u"Y_C60"_s).toString(), u"Y"_s);
        // From 2026-07-01 to 2027-07-01 gives 12 months; the start was set first and the end last.
        QCOMPARE(r.value(u"Y_C38"_s).toString(), u"12"_s); // from the end date typed last
        for (const Case &c : cases) {
            if (c.column.isEmpty())
                continue;
            if (c.stored.typeId() == QMetaType::Double)
                QVERIFY2(r.value(c.column).toDouble() == c.stored.toDouble(), qPrintable(c.column));
            else
                QVERIFY2(r.value(c.column).toString() == c.stored.toString(),
                         qPrintable(c.column + u": "_s + r.value(c.column).toString()));
        }
    }

    // Opened from the data browser, every control shows its column again.
    f.screen->close();
    // Closing deletes the screen, which the QPointer shows by turning null.
    QTRY_VERIFY(f.screen.isNull());
    // "YY" with the selected number and date opens the stored row. The property kind is changed to
    // show that the title comes from the stored Y_MMGB.
    f.t.global.gContractKind = u"YY"_s;
    f.t.global.gPropertyKind = u"다른 종류"_s; // the stored kind is what counts
    f.screen = qobject_cast<TFYangdo *>(f.t.openContract(4, &f.window));
    f.screen->embedIn(&f.window);
    QCOMPARE(f.text(u"SEQ"_s), u"1"_s);
    QCOMPARE(f.w<QLabel>(u"sp_Title"_s)->text(), u"상가 권리시설 양도·양수 계약서"_s);
    for (const Case &c : cases)
        QVERIFY2(shownText(f.w(c.control)) == c.shown, qPrintable(c.control + u": "_s + shownText(f.w(c.control))));
    QCOMPARE(f.text(u"y_26"_s), u"12"_s);
    QVERIFY(f.w(u"y_99"_s)->isEnabled());
    QVERIFY(f.w(u"y_109"_s)->isEnabled());
    QVERIFY(f.w<QCheckBox>(u"sCheckBox1"_s)->isChecked());
    QVERIFY(f.w(u"sPanel82"_s)->isVisible());
    QCOMPARE(f.w<QLabel>(u"ce_1"_s)->text(), u"80,000,000"_s);
    QCOMPARE(f.w<QLabel>(u"ce_9"_s)->text(), u"2,500,000"_s);
    // Opening a stored contract sets the global explanation kind from its Y_C99.
    QCOMPARE(f.t.global.gExplainKind, u"EC"_s);
    // Short words in 9 points, longer ones in 8; a memo of fewer than 4 lines in 9 points.
    QCOMPARE(f.w(u"y_18"_s)->font().pointSizeF(), 9.0);
    QCOMPARE(f.w(u"y_19"_s)->font().pointSizeF(), 8.0);
    QCOMPARE(f.w(u"y_27"_s)->font().pointSizeF(), 9.0);

    // A save without any change writes the same row.
    f.save();
    // An opened row is updated, not inserted, and its values stay as they were.
    QCOMPARE(f.t.messages.lastText(), u"  UPDATE Data OK !!!  "_s);
    QCOMPARE(f.row().value(u"Y_C21"_s).toString(), u"2026-04-01"_s);
    QCOMPARE(f.row().value(u"Y_MMGB"_s).toString(), u"상가"_s);
}

// Contract numbers for transfers come from t_ycontract alone: a sale contract numbered 5 in
// t_mcontract does not move the first transfer contract off number 1.
void TestRightsContract::ownNumberSequenceAndSecondBrokerEmptied()
{
    Fixture f;
    QSqlDatabase db = QSqlDatabase::database(f.t.ctx.connectionName);
    // Sale contracts exist: the first transfer contract still gets number 1.
    QVERIFY(QSqlQuery(db).exec(u"insert into t_mcontract (m_wkno, m_wkdt) values (5, '2026-03-01')"_s));
    f.fillRequired();
    QTest::mouseClick(f.w(u"sCheckBox1"_s), Qt::LeftButton, {}, QPoint(5, 5));
    f.type(u"y_55"_s, u"잠실공인중개사"_s);
    f.save();
    QCOMPARE(f.text(u"SEQ"_s), u"1"_s);
    QCOMPARE(f.row().value(u"Y_C62"_s).toString(), u"잠실공인중개사"_s);

    // Unchecking joint brokerage and saving empties the second broker's columns Y_C60 to Y_C65.
    // They are stored as empty strings, not NULL, and the row keeps number 1.
    QTest::mouseClick(f.w(u"sCheckBox1"_s), Qt::LeftButton, {}, QPoint(5, 5));
    f.save();
    QCOMPARE(f.t.messages.lastText(), u"  UPDATE Data OK !!!  "_s);
    QCOMPARE(f.text(u"SEQ"_s), u"1"_s);
    const QVariantMap r = f.row();
    for (int n : {60, 61, 62, 63, 64, 65}) {
        const QVariant v = r.value(u"Y_C%1"_s.arg(n));
        QVERIFY2(!v.isNull() && v.toString().isEmpty(), qPrintable(QString::number(n)));
    }
}

// After the first save, another writer changes Y_C1. The next save asks a question about the
// earlier edit, and answer 0 reloads the stored value into y_2, dropping the typed one. Typed
// again, the change saves without a question, because the screen now matches the row.
void TestRightsContract::changedMeanwhileAsksFirst()
{
    Fixture f;
    QSqlDatabase db = QSqlDatabase::database(f.t.ctx.connectionName);
    f.fillRequired();
    f.save();
    QVERIFY(QSqlQuery(db).exec(u"update t_ycontract set y_c1 = '다른 작업자의 상호'"_s));
    f.type(u"y_2"_s, u"이 화면의 상호"_s);
    f.t.messages.choices = {0};
    f.save();
    QVERIFY(f.t.messages.questions.last().contains(u"먼저 수정했습니다"_s));
    QCOMPARE(f.text(u"y_2"_s), u"다른 작업자의 상호"_s);
    f.type(u"y_2"_s, u"이 화면의 상호"_s);
    f.save();
    QCOMPARE(f.t.messages.lastText(), u"  UPDATE Data OK !!!  "_s);
    QCOMPARE(f.row().value(u"Y_C1"_s).toString(), u"이 화면의 상호"_s);
}

void TestRightsContract::missingContractCloses()
{
    // Kind "YY" with number 77 selects a row that does not exist: the screen shows a warning,
    // closes itself and clears the global FYangdo.
    Fixture f(u"YY"_s, u"77"_s, u"2026-01-01"_s);
    QCOMPARE(f.t.messages.lastText(), u"  조회 할 자료가 없습니다. !!!  "_s);
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Warning);
    QTRY_VERIFY(f.screen.isNull());
    QVERIFY(!f.t.global.FYangdo);
}

void TestRightsContract::printsTheStoredRow()
{
    Fixture f;
    // Printing before any save is refused and creates no job.
    QTest::mouseClick(f.w(u"b_Print"_s), Qt::LeftButton);
    QCOMPARE(f.t.messages.lastText(), u" 자료를 등록한 후 출력 하시오...   "_s);
    QVERIFY(f.t.printOutput.jobs.isEmpty());
    f.fillRequired();
    f.type(u"y_2"_s, u"저장된 상호"_s);
    f.save();
    // What is printed is the stored row, not what was typed since.
    f.type(u"y_2"_s, u"저장 안 한 상호"_s);
    QTest::mouseClick(f.w(u"b_Print"_s), Qt::LeftButton);
    QCOMPARE(f.t.printOutput.jobs.size(), 1);
    // Preview is the default output; choosing the printer radio button and typing 2 pages prints 2
    // copies.
    QCOMPARE(f.t.printOutput.jobs.last().how, u"preview"_s);
    QCOMPARE(f.t.printOutput.jobs.last().doc.label(u"y_2"_s), u"저장된 상호"_s);
    QCOMPARE(f.t.printOutput.jobs.last().doc.label(u"y_6"_s), u"壹阡萬"_s);
    QTest::mouseClick(f.w(u"rb_Printer"_s), Qt::LeftButton, {}, QPoint(5, 5));
    f.type(u"e_Pages"_s, u"2"_s);
    QTest::mouseClick(f.w(u"b_Print"_s), Qt::LeftButton);
    QCOMPARE(f.t.printOutput.jobs.last().how, u"print"_s);
    QCOMPARE(f.t.printOutput.jobs.last().copies, 2);
}

void TestRightsContract::clausePickerEmbedsAndFreesTheTitleBar()
{
    Fixture f;
    // b_SPEC is enabled or disabled when the screen opens, according to whether a clause picker is
    // registered, so the screen is recreated after registering one.
    QVERIFY(!f.w(u"b_SPEC"_s)->isEnabled()); // no picker registered
    QPointer<QWidget> made;
    // The picker records what it made, so the test can check its parent and whether a second one
    // was made.
    f.t.ctx.openers.setPicker(ScreenOpeners::ClausePicker, [&made](ScreenContext &, QWidget *owner) -> QWidget * {
        made = new QWidget(owner);
        made->setObjectName(u"picker"_s);
        return made;
    });
    delete f.screen.data();
    f.screen = qobject_cast<TFYangdo *>(f.t.openContract(4, &f.window));
    f.screen->embedIn(&f.window);
    QVERIFY(f.w(u"b_SPEC"_s)->isEnabled());
    QTest::mouseClick(f.w(u"b_SPEC"_s), Qt::LeftButton);
    QCOMPARE(f.t.global.gSpecKind, u"SS"_s);
    QVERIFY(made);
    // The picker is placed inside sp_Yangdo, and the title bar sp_YDTitle is disabled while it is
    // shown.
    QCOMPARE(made->parentWidget(), f.w(u"sp_Yangdo"_s));
    QVERIFY(!f.w(u"sp_YDTitle"_s)->isEnabled());
    QPointer<QWidget> first = made;
    f.screen->b_SPECClick(); // a second click while it is shown makes no second picker
    QCOMPARE(made.data(), first.data());
    // Deleting the picker enables the title bar again.
    delete made.data();
    QVERIFY(f.w(u"sp_YDTitle"_s)->isEnabled());
}

// With today at 2021-03-20, the lease start is stored as 2021-03-20, and the five-year report run
// for 2026-03-05 finds that row.
void TestRightsContract::fiveYearReportReadsSavedRows()
{
    // A lease that started five years before today, as this screen stores it.
    Fixture f({}, {}, {}, QDate(2021, 3, 20));
    f.fillRequired();
    f.save();
    QCOMPARE(f.row().value(u"Y_C36"_s).toString(), u"2021-03-20"_s);
    QSqlQuery q(QSqlDatabase::database(f.t.ctx.connectionName));
    QStringList lines = ContractReports::fiveYearLines();
    QVERIFY(q.prepare(lines.join(u'\n')));
    const QVariantMap params = ContractReports::fiveYearParams(QDate(2026, 3, 5));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(u':' + it.key(), it.value());
    QVERIFY(q.exec());
    QVERIFY(q.next());
    QCOMPARE(q.value(u"Y_C1"_s).toString(), u"값 y_2"_s);
}

void TestRightsContract::closeAsksBeforeDroppingTypedChanges()
{
    Fixture f;
    // The wait lets the close go through before the next check.
    const auto close = [&f] {
        QTest::mouseClick(f.w(u"b_Close"_s), Qt::LeftButton);
        QTest::qWait(1);
    };
    f.type(u"y_2"_s, u"한빛커피"_s);
    // Cancel keeps the screen; a save refused for a missing field keeps it too.
    f.t.messages.saveAnswers = {SaveChoice::Cancel, SaveChoice::Save};
    close();
    QVERIFY(f.screen);
    close();
    QVERIFY(f.screen);
    QCOMPARE(f.t.messages.saveQuestions.size(), 2);
    QCOMPARE(f.t.messages.lastText(), u" 입력자료를 체크하시오.   "_s);
    QVERIFY(f.row().isEmpty());

    f.fillRequired();
    f.t.messages.saveAnswers = {SaveChoice::Save};
    // Once the required fields are filled, Save inserts the row and closes the screen, which
    // clears FYangdo. That makes three save questions so far.
    close();
    QVERIFY(f.screen.isNull());
    QCOMPARE(f.t.messages.lastText(), u"  Data INSERT OK !!!  "_s);
    QVERIFY(!f.t.global.FYangdo);

    // Opened again and closed untouched: no question.
    f.t.global.gContractKind = u"YY"_s;
    f.t.global.gSelWorkNo = u"1"_s;
    f.t.global.gSelWorkDate = u"2026-03-05"_s;
    QPointer<Screen> again = f.t.openContract(4, &f.window);
    again->embedIn(&f.window);
    QCOMPARE(again->findChild<QLineEdit *>(u"y_1"_s)->text(), u"값 y_1"_s);
    again->close();
    QTest::qWait(1);
    QVERIFY(again.isNull());
    // Still three questions: closing the untouched reopened contract asked nothing.
    QCOMPARE(f.t.messages.saveQuestions.size(), 3);
}

// Worked rows: 2026, 3 and 9 are stored as 2026-03-09. A two-digit year is refused at y_28, month
// 13 at y_29, and 31 April, 29 February 2027 or a missing day at y_30. All three boxes empty are
// stored as an empty text.
void TestRightsContract::contractDateTypedInParts_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("stored"); // empty with `refusedAt`
    QTest::addColumn<QString>("refusedAt");
    QTest::newRow("one-digit month and day") << u"2026"_s << u"3"_s << u"9"_s << u"2026-03-09"_s << QString();
    QTest::newRow("two digits each") << u"2027"_s << u"12"_s << u"31"_s << u"2027-12-31"_s << QString();
    QTest::newRow("no date at all") << QString() << QString() << QString() << QString() << QString();
    QTest::newRow("two-digit year") << u"26"_s << u"3"_s << u"9"_s << QString() << u"y_28"_s;
    QTest::newRow("month 13") << u"2026"_s << u"13"_s << u"1"_s << QString() << u"y_29"_s;
    QTest::newRow("31 April") << u"2026"_s << u"4"_s << u"31"_s << QString() << u"y_30"_s;
    QTest::newRow("29 February of a common year") << u"2027"_s << u"2"_s << u"29"_s << QString() << u"y_30"_s;
    QTest::newRow("day left out") << u"2026"_s << u"4"_s << QString() << QString() << u"y_30"_s;
}

// The contract date's three boxes typed with keys: stored as one padded date, as the empty text
// when all are empty, or refused with the focus on the box at fault.
void TestRightsContract::contractDateTypedInParts()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, stored);
    QFETCH(QString, refusedAt);
    Fixture f;
    f.fillRequired();
    // An empty text clears the box and leaves it empty.
    f.type(u"y_28"_s, year);
    f.type(u"y_29"_s, month);
    f.type(u"y_30"_s, day);
    f.save();
    if (!refusedAt.isEmpty()) {
        QCOMPARE(f.t.messages.lastText(), u" 입력자료를 체크하시오.   "_s);
        QTRY_VERIFY2(f.w(refusedAt)->hasFocus(), qPrintable(refusedAt));
        QVERIFY(f.row().isEmpty());
        return;
    }
    QCOMPARE(f.t.messages.lastText(), u"  Data INSERT OK !!!  "_s);
    const QVariant v = f.row().value(u"Y_C40"_s);
    // An empty date is stored as an empty text, not NULL.
    QVERIFY(!v.isNull());
    QCOMPARE(v.toString(), stored);
}

// A stored contract whose dates and balance were set by hand, against the screen's rules: the
// focus going through every field with Enter (and Tab out of the memos) recomputes nothing,
// flags nothing as changed, and a save writes the row back as it was.
void TestRightsContract::passingThroughChangesNothing()
{
    Fixture f;
    f.fillRequired(); // premium 10,000,000
    f.type(u"y_7"_s, u"1000000"_s);
    f.type(u"y_9"_s, u"2000000"_s);
    f.w<DatePickerField>(u"y_99"_s)->setDateText(u"2026-04-01"_s);
    // Set directly, so no handler runs: the premium of 10,000,000 minus 1,000,000 and 2,000,000
    // would need 7,000,000, not 6,500,000.
    f.w<AmountField>(u"y_11"_s)->setValue(6500000); // does not complete the premium
    f.w<DatePickerField>(u"y_119"_s)->setDateText(u"2026-06-30"_s);
    f.w<DatePickerField>(u"y_201"_s)->setDateText(u"2026-07-15"_s);
    f.w<DatePickerField>(u"y_231"_s)->setDateText(u"2027-12-31"_s);
    f.w<QPlainTextEdit>(u"y_12"_s)->setPlainText(u"주방설비\n간판"_s);
    f.save();
    QCOMPARE(f.t.messages.lastText(), u"  Data INSERT OK !!!  "_s);
    const QVariantMap stored = f.row();
    // 25 months is what the screen computed on opening for 2026-03-05 to 2028-03-05; the lease
    // dates set directly afterwards did not recompute it.
    QCOMPARE(stored.value(u"Y_C38"_s).toString(), u"25"_s); // months as they stood
    f.screen->close();
    QTRY_VERIFY(f.screen.isNull());

    f.t.global.gContractKind = u"YY"_s;
    f.t.global.gSelWorkNo = stored.value(u"Y_WKNO"_s).toString();
    f.t.global.gSelWorkDate = stored.value(u"Y_WKDT"_s).toString();
    f.screen = qobject_cast<TFYangdo *>(f.t.openContract(4, &f.window));
    f.screen->embedIn(&f.window);
    // The count of messages shown so far is the baseline, so any message raised while passing
    // through the fields is caught.
    const int messages = int(f.t.messages.shown.size());
    QTRY_VERIFY(f.w(u"y_1"_s)->hasFocus());
    QSet<QString> passed;
    QStringList order;
    // Walks the focus with moveOn until it reaches y_53. The 150-step cap stops the loop if the
    // focus cycles without ever getting there.
    for (int step = 0; step < 150 && !passed.contains(u"y_53"_s); ++step) {
        QWidget *at = QApplication::focusWidget();
        QVERIFY(at);
        passed.insert(at->objectName());
        order << at->objectName();
        moveOn(at, step);
        QTest::qWait(1);
    }
    for (const QString &name : {u"y_6"_s, u"y_7"_s, u"y_9"_s, u"y_10"_s, u"y_11"_s, u"y_12"_s, u"y_18"_s,
                                u"y_19"_s, u"y_99"_s, u"y_119"_s, u"y_201"_s, u"y_231"_s, u"y_27"_s})
        QVERIFY2(passed.contains(name), qPrintable(name + u" not in "_s + order.join(u' ')));
    QCOMPARE(int(f.t.messages.shown.size()), messages); // no balance message either
    QCOMPARE(f.dateText(u"y_99"_s), u"2026-04-01"_s);
    QCOMPARE(f.dateText(u"y_119"_s), u"2026-06-30"_s);
    QCOMPARE(f.dateText(u"y_201"_s), u"2026-07-15"_s);
    QCOMPARE(f.dateText(u"y_231"_s), u"2027-12-31"_s);
    QCOMPARE(f.text(u"y_26"_s), u"25"_s);
    QCOMPARE(f.value(u"y_11"_s), 6500000.0);

    // Nothing to ask about on closing; an explicit save writes the same row.
    const int questions = int(f.t.messages.saveQuestions.size());
    f.save();
    QCOMPARE(f.t.messages.lastText(), u"  UPDATE Data OK !!!  "_s);
    // Every column matches the row as first stored.
    QCOMPARE(f.row(), stored);
    f.screen->close();
    QTRY_VERIFY(f.screen.isNull());
    QCOMPARE(int(f.t.messages.saveQuestions.size()), questions);
}

// Worked rows: three lines keep 9 points, with or without a final break. Four lines drop y_12 to 8
// points and y_27 to 7.
void TestRightsContract::memoFontFollowsTyping_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("lines"); // typed, each but the last ended with Enter
    QTest::addColumn<bool>("endsWithBreak");
    QTest::addColumn<double>("pointSize");
    const QStringList three{u"주방설비"_s, u"간판"_s, u"냉장고"_s};
    const QStringList four = three + QStringList{u"의자"_s};
    QTest::newRow("scope, three lines") << u"y_12"_s << three << false << 9.0;
    QTest::newRow("scope, three lines and a break") << u"y_12"_s << three << true << 9.0;
    QTest::newRow("scope, four lines") << u"y_12"_s << four << false << 8.0;
    QTest::newRow("terms, three lines and a break") << u"y_27"_s << three << true << 9.0;
    QTest::newRow("terms, four lines") << u"y_27"_s << four << false << 7.0;
}

// The memos take their size as they are typed, not only when a contract is loaded; a break
// typed at the end starts no line of its own.
void TestRightsContract::memoFontFollowsTyping()
{
    QFETCH(QString, memo);
    QFETCH(QStringList, lines);
    QFETCH(bool, endsWithBreak);
    QFETCH(double, pointSize);
    Fixture f;
    auto *box = f.w<QPlainTextEdit>(memo);
    Fixture::focus(box);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        typeText(box, lines.at(n));
        // Each line but the last gets a Return, and the last one too when endsWithBreak is set.
        if (n + 1 < lines.size() || endsWithBreak)
            QTest::keyClick(box, Qt::Key_Return);
    }
    // Three lines give 2 breaks, or 3 with the final break.
    QCOMPARE(box->toPlainText().count(u'\n'), lines.size() - (endsWithBreak ? 0 : 1));
    QCOMPARE(box->font().pointSizeF(), pointSize);
    // Taking lines away sets it back.
    box->setPlainText(lines.first());
    QCOMPARE(box->font().pointSizeF(), 9.0);
}

// Article 5's two percentages are typed into the gaps of its sentence, not on a line below it.
void TestRightsContract::feeBoxesStandInArticleFive()
{
    Fixture f;
    QWidget *gaps = f.w(u"article5Fees"_s);
    QVERIFY(gaps);
    QCOMPARE(f.w(u"y_13"_s)->parentWidget(), gaps);
    QCOMPARE(f.w(u"y_14"_s)->parentWidget(), gaps);
    QStringList texts;
    // The sentence is split into labels around the two boxes; joining them with '|' lets the
    // checks below find each piece.
    for (QLabel *l : gaps->findChildren<QLabel *>()) {
        texts << l->text();
        // No part of the clause breaks onto a second line, however narrow the sheet.
        QVERIFY2(l->minimumSizeHint().width() >= l->fontMetrics().horizontalAdvance(l->text()), qPrintable(l->text()));
    }
    const QString sentence = texts.join(u'|');
    QVERIFY2(sentence.contains(u"양수인은 양도가액의 ("_s), qPrintable(sentence));
    QVERIFY2(sentence.contains(u")%, 양도인은 양도가액의 ("_s), qPrintable(sentence));
    QVERIFY2(sentence.contains(u")%를 지불하며,"_s), qPrintable(sentence));
    // The first box stands left of the second, both within the sentence's row.
    QVERIFY(f.w(u"y_13"_s)->x() < f.w(u"y_14"_s)->x());
    f.type(u"y_13"_s, u"5"_s);
    QCOMPARE(f.text(u"y_13"_s), u"5"_s);
}

// QTEST_MAIN creates the QApplication that these widget tests need, and the moc include is
// required because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestRightsContract)
#include "tst_rights_contract.moc"
