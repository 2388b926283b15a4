/*
 * Drives the data browser screen TFQuery against a real test database and a TestContext. Each test
 * seeds t_customer, t_mcontract, t_ycontract or t_explain rows through the fixture's helpers,
 * opens the screen on a fixed clock, and then acts through named child widgets, buttons and tabs.
 * Expectations read the grids' lazy models, the count labels, the questions and messages recorded
 * on t.messages, and the stored row counts. The answers to any dialog are set on t.messages before
 * the click that asks. The fixed date, 2026-03-05 unless given, is the day every report window and
 * keeping period below is measured from.
 */
#include "RegisterFixture.h"

#include "screens/browser/ContractReports.h"
#include "screens/browser/DataGrid.h"
#include "screens/browser/LazyQueryModel.h"
#include "screens/browser/TFQuery.h"
#include "screens/contracts/ContractScreen.h"
#include "screens/contracts/TFYangdo.h"
#include "screens/register/TFMCust.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

// The connection name shared by the fixture's database, the context and sql(); each Browser opens
// under it.
const QString kConnection = u"browser"_s;

struct Browser : RegisterFixture
{
    // A QPointer, so screen turns null once the screen object is destroyed; the close test waits
    // for exactly that after b_Close.
    QPointer<TFQuery> screen;

    // The menu starts disabled, as while a screen is open; closing the browser is expected to turn
    // it back on, and closing a row's screen opened from the browser is expected to leave it off.
    Browser() : RegisterFixture(kConnection) { t.shell.menuEnabled = false; }

    void open(const QDate &today = QDate(2026, 3, 5))
    {
        // Every report window and keeping period is measured from this fixed instant, so the
        // expected rows in the tests below assume the default date 2026-03-05.
        t.clock.fixed = QDateTime(today, QTime(9, 30));
        screen = new TFQuery(t.ctx, &container);
        screen->embedIn(&container);
        show();
    }

    template <typename W = QWidget>
    W *w(const QString &name) const { return screen->findChild<W *>(name); }
    // Grids are found by name: 1 holds the listings of tab 0, 2 the contracts and 3 the rights
    // transfers of tab 1, as the tests use them.
    DataGrid *grid(int n) const { return w<DataGrid>(u"SMDBGrid%1"_s.arg(n)); }
    LazyQueryModel *model(int n) const { return grid(n)->lazyModel(); }
    QString label(const QString &name) const { return w<QLabel>(name)->text(); }
    void click(const QString &name) { w<QPushButton>(name)->click(); }
    // Sets the index programmatically; clickTab reaches the same tab with a mouse press instead.
    void tab(int index) { w<QTabBar>(u"RsTab"_s)->setCurrentIndex(index); }

    // The values of one column over the rows the grid holds so far.
    QStringList column(int n, const QString &field) const
    {
        // Reads only rows the lazy model has already fetched, so a long list comes back cut at the
        // first chunk.
        QStringList values;
        for (int r = 0; r < model(n)->rowCount(); ++r)
            values << model(n)->value(r, field).toString();
        return values;
    }

