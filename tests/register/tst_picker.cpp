/*
 * Qt Test suite for the listing picker opened from a contract screen. Each test builds a Contract
 * fixture, which seeds customer rows, registers a factory that creates the picker, and opens and
 * shows a contract of one kind. The test then opens the picker, clicks or double-clicks grid rows,
 * waits for the picker to be destroyed, and checks what landed on the contract form. The checks
 * cover amounts and their written forms, the terms memo, the lessor and buyer fields, and the
 * stored status after a save. openPicker must run before the grid helpers, because it is what sets
 * the picker pointer they read.
 */
#include "RegisterFixture.h"

#include "screens/browser/DataGrid.h"
#include "screens/browser/LazyQueryModel.h"
#include "screens/contracts/ContractScreen.h"
#include "screens/register/TFDataQuery.h"
#include "shell/input/AmountField.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString kConnection = u"picker"_s;

// A new contract screen of one kind, on a register holding `stored` (oldest first).
struct Contract : RegisterFixture
{
    // QPointer turns null when the widget is deleted, which is what pickedAndClosed waits for.
    QPointer<ContractScreen> screen;
    QPointer<TFDataQuery> picker;

    Contract(int kind, const QList<QVariantMap> &stored)
        : RegisterFixture(kConnection)
    {
        for (const QVariantMap &row : stored)
            QVERIFY(insertCustomer(row));
        // These globals are set before openContract is called, so anything read while the screen
        // opens already sees them.
        t.global.gPropertyKind = u"아파트"_s;
        t.global.gOfficeName = u"한빛공인중개사사무소"_s;
        // The factory parents the picker to the given owner, which is how openPicker later finds
        // it with findChild on the screen.
        t.ctx.openers.setPicker(ScreenOpeners::ListingPicker, [](ScreenContext &ctx, QWidget *owner) -> QWidget * {
            return new TFDataQuery(ctx, owner);
        });
        // The static_cast assumes openContract returns a ContractScreen for every kind these tests
        // pass (1, 2 and 3).
        screen = static_cast<ContractScreen *>(t.openContract(kind, &container));
        screen->embedIn(&container);
        show();
    }

    // W defaults to QWidget, so w(name) with no type argument serves the enabled-state checks on
    // any widget.
    template <typename W = QWidget>
    W *w(const QString &name) const { return screen->findChild<W *>(name); }
    QString text(const QString &name) const { return w<QLineEdit>(name)->text(); }
    double value(const QString &name) const { return w<AmountField>(name)->value(); }
    QString memo() const
    {
        return w<QPlainTextEdit>(screen->form().name(ContractForm::Slot::Terms))->toPlainText();
    }

    // The picker is modal in effect: while it is open the contract's title bar is disabled, and
    // pickedAndClosed checks that it is enabled again.
    void openPicker()
    {
        auto *button = w<QPushButton>(screen->form().listingButton);
        QVERIFY(button->isEnabled());
        button->click();
        picker = screen->findChild<TFDataQuery *>();
        QVERIFY(picker);
        QVERIFY(picker->isVisible());
        QVERIFY(!w(screen->form().titleBar)->isEnabled());
    }

    // The grid is found by its object name, so a rename in the picker breaks every helper below.
    DataGrid *grid() const { return picker->findChild<DataGrid *>(u"SMDBGrid1"_s); }
    // Targets the centre of column 2 of the row; visualRect is in viewport coordinates, which is
    // where the mouse events are sent.
    QPoint cell(int row) const { return grid()->visualRect(grid()->model()->index(row, 2)).center(); }
    void click(int row) { QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell(row)); }
    // What a user's double click is: a click, then the second press as a double click.
    void doubleClick(int row)
    {
        click(row);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell(row));
    }
    void pickedAndClosed()
    {
        QTRY_VERIFY(picker.isNull());
        QVERIFY(w(screen->form().titleBar)->isEnabled());
    }
    // If no row matches, QList::value(0) yields an empty map, so the status reads as an empty
    // string.
    QString status(int no) const
    {
        return rows(u"select c_stat from t_customer where c_wkno = %1"_s.arg(no)).value(0).value(u"C_STAT"_s).toString();
    }
};

