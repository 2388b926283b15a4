// The start view's month: known contracts, rights transfers and explanation documents around
// month and year ends, read back through the view as the office sees it.
#include "Fakes.h"
#include "TestDatabase.h"

#include "data/Sql.h"
#include "screens/contracts/ContractScreen.h"
#include "screens/dashboard/OfficeMonthView.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Holds a test database, a context, and a container whose zero-margin vertical layout receives the
// view in open(); view stays null until then.
struct Office
{
    TestDatabase db;
    TestContext t{u"month"_s};
    QWidget container;
    OfficeMonthView *view = nullptr;

    Office()
    {
        // Opens the database under the context's connection name; exec() looks it up with open set
        // to false, so it relies on this connection already being open.
        db.connect(t.ctx.connectionName);
        container.resize(1105, 760);
        auto *layout = new QVBoxLayout(&container);
        layout->setContentsMargins(0, 0, 0, 0);
    }

    bool exec(const QString &statement, const QVariantMap &values = {})
    {
        QSqlQuery q(QSqlDatabase::database(t.ctx.connectionName, false));
        // On a prepare, bind or run failure the driver's error is printed and false returned, so
        // callers wrap each insert in QVERIFY.
        if (!Sql::prepareAndBind(q, statement, values) || !q.exec()) {
            qWarning() << q.lastError().text();
            return false;
        }
        return true;
    }
    // Every contract is an apartment at a location built from its number (no 3 gives "마포구 합정동 3");
    // an empty lease end is bound as a null value, not as an empty string.
    bool contract(int no, const QString &workDate, const QString &deal, const QString &leaseEnd = QString(),
                  const QString &tenant = QString())
    {
        return exec(u"insert into t_mcontract (m_wkno, m_wkdt, m_mmgb, m_grgb, m_mloc, m_c42, m_c65, m_c21) "
                    "values (:no, :dt, '아파트', :deal, :loc, :end, :tenant, 100000000)"_s,
                    {{u"no"_s, no}, {u"dt"_s, workDate}, {u"deal"_s, deal}, {u"loc"_s, u"마포구 합정동 %1"_s.arg(no)},
                     {u"end"_s, leaseEnd.isEmpty() ? QVariant() : leaseEnd}, {u"tenant"_s, tenant}});
    }
    bool rights(int no, const QString &workDate)
    {
        return exec(u"insert into t_ycontract (y_wkno, y_wkdt, y_grgb) values (:no, :dt, '권리이전')"_s,
                    {{u"no"_s, no}, {u"dt"_s, workDate}});
    }
    // The commission is taken as a QVariant so that rows can carry text, zero, unreadable text or
    // a null.
    bool explain(int no, const QString &workDate, const QVariant &commission)
    {
        return exec(u"insert into t_explain (e_wkno, e_wkdt, e_e1301) values (:no, :dt, :c)"_s,
                    {{u"no"_s, no}, {u"dt"_s, workDate}, {u"c"_s, commission}});
    }

    // The office of these tests: a year of contracts around the turn of 2025/2026.
    void fill()
    {
        QVERIFY(contract(1, u"2025-01-31"_s, u"매매"_s));  // before every window below but one
        QVERIFY(contract(2, u"2025-02-01"_s, u"전세"_s));
        QVERIFY(contract(3, u"2025-12-01"_s, u"월세"_s));
        QVERIFY(contract(4, u"2025-12-31"_s, u"매매"_s));
        QVERIFY(contract(5, u"2026-01-01"_s, u"매매"_s));
        QVERIFY(contract(6, u"2026-01-15"_s, u"월세"_s));
        QVERIFY(contract(7, u"2026-01-31"_s, u"월세"_s));
        QVERIFY(contract(8, u"2026-01-20"_s, u"전세"_s));
        QVERIFY(contract(9, u"2026-02-01"_s, u"매매"_s));
        QVERIFY(rights(1, u"2025-12-10"_s));
        QVERIFY(rights(2, u"2026-01-10"_s));
        // Commission is stored as text with a backslash and thousands commas; this one counts as
        // 800,000 in December 2025.
        QVERIFY(explain(4, u"2025-12-31"_s, u"\\800,000"_s));
        // A zero commission still leaves the row present; December's total stays 800,000.
        QVERIFY(explain(3, u"2025-12-01"_s, u"\\0"_s));
        QVERIFY(explain(5, u"2026-01-01"_s, u"\\250,000"_s));
        QVERIFY(explain(7, u"2026-01-31"_s, u"\\1,200,000"_s));
        QVERIFY(explain(6, u"2026-01-15"_s, u"abc"_s)); // unreadable: nothing
        // A null commission adds nothing, the same as the unreadable one above.
        QVERIFY(explain(8, u"2026-01-20"_s, QVariant()));
        QVERIFY(explain(9, u"2026-02-01"_s, u"\\100,000"_s));
        QVERIFY(explain(1, u"2025-01-31"_s, u"\\5,000,000"_s));
    }