    void doubleClick(int n, int row)
    {
        DataGrid *g = grid(n);
        // Aims at the centre of the row's cell in column 1, in viewport coordinates.
        const QRect cell = g->visualRect(g->model()->index(row, 1));
        // The user's first click on the row, then the double click.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Stores a contract with a fixed kind and amount; leaseEnd goes to m_c42, which the expiry
    // report reads, and contractDate to m_c49, which the keeping-period check reads.
    bool contract(int no, const QString &deal, const QString &leaseEnd, const QString &date = u"2026-03-01"_s,
                  const QString &contractDate = u"2026-02-27"_s)
    {
        return exec(u"insert into t_mcontract (m_wkno, m_wkdt, m_mmgb, m_grgb, m_c42, m_c49, m_c21) "
                    "values (:no, :dt, '아파트', :deal, :end, :signed, 100000000)"_s,
                    {{u"no"_s, no}, {u"dt"_s, date}, {u"deal"_s, deal}, {u"end"_s, leaseEnd},
                     {u"signed"_s, contractDate}});
    }

    // Stores a rights-transfer contract under the trade name 합정커피; leaseStart goes to y_c36, which
    // the five-year report reads, and contractDate to y_c40, bound from a null QString unless
    // given.
    bool rights(int no, const QString &leaseStart, const QString &date = u"2026-03-01"_s,
                const QString &contractDate = QString())
    {
        return exec(u"insert into t_ycontract (y_wkno, y_wkdt, y_mmgb, y_grgb, y_c1, y_c36, y_c40) "
                    "values (:no, :dt, '상가점포', '권리이전', '합정커피', :start, :signed)"_s,
                    {{u"no"_s, no}, {u"dt"_s, date}, {u"start"_s, leaseStart}, {u"signed"_s, contractDate}});
    }

    // An explanation document stored for the key; a null confirmation date for an empty text.
    bool document(int no, const QString &date, const QString &confirmed)
    {
        return exec(u"insert into t_explain (e_wkno, e_wkdt, e_edate) values (:no, :dt, :confirmed)"_s,
                    {{u"no"_s, no},
                     {u"dt"_s, date},
                     {u"confirmed"_s, confirmed.isEmpty() ? QVariant(QMetaType::fromType<QDate>())
                                                          : QVariant(QDate::fromString(confirmed, Qt::ISODate))}});
    }

    // As a person does it: the mouse on the tab and on the button.
    void clickTab(int index)
    {
        auto *bar = w<QTabBar>(u"RsTab"_s);
        // Clicks the centre of the tab's own rectangle, so the tab bar sees a real mouse press
        // rather than an index change.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    void press(const QString &name) { QTest::mouseClick(w<QPushButton>(name), Qt::LeftButton); }
};

} // namespace

class TestBrowser : public QObject
{
    Q_OBJECT
private slots:
    void reportWindows_data();
    void reportWindows();
    void countFollowsTheFilter();
    void listsReadLazilyNewestFirst();
    void filterNeedsBothChoices();
    void leaseExpiryReport_data();
    void leaseExpiryReport();
    void fiveYearReport();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void deleteOfARowGoneMeanwhile();
    void keepingPeriodAsksFirst_data();
    void keepingPeriodAsksFirst();
    void keepingQuestionNamesBothPeriods();
    void doubleClickOpensTheRowsScreen();
    void rightsRowOpensTheTransferScreen();
};

// Worked cases: from 2025-11-30 the lease window ends on 2026-02-28, the last day of that
// February. The five-year window for 2027-11-30 ends on 2023-03-01, because 2028-02-29 less five
// years has no 29th and moves on a day. By the same rule, today 2028-02-29 starts its five-year
// window on 2023-03-01.
void TestBrowser::reportWindows_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("startFrom");
    QTest::addColumn<QString>("startTo");
    QTest::newRow("plain") << QDate(2026, 3, 5) << u"2026-03-05"_s << u"2026-06-05"_s << u"2021-03-05"_s << u"2021-06-05"_s;
    QTest::newRow("30 November") << QDate(2025, 11, 30) << u"2025-11-30"_s << u"2026-02-28"_s << u"2020-11-30"_s
                                  << u"2021-02-28"_s;
    QTest::newRow("30 November, leap February") << QDate(2027, 11, 30) << u"2027-11-30"_s << u"2028-02-29"_s
                                                << u"2022-11-30"_s << u"2023-03-01"_s;
    QTest::newRow("29 February") << QDate(2028, 2, 29) << u"2028-02-29"_s << u"2028-05-29"_s << u"2023-03-01"_s
                                 << u"2023-05-29"_s;
}

void TestBrowser::reportWindows()
{
    QFETCH(QDate, today);
    // threeMonthsFrom gives the lease-expiry window and fiveYearStarts the same window moved back
    // five years; both are compared as yyyy-mm-dd texts.
    const ContractReports::Window lease = ContractReports::threeMonthsFrom(today);
    QTEST(lease.from, "from");
    QTEST(lease.to, "to");
    const ContractReports::Window starts = ContractReports::fiveYearStarts(today);
    QTEST(starts.from, "startFrom");
    QTEST(starts.to, "startTo");
}

void TestBrowser::countFollowsTheFilter()
{
    // Starts from the browse statement's lines and puts the two filter clauses where the screen
    // puts them, at indexes 2 and 3.
    QStringList lines = CustomerTable::browseLines();
    lines[2] = CustomerTable::kFilterTransaction;
    lines[3] = CustomerTable::kFilterProperty;
    // countStatement has to give seven lines again: the count in place of the first line, the two
    // filters kept in their slots and every other line empty.
    QCOMPARE(countStatement(lines),
             Sql::lines({u"select count(*) from t_customer"_s, QString(), u" Where c_grgb = :c_grgb "_s,
                         u"   And c_mmgb = :c_mmgb "_s, QString(), QString(), QString()}));
}

