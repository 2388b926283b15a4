/*
 * Drives the clause picker that a contract screen opens from its b_SPEC button, and checks how the
 * chosen library clauses are appended to the contract's terms memo. A Fixture connects a test
 * database and registers a factory that builds TFSpecQuery as the ClausePicker opener. It opens
 * each contract screen in its own active window and keeps every window alive for the fixture's
 * lifetime. Tests tick grid rows by simulated double-clicks or toggleRow, confirm with b_OK and
 * wait for the picker to delete itself. They then compare the memo with the library text run
 * through MemoText, and read the counters kept in the shared global state.
 */
#include "Fakes.h"
#include "TestDatabase.h"

#include "screens/contracts/ContractScreen.h"
#include "core/MemoText.h"
#include "screens/settings/TFSpecQuery.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The library in the order the picker lists it.
QStringList libraryTexts(const QString &connectionName)
{
    // The select has no order by clause, so the tests rely on the picker reading t_spec in this
    // same order; index i of the list is then grid row i.
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.exec(QStringLiteral("select * from t_spec"));
    QStringList texts;
    while (q.next())
        texts.append(q.value(QStringLiteral("C_SPCT")).toString());
    return texts;
}

// Contract screens in windows of their own, sharing one program state.
struct Fixture
{
    // Declared before t, so the database is built first and destroyed last; the constructor
    // connects it under the context's connection name.
    TestDatabase db;
    TestContext t{QStringLiteral("specquery")};
    // Owns the windows the screens are embedded in, so every opened screen stays alive until the
    // fixture is destroyed.
    std::vector<std::unique_ptr<QWidget>> windows;

    Fixture()
    {
        db.connect(t.ctx.connectionName);
        // Each call builds a new TFSpecQuery for the requesting widget; contract screens reach the
        // picker only through this opener.
        t.ctx.openers.setPicker(ScreenOpeners::ClausePicker, [](ScreenContext &ctx, QWidget *owner) -> QWidget * {
            return new TFSpecQuery(ctx, owner);
        });
    }

    // The cast is unchecked; only the contract selector indexes 1 to 3 are passed here, while
    // index 4 goes through openScreen.
    ContractScreen *openContract(int kind) { return static_cast<ContractScreen *>(openScreen(kind)); }

    // The contract screen of a selector index, in a window of its own.
    Screen *openScreen(int kind)
    {
        auto window = std::make_unique<QWidget>();
        window->resize(1000, 800);
        new QVBoxLayout(window.get());
        // The window is given as owner before embedIn lays the screen into its layout.
        Screen *screen = t.openContract(kind, window.get());
        screen->embedIn(window.get());
        window->show();
        // Activation is awaited so that later mouse and key events reach this window; a failed
        // wait is recorded, but the screen is still returned.
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            QTest::qFail("the window did not become active", __FILE__, __LINE__);
        windows.push_back(std::move(window));
        return screen;
    }

    // Searches the screen's descendants, so it finds a picker only while one is open under that
    // screen.
    static TFSpecQuery *picker(QWidget *screen) { return screen->findChild<TFSpecQuery *>(); }

    // Opens the picker with the contract's clause button.
    static TFSpecQuery *openPicker(ContractScreen *screen)
    {
        auto *button = screen->findChild<QPushButton *>(QStringLiteral("b_SPEC"));
        // A missing or disabled button gives nullptr, which the callers' QVERIFY(p) then reports.
        if (!button || !button->isEnabled())
            return nullptr;
        button->click();
        return picker(screen);
    }

    static QTableWidget *grid(TFSpecQuery *p) { return p->findChild<QTableWidget *>(QStringLiteral("SMDBGrid1")); }

    static void doubleClickRow(TFSpecQuery *p, int row)
    {
        QTableWidget *g = grid(p);
        // Aims at the centre of the row's column-1 cell, in the viewport coordinates that
        // visualItemRect uses.
        const QRect r = g->visualItemRect(g->item(row, 1));
        // As the system delivers a double-click: a click, then the double-click and its release.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, r.center());
    }

    static QPlainTextEdit *memo(ContractScreen *screen)
    {
        // The Terms slot is cast to QPlainTextEdit without a check.
        return static_cast<QPlainTextEdit *>(screen->control(ContractForm::Slot::Terms));
    }
};

} // namespace

class TestSpecQuery : public QObject
{
    Q_OBJECT

private slots:
    void appendsInListOrderNumberedForTheRun();
    void nothingChosenLeavesTheMemo();
    void smallTypeAboveTheLineLimit_data();
    void smallTypeAboveTheLineLimit();
};