    // The clock is fixed before the view is built so its month is the given day's.
    void open(const QDate &today)
    {
        t.clock.fixed = QDateTime(today, QTime(9, 0));
        view = new OfficeMonthView(t.ctx, &container);
        container.layout()->addWidget(view);
        // The spy exists before show(), so a refresh triggered once the container is exposed is
        // caught by the wait.
        QSignalSpy refreshed(view, &OfficeMonthView::refreshed);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        QVERIFY(refreshed.wait(10000));
    }

    // Labels hold HTML, so the text is read as plain and whitespace collapsed; e.g. "이달 1,450,000
    // 원" as one spaced line.
    QString text(const QString &name) const
    {
        QTextDocument doc;
        doc.setHtml(view->findChild<QLabel *>(name)->text());
        return doc.toPlainText().simplified();
    }
    QTableWidget *leases() const { return view->findChild<QTableWidget *>(u"NearestLeases"_s); }
};

} // namespace

class TestDashboard : public QObject
{
    Q_OBJECT
private slots:
    void monthAndYear_data();
    void monthAndYear();
    void leasesEndingWithinThreeMonths();
    void doubleClickOpensTheLeaseAndComesBack();
};

void TestDashboard::monthAndYear_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QList<int>>("contracts"); // the twelve months, oldest first
    // Commission per month, in the same oldest-first order as the contract counts.
    QTest::addColumn<QList<qint64>>("commission");

    // January: the month holds its first and last day; the year is January and February only.
    QTest::newRow("January") << QDate(2026, 1, 15)
                             << u"매매 1 건 전세 1 건 월세 2 건 권리양도 1 건 합계 5 건"_s
                             << u"이달 1,450,000 원"_s << u"2026년 1,550,000 원"_s
                             << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 5}
                             << QList<qint64>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 800000, 1450000};
    // New Year's Eve: December is this month, 2025 the year, and January 2025 is in the window.
    QTest::newRow("31 December") << QDate(2025, 12, 31)
                                 << u"매매 1 건 전세 0 건 월세 1 건 권리양도 1 건 합계 3 건"_s
                                 << u"이달 800,000 원"_s << u"2025년 5,800,000 원"_s
                                 << QList<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}
                                 << QList<qint64>{5000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 800000};
    // 1 February: January is last month now; the window starts in March 2025.
    QTest::newRow("1 February") << QDate(2026, 2, 1)
                                << u"매매 1 건 전세 0 건 월세 0 건 권리양도 0 건 합계 1 건"_s
                                << u"이달 100,000 원"_s << u"2026년 1,550,000 원"_s
                                << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 5, 1}
                                << QList<qint64>{0, 0, 0, 0, 0, 0, 0, 0, 0, 800000, 1450000, 100000};
}

void TestDashboard::monthAndYear()
{
    QFETCH(QDate, today);
    Office o;
    o.fill();
    o.open(today);
    QTEST(o.text(u"KindCounts"_s), "kinds");
    QTEST(o.text(u"CommissionMonth"_s), "month");
    QTEST(o.text(u"CommissionYear"_s), "year");
    QList<int> contracts;
    QList<qint64> commission;
    // The month list counts rights transfers among contracts, which is why December shows 3.
    for (const OfficeMonth::Month &m : o.view->figures().months) {
        contracts << m.contracts;
        commission << m.commission;
    }
    QTEST(contracts, "contracts");
    QTEST(commission, "commission");
    // The last bar starts on the first of today's month, e.g. 2026-01-01 for 15 January.
    QCOMPARE(o.view->figures().months.last().first, QDate(today.year(), today.month(), 1));
    QVERIFY(o.view->findChild<QWidget *>(u"MonthChart"_s));
}