void TestBrowser::listsReadLazilyNewestFirst()
{
    Browser b;
    QSqlDatabase db = b.sql();
    // The 200 inserts share one transaction, committed before the screen opens, so its first read
    // sees them all.
    QVERIFY(db.transaction());
    for (int i = 1; i <= 200; ++i) {
        // Odd numbers are dated 2026-03-01 with deal 매매, even ones 2026-02-01 with 월세; the side is
        // 매수 when the number divides by 3 and 매도 otherwise.
        QVariantMap row = customerRow(i, i % 2 ? u"2026-03-01"_s : u"2026-02-01"_s, i % 3 ? u"매도"_s : u"매수"_s,
                                      i % 2 ? u"매매"_s : u"월세"_s);
        row.insert(u"C_C21"_s, 1234567.0);
        row.insert(u"C_C45"_s, u"첫 줄\r\n둘째 줄"_s);
        QVERIFY(b.insertCustomer(row));
    }
    QVERIFY(db.commit());
    b.open();

    LazyQueryModel *m = b.model(1);
    // QTRY polls, because the label need not be set by the time open() returns.
    QTRY_COMPARE(b.label(u"sLabel2"_s), u" Total 자료 : 200건"_s);
    // Only a first chunk is read; the rest comes as the grid asks for it.
    QCOMPARE(m->rowCount(), LazyQueryModel::kFetchSize);
    QVERIFY(m->canFetchMore());
    // Newest first: the odd numbers carry the later date, so the list runs 199, 197 … 1, then 200,
    // 198 … and ends with 2 at index 199.
    QCOMPARE(m->value(0, u"C_WKNO"_s).toInt(), 199);
    QCOMPARE(m->value(1, u"C_WKNO"_s).toInt(), 197);
    // A grid scrolled to its end asks for the next chunk itself.
    b.grid(1)->scrollToBottom();
    QTRY_VERIFY(m->rowCount() > LazyQueryModel::kFetchSize);
    // Drains the remaining chunks directly so the full count can be checked.
    while (m->canFetchMore())
        m->fetchMore();
    QCOMPARE(m->rowCount(), 200);
    QCOMPARE(m->value(199, u"C_WKNO"_s).toInt(), 2);

    // Formats and colours of the listings grid.
    auto cell = [&](int row, const QString &field, int role = Qt::DisplayRole) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->columns().at(c).field == field)
                return m->index(row, c).data(role);
        return QVariant();
    };
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), u"작업일자"_s);
    // Amounts show as won with thousands separators, and the line break in a note is shown on one
    // line, joined by " / ".
    QCOMPARE(cell(0, u"C_C21"_s).toString(), u"₩1,234,567"_s);
    QCOMPARE(cell(0, u"C_C45"_s).toString(), u"첫 줄 / 둘째 줄"_s);
    QCOMPARE(cell(0, u"C_GRGB"_s, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));       // 매매
    QCOMPARE(cell(1, u"C_CSGB"_s, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));       // 197: 매도
    QCOMPARE(cell(2, u"C_CSGB"_s, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));      // 195: 매수
    // Index 100 is the first even number, 200, whose 월세 deal shows in (0, 0, 128).
    QCOMPARE(cell(100, u"C_GRGB"_s, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 128));  // 월세
    QVERIFY(!cell(0, u"C_STAT"_s, Qt::ForegroundRole).isValid());                               // 접수

}

