/*
 * Drives the contract selector screen through its real widgets to check what confirming, warning
 * and closing do. Each test builds an Embedded fixture that holds the selector inside a
 * window-sized container with the menu bar disabled. The test picks list indices in sComboBox1 to
 * sComboBox3 and clicks sBitBtn3. It then checks the shared C_Global fields, the recorded
 * messages, the menu flag and which screens are direct children of the container. initTestCase
 * opens the test database once on the "select" connection and adds a code row whose sequence must
 * put it first in the property list.
 */
#include "Fakes.h"
#include "TestDatabase.h"
#include "screens/contracts/TFSelect.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Passed to every TestContext and used for the direct queries, so the fixture sees the row that
// initTestCase inserts.
const QString kConnection = u"select"_s;

// The selector embedded as the main window embeds it: in a container with a layout, the menu
// bar taken away first.
struct Embedded
{
    // Declared first so it is destroyed last: members go in reverse order, so the container
    // deletes the selector while the context it was given still exists.
    TestContext t{kConnection};
    QWidget container;
    // A QPointer turns null when the selector is deleted, which lets the tests observe that
    // closing it frees it.
    QPointer<TFSelect> selector;

    Embedded()
    {
        // Cleared before the selector exists, so the tests can tell when closing hands the menu
        // back.
        t.shell.menuEnabled = false;
        // The geometry checks compare embedded screens against container.rect(), so this size is
        // what they must fill.
        container.resize(1105, 790);
        auto *layout = new QVBoxLayout(&container);
        // With zero margins an embedded screen can cover the whole container rect exactly.
        layout->setContentsMargins(0, 0, 0, 0);
        selector = new TFSelect(t.ctx, &container);
        selector->embedIn(&container);
        // Showing and activating the window is needed for isVisible and focus checks; one test
        // also waits for activation before reading the focus widget.
        container.show();
        container.activateWindow();
    }
    template <typename W>
    W *find(const QString &name) const { return selector->findChild<W *>(name); }
    // Index 1 is the contract kind, 2 the property kind and 3 the explanation kind, going by the
    // test rows that leave each one at 0.
    QComboBox *list(int n) const { return find<QComboBox>(u"sComboBox%1"_s.arg(n)); }
    // Only sets the indices, in this order; nothing is validated until confirm() is clicked.
    void choose(int contract, int property, int explain)
    {
        list(1)->setCurrentIndex(contract);
        list(2)->setCurrentIndex(property);
        list(3)->setCurrentIndex(explain);
    }
    // Sends a real mouse click, so the button's own signal path runs, not a direct slot call.
    void confirm() { QTest::mouseClick(find<QPushButton>(u"sBitBtn3"_s), Qt::LeftButton); }
    // Screens in the container other than the selector: the contracts it opened.
    QList<Screen *> contracts() const
    {
        // Direct children only, so widgets nested inside the selector or inside an opened contract
        // are not counted.
        QList<Screen *> found = container.findChildren<Screen *>(Qt::FindDirectChildrenOnly);
        // The selector is a Screen and a direct child as well, so it is taken out to leave only
        // the contracts it opened.
        found.removeAll(selector.data());
        return found;
    }
};

} // namespace

class TestSelect : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void propertyKindsFollowTheCodeList();
    void missingChoiceWarnsAndChangesNothing_data();
    void missingChoiceWarnsAndChangesNothing();
    void confirmHandsOverAnEmptyContract_data();
    void confirmHandsOverAnEmptyContract();
    void contractOpensOnTopAndSelectorReturns_data();
    void contractOpensOnTopAndSelectorReturns();
    void closeButtonsGiveTheMenuBack_data();
    void closeButtonsGiveTheMenuBack();

private:
    // Kept for the whole run, so the database, its connection and the inserted row stay available
    // to every test.
    std::unique_ptr<TestDatabase> m_db;
};