void TestDashboard::leasesEndingWithinThreeMonths()
{
    Office o;
    // Today 30 November: the window runs up to (not including) 28 February.
    QVERIFY(o.contract(1, u"2024-01-01"_s, u"전세"_s, u"2025-11-29"_s, u"어제끝"_s));   // ended yesterday
    QVERIFY(o.contract(2, u"2024-01-02"_s, u"전세"_s, u"2025-11-30"_s, u"오늘끝"_s));   // today: in
    QVERIFY(o.contract(3, u"2024-01-03"_s, u"월세"_s, u"2026-02-27"_s, u"마지막날"_s)); // last day: in
    QVERIFY(o.contract(4, u"2024-01-04"_s, u"전세"_s, u"2026-02-28"_s, u"밖"_s));       // the bound: out
    QVERIFY(o.contract(5, u"2024-01-05"_s, u"매매"_s, u"2025-12-01"_s, u"매매"_s));     // a sale: never
    QVERIFY(o.contract(6, u"2024-01-06"_s, u"월세"_s, u"2025-12-24"_s, u"성탄"_s));
    QVERIFY(o.contract(7, u"2024-01-07"_s, u"전세"_s, u"2025-12-02"_s, u"둘째"_s));
    QVERIFY(o.contract(8, u"2024-01-08"_s, u"월세"_s, u"2026-01-10"_s, u"새해"_s));
    QVERIFY(o.contract(9, u"2024-01-09"_s, u"전세"_s, u"2026-01-31"_s, u"여섯째"_s));
    o.open(QDate(2025, 11, 30));

    // Six leases end in the window: contracts 2, 3, 6, 7, 8 and 9. The sale and the one that ended
    // yesterday do not count.
    QCOMPARE(o.text(u"LeaseCount"_s), u"6 건"_s);
    QTableWidget *list = o.leases();
    // The table shows five of the six, the nearest by end date. So 마지막날 (27 February) is counted
    // above but not listed.
    QCOMPARE(list->rowCount(), 5);
    QStringList tenants, ends;
    for (int r = 0; r < list->rowCount(); ++r) {
        ends << list->item(r, 0)->text();
        tenants << list->item(r, 2)->text();
    }
    QCOMPARE(tenants, (QStringList{u"오늘끝"_s, u"둘째"_s, u"성탄"_s, u"새해"_s, u"여섯째"_s}));
    QCOMPARE(ends.first(), u"2025-11-30"_s);
}

void TestDashboard::doubleClickOpensTheLeaseAndComesBack()
{
    Office o;
    QVERIFY(o.contract(21, u"2025-06-01"_s, u"월세"_s, u"2026-02-10"_s, u"김세입"_s));
    QVERIFY(o.contract(22, u"2025-06-02"_s, u"전세"_s, u"2026-01-20"_s, u"이전세"_s));
    o.open(QDate(2026, 1, 5));
    QTableWidget *list = o.leases();
    // Rows go by end date, so contract 22 (20 January) comes first and contract 21 (10 February)
    // second.
    QCOMPARE(list->rowCount(), 2);

    // The second row: the monthly-rent lease.
    const QRect cell = list->visualRect(list->model()->index(1, 2));
    // A single click selects the row before the double-click opens it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());

    QPointer<ContractScreen> contract = o.container.findChild<ContractScreen *>();
    QVERIFY(contract);
    QCOMPARE(o.t.global.gContractKind, u"WW"_s);
    // The globals are filled from the chosen row's own contract, number 21, before the screen
    // opens.
    QCOMPARE(o.t.global.gSelWorkNo, u"21"_s);
    QCOMPARE(o.t.global.gSelWorkDate, u"2025-06-01"_s);
    QCOMPARE(o.t.global.gPropertyKind, u"아파트"_s);
    QCOMPARE(contract->parentWidget(), &o.container);
    QVERIFY(contract->isVisible());
    // While the contract screen shows, the view is hidden and the menu disabled.
    QVERIFY(!o.view->isVisible());
    QVERIFY(!o.t.shell.menuEnabled);

    // Meanwhile another lease is written; closing the contract brings the view back, read afresh.
    QVERIFY(o.contract(23, u"2026-01-05"_s, u"전세"_s, u"2026-03-01"_s, u"박새로"_s));
    // The spy is set up before the close so the refresh that follows it cannot be missed.
    QSignalSpy refreshed(o.view, &OfficeMonthView::refreshed);
    contract->close();
    QTRY_VERIFY(contract.isNull());
    QVERIFY(refreshed.wait(10000));
    QVERIFY(o.view->isVisible());
    QVERIFY(o.t.shell.menuEnabled);
    // Contract 23 ends on 1 March, inside the window that starts on 5 January, so the count grows
    // from 2 to 3.
    QCOMPARE(o.text(u"LeaseCount"_s), u"3 건"_s);
}

QTEST_MAIN(TestDashboard)
#include "tst_dashboard.moc"