void TestBrowser::filterNeedsBothChoices()
{
    Browser b;
    // Of the three rows only number 1 is both 전세 and 아파트: number 2 is a 매매 and number 3 an 오피스텔.
    QVERIFY(b.insertCustomer(customerRow(1, u"2026-03-01"_s, u"매도"_s, u"전세"_s, u"아파트"_s)));
    QVERIFY(b.insertCustomer(customerRow(2, u"2026-03-02"_s, u"매수"_s, u"매매"_s, u"아파트"_s)));
    QVERIFY(b.insertCustomer(customerRow(3, u"2026-03-03"_s, u"매도"_s, u"전세"_s, u"오피스텔"_s)));
    b.open();
    auto *all = b.w<QCheckBox>(u"sCheckBox1"_s);
    auto *deal = b.w<QComboBox>(u"sComboBox1"_s);
    auto *kind = b.w<QComboBox>(u"sComboBox2"_s);
    // The screen opens with the all-rows box checked and both combos disabled; the kind combo
    // starts with the 선택 placeholder ahead of the kinds.
    QVERIFY(all->isChecked());
    QVERIFY(!deal->isEnabled() && !kind->isEnabled());
    QCOMPARE(kind->itemText(0), u"선택"_s);
    QCOMPARE(kind->itemText(1), u"아파트"_s);
    QCOMPARE(b.column(1, u"C_WKNO"_s), (QStringList{u"3"_s, u"2"_s, u"1"_s}));

    // One choice alone keeps the list and asks for the other.
    all->click();
    QVERIFY(deal->isEnabled() && kind->isEnabled());
    // Enabling moves focus to the deal combo, and choosing a deal moves it on to the kind combo;
    // both are polled because focus changes arrive through events.
    QTRY_VERIFY(deal->hasFocus());
    deal->setCurrentIndex(deal->findText(u"전세"_s));
    QTRY_VERIFY(kind->hasFocus());
    QCOMPARE(b.column(1, u"C_WKNO"_s), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
    QTRY_COMPARE(b.label(u"sLabel2"_s), u" Total 자료 : 3건"_s);

    kind->setCurrentIndex(kind->findText(u"아파트"_s));
    QCOMPARE(b.column(1, u"C_WKNO"_s), QStringList{u"1"_s});
    // With both choices made the list narrows to number 1 and the label switches to the short "N
    // 건" form; after a query or a tab change it reads " Total 자료 : N건" again.
    QTRY_COMPARE(b.label(u"sLabel2"_s), u"1 건"_s);
    // " 조회" keeps the filter; so do the tabs.
    b.click(u"b_nt1_Query"_s);
    QCOMPARE(b.column(1, u"C_WKNO"_s), QStringList{u"1"_s});
    b.tab(1);
    b.tab(0);
    QCOMPARE(b.column(1, u"C_WKNO"_s), QStringList{u"1"_s});
    QTRY_COMPARE(b.label(u"sLabel2"_s), u" Total 자료 : 1건"_s);

    // Unchecking resets both combos to their placeholder and brings all three rows back.
    all->click();
    QVERIFY(!deal->isEnabled() && !kind->isEnabled());
    QCOMPARE(deal->currentIndex(), 0);
    QCOMPARE(kind->currentIndex(), 0);
    QCOMPARE(b.column(1, u"C_WKNO"_s).size(), 3);
    QTRY_COMPARE(b.label(u"sLabel2"_s), u"3 건"_s);
}

void TestBrowser::leaseExpiryReport_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("ends");  // "end date/kind" per contract, numbered from 1
    QTest::addColumn<QStringList>("listed"); // work numbers in the report, newest first
    // With today 2026-03-05 the window runs from 2026-03-05 up to but not including 2026-06-05:
    // contracts 1 and 2 are in, 3 ends on the excluded day, 4 ended yesterday and 5 is a sale, so
    // the report lists 2 then 1.
    QTest::newRow("today in, three months out, yesterday out, sale never")
        << QDate(2026, 3, 5)
        << QStringList{u"2026-03-05/전세"_s, u"2026-06-04/월세"_s, u"2026-06-05/전세"_s, u"2026-03-04/월세"_s,
                       u"2026-03-05/매매"_s}
        << QStringList{u"2"_s, u"1"_s};
    // Here the window ends at 2026-02-28, excluded, so 2026-02-27 (contract 1) and today (contract
    // 3) are in and 2026-02-28 (contract 2) is out.
    QTest::newRow("30 November runs to the end of February")
        << QDate(2025, 11, 30) << QStringList{u"2026-02-27/전세"_s, u"2026-02-28/월세"_s, u"2025-11-30/월세"_s}
        << QStringList{u"3"_s, u"1"_s};
    QTest::newRow("leap February")
        << QDate(2027, 11, 30) << QStringList{u"2028-02-28/전세"_s, u"2028-02-29/전세"_s} << QStringList{u"1"_s};
}

void TestBrowser::leaseExpiryReport()
{
    QFETCH(QDate, today);
    QFETCH(QStringList, ends);
    QFETCH(QStringList, listed);
    Browser b;
    for (int i = 0; i < ends.size(); ++i) {
        // Each entry reads "end date/kind", and contract i + 1 is stored from entry i.
        const QStringList parts = ends.at(i).split(u'/');
        QVERIFY(b.contract(i + 1, parts.at(1), parts.at(0)));
    }
    b.open(today);
    b.tab(1);
    // Before any report the count label is hidden and grid 2 holds every contract.
    QVERIFY(!b.w(u"l_Count"_s)->isVisible());
    QCOMPARE(b.model(2)->rowCount(), int(ends.size()));

    b.click(u"b_EndDate"_s);
    QTRY_VERIFY(b.w(u"l_Count"_s)->isVisible());
    QTRY_COMPARE(b.label(u"l_Count"_s), u" <오늘 ~ 3개월 후까지 계약만기자 : %1 건>"_s.arg(listed.size()));
    QCOMPARE(b.column(2, u"M_WKNO"_s), listed);

    // sBitBtn2 goes back to all contracts and relabels the count as contractors up to today.
    b.click(u"sBitBtn2"_s);
    QTRY_COMPARE(b.label(u"l_Count"_s), u" <오늘까지 계약자 : %1 건>"_s.arg(ends.size()));
    QCOMPARE(b.model(2)->rowCount(), int(ends.size()));
}

void TestBrowser::fiveYearReport()
{
    Browser b;
    QVERIFY(b.rights(1, u"2021-03-05"_s)); // five years today
    QVERIFY(b.rights(2, u"2021-06-04"_s)); // the last day of the window
    QVERIFY(b.rights(3, u"2021-06-05"_s)); // exactly three months ahead: not yet
    QVERIFY(b.rights(4, u"2021-03-04"_s)); // five years were reached yesterday
    b.open();
    b.tab(1);
    // Before the report the rights grid holds all four rows; after it, only rows 1 and 2 fall in
    // the window 2021-03-05 to 2021-06-05 (end excluded), listed newest first.
    QCOMPARE(b.model(3)->rowCount(), 4);
    b.click(u"sBitBtn4"_s);
    QCOMPARE(b.column(3, u"Y_WKNO"_s), (QStringList{u"2"_s, u"1"_s}));
    QTRY_COMPARE(b.label(u"l_YCount"_s), u" <오늘 ~ 3개월 후까지 5년 만기계약자 : 2 건>"_s);
    // sBitBtn1 returns to the full list and hides the count label again.
    b.click(u"sBitBtn1"_s);
    QCOMPARE(b.model(3)->rowCount(), 4);
    QVERIFY(!b.w(u"l_YCount"_s)->isVisible());
}