void TestSelect::initTestCase()
{
    m_db = std::make_unique<TestDatabase>();
    // If the test database could not be prepared, its own error text is shown and no later test
    // runs against it.
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
    QSqlDatabase db = m_db->connect(kConnection);
    QVERIFY(db.isOpen());
    // Added last but ordered first: the list must follow C_MTSQ, not the order of the rows.
    QSqlQuery q(db);
    // The inserted row is in the 'MEGB' code list that fills the property kind list. Its sequence
    // of 0 must place it at index 1, right after the prompt item.
    QVERIFY2(q.exec(u"insert into t_master (c_mtid, c_mtky, c_mtct, c_mtsq) values ('MEGB', '펜션', '숙박', 0)"_s),
             qPrintable(q.lastError().text()));
}

void TestSelect::propertyKindsFollowTheCodeList()
{
    QSqlQuery q(QSqlDatabase::database(kConnection));
    // The expected list is built from the database itself, with the prompt text prepended, so the
    // test follows whatever rows exist and checks only the order and the prompt.
    QVERIFY(q.exec(u"select c_mtky from t_master where c_mtid = 'MEGB' order by c_mtsq"_s));
    QStringList expected{u"선택하시오"_s};
    while (q.next())
        expected << q.value(0).toString();
    // At least the prompt, the inserted row and one older row are needed, or the order would not
    // really be tested.
    QVERIFY(expected.size() > 2);
    QCOMPARE(expected.at(1), u"펜션"_s);

    Embedded e;
    QComboBox *kinds = e.list(2);
    QStringList shown;
    for (int i = 0; i < kinds->count(); ++i)
        shown << kinds->itemText(i);
    QCOMPARE(shown, expected);
    // The list starts on the prompt item, shows up to 25 entries, and none of the three lists
    // accept typed text.
    QCOMPARE(kinds->currentIndex(), 0);
    QCOMPARE(kinds->maxVisibleItems(), 25);
    for (int n = 1; n <= 3; ++n)
        QVERIFY(!e.list(n)->isEditable());
}

// Each row gives three indices and the object name expected to hold focus after the warning. The
// row (4, 0, 0) expects sComboBox2, so the property kind is checked before the explanation kind.
// The row (0, 0, 2) also expects sComboBox2, so contract index 0 on its own is not the error.
void TestSelect::missingChoiceWarnsAndChangesNothing_data()
{
    QTest::addColumn<int>("contract");
    QTest::addColumn<int>("property");
    QTest::addColumn<int>("explain");
    QTest::addColumn<QString>("focused");
    QTest::newRow("no property kind") << 1 << 0 << 1 << u"sComboBox2"_s;
    QTest::newRow("no explanation kind") << 2 << 3 << 0 << u"sComboBox3"_s;
    QTest::newRow("neither: property kind first") << 4 << 0 << 0 << u"sComboBox2"_s;
    QTest::newRow("no contract kind either") << 0 << 0 << 2 << u"sComboBox2"_s;
}

void TestSelect::missingChoiceWarnsAndChangesNothing()
{
    QFETCH(int, contract);
    QFETCH(int, property);
    QFETCH(int, explain);
    QFETCH(QString, focused);
    Embedded e;
    // Focus only settles on a widget of an active window, so the focus comparison below needs the
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&e.container));
    C_Global &g = e.t.global;
    // Every global that a successful confirm would change is seeded, so each one can be shown to
    // be left alone.
    g.gSelWorkNo = u"12"_s;
    g.gSelWorkDate = u"2026-03-01"_s;
    g.gContractKind = u"MM"_s;
    g.gPropertyKind = u"아파트"_s;
    g.gExplainKind = u"EB"_s;

    e.choose(contract, property, explain);
    e.confirm();

    // Exactly one warning is shown, and it is a warning rather than some other message kind.
    QCOMPARE(e.t.messages.shown.size(), 1);
    QCOMPARE(e.t.messages.shown.first().kind, MessageKind::Warning);
    QCOMPARE(e.t.messages.lastText(), u"  선택 오류입니다. !!!   "_s);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), focused);
    QCOMPARE(g.gSelWorkNo, u"12"_s);
    QCOMPARE(g.gSelWorkDate, u"2026-03-01"_s);
    QCOMPARE(g.gContractKind, u"MM"_s);
    QCOMPARE(g.gPropertyKind, u"아파트"_s);
    QCOMPARE(g.gExplainKind, u"EB"_s);
    // A refused confirm opens no contract, keeps the selector shown and leaves no busy cursor
    // behind.
    QVERIFY(e.contracts().isEmpty());
    QVERIFY(e.selector->isVisible());
    QVERIFY(!QApplication::overrideCursor());
}

