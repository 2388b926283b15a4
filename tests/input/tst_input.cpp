/*
 * Drives the shell's input helpers with synthetic Qt events on real widgets. EnterNavigator turns
 * Enter into focus moves, DigitsOnlyFilter keeps only digits from keys, input methods and paste,
 * and AmountField shows plain digits while focused and words or groups otherwise. The code combo
 * helpers are filled from lists or a database table, and DocumentScrollArea scrolls by wheel
 * steps. Most tests build their own window, show it through showActive so focus behaves as for a
 * user, then move focus with focus() and type with type(). focus() pumps events, so the field's
 * reaction to gaining or losing focus can be checked right after it.
 */
#include "shell/input/AmountField.h"
#include "shell/input/CodeCombo.h"
#include "shell/input/DigitsOnlyFilter.h"
#include "shell/input/DocumentScrollArea.h"
#include "shell/input/EnterNavigator.h"
#include "TestDatabase.h"
#include "data/ReferenceTables.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Shows a top-level window and waits until it is active, so focus behaves as for a user.
bool showActive(QWidget *w)
{
    w->show();
    // Both calls are made: setActiveWindow sets Qt's own active window at once, activateWindow
    // asks the platform; the wait returns false on timeout, so callers wrap it in QVERIFY.
    QApplication::setActiveWindow(w);
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Types text key by key, Korean included (QTest::keyClicks only knows Latin-1).
void type(QWidget *w, const QString &text)
{
    // The key code is the upper-cased character's code point, so 'a' arrives as Qt::Key_A; a
    // Hangul syllable gets its own code point, which is no named key, so receivers must go by the
    // event text, which is the character itself. For "3억5천" four events are sent, one per
    // character.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

void focus(QWidget *w)
{
    // TabFocusReason makes a QLineEdit select all its text on entry, as when tabbing;
    // amountFieldCommits relies on that when its Backspace clears the old number. processEvents
    // delivers the focus events before the caller checks anything.
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

} // namespace

class TestInput : public QObject
{
    Q_OBJECT
private slots:
    void enterMovesThroughFields();
    void enterInMemoBreaksLine();
    void enterMovesPastFocusedButton();
    void digitsOnly_data();
    void digitsOnly();
    void digitsOnlyRefusesKoreanAndPaste();
    void amountFieldShowsPlainWhileFocused();
    void amountFieldCommits_data();
    void amountFieldCommits();
    void codeCombo();
    void codeComboFromDatabase();
    void codeComboMovesOnWhenClosed();
    void wheelCommitsAndScrollsByStep();
};

void TestInput::enterMovesThroughFields()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    auto *third = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(third);
    EnterNavigator::install(&window);
    QVERIFY(showActive(&window));
    // A count of zero at the end proves the navigator takes the key before QLineEdit can emit
    // returnPressed.
    QSignalSpy returned(first, &QLineEdit::returnPressed);

    focus(first);
    QTest::keyClick(first, Qt::Key_Return);
    QVERIFY(second->hasFocus());
    // Keypad Enter arrives as Key_Enter with KeypadModifier and moves on just as Return does.
    QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(third->hasFocus());
    // Shift reverses the order: from third back to second, then from second back to first.
    QTest::keyClick(third, Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(first->hasFocus());
    QCOMPARE(returned.count(), 0); // the key itself is gone
}

void TestInput::enterInMemoBreaksLine()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *memo = new QPlainTextEdit(&window);
    auto *readOnly = new QPlainTextEdit(&window);
    readOnly->setReadOnly(true);
    auto *after = new QLineEdit(&window);
    layout->addWidget(memo);
    layout->addWidget(readOnly);
    layout->addWidget(after);
    EnterNavigator::install(&window);
    QVERIFY(showActive(&window));

    // In an editable memo Enter inserts a line break instead of moving, so the two typed parts end
    // up on two lines and the memo keeps focus.
    focus(memo);
    type(memo, u"첫 줄"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    type(memo, u"둘째"_s);
    QCOMPARE(memo->toPlainText(), u"첫 줄\n둘째"_s);
    QVERIFY(memo->hasFocus());

    // A read-only memo is a display, not an editor: Enter moves on from it.
    focus(readOnly);
    QTest::keyClick(readOnly, Qt::Key_Return);
    QVERIFY(after->hasFocus());
}

void TestInput::enterMovesPastFocusedButton()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton(u"저장"_s, &window);
    auto *after = new QLineEdit(&window);
    layout->addWidget(button);
    layout->addWidget(after);
    EnterNavigator::install(&window);
    QVERIFY(showActive(&window));
    QSignalSpy clicked(button, &QPushButton::clicked);

    // Enter moves past a button as past any field; only Space presses it.
    focus(button);
    // Return on a focused button neither clicks it nor stays: the click count stays 0 and focus
    // reaches the next field.
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(after->hasFocus());
    focus(button);
    // Space is the button's own key and is left to it, so exactly one click is recorded.
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
}

void TestInput::digitsOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digits") << u"20260305"_s << u"20260305"_s;
    // Of ten characters only the five digits survive, in their typed order.
    QTest::newRow("letters and signs dropped") << u"1a2-3.4 5,"_s << u"12345"_s;
    QTest::newRow("hangul dropped") << u"3억5천"_s << u"35"_s;
}