void TestBrowser::deleteAsksFirst_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("table");
    // Every delete question ends with this tail; the lines before it name the row's number, its
    // work date and, for contracts, the contract date or the trade name.
    const QString tail = u"\n\n   Data Delete ? "_s;
    QTest::newRow("listing") << 1 << u"b_nt1_delete"_s
                             << u"   순번 : (5)   \n   작업일자 : <2026-03-01> "_s + tail << u"t_customer"_s;
    QTest::newRow("contract") << 2 << u"b_nt2_Delete"_s
                              << u"   순번 : (5)   \n   작업일자 : <2020-03-01> \n   계약일자 : <2020-02-27> "_s + tail
                              << u"t_mcontract"_s;
    QTest::newRow("rights transfer") << 3 << u"sBitBtn3"_s
                                     << u"   순번 : (5)   \n   작업일자 : <2020-03-01> \n   상    호 : <합정커피> "_s + tail
                                     << u"t_ycontract"_s;
}

void TestBrowser::deleteAsksFirst()
{
    QFETCH(int, grid);
    QFETCH(QString, button);
    QFETCH(QString, table);
    Browser b;
    QVERIFY(b.insertCustomer(customerRow(5, u"2026-03-01"_s, u"매도"_s, u"매매"_s)));
    // Contracts past their keeping period: only the usual question.
    QVERIFY(b.contract(5, u"전세"_s, u"2022-03-01"_s, u"2020-03-01"_s, u"2020-02-27"_s));
    // The rights contract date is typed without zeros; either way, 2020-02-27 lies more than five
    // years before 2026-03-05.
    QVERIFY(b.rights(5, u"2021-03-01"_s, u"2020-03-01"_s, u"2020-2-27"_s));
    b.open();
    // Listings live on tab 0, both contract grids on tab 1.
    b.tab(grid == 1 ? 0 : 1);
    const QString count = u"select count(*) from "_s + table;
    // Counts the stored rows of the grid's table, whatever the grid shows.
    auto stored = [&] { return b.rows(count).value(0).first().toInt(); };

    // The queued answer is No: the row has to stay in the table and in the grid, and no message
    // follows.
    b.t.messages.answers = {false};
    b.click(button);
    QCOMPARE(b.t.messages.questions.size(), 1);
    QTEST(b.t.messages.questions.last(), "question");
    QVERIFY(b.t.messages.shown.isEmpty());
    QCOMPARE(stored(), 1);
    QCOMPARE(b.model(grid)->rowCount(), 1);

    // With Yes the row leaves both the table and the grid, and one information message confirms
    // it.
    b.t.messages.answers = {true};
    b.click(button);
    QCOMPARE(b.t.messages.lastText(), u"   Delete Ok !!!...      "_s);
    QCOMPARE(b.t.messages.shown.last().kind, MessageKind::Information);
    QCOMPARE(stored(), 0);
    QCOMPARE(b.model(grid)->rowCount(), 0);

    // An empty grid: nothing to ask.
    b.click(button);
    // The count of questions is still 2, from the No and the Yes above.
    QCOMPARE(b.t.messages.questions.size(), 2);
}

void TestBrowser::deleteOfARowGoneMeanwhile()
{
    Browser b;
    QVERIFY(b.insertCustomer(customerRow(5, u"2026-03-01"_s, u"매도"_s, u"매매"_s)));
    QVERIFY(b.contract(6, u"월세"_s, u"2027-03-01"_s));
    b.open();
    // Deletes the row behind the grid, so the grid still shows it while the database no longer has
    // it.
    QVERIFY(b.exec(u"delete from t_customer"_s));
    b.click(u"b_nt1_delete"_s);
    QCOMPARE(b.t.messages.lastText(), u"  처리할 매물(고객)자료가 없습니다.   "_s);
    QCOMPARE(b.t.messages.shown.last().kind, MessageKind::Warning);
    // The delete looks for the stored row first and warns instead of asking.
    QVERIFY(b.t.messages.questions.isEmpty());

    // The contracts' delete acts only on its own tab.
    b.click(u"b_nt2_Delete"_s);
    QVERIFY(b.t.messages.questions.isEmpty());
    b.tab(1);
    QVERIFY(b.exec(u"delete from t_mcontract"_s));
    b.click(u"b_nt2_Delete"_s);
    // The same check on tab 1 gives the contracts' own warning.
    QCOMPARE(b.t.messages.lastText(), u"  처리할 계약서자료가 없습니다.   "_s);
}