void TestSpecQuery::appendsInListOrderNumberedForTheRun()
{
    Fixture f;
    const QStringList library = libraryTexts(f.t.ctx.connectionName);
    // At least five clauses are needed: rows 0 to 2 are ticked below, and the second contract
    // needs a two-line clause that is neither the first nor the last row.
    QVERIFY(library.size() >= 5);

    ContractScreen *sale = f.openContract(1);
    auto *titleBar = sale->findChild<QFrame *>(QStringLiteral("sp_MMTitle"));
    // A QPointer lets the test see the picker delete itself after OK.
    QPointer<TFSpecQuery> p = Fixture::openPicker(sale);
    QVERIFY(p);
    // Opening from the sale contract sets the shared spec kind to MM and disables that screen's
    // title bar while the picker is open.
    QCOMPARE(f.t.global.gSpecKind, QStringLiteral("MM"));
    QVERIFY(!titleBar->isEnabled());
    QCOMPARE(p->findChild<QLineEdit *>(QStringLiteral("spec_Count"))->text(), QString::number(library.size()));
    QTableWidget *grid = Fixture::grid(p);
    QCOMPARE(grid->rowCount(), int(library.size()));
    QCOMPARE(grid->item(1, 0)->text(), MemoText::forGrid(library.at(1)));

    // A second press while the picker is open opens nothing more.
    sale->openPicker(22);
    QCOMPARE(sale->findChildren<TFSpecQuery *>().size(), 1);

    // Ticked third, then first; a row ticked twice is not chosen.
    Fixture::doubleClickRow(p, 2);
    Fixture::doubleClickRow(p, 0);
    Fixture::doubleClickRow(p, 1);
    Fixture::doubleClickRow(p, 1);
    QVERIFY(p->isRowChosen(0) && !p->isRowChosen(1) && p->isRowChosen(2));
    // OK writes the chosen rows in grid order, so row 0 comes before row 2 although it was ticked
    // second; numbering starts at 1 in this fresh run.
    p->findChild<QPushButton *>(QStringLiteral("b_OK"))->click();
    QTRY_VERIFY(p.isNull());
    QVERIFY(titleBar->isEnabled());
    const QString saleTerms = Fixture::memo(sale)->toPlainText();
    QCOMPARE(saleTerms, QStringLiteral("1. ") + MemoText::forMemo(library.at(0)) + QStringLiteral("\n2. ")
                            + MemoText::forMemo(library.at(2)));

    // Another contract of the same run numbers on; a clause of two lines keeps them, numbered once.
    int twoLines = -1;
    // Finds the first clause whose raw text holds a CRLF break.
    for (int i = 0; i < library.size() && twoLines < 0; ++i)
        if (library.at(i).contains(QStringLiteral("\r\n")))
            twoLines = i;
    QVERIFY(twoLines >= 0);
    // Row 0, the two-line clause and the last row; the next check makes sure all three are
    // distinct, so three numbered items are expected.
    const QList<int> rows{0, twoLines, int(library.size()) - 1};
    QVERIFY(twoLines != 0 && twoLines != library.size() - 1);

    ContractScreen *jeonse = f.openContract(2);
    p = Fixture::openPicker(jeonse);
    QVERIFY(p);
    QCOMPARE(f.t.global.gSpecKind, QStringLiteral("JJ"));
    for (int row : rows)
        p->toggleRow(row);
    p->findChild<QPushButton *>(QStringLiteral("b_OK"))->click();
    QTRY_VERIFY(p.isNull());
    QStringList expected;
    // The run's counter carries over from the sale contract's two clauses, so numbering resumes at
    // 3; after these three it stands at 5.
    int number = 3;
    for (int row : rows) {
        // Splitting on the newline separates the clause's own lines, and only the first of them is
        // expected with the number prefix.
        const QStringList lines = MemoText::forMemo(library.at(row)).split(u'\n');
        expected.append(QString::number(number++) + QStringLiteral(". ") + lines.first());
        expected.append(lines.mid(1));
    }
    QCOMPARE(Fixture::memo(jeonse)->toPlainText().split(u'\n'), expected);
    QCOMPARE(f.t.global.gClauseCounter, 5);
    QVERIFY(jeonse->findChild<QFrame *>(QStringLiteral("sp_JSTitle"))->isEnabled());
    // The first contract's memo is untouched.
    QCOMPARE(Fixture::memo(sale)->toPlainText(), saleTerms);
}