void TestInput::digitsOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QLineEdit edit;
    DigitsOnlyFilter::install(&edit);
    QVERIFY(showActive(&edit));
    type(&edit, typed);
    QCOMPARE(edit.text(), expected);

    // Editing keys still work: Backspace, cursor movement, Delete.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // Backspace at the end removes the last digit: "20260305" becomes "2026030".
    QCOMPARE(edit.text(), expected.chopped(1));
    // Home, Delete and 9 replace the first digit: "2026030" → "026030" → "9026030", which is '9'
    // plus the chopped text without its first character; for the Hangul row "35" → "3" → "" → "9".
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_9);
    QCOMPARE(edit.text(), u'9' + expected.chopped(1).mid(1));
}

void TestInput::digitsOnlyRefusesKoreanAndPaste()
{
    QLineEdit edit;
    DigitsOnlyFilter::install(&edit);
    QVERIFY(showActive(&edit));
    type(&edit, u"12"_s);

    // Text composed by an input method.
    QInputMethodEvent composing(u"ㄱ"_s, {});
    QApplication::sendEvent(&edit, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(u"가"_s);
    QApplication::sendEvent(&edit, &committed);
    QCOMPARE(edit.text(), u"12"_s);

    // A paste that holds any non-digit is refused whole rather than filtered, so "3천만" adds
    // nothing, not "3".
    QApplication::clipboard()->setText(u"3천만"_s);
    edit.paste();
    QCOMPARE(edit.text(), u"12"_s);
    // A digits-only paste goes in at the cursor, which is at the end: "12" + "345".
    QApplication::clipboard()->setText(u"345"_s);
    edit.paste();
    QCOMPARE(edit.text(), u"12345"_s);
}

void TestInput::amountFieldShowsPlainWhileFocused()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *amount = new AmountField(&window);
    auto *other = new QLineEdit(&window);
    layout->addWidget(amount);
    layout->addWidget(other);
    QVERIFY(showActive(&window));
    QSignalSpy committed(amount, &AmountField::amountCommitted);

    focus(other);
    // Set while another field has focus, the value shows as words.
    amount->setValue(350000000);
    QCOMPARE(amount->text(), u"參億五阡萬"_s);
    // Entering the field swaps the words for the plain number and selects all of it, so typing
    // replaces the value.
    focus(amount);
    QCOMPARE(amount->text(), u"350000000"_s);
    QCOMPARE(amount->selectedText(), amount->text());

    // Entered by a click: all selected as well, once the click is done.
    focus(other);
    // The click lands 4 pixels from the left edge; QTRY waits because the whole selection appears
    // only after the click is processed.
    QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(4, amount->height() / 2));
    QTRY_COMPARE(amount->selectedText(), u"350000000"_s);

    // A load from code while not focused shows words; nothing is announced.
    focus(other);
    // Earlier focus changes may already have emitted, so only emissions after this baseline count.
    const auto announced = committed.count();
    amount->setValue(123456789);
    QCOMPARE(amount->text(), u"壹億貳阡參百四拾五萬六阡七百八拾九"_s);
    QCOMPARE(committed.count(), announced);
}