void TestBrowser::keepingPeriodAsksFirst_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<QString>("workDate");
    QTest::addColumn<QString>("contractDate"); // as typed on the contract screen
    QTest::addColumn<QString>("document");     // its confirmation date; "-" none, "" a null date
    QTest::addColumn<bool>("namesContract");   // 5 years
    QTest::addColumn<bool>("namesDocument");   // 3 years

    const QString none = u"-"_s;
    // Today is 2026-03-05.
    QTest::newRow("contract of last year") << 2 << u"2025-05-02"_s << u"2025-05-01"_s << none << true << false;
    QTest::newRow("five years today") << 2 << u"2021-03-06"_s << u"2021-03-05"_s << none << true << false;
    QTest::newRow("five years and a day") << 2 << u"2021-03-06"_s << u"2021-03-04"_s << none << false << false;
    QTest::newRow("older, typed without zeros") << 2 << u"2019-07-02"_s << u"2019-7-1"_s << none << false << false;
    QTest::newRow("no contract date: the work date counts") << 2 << u"2024-01-10"_s << u"--"_s << none << true
                                                            << false;
    QTest::newRow("no contract date, old work date") << 2 << u"2020-01-10"_s << QString() << none << false << false;
    // The document period counts from its confirmation date back to 2023-03-05, that day included;
    // a null date falls back to the contract's work date, 2024-02-01 in that case.
    QTest::newRow("old contract, document of 2024") << 2 << u"2019-01-02"_s << u"2019-01-01"_s << u"2024-06-01"_s
                                                    << false << true;
    QTest::newRow("old contract, document three years and a day") << 2 << u"2019-01-02"_s << u"2019-01-01"_s
                                                                   << u"2023-03-04"_s << false << false;
    QTest::newRow("old contract, document three years today") << 2 << u"2019-01-02"_s << u"2019-01-01"_s
                                                              << u"2023-03-05"_s << false << true;
    QTest::newRow("document without its date: the work date counts") << 2 << u"2024-02-01"_s << u"2019-01-01"_s
                                                                     << QString() << false << true;
    QTest::newRow("young contract and document") << 2 << u"2025-05-02"_s << u"2025-05-01"_s << u"2025-05-03"_s
                                                 << true << true;
    // Rights transfers only ever name the five-year contract period.
    QTest::newRow("rights contract of last year") << 3 << u"2025-08-01"_s << u"2025-8-1"_s << none << true << false;
    QTest::newRow("rights contract older than five years") << 3 << u"2020-01-02"_s << u"2020-1-1"_s << none << false
                                                           << false;
    QTest::newRow("rights, no contract date") << 3 << u"2025-08-01"_s << QString() << none << true << false;
    // Explanation documents are keyed by the contracts of T_MCONTRACT only.
    QTest::newRow("rights: a document under the same key is not its own") << 3 << u"2020-01-02"_s << u"2020-1-1"_s
                                                                          << u"2025-05-01"_s << false << false;
}