void TestSpecQuery::nothingChosenLeavesTheMemo()
{
    Fixture f;
    ContractScreen *monthly = f.openContract(3);
    // Preset text that must survive a confirmation with nothing ticked.
    Fixture::memo(monthly)->setPlainText(QStringLiteral("기존 특약"));
    QPointer<TFSpecQuery> p = Fixture::openPicker(monthly);
    QVERIFY(p);
    // OK with no row ticked shows an information message instead of writing anything, and the
    // picker still closes.
    p->findChild<QPushButton *>(QStringLiteral("b_OK"))->click();
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  자료선택 안되었음...   "));
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Information);
    QTRY_VERIFY(p.isNull());
    QCOMPARE(Fixture::memo(monthly)->toPlainText(), QStringLiteral("기존 특약"));
    // The counter stays 0 because nothing was appended, and closing the picker enables the title
    // panel and the shell menu again.
    QCOMPARE(f.t.global.gClauseCounter, 0);
    QVERIFY(monthly->findChild<QFrame *>(QStringLiteral("sp_WSTitle"))->isEnabled());
    QVERIFY(f.t.shell.menuEnabled);
}

void TestSpecQuery::smallTypeAboveTheLineLimit_data()
{
    // linesBefore is how many lines the memo holds before one clause is added; small says whether
    // the memo font must then be 8 points. In the rows, MM and JJ switch on reaching the sixth
    // line and SS on reaching the fourth.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("linesBefore");
    QTest::addColumn<bool>("small");
    QTest::newRow("sale, fifth line") << QStringLiteral("MM") << 4 << false;
    QTest::newRow("sale, sixth line") << QStringLiteral("MM") << 5 << true;
    QTest::newRow("jeonse, sixth line") << QStringLiteral("JJ") << 5 << true;
    QTest::newRow("transfer, third line") << QStringLiteral("SS") << 2 << false;
    QTest::newRow("transfer, fourth line") << QStringLiteral("SS") << 3 << true;
}

void TestSpecQuery::smallTypeAboveTheLineLimit()
{
    QFETCH(QString, kind);
    QFETCH(int, linesBefore);
    QFETCH(bool, small);

    Fixture f;
    const QStringList library = libraryTexts(f.t.ctx.connectionName);
    // Index of the first clause without a newline, so the added clause is exactly one memo line;
    // the loop assumes such a clause exists.
    int oneLine = 0;
    while (library.at(oneLine).contains(u'\n'))
        ++oneLine;

    QStringList before;
    // Builds lines numbered 1 to linesBefore, so 2 gives two lines, joined by newlines into the
    // memo.
    for (int i = 1; i <= linesBefore; ++i)
        before.append(QStringLiteral("줄 %1").arg(i));

    QPlainTextEdit *memo = nullptr;
    QPointer<TFSpecQuery> p;
    if (kind == QLatin1String("SS")) {
        // The rights-transfer screen: its own memo and title panel.
        Screen *transfer = f.openScreen(4);
        auto *title = transfer->findChild<QFrame *>(QStringLiteral("sp_YDTitle"));
        memo = transfer->findChild<QPlainTextEdit *>(QStringLiteral("y_27"));
        memo->setPlainText(before.join(u'\n'));
        transfer->findChild<QPushButton *>(QStringLiteral("b_SPEC"))->click();
        p = Fixture::picker(transfer);
        QVERIFY(p);
        QCOMPARE(f.t.global.gSpecKind, kind);
        QVERIFY(!title->isEnabled());
        p->toggleRow(oneLine);
        // b_OKClick is called directly rather than through the button.
        p->b_OKClick();
        QTRY_VERIFY(p.isNull());
        QVERIFY(title->isEnabled());
    } else {
        ContractScreen *screen = f.openContract(kind == QLatin1String("MM") ? 1 : 2);
        memo = Fixture::memo(screen);
        memo->setPlainText(before.join(u'\n'));
        p = Fixture::openPicker(screen);
        QVERIFY(p);
        p->toggleRow(oneLine);
        p->b_OKClick();
        QTRY_VERIFY(p.isNull());
    }
    // Exactly one new block follows the existing lines; the clause is numbered 1 because each case
    // has a fresh fixture and so a fresh counter.
    QCOMPARE(memo->blockCount(), linesBefore + 1);
    QCOMPARE(memo->toPlainText().split(u'\n').last(), QStringLiteral("1. ") + library.at(oneLine));
    // For MM, linesBefore 5 makes six lines and the font must be 8 points, while 4 makes five
    // lines and the font must stay as it was.
    QCOMPARE(memo->font().pointSizeF() == 8, small);
}

QTEST_MAIN(TestSpecQuery)
#include "tst_specquery.moc"