// Each row: display mode, whether only amounts above zero are taken, the value loaded before, the
// digits typed, then the expected value, text shown after leaving, and whether amountCommitted or
// amountRefused is emitted.
void TestInput::amountFieldCommits_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<bool>("onlyPositive");
    QTest::addColumn<double>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("after");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<bool>("refused");

    QTest::newRow("words") << false << false << 0.0 << u"350000000"_s
                           << 350000000.0 << u"參億五阡萬"_s << true << false;
    QTest::newRow("grouped") << true << false << 0.0 << u"1234567"_s
                             << 1234567.0 << u"1,234,567"_s << true << false;
    // In word display an amount of 0 shows as empty text; grouped display shows "0".
    QTest::newRow("zero taken") << false << false << 5000.0 << u"0"_s << 0.0 << QString() << true << false;
    // A refused amount leaves the old value of 5000 and shows it again in words, with a refusal
    // and no commit.
    QTest::newRow("only positive refuses zero") << false << true << 5000.0 << u"0"_s
                                                << 5000.0 << u"五阡"_s << false << true;
    QTest::newRow("only positive takes more") << true << true << 5000.0 << u"7000"_s
                                              << 7000.0 << u"7,000"_s << true << false;
    // An emptied field is the amount 0, not the amount it had.
    QTest::newRow("emptied is 0 in words") << false << false << 5000.0 << QString()
                                           << 0.0 << QString() << true << false;
    QTest::newRow("emptied is 0 grouped") << true << false << 5000.0 << QString()
                                          << 0.0 << u"0"_s << true << false;
    QTest::newRow("only positive refuses emptied") << true << true << 5000.0 << QString()
                                                   << 5000.0 << u"5,000"_s << false << true;
}

void TestInput::amountFieldCommits()
{
    QFETCH(bool, grouped);
    QFETCH(bool, onlyPositive);
    QFETCH(double, before);
    QFETCH(QString, typed);
    QFETCH(double, after);
    QFETCH(QString, shown);
    QFETCH(bool, announced);
    QFETCH(bool, refused);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *amount = new AmountField(grouped ? AmountField::Display::Grouped
                                           : AmountField::Display::Words, &window);
    amount->setOnlyPositive(onlyPositive);
    auto *other = new QLineEdit(&window);
    layout->addWidget(amount);
    layout->addWidget(other);
    QVERIFY(showActive(&window));
    // Loaded before the spies exist, so this value does not count as an announcement.
    amount->setValue(before);
    QSignalSpy committed(amount, &AmountField::amountCommitted);
    QSignalSpy refusals(amount, &AmountField::amountRefused);

    focus(amount);
    // An empty typed string leaves the field empty, which the rows expect to commit as 0 or be
    // refused.
    QTest::keyClick(amount, Qt::Key_Backspace); // clears the selected old number
    type(amount, typed);
    // Leaving the field is what commits or refuses the typed amount.
    focus(other);

    QCOMPARE(amount->value(), after);
    QCOMPARE(amount->text(), shown);
    QCOMPARE(committed.count(), announced ? 1 : 0);
    QCOMPARE(refusals.count(), refused ? 1 : 0);
    // The signal's first argument carries the committed value.
    if (announced)
        QCOMPARE(committed.first().first().toDouble(), after);
}

void TestInput::codeCombo()
{
    QComboBox combo;
    // An existing item and editable state show that filling replaces all items and makes the combo
    // non-editable.
    combo.addItem(u"old"_s);
    combo.setEditable(true);
    // The placeholder goes first, then the three entries: four items, with the last entry at index
    // 3.
    fillCodeCombo(&combo, u"선택"_s, {u"아파트"_s, u"단독주택"_s, u"상가"_s});
    QCOMPARE(combo.count(), 4);
    QCOMPARE(combo.itemText(0), u"선택"_s);
    QCOMPARE(combo.itemText(3), u"상가"_s);
    QCOMPARE(combo.currentIndex(), 0);
    QVERIFY(!combo.isEditable());
    QCOMPARE(codeText(&combo), QString()); // the placeholder means nothing chosen

    selectCodeText(&combo, u"단독주택"_s);
    QCOMPARE(combo.currentIndex(), 2);
    QCOMPARE(codeText(&combo), u"단독주택"_s);
    // "단독" only begins an entry, finds no exact match and falls back to the placeholder at index
    // 0.
    selectCodeText(&combo, u"단독"_s); // exact text only
    QCOMPARE(combo.currentIndex(), 0);
    // Moving away from index 0 first shows that an empty text really returns the combo to the
    // placeholder.
    selectCodeText(&combo, u"상가"_s);
    selectCodeText(&combo, QString());
    QCOMPARE(combo.currentIndex(), 0);
}