void TestBrowser::keepingPeriodAsksFirst()
{
    QFETCH(int, grid);
    QFETCH(QString, workDate);
    QFETCH(QString, contractDate);
    QFETCH(QString, document);
    QFETCH(bool, namesContract);
    QFETCH(bool, namesDocument);
    // A keeping-period question comes first whenever either period names the row; otherwise only
    // the usual question is asked.
    const bool asks = namesContract || namesDocument;

    Browser b;
    // The row is stored under number 5 with the case's work and contract dates.
    if (grid == 2)
        QVERIFY(b.contract(5, u"매매"_s, QString(), workDate, contractDate));
    else
        QVERIFY(b.rights(5, u"2020-01-01"_s, workDate, contractDate));
    // A document goes under the same number and work date, so it carries the contract's key.
    if (document != u"-")
        QVERIFY(b.document(5, workDate, document));
    const QString table = grid == 2 ? u"t_mcontract"_s : u"t_ycontract"_s;
    const QString button = grid == 2 ? u"b_nt2_Delete"_s : u"sBitBtn3"_s;
    auto stored = [&] { return b.rows(u"select count(*) from "_s + table).value(0).first().toInt(); };
    // The usual question is recognised by its tail.
    auto isUsual = [](const QString &q) { return q.endsWith(u"   Data Delete ? "_s); };
    b.open();
    b.clickTab(1);
    QCOMPARE(b.model(grid)->rowCount(), 1);

    // No to the first question keeps the row and asks nothing more.
    b.t.messages.answers = {false};
    b.press(button);
    QCOMPARE(b.t.messages.questions.size(), 1);
    const QString first = b.t.messages.questions.first();
    // The first question is the usual one exactly when no period applies, and it names each period
    // that does apply.
    QCOMPARE(isUsual(first), !asks);
    QCOMPARE(first.contains(u"5년간 보존하여야 합니다 (공인중개사법 시행령 제22조)"_s), namesContract);
    QCOMPARE(first.contains(u"3년간 보존하여야 합니다 (공인중개사법 시행령 제21조)"_s), namesDocument);
    QVERIFY(b.t.messages.shown.isEmpty());
    QCOMPARE(stored(), 1);

    if (asks) {
        // Yes there leads to the usual confirmation, unchanged; No to it still keeps the row.
        b.t.messages.questions.clear();
        // Yes to the keeping question, then No to the usual one: two questions, the first repeated
        // word for word, and nothing deleted.
        b.t.messages.answers = {true, false};
        b.press(button);
        QCOMPARE(b.t.messages.questions.size(), 2);
        QCOMPARE(b.t.messages.questions.at(0), first);
        QVERIFY(isUsual(b.t.messages.questions.at(1)));
        QVERIFY(b.t.messages.shown.isEmpty());
        QCOMPARE(stored(), 1);
    }

    b.t.messages.questions.clear();
    // Enough Yes answers for every question to be asked: two when the keeping question comes
    // first, one otherwise.
    b.t.messages.answers = asks ? QList<bool>{true, true} : QList<bool>{true};
    b.press(button);
    QCOMPARE(b.t.messages.questions.size(), asks ? 2 : 1);
    QCOMPARE(b.t.messages.lastText(), u"   Delete Ok !!!...      "_s);
    QCOMPARE(stored(), 0);
    QCOMPARE(b.model(grid)->rowCount(), 0);
    // The explanation document stays where it was: no delete reaches T_EXPLAIN.
    QCOMPARE(b.rows(u"select count(*) from t_explain"_s).value(0).first().toInt(), document == u"-" ? 0 : 1);
}

void TestBrowser::keepingQuestionNamesBothPeriods()
{
    Browser b;
    // The contract date is typed as 2025-5-1; the question has to show it as <2025-05-01>.
    QVERIFY(b.contract(7, u"전세"_s, u"2027-05-01"_s, u"2025-05-02"_s, u"2025-5-1"_s));
    QVERIFY(b.document(7, u"2025-05-02"_s, u"2025-05-03"_s));
    b.open();
    b.clickTab(1);
    b.press(u"b_nt2_Delete"_s);
    QCOMPARE(b.t.messages.questions.size(), 1);
    // Both periods apply, so the question names both, with the contract date and the document's
    // confirmation date, and warns that the document cannot be reopened once its contract is gone.
    QCOMPARE(b.t.messages.questions.first(),
             u"   보존기간이 지나지 않은 자료입니다.   \n"
             "\n   계약서는 5년간 보존하여야 합니다 (공인중개사법 시행령 제22조).   \n"
             "   계약일자 <2025-05-01> 부터 5년이 지나지 않았습니다.   \n"
             "\n   중개대상물 확인ㆍ설명서는 3년간 보존하여야 합니다 (공인중개사법 시행령 제21조).   \n"
             "   이 계약의 확인ㆍ설명서(확인일자 <2025-05-03>)는 3년이 지나지 않았습니다.   \n"
             "   계약서를 삭제하면 확인ㆍ설명서는 남아 있어도 다시 열거나 출력할 수 없습니다.   \n"
             "\n   그래도 삭제하시겠습니까? "_s);
    QCOMPARE(b.rows(u"select count(*) from t_mcontract"_s).value(0).first().toInt(), 1);
}