// A sale listing whose four address parts join into kLocation. The price is 500,000,000, the loan
// is the argument, the deposit is 300,000,000 and the monthly rent is 800,000. C_C31 and C_C33 are
// areas that end up in m_4 and m_7.
QVariantMap listing(int no, double loan)
{
    QVariantMap r = customerRow(no, u"2026-02-10"_s, u"매도"_s, u"매매"_s);
    r.insert(u"C_C1"_s, u"마포구 합정동"_s);
    r.insert(u"C_C2"_s, u"123-4"_s);
    r.insert(u"C_C3"_s, u"한강빌"_s);
    r.insert(u"C_C4"_s, u"101동 1203호"_s);
    r.insert(u"C_C6"_s, u"김소유"_s);
    r.insert(u"C_C7"_s, u"010-1111-2222"_s);
    r.insert(u"C_C11"_s, u"세입자"_s);
    r.insert(u"C_C21"_s, 500000000.0);
    r.insert(u"C_C22"_s, loan);
    r.insert(u"C_C23"_s, 300000000.0);
    r.insert(u"C_C24"_s, 800000.0);
    r.insert(u"C_C31"_s, u"84.5"_s);
    r.insert(u"C_C33"_s, u"33.2"_s);
    return r;
}

// A buyer-side row: a name, a phone and a 450,000,000 amount, but no address parts.
QVariantMap customer(int no)
{
    QVariantMap r = customerRow(no, u"2026-03-01"_s, u"매수"_s, u"매매"_s);
    r.insert(u"C_C11"_s, u"이고객"_s);
    r.insert(u"C_C12"_s, u"010-3333-4444"_s);
    r.insert(u"C_C21"_s, 450000000.0);
    return r;
}

// C_C1 through C_C4 of listing(), joined with single spaces in that order.
const QString kLocation = u"마포구 합정동 123-4 한강빌 101동 1203호"_s;

} // namespace

class TestPicker : public QObject
{
    Q_OBJECT
private slots:
    void saleFromListingMarksItOnFirstSave();
    void leaseTakesDepositAndLoanLine_data();
    void leaseTakesDepositAndLoanLine();
    void customerRowFillsTheBuyer();
    void leaseFromCustomerRow();
    void nothingChosenEmptiesTheFields();
    void clicksToggleOneRow();
};

void TestPicker::saleFromListingMarksItOnFirstSave()
{
    Contract c(1, {listing(1, 100000000.0), customer(2)});
    c.openPicker();
    QCOMPARE(c.t.global.gSpecKind, u"MM"_s);
    LazyQueryModel *list = c.picker->list();
    // Both rows are listed, the buyer row as well as the listing, so row 1 is the listing with
    // number 1.
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->value(0, u"C_WKNO"_s).toInt(), 2); // newest first, customers too
    c.doubleClick(1);
    c.pickedAndClosed();

    QCOMPARE(c.text(u"m_WKNO"_s), u"1"_s);
    QCOMPARE(c.text(u"m_WKDT"_s), u"2026-02-10"_s);
    QCOMPARE(c.text(u"m_1"_s), kLocation);
    QCOMPARE(c.value(u"m_8"_s), 500000000.0);
    QCOMPARE(c.text(u"m_8"_s), u"五億"_s);
    // The buyer takes the loan over (the list's first item): the balance is the price less it.
    QCOMPARE(c.value(u"m_17"_s), 400000000.0);
    QCOMPARE(c.text(u"m_17"_s), u"四億"_s);
    QCOMPARE(c.value(u"m_11"_s), 100000000.0);
    QCOMPARE(c.text(u"m_11"_s), u"壹億"_s);
    // The loan's fate is printed and decides the balance: its list can be chosen.
    auto *loanMode = c.w<QComboBox>(u"m_12"_s);
    QVERIFY(loanMode->isEnabled());
    // The combo needs focus for the key press to reach it, and QTRY waits because focus can arrive
    // after the call returns.
    loanMode->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(loanMode->hasFocus());
    QTest::keyClick(loanMode, Qt::Key_Down);
    QCOMPARE(loanMode->currentText(), u"원정은  매도인이 잔금 지급일까지 말소 한다."_s);
    QCOMPARE(c.text(u"m_25"_s), kLocation);
    QCOMPARE(c.text(u"m_29"_s), u"김소유"_s);
    QCOMPARE(c.text(u"m_28"_s), u"010-1111-2222"_s);
    QCOMPARE(c.text(u"m_10"_s), u"김소유"_s);
    // m_34 stays empty after the pick; it is filled just before the save.
    QVERIFY(c.text(u"m_34"_s).isEmpty());
    QCOMPARE(c.text(u"m_4"_s), u"84.5"_s);
    QCOMPARE(c.text(u"m_7"_s), u"33.2"_s);
    QVERIFY(c.memo().isEmpty());
    QVERIFY(c.t.messages.shown.isEmpty());

    // Nothing is stored until the contract is; its first save marks the listing completed.
    QCOMPARE(c.status(1), u"접수"_s);
    c.w<QLineEdit>(u"m_34"_s)->setText(u"서울 용산구"_s);
    c.w<QPushButton>(u"b_Save"_s)->click();
    QCOMPARE(c.t.messages.lastText(), u"  Data INSERT OK !!!  "_s);
    QCOMPARE(c.status(1), u"완료"_s);
    // Only the picked listing is marked; the unpicked buyer row keeps its status.
    QCOMPARE(c.status(2), u"접수"_s);
    const QVariantMap row = c.rows(u"select * from t_mcontract"_s).value(0);
    QCOMPARE(row.value(u"M_MLOC"_s).toString(), kLocation);
    QCOMPARE(row.value(u"M_C21"_s).toDouble(), 500000000.0);
    QCOMPARE(row.value(u"M_C55"_s).toString(), u"김소유"_s);
    QCOMPARE(row.value(u"M_C30"_s).toString(), u"원정은  매도인이 잔금 지급일까지 말소 한다."_s);
}

void TestPicker::leaseTakesDepositAndLoanLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("loan");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("lessor"); // address, telephone, name, receiver
    const QString before = u"기존 특약"_s;
    // 50,000,000 written out; this line is appended only when the listing has a loan.
    const QString line = u"\n1. 융자금액(채권액) : 五阡萬"_s;
    // The lessor's field names differ by kind, in the order address, telephone, name, receiver.
    const QStringList jeonse{u"m_22"_s, u"m_25"_s, u"m_26"_s, u"m_12"_s};
    const QStringList monthly{u"m_25"_s, u"m_28"_s, u"m_29"_s, u"m_12"_s};
    QTest::newRow("jeonse, no loan") << 2 << 0.0 << before << jeonse;
    QTest::newRow("jeonse, loan line") << 2 << 50000000.0 << before + line << jeonse;
    QTest::newRow("monthly, no loan") << 3 << 0.0 << before << monthly;
    QTest::newRow("monthly, loan line") << 3 << 50000000.0 << before + line << monthly;
}

void TestPicker::leaseTakesDepositAndLoanLine()
{
    QFETCH(int, kind);
    QFETCH(double, loan);
    QFETCH(QStringList, lessor);
    Contract c(kind, {listing(1, loan)});
    // Existing terms are typed first, so the memo column shows they are kept and the loan line is
    // added after them.
    c.w<QPlainTextEdit>(c.screen->form().name(ContractForm::Slot::Terms))->setPlainText(u"기존 특약"_s);
    c.openPicker();
    // Kind 2 gives JJ and kind 3 gives WW.
    QCOMPARE(c.t.global.gSpecKind, kind == 2 ? u"JJ"_s : u"WW"_s);
    c.doubleClick(0);
    c.pickedAndClosed();

    QTEST(c.memo(), "memo");
    QCOMPARE(c.text(u"m_1"_s), kLocation);
    QCOMPARE(c.value(u"m_10"_s), 300000000.0);
    QCOMPARE(c.text(u"m_10"_s), u"參億"_s);
    // With no down payment typed, the balance equals the full 300,000,000 deposit.
    QCOMPARE(c.value(u"m_15"_s), 300000000.0);
    QCOMPARE(c.text(lessor.at(0)), kLocation);
    QCOMPARE(c.text(lessor.at(1)), u"010-1111-2222"_s);
    QCOMPARE(c.text(lessor.at(2)), u"김소유"_s);
    QCOMPARE(c.text(lessor.at(3)), u"김소유"_s);
    QCOMPARE(c.text(u"m_4"_s), u"84.5"_s);
    QCOMPARE(c.text(u"m_7"_s), u"33.2"_s);
    QCOMPARE(c.text(u"m_9"_s), u"33.2"_s);
    // Only the monthly lease takes the 800,000 rent into m_17.
    if (kind == 3) {
        QCOMPARE(c.value(u"m_17"_s), 800000.0);
        QCOMPARE(c.text(u"m_17"_s), u"八拾萬"_s);
    }
}