void TestInput::codeComboFromDatabase()
{
    TestDatabase db;
    QSqlDatabase connection = db.connect(u"codes"_s);
    QVERIFY2(connection.isOpen(), qPrintable(db.error()));
    // A list of our own, entered out of its display order.
    QSqlQuery insert(connection);
    // Three rows under the list id 'ZTST', inserted with display order values 3, 1 and 2.
    QVERIFY(insert.prepare(u"insert into t_master (c_mtid, c_mtky, c_mtct, c_mtsq) values ('ZTST', ?, '', ?)"_s));
    for (const auto &[entry, order] : {std::pair{u"상가"_s, 3}, std::pair{u"아파트"_s, 1}, std::pair{u"단독주택"_s, 2}}) {
        insert.addBindValue(entry);
        insert.addBindValue(order);
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }
    QComboBox kinds;
    fillCodeCombo(&kinds, u"선택하시오"_s, u"codes"_s, u"ZTST"_s, ReferenceTables::kListForSelector);
    QStringList shown;
    for (int i = 0; i < kinds.count(); ++i)
        shown << kinds.itemText(i);
    // The selector list follows the order values 1, 2, 3, not the insertion order.
    QCOMPARE(shown, (QStringList{u"선택하시오"_s, u"아파트"_s, u"단독주택"_s, u"상가"_s}));
    QCOMPARE(kinds.currentIndex(), 0);

    // A list without entries (or one that cannot be read) holds only the placeholder.
    fillCodeCombo(&kinds, u"선택"_s, u"codes"_s, u"NONE"_s, ReferenceTables::kListUnordered);
    QCOMPARE(kinds.count(), 1);
    fillCodeCombo(&kinds, u"선택"_s, u"no-such-connection"_s, u"MEGB"_s, ReferenceTables::kListUnordered);
    QCOMPARE(kinds.count(), 1);
}

void TestInput::codeComboMovesOnWhenClosed()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *combo = new CodeComboBox(&window);
    combo->setFocusNextOnClose(true);
    fillCodeCombo(combo, u"선택"_s, {u"매매"_s, u"전세"_s});
    auto *next = new QLineEdit(&window);
    layout->addWidget(combo);
    layout->addWidget(next);
    EnterNavigator::install(&window);
    QVERIFY(showActive(&window));

    focus(combo);
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    // Enter inside the open list chooses the entry; the navigator leaves it to the list.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(codeText(combo), u"매매"_s);
    // The offscreen platform leaves no window active after a popup; the window's own focus
    // field is what the user returns to.
    QTRY_COMPARE(window.focusWidget(), next);
}

void TestInput::wheelCommitsAndScrollsByStep()
{
    DocumentScrollArea area;
    // A 2000-pixel document in a 200-pixel area leaves room to scroll in both directions.
    area.resize(300, 200);
    auto *document = new QWidget;
    document->setFixedSize(280, 2000);
    auto *amount = new AmountField(document);
    amount->setGeometry(10, 10, 200, 24);
    auto *memo = new QPlainTextEdit(document);
    memo->setGeometry(10, 50, 200, 100);
    area.setWidget(document);
    QVERIFY(showActive(&area));
    QScrollBar *bar = area.verticalScrollBar();
    QCOMPARE(bar->value(), 0);

    focus(amount);
    type(amount, u"1000"_s);
    // The spy is created after typing, so only a commit caused by the wheel is counted.
    QSignalSpy committed(amount, &AmountField::amountCommitted);

    // The event is sent straight to the widget under the wheel, with a vertical angle delta; a
    // negative angle means down.
    auto turn = [](QWidget *over, int angle) {
        const QPointF at(5, 5);
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    // One full notch of 120 moves the bar 20 pixels: -120 goes 0→20, -240 goes 20→60, +120 goes
    // 60→40, and two +60 halves leave 40 after the first and reach 20 after the second.
    struct Turn { QWidget *over; int angle; int expected; };
    const Turn turns[] = {
        {amount, -120, 20},          // one notch down over the field being edited
        {memo, -240, 60},            // over a memo: the document scrolls, not the memo
        {area.viewport(), 120, 40},  // one notch up
        {document, 60, 40},          // half a notch waits for the other half
        {document, 60, 20},
    };
    for (const Turn &t : turns) {
        turn(t.over, t.angle);
        QCOMPARE(bar->value(), t.expected);
    }
    // The wheel took focus to the area, which committed the typed 1000 once; left unfocused, the
    // field shows it in words.
    QVERIFY(area.hasFocus());
    QCOMPARE(committed.count(), 1);
    QCOMPARE(amount->value(), 1000.0);
    QCOMPARE(amount->text(), u"壹阡"_s);
}

QTEST_MAIN(TestInput)
#include "tst_input.moc"