void TestBrowser::doubleClickOpensTheRowsScreen()
{
    Browser b;
    QVariantMap customer = customerRow(4, u"2026-03-02"_s, u"매수"_s, u"전세"_s);
    customer.insert(u"C_C11"_s, u"박고객"_s);
    QVERIFY(b.insertCustomer(customer));
    // Contract 7 is dated a day after contract 8, so it is row 0 of the contracts grid; the update
    // makes its property kind 오피스텔.
    QVERIFY(b.contract(7, u"전세"_s, u"2027-03-01"_s, u"2026-03-02"_s));
    QVERIFY(b.contract(8, u"기타"_s, u"2027-03-01"_s, u"2026-03-01"_s));
    QVERIFY(b.exec(u"update t_mcontract set m_mmgb = '오피스텔' where m_wkno = 7"_s));
    b.open();

    // A customer row opens the register in customer mode, over the browser.
    b.doubleClick(1, 0);
    auto *reg = qobject_cast<TFMCust *>(b.screen->openedScreen());
    QVERIFY(reg);
    // The browser hands the row over through globals: GG for a customer, with its work number and
    // date as text.
    QCOMPARE(b.t.global.gContractKind, u"GG"_s);
    QCOMPARE(b.t.global.gSelWorkNo, u"4"_s);
    QCOMPARE(b.t.global.gSelWorkDate, u"2026-03-02"_s);
    QVERIFY(reg->isVisible());
    QVERIFY(!b.screen->isVisible());
    QCOMPARE(reg->mode(), TFMCust::Mode::Customer);
    QCOMPARE(reg->findChild<QLineEdit *>(u"e_G3"_s)->text(), u"박고객"_s);
    reg->findChild<QLineEdit *>(u"e_G3"_s)->setText(u"박고객님"_s);
    // Saves through the register's own slot and then closes it; the browser has to reappear and
    // reread the row.
    reg->b_SaveClick();
    reg->close();
    QTRY_VERIFY(b.screen->isVisible());
    // The menu stays disabled, since the browser is back in front.
    QVERIFY(!b.t.shell.menuEnabled);
    QCOMPARE(b.model(1)->value(0, u"C_C11"_s).toString(), u"박고객님"_s); // the list shows the save

    // A jeonse contract opens the jeonse screen with its row; another kind opens nothing.
    b.tab(1);
    b.doubleClick(2, 0);
    auto *contract = qobject_cast<ContractScreen *>(b.screen->openedScreen());
    QVERIFY(contract);
    QCOMPARE(b.t.global.gContractKind, u"JJ"_s);
    QCOMPARE(b.t.global.gPropertyKind, u"오피스텔"_s);
    // The contract screen loads row 7, and its title starts with the kind set by the update.
    QCOMPARE(contract->findChild<QLineEdit *>(u"SEQ"_s)->text(), u"7"_s);
    QVERIFY(contract->title().startsWith(u"오피스텔"_s));
    contract->close();
    QTRY_VERIFY(b.screen->isVisible());
    QVERIFY(!b.t.shell.menuEnabled);

    // Row 1 is contract 8, of kind 기타, for which nothing opens.
    b.doubleClick(2, 1);
    QVERIFY(!b.screen->openedScreen());
    b.doubleClick(3, 0); // no rights-transfer contracts: nothing to open
    QVERIFY(!b.screen->openedScreen());
    QVERIFY(b.screen->isVisible());

    // Closing the browser destroys it, so the QPointer turns null and the menu comes back.
    b.click(u"b_Close"_s);
    QTRY_VERIFY(b.screen.isNull());
    QVERIFY(b.t.shell.menuEnabled);
}

void TestBrowser::rightsRowOpensTheTransferScreen()
{
    Browser b;
    QVERIFY(b.rights(3, u"2021-03-05"_s));
    // The update fills the fields the transfer screen shows and sets the contract date to
    // 2021-03-01.
    QVERIFY(b.exec(u"update t_ycontract set y_mloc = '서울 마포구 합정동 1', y_c3 = '카페', y_c4 = '제1호', "
                   "y_c11 = 50000000, y_c41 = '양도인 주소', y_c46 = '양수인 주소', y_c40 = '2021-03-01'"_s));
    b.open();
    b.tab(1);
    b.doubleClick(3, 0);
    auto *screen = qobject_cast<TFYangdo *>(b.screen->openedScreen());
    QVERIFY(screen);
    QCOMPARE(b.t.global.gContractKind, u"YY"_s);
    QCOMPARE(b.t.global.gSelWorkNo, u"3"_s);
    // The work date is the rights() default, 2026-03-01.
    QCOMPARE(b.t.global.gSelWorkDate, u"2026-03-01"_s);
    QCOMPARE(screen->title(), u"상가점포 권리시설 양도·양수 계약서"_s);
    QCOMPARE(screen->findChild<QLineEdit *>(u"SEQ"_s)->text(), u"3"_s);
    QCOMPARE(screen->findChild<QLineEdit *>(u"y_2"_s)->text(), u"합정커피"_s);
    QVERIFY(!b.screen->isVisible());

    // What the screen saves shows in the list once it closes, and the five-year report still
    // finds the row it rewrote.
    screen->findChild<QLineEdit *>(u"y_2"_s)->setText(u"합정커피 2호점"_s);
    QTest::mouseClick(screen->findChild<QPushButton *>(u"b_Save"_s), Qt::LeftButton);
    QCOMPARE(b.t.messages.lastText(), u"  UPDATE Data OK !!!  "_s);
    QTest::mouseClick(screen->findChild<QPushButton *>(u"b_Close"_s), Qt::LeftButton);
    QTRY_VERIFY(b.screen->isVisible());
    QCOMPARE(b.column(3, u"Y_C1"_s), QStringList{u"합정커피 2호점"_s});
    // The reread list shows the new trade name, and the five-year report still lists row 3, whose
    // lease start 2021-03-05 lies in the window.
    b.click(u"sBitBtn4"_s);
    QCOMPARE(b.column(3, u"Y_WKNO"_s), QStringList{u"3"_s});
}

QTEST_MAIN(TestBrowser)
#include "tst_browser.moc"