void TestPicker::customerRowFillsTheBuyer()
{
    Contract c(1, {customer(1)});
    // The seller field is preset to show that picking a customer row leaves it untouched.
    c.w<QLineEdit>(u"m_29"_s)->setText(u"매도인 그대로"_s);
    c.openPicker();
    c.doubleClick(0);
    c.pickedAndClosed();
    // A customer row has no address parts: no location, not the blanks between them.
    QCOMPARE(c.text(u"m_1"_s), QString());
    QCOMPARE(c.text(u"m_34"_s), QString());
    QCOMPARE(c.text(u"m_38"_s), u"이고객"_s);
    QCOMPARE(c.text(u"m_37"_s), u"010-3333-4444"_s);
    QCOMPARE(c.text(u"m_29"_s), u"매도인 그대로"_s);
    QVERIFY(c.text(u"m_10"_s).isEmpty());
    QCOMPARE(c.value(u"m_8"_s), 450000000.0);
}

// A jeonse lessee picked from a customer row keeps an empty address; a down payment typed before
// the pick is taken off the deposit in the balance.
void TestPicker::leaseFromCustomerRow()
{
    QVariantMap row = customer(1);
    row.insert(u"C_GRGB"_s, u"전세"_s);
    row.insert(u"C_C23"_s, 200000000.0);
    row.insert(u"C_C2"_s, u"  "_s); // blanks only are no address either
    Contract c(2, {row});
    // The down payment is set before the pick, so the balance becomes 200,000,000 − 20,000,000 =
    // 180,000,000.
    c.w<AmountField>(u"m_11"_s)->setValue(20000000.0);
    c.openPicker();
    c.doubleClick(0);
    c.pickedAndClosed();
    QCOMPARE(c.text(u"m_1"_s), QString());
    QCOMPARE(c.text(u"m_31"_s), QString());
    QCOMPARE(c.text(u"m_35"_s), u"이고객"_s);
    QCOMPARE(c.value(u"m_10"_s), 200000000.0);
    QCOMPARE(c.value(u"m_15"_s), 180000000.0);
}

void TestPicker::nothingChosenEmptiesTheFields()
{
    Contract c(2, {listing(1, 50000000.0)});
    c.openPicker();
    c.doubleClick(0);
    c.pickedAndClosed();
    // Free text in the down-payment field checks that an empty pick leaves fields outside the
    // cleared list alone.
    c.w<QLineEdit>(u"m_11"_s)->setText(u"계약금 글자"_s);

    c.openPicker();
    // Nothing was ticked in this second picker session, so OK confirms an empty choice.
    c.picker->findChild<QPushButton *>(u"b_OK"_s)->click();
    c.pickedAndClosed();
    QCOMPARE(c.t.messages.lastText(), u"  자료선택 안되었음...   "_s);
    QCOMPARE(c.t.messages.shown.last().kind, MessageKind::Information);
    for (const char *name : {"m_WKNO", "m_WKDT", "m_1", "m_10", "m_15", "m_12", "m_22", "m_26", "m_25", "m_31",
                             "m_35", "m_34", "m_4", "m_7", "m_9"})
        QVERIFY2(c.text(QString::fromLatin1(name)).isEmpty(), name);
    QVERIFY(c.memo().isEmpty());
    QCOMPARE(c.value(u"m_10"_s), 300000000.0); // the amount itself stays
    QCOMPARE(c.text(u"m_11"_s), u"계약금 글자"_s);
}

void TestPicker::clicksToggleOneRow()
{
    Contract c(1, {listing(1, 0.0), customer(2)});
    c.openPicker();
    LazyQueryModel *list = c.picker->list();
    // Collects the rows whose column 0 is checked, which is how the picker marks the chosen row.
    auto ticked = [&] {
        QList<int> rows;
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->index(r, 0).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked)
                rows << r;
        return rows;
    };
    c.click(0);
    QCOMPARE(ticked(), QList<int>{0});
    // Ticking another row moves the tick, so at most one row is ticked at any time.
    c.click(1);
    QCOMPARE(ticked(), QList<int>{1});
    c.click(1);
    QVERIFY(ticked().isEmpty());
    // Unticking also clears the grid selection, so no row stays highlighted.
    QVERIFY(c.grid()->selectionModel()->selectedRows().isEmpty());
    // Re-ticks row 1, which is listing 1 because the newest rows come first.
    c.click(1);
    // A double click on the ticked row keeps it and confirms.
    QTest::mouseDClick(c.grid()->viewport(), Qt::LeftButton, {}, c.cell(1));
    c.pickedAndClosed();
    QCOMPARE(c.text(u"m_WKNO"_s), u"1"_s);
}

// Builds the application object and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPicker)
#include "tst_picker.moc"