void TestSelect::confirmHandsOverAnEmptyContract_data()
{
    QTest::addColumn<int>("contract");
    QTest::addColumn<int>("property");
    QTest::addColumn<int>("explain");
    QTest::addColumn<QString>("explainKind");
    // The expected explanation code depends only on the explanation index: 1 gives EH, 2 EB, 3 ET
    // and 4 EG. Contract index 0 makes the rows stay on the selector.
    QTest::newRow("residential building") << 0 << 1 << 1 << u"EH"_s;
    QTest::newRow("non-residential building") << 0 << 5 << 2 << u"EB"_s;
    QTest::newRow("land") << 0 << 17 << 3 << u"ET"_s;
    QTest::newRow("timber, mining, factory") << 0 << 16 << 4 << u"EG"_s;
    // The rights-transfer screen does not use the explanation kind, but it is recorded.
    QTest::newRow("rights transfer") << 4 << 12 << 4 << u"EG"_s;
}

void TestSelect::confirmHandsOverAnEmptyContract()
{
    QFETCH(int, contract);
    QFETCH(int, property);
    QFETCH(int, explain);
    QFETCH(QString, explainKind);
    Embedded e;
    C_Global &g = e.t.global;
    // As left behind by a contract opened from the data browser.
    g.gSelWorkNo = u"12"_s;
    g.gSelWorkDate = u"2026-03-01"_s;
    g.gContractKind = u"MM"_s;
    g.gPropertyKind = u"빌딩"_s;

    e.choose(contract, property, explain);
    // Read before confirming, because the confirm step copies this text into the globals.
    const QString chosen = e.list(2)->currentText();
    // This fails if the list has too few entries. Then setCurrentIndex would leave index -1 and
    // empty text, and the later comparisons could pass on empty strings.
    QVERIFY(e.list(2)->currentIndex() == property && !chosen.isEmpty());
    e.confirm();

    QVERIFY(e.t.messages.shown.isEmpty());
    // A successful confirm clears the work number and date left by an earlier contract. The
    // contract-kind and property-kind globals both get the chosen property text.
    QVERIFY(g.gSelWorkNo.isEmpty());
    QVERIFY(g.gSelWorkDate.isEmpty());
    QCOMPARE(g.gContractKind, chosen);
    QCOMPARE(g.gPropertyKind, chosen);
    QCOMPARE(g.gExplainKind, explainKind);
    QVERIFY(!QApplication::overrideCursor());
    // Only contract index 0 is checked for staying on the selector; the other kinds open a screen,
    // which is tested separately.
    if (contract == 0) {
        QVERIFY(e.contracts().isEmpty());
        QVERIFY(e.selector->isVisible());
    }
}

void TestSelect::contractOpensOnTopAndSelectorReturns_data()
{
    // Each row gives a contract index with the object name of the screen it must open and the text
    // its title must end with.
    QTest::addColumn<int>("contract");
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<QString>("titleSuffix");
    QTest::newRow("sale") << 1 << u"FMaemae"_s << u"  매매 계약서 "_s;
    QTest::newRow("jeonse") << 2 << u"FJSImdae"_s << u"  임대차 (전세) 계약서"_s;
    QTest::newRow("monthly rent") << 3 << u"FWSImdae"_s << u"  임대차 (월세) 계약서"_s;
    QTest::newRow("rights transfer") << 4 << u"FYangdo"_s << u" 권리시설 양도·양수 계약서"_s;
}

void TestSelect::contractOpensOnTopAndSelectorReturns()
{
    QFETCH(int, contract);
    QFETCH(QString, screenName);
    QFETCH(QString, titleSuffix);
    Embedded e;
    // The property and explanation choices are fixed at 2 and 1, so the title depends only on the
    // property text at index 2 and the row's suffix.
    e.choose(contract, 2, 1);
    const QString propertyKind = e.list(2)->currentText();
    e.confirm();
    const QList<Screen *> opened = e.contracts();
    QCOMPARE(opened.size(), 1);
    // A QPointer, so the test can see the screen deleted after close().
    QPointer<Screen> screen = opened.first();
    QCOMPARE(screen->objectName(), screenName);
    QCOMPARE(e.selector->contractScreen(), screen.data());
    // An empty contract of the chosen kind, titled with the chosen property kind.
    auto *title = screen->findChild<QLabel *>(u"sp_Title"_s);
    QVERIFY(title);
    // The title is the chosen property text with the row's suffix appended, so the row "sale"
    // expects that text followed by "  매매 계약서 ".
    QCOMPARE(title->text(), propertyKind + titleSuffix);
    // An empty SEQ field shows that the screen was opened blank, with no stored record loaded.
    QVERIFY(screen->findChild<QLineEdit *>(u"SEQ"_s)->text().isEmpty());
    QVERIFY(screen->isVisible());
    QVERIFY(!e.selector->isVisible());
    // The layout applies geometry on later event processing, so QTRY_COMPARE spins the event loop
    // until the screen fills the container.
    QTRY_COMPARE(screen->geometry(), e.container.rect());
    // While a contract is open the menu stays disabled; only leaving the selector gives it back.
    QVERIFY(!e.t.shell.menuEnabled);

    screen->close();
    // Closing the contract deletes it, not just hides it, since the guarded pointer becomes null.
    QTRY_VERIFY(!screen);
    QVERIFY(e.selector);
    QVERIFY(e.selector->isVisible());
    QTRY_COMPARE(e.selector->geometry(), e.container.rect());
    // The three lists still hold the earlier choices after returning, so the same contract can be
    // opened again at once.
    QCOMPARE(e.list(1)->currentIndex(), contract);
    QCOMPARE(e.list(2)->currentIndex(), 2);
    QCOMPARE(e.list(3)->currentIndex(), 1);

    // Closing the selector while a contract is open frees both and gives the menu back.
    e.confirm();
    // Confirming again opens a new contract, which the selector reports through contractScreen().
    screen = e.selector->contractScreen();
    QVERIFY(screen);
    e.selector->close();
    QTRY_VERIFY(!e.selector);
    // The contract is already gone once the selector is, so deleting the selector also deletes the
    // contract it opened.
    QVERIFY(!screen);
    QVERIFY(e.t.shell.menuEnabled);
}

void TestSelect::closeButtonsGiveTheMenuBack_data()
{
    QTest::addColumn<QString>("button");
    // Both buttons are expected to behave the same, with no prompt first.
    QTest::newRow("cancel") << u"b_Cancel"_s;
    QTest::newRow("close") << u"b_Close"_s;
}

void TestSelect::closeButtonsGiveTheMenuBack()
{
    QFETCH(QString, button);
    Embedded e;
    QTest::mouseClick(e.find<QPushButton>(button), Qt::LeftButton);
    // The menu is checked right after the click, before the deferred deletion below.
    QVERIFY(e.t.shell.menuEnabled);
    // The selector is deleted after the click, so the guarded pointer turns null while QTRY_VERIFY
    // runs the event loop.
    QTRY_VERIFY(!e.selector);
    QVERIFY(e.t.messages.shown.isEmpty());
}

QTEST_MAIN(TestSelect)
#include "tst_select.moc"
