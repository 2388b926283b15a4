/*
 * Exercises the customer register screen end to end. Pure rules for toggling area units and for
 * cutting an address to a byte count are checked table by table. For the rest, a TFMCust is
 * embedded in a fixture container and driven through its widgets by object name. Register fixes
 * the order: stored rows are inserted and the kind, work number and work date are set before the
 * screen is built, embedded and shown, because the screen reads them only when it opens. Each
 * scenario then checks what the widgets show, the rows read back from t_customer, and the messages
 * and questions the fixture recorded.
 */
#include "RegisterFixture.h"

#include "screens/register/RegisterRules.h"
#include "screens/register/TFMCust.h"
#include "shell/input/AmountField.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Every Register and the bare fixture in the unreadable-row case open this same connection name.
const QString kConnection = u"register"_s;

// The register embedded as the menu (or the browser) embeds it.
struct Register : RegisterFixture
{
    // Held through QPointer so a test can see the screen delete itself after a close, a warning or
    // an error; a plain pointer would dangle instead.
    QPointer<TFMCust> screen;

    // With every argument empty the screen opens as a blank new record in listing mode. A kind
    // plus a work number and date make it load that stored row instead. Rows in `stored` only seed
    // the table; they are not opened unless the number points at them.
    explicit Register(const QString &kind = {}, const QString &no = {}, const QString &date = {},
                      const QList<QVariantMap> &stored = {})
        : RegisterFixture(kConnection)
    {
        // QVERIFY inside a constructor only returns from the constructor, so a failed insert still
        // yields a Register; the later row checks are what fail.
        for (const QVariantMap &row : stored)
            QVERIFY(insertCustomer(row));
        // These three values are read while TFMCust is being constructed, so they must be set
        // before the new below. Changing them afterwards only affects what the screen reads at
        // close time.
        t.global.gContractKind = kind;
        t.global.gSelWorkNo = no;
        t.global.gSelWorkDate = date;
        // Starts with the menu disabled so a test can tell whether closing the screen turns it
        // back on; only a screen opened from the menu does.
        t.shell.menuEnabled = false;
        screen = new TFMCust(t.ctx, &container);
        // The screen is parented to the container and then embedded in it, the same sequence the
        // unreadable-row case repeats by hand.
        screen->embedIn(&container);
        show();
    }

    template <typename W = QWidget>
    W *w(const QString &name) const { return screen->findChild<W *>(name); }
    QString text(const QString &name) const { return w<QLineEdit>(name)->text(); }
    void set(const QString &name, const QString &text) { w<QLineEdit>(name)->setText(text); }
    // Selects a list entry by its visible text.
    void choose(const QString &name, const QString &entry)
    {
        auto *list = w<QComboBox>(name);
        list->setCurrentIndex(list->findText(entry));
        // Index 0 is the list's placeholder and findText gives -1 for text it lacks, so this fails
        // both for an unknown entry and for the placeholder itself.
        QVERIFY2(list->currentIndex() > 0, qPrintable(entry));
    }
    // Types an amount as a user does: into the field, then away with Tab.
    void typeAmount(const QString &name, const QString &digits)
    {
        auto *field = w<AmountField>(name);
        // The field reformats only when focus leaves it, so it must really hold focus before
        // typing. QTRY_VERIFY waits for the window to become active.
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, digits);
        // Tab moves focus away, which commits and groups the digits; for example 500000000 becomes
        // 500,000,000.
        QTest::keyClick(field, Qt::Key_Tab);
    }
    void save() { w<QPushButton>(u"b_Save"_s)->click(); }
    // Reads the stored row by work number as a map keyed by upper-case column names. An empty map
    // comes back when no row matches, so value() calls on it give null variants.
    QVariantMap row(int no) const
    {
        const auto list = rows(u"select * from t_customer where c_wkno = %1"_s.arg(no));
        return list.value(0);
    }
};

} // namespace

class TestRegister : public QObject
{
    Q_OBJECT
private slots:
    void areaConversion_data();
    void areaConversion();
    void officeAddressCut_data();
    void officeAddressCut();
    void listingThenCustomerNumbersAndUpdates();
    void placeholderKindSavesNothing();
    void storedRowOpensInItsMode();
    void missingRowWarnsAndCloses();
    void unreadableRowShowsErrorAndCloses();
    void menuBackOnlyWhenOpenedFromMenu();
    void newRecordStampAndUnitButtons();
    void closeAsksBeforeDroppingTypedChanges();
};

// Each row gives the unit caption before the toggle, the typed text, whether the toggle is
// accepted, and the caption and text expected after it.
void TestRegister::areaConversion_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("newCaption");
    QTest::addColumn<QString>("newText");
    const QString m2 = AreaUnits::kSquareMetre;
    const QString py = AreaUnits::kPyeong;
    // The pyeong-to-square-metre row below implies 3.3058 square metres per pyeong. So 84 / 3.3058
    // = 25.4099… and rounds to 25.410.
    QTest::newRow("whole m2 to pyeong") << m2 << u"84"_s << true << py << u"25.410"_s;
    // 25.410 × 3.3058 = 84.0003… which rounds to 84.000; results always carry three decimals.
    QTest::newRow("and back, three decimals") << py << u"25.410"_s << true << m2 << u"84.000"_s;
    QTest::newRow("not reciprocal") << m2 << u"33.058"_s << true << py << u"10.000"_s;
    QTest::newRow("pyeong to m2") << py << u"10"_s << true << m2 << u"33.058"_s;
    // 59.99 / 3.3058 = 18.1469… which rounds up to 18.147.
    QTest::newRow("rounded to three") << m2 << u"59.99"_s << true << py << u"18.147"_s;
    // Zero and negative numbers are accepted and switch the caption, but the text is left exactly
    // as typed.
    QTest::newRow("zero keeps text") << m2 << u"0"_s << true << py << u"0"_s;
    QTest::newRow("negative keeps text") << py << u"-3"_s << true << m2 << u"-3"_s;
    QTest::newRow("empty only toggles") << py << QString() << true << m2 << QString();
    // A comma decimal or any non-digit text is refused: ok is false and both caption and text stay
    // as they were.
    QTest::newRow("comma decimal") << m2 << u"84,5"_s << false << m2 << u"84,5"_s;
    QTest::newRow("word in it") << m2 << u"84평"_s << false << m2 << u"84평"_s;
    // 400 × 3.3058 = 1322.32, shown with a thousands separator as 1,322.320. The next row shows
    // that this grouped result cannot be converted again.
    QTest::newRow("1,000 and more grouped") << py << u"400"_s << true << m2 << u"1,322.320"_s;
    QTest::newRow("grouped no longer parses") << m2 << u"1,322.320"_s << false << m2 << u"1,322.320"_s;
}

void TestRegister::areaConversion()
{
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    // toggle is a pure function of caption and text, so no screen is needed here.
    const AreaUnits::Toggle t = AreaUnits::toggle(caption, typed);
    QTEST(t.ok, "ok");
    QTEST(t.caption, "newCaption");
    QTEST(t.text, "newText");
}

// Each expected value is the longest prefix whose CP949 encoding fits in 20 bytes. ASCII counts
// one byte and each Hangul syllable two.
void TestRegister::officeAddressCut_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("first20");
    // Five syllables, a space, three syllables and a space make 18 bytes; one more syllable
    // reaches exactly 20.
    QTest::newRow("ends on a character") << u"서울특별시 마포구 월드컵로 10"_s << u"서울특별시 마포구 월"_s;
    // The two ASCII letters shift the count so the next syllable would need bytes 21 and 22. It is
    // dropped whole rather than split, leaving exactly 20 bytes.
    QTest::newRow("never half a character") << u"ab서울특별시 마포구 월드컵로"_s << u"ab서울특별시 마포구 "_s;
    QTest::newRow("short stays whole") << u"마포구 1"_s << u"마포구 1"_s;
    // Twenty ASCII characters are exactly 20 bytes.
    QTest::newRow("ascii") << u"123 Main Street, Springfield"_s << u"123 Main Street, Spr"_s;
}

void TestRegister::officeAddressCut()
{
    QFETCH(QString, address);
    QTEST(leadingCp949(address, 20), "first20");
}

void TestRegister::listingThenCustomerNumbersAndUpdates()
{
    // No kind is set, so the screen opens blank in listing mode with only the listing panel
    // visible.
    Register r;
    QVERIFY(r.w<QRadioButton>(u"rb_Chk1"_s)->isChecked());
    QVERIFY(r.w(u"sp_Maemul"_s)->isVisible());
    QVERIFY(!r.w(u"sp_Gogak"_s)->isVisible());
    // Focus lands on the first list of the listing panel once the window is active.
    QTRY_VERIFY(r.w(u"e_M1"_s)->hasFocus());

    r.choose(u"e_M1"_s, u"아파트"_s);
    r.choose(u"e_M2"_s, u"매매"_s);
    // Padding is kept on the address and building fields but trimmed on the name and phone fields;
    // the row checks below pin each case.
    r.set(u"e_M3"_s, u"  마포구 합정동 "_s);
    r.set(u"e_M5"_s, u" 한강빌 "_s);
    r.set(u"e_M11"_s, u"  김철수  "_s);
    r.set(u"e_M12"_s, u" 010-1234-5678 "_s);
    r.set(u"e_M21"_s, u"84.5"_s);
    r.typeAmount(u"c_M1"_s, u"500000000"_s);
    QCOMPARE(r.text(u"c_M1"_s), u"500,000,000"_s);
    // Index 1 of this list is stored as the text checked in C_C40.
    r.w<QComboBox>(u"e_M26"_s)->setCurrentIndex(1);
    // The trailing newline is dropped on save and each line break is stored as CR LF.
    r.w<QPlainTextEdit>(u"e_M29"_s)->setPlainText(u"첫 줄\n둘째 줄\n"_s);
    r.save();
    // Leading and trailing spaces are part of the message texts compared throughout.
    QCOMPARE(r.t.messages.lastText(), u"  Insert Ok !!!... "_s);
    QCOMPARE(r.t.messages.shown.last().kind, MessageKind::Information);
    // The first insert takes work number 1. DAT takes the date of the fixture's fixed clock, which
    // the timestamp case also relies on.
    QCOMPARE(r.text(u"SEQ"_s), u"1"_s);
    QCOMPARE(r.text(u"DAT"_s), u"2026-03-05"_s);
    QVariantMap row = r.row(1);
    // Listing mode stores its side as 매도 and every save sets the status to 접수.
    QCOMPARE(row.value(u"C_CSGB"_s).toString(), u"매도"_s);
    QCOMPARE(row.value(u"C_STAT"_s).toString(), u"접수"_s);
    QCOMPARE(row.value(u"C_C1"_s).toString(), u"  마포구 합정동 "_s); // as typed
    QCOMPARE(row.value(u"C_C3"_s).toString(), u" 한강빌 "_s);
    QCOMPARE(row.value(u"C_C6"_s).toString(), u"김철수"_s);       // trimmed
    QCOMPARE(row.value(u"C_C7"_s).toString(), u"010-1234-5678"_s);
    QCOMPARE(row.value(u"C_C21"_s).toDouble(), 500000000.0);
    // An amount field left untouched is stored as 0, not null.
    QCOMPARE(row.value(u"C_C23"_s).toDouble(), 0.0); // left empty
    QCOMPARE(row.value(u"C_C39"_s).toString(), u"선택"_s);
    QCOMPARE(row.value(u"C_C40"_s).toString(), u"도시가스"_s);
    QCOMPARE(row.value(u"C_C31"_s).toString(), u"84.5"_s);
    QCOMPARE(row.value(u"C_C45"_s).toString(), u"첫 줄\r\n둘째 줄"_s);
    // No widget of the listing panel writes C_C32, so a fresh insert leaves it null.
    QVERIFY(row.value(u"C_C32"_s).isNull());

    // The same screen saves again: the same row.
    // Changed meanwhile (as another workstation would): the user is asked and stores anyway.
    QVERIFY(r.exec(u"update t_customer set c_stat = '완료', c_c32 = '㎡'"_s));
    r.set(u"e_M11"_s, u"김영희"_s);
    // The scripted answer to that question; the UPDATE message asserted below shows it lets the
    // save go ahead.
    r.t.messages.choices = {1};
    r.save();
    QVERIFY(r.t.messages.questions.last().contains(u"다른 작업자가 이 자료를 먼저 수정했습니다"_s));
    QCOMPARE(r.t.messages.lastText(), u"  UPDATE Ok !!!... "_s);
    QCOMPARE(r.text(u"SEQ"_s), u"1"_s);
    row = r.row(1);
    QCOMPARE(row.value(u"C_C6"_s).toString(), u"김영희"_s);
    // The status the other change wrote is overwritten because every save writes the status again.
    // C_C32 keeps its value because the update never touches it.
    QCOMPARE(row.value(u"C_STAT"_s).toString(), u"접수"_s);  // saved again: received again
    QCOMPARE(row.value(u"C_C32"_s).toString(), u"㎡"_s);    // no screen writes it

    // Clicking the mode already checked keeps the record: the next save updates the same row.
    QTest::mouseClick(r.w<QRadioButton>(u"rb_Chk1"_s), Qt::LeftButton);
    QCOMPARE(r.text(u"SEQ"_s), u"1"_s);
    r.save();
    QCOMPARE(r.t.messages.lastText(), u"  UPDATE Ok !!!... "_s);
    QCOMPARE(r.rows(u"select c_wkno from t_customer"_s).size(), 1);

    // Switching mode starts a new record: the customer gets the next number and the listing stays.
    QTest::mouseClick(r.w<QRadioButton>(u"rb_Chk2"_s), Qt::LeftButton);
    QVERIFY(r.w(u"sp_Gogak"_s)->isVisible());
    QVERIFY(!r.w(u"sp_Maemul"_s)->isVisible());
    QVERIFY(r.text(u"SEQ"_s).isEmpty());
    QVERIFY(r.text(u"DAT"_s).isEmpty());
    r.choose(u"e_G1"_s, u"오피스텔"_s);
    r.choose(u"e_G2"_s, u"전세"_s);
    r.set(u"e_G3"_s, u" 이영수 "_s);
    r.set(u"e_G4"_s, u"010-9999-0000"_s);
    r.typeAmount(u"c_G3"_s, u"300000000"_s);
    r.save();
    // Customer mode has its own messages with "(Customer)" in them, for both insert and update.
    QCOMPARE(r.t.messages.lastText(), u"  Insert Ok (Customer) !!!... "_s);
    QCOMPARE(r.text(u"SEQ"_s), u"2"_s);
    row = r.row(2);
    // Customer mode stores its side as 매수 and fills its own columns. The listing columns of the
    // new row stay null.
    QCOMPARE(row.value(u"C_CSGB"_s).toString(), u"매수"_s);
    QCOMPARE(row.value(u"C_C11"_s).toString(), u"이영수"_s);
    QCOMPARE(row.value(u"C_C23"_s).toDouble(), 300000000.0);
    QVERIFY(row.value(u"C_C1"_s).isNull());
    QVERIFY(row.value(u"C_C6"_s).isNull());
    // The earlier listing row is left exactly as it was.
    QCOMPARE(r.row(1).value(u"C_CSGB"_s).toString(), u"매도"_s);
    QCOMPARE(r.row(1).value(u"C_C6"_s).toString(), u"김영희"_s);

    // The key now holds 2, so saving again updates that row without adding a third.
    r.save();
    QCOMPARE(r.t.messages.lastText(), u"  UPDATE Ok (Customer) !!!... "_s);
    QCOMPARE(r.rows(u"select c_wkno from t_customer"_s).size(), 2);
}

void TestRegister::placeholderKindSavesNothing()
{
    Register r;
    r.choose(u"e_M2"_s, u"매매"_s);
    // With one of the two required lists still on its placeholder, save returns silently: no
    // message, no key, no row.
    r.save(); // kind of property on its placeholder
    r.choose(u"e_M1"_s, u"아파트"_s);
    r.w<QComboBox>(u"e_M2"_s)->setCurrentIndex(0);
    r.save(); // kind of transaction on its placeholder
    QVERIFY(r.t.messages.shown.isEmpty());
    QVERIFY(r.text(u"SEQ"_s).isEmpty());
    QVERIFY(r.rows(u"select * from t_customer"_s).isEmpty());
}

void TestRegister::storedRowOpensInItsMode()
{
    // The kind GG with this row's number and date opens it in customer mode.
    QVariantMap customer = customerRow(7, u"2026-02-01"_s, u"매수"_s, u"월세"_s, u"원룸/투룸"_s);
    customer.insert(u"C_C11"_s, u"박고객"_s);
    customer.insert(u"C_C24"_s, 500000.0);
    customer.insert(u"C_C39"_s, u"남향"_s);
    customer.insert(u"C_C45"_s, u"2026-02-01 10:00:00 전화 옴\r\n다시 연락"_s);
    {
        // The browser hands the customer row over: customer mode, the other radio disabled.
        Register r(u"GG"_s, u"7"_s, u"2026-02-01"_s, {customer});
        // The row exists, so the screen stays open; the missing-row case shows it deleting itself
        // otherwise.
        QVERIFY(r.screen);
        QVERIFY(r.w<QRadioButton>(u"rb_Chk2"_s)->isChecked());
        QVERIFY(!r.w(u"rb_Chk1"_s)->isEnabled());
        QVERIFY(r.w(u"sp_Gogak"_s)->isVisible());
        QCOMPARE(r.text(u"e_G3"_s), u"박고객"_s);
        QCOMPARE(r.w<QComboBox>(u"e_G1"_s)->currentText(), u"원룸/투룸"_s);
        QCOMPARE(r.w<QComboBox>(u"e_G2"_s)->currentText(), u"월세"_s);
        QCOMPARE(r.w<QComboBox>(u"e_G12"_s)->currentText(), u"남향"_s);
        // Amounts are read back through value() because the field's text is grouped.
        QCOMPARE(r.w<AmountField>(u"c_G4"_s)->value(), 500000.0);
        // Stored CR LF line breaks are shown as plain LF in the memo and are written back as CR LF
        // on save, as checked after the save below.
        QCOMPARE(r.w<QPlainTextEdit>(u"e_G19"_s)->toPlainText(), u"2026-02-01 10:00:00 전화 옴\n다시 연락"_s);
        // A click on the mode already checked changes nothing: the edit lands in the same row.
        QTest::mouseClick(r.w<QRadioButton>(u"rb_Chk2"_s), Qt::LeftButton);
        QCOMPARE(r.text(u"SEQ"_s), u"7"_s);
        QCOMPARE(r.text(u"DAT"_s), u"2026-02-01"_s);
        r.save();
        QCOMPARE(r.t.messages.lastText(), u"  UPDATE Ok (Customer) !!!... "_s);
        QCOMPARE(r.row(7).value(u"C_C45"_s).toString(), u"2026-02-01 10:00:00 전화 옴\r\n다시 연락"_s);
        QCOMPARE(r.rows(u"select c_wkno from t_customer"_s).size(), 1);
    }
    {
        // A completed listing opens in listing mode; saving it again makes it received again.
        QVariantMap listing = customerRow(8, u"2026-02-02"_s, u"매도"_s, u"매매"_s);
        // A completed status is loaded but not kept: saving sets it back to 접수.
        listing.insert(u"C_STAT"_s, u"완료"_s);
        listing.insert(u"C_C1"_s, u"  마포구 "_s);
        listing.insert(u"C_C40"_s, u"기름"_s);
        Register r(u"MM"_s, u"8"_s, u"2026-02-02"_s, {listing});
        QVERIFY(r.screen);
        QVERIFY(r.w<QRadioButton>(u"rb_Chk1"_s)->isChecked());
        QVERIFY(!r.w(u"rb_Chk2"_s)->isEnabled());
        QVERIFY(r.w(u"sp_Maemul"_s)->isVisible());
        QCOMPARE(r.text(u"e_M3"_s), u"  마포구 "_s);
        QCOMPARE(r.w<QComboBox>(u"e_M26"_s)->currentText(), u"기름"_s);
        r.save();
        QCOMPARE(r.t.messages.lastText(), u"  UPDATE Ok !!!... "_s);
        QCOMPARE(r.row(8).value(u"C_STAT"_s).toString(), u"접수"_s);
        QCOMPARE(r.row(8).value(u"C_C1"_s).toString(), u"  마포구 "_s);
    }
}

void TestRegister::missingRowWarnsAndCloses()
{
    // No row 77 exists, so the screen warns and then deletes itself.
    Register r(u"MM"_s, u"77"_s, u"2026-01-01"_s);
    QCOMPARE(r.t.messages.lastText(), u"  선택된 자료가 없습니다. !!!    "_s);
    QCOMPARE(r.t.messages.shown.last().kind, MessageKind::Warning);
    // The deletion happens on the event loop, so it is awaited with QTRY.
    QTRY_VERIFY(r.screen.isNull());
    // The screen's global pointer is cleared when it goes away.
    QVERIFY(!r.t.global.FMCust);
    // The menu stays disabled because a kind was set, which means the screen was not opened from
    // the menu.
    QVERIFY(!r.t.shell.menuEnabled); // the browser underneath keeps the menu bar
}

void TestRegister::unreadableRowShowsErrorAndCloses()
{
    // The bare fixture is used instead of Register because the unreadable column has to be added
    // after the row is stored but before the screen opens.
    RegisterFixture f(kConnection);
    QVariantMap listing = customerRow(9, u"2026-02-02"_s, u"매도"_s, u"매매"_s);
    listing.insert(u"C_C1"_s, u"마포구"_s);
    QVERIFY(f.insertCustomer(listing));
    // The server cannot deliver the row (as with a damaged row or a lost connection).
    QVERIFY(f.exec(u"alter table t_customer add x_unreadable computed by (1 / 0)"_s));
    f.t.global.gContractKind = u"MM"_s;
    f.t.global.gSelWorkNo = u"9"_s;
    f.t.global.gSelWorkDate = u"2026-02-02"_s;
    QPointer<TFMCust> screen = new TFMCust(f.t.ctx, &f.container);
    screen->embedIn(&f.container);
    f.show();
    // An error, not "no such row", and the screen closes before anything could be saved over it.
    QCOMPARE(f.t.messages.lastText(), u"  자료를 읽지 못했습니다. !!!  "_s);
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Error);
    QTRY_VERIFY(screen.isNull());
    // Dropping the column again lets the row be read and shown unchanged, proving the failed open
    // overwrote nothing.
    QVERIFY(f.exec(u"alter table t_customer drop x_unreadable"_s));
    const QList<QVariantMap> rows = f.rows(u"select c_wkno, c_c1 from t_customer"_s);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(u"C_C1"_s).toString(), u"마포구"_s);
}

void TestRegister::menuBackOnlyWhenOpenedFromMenu()
{
    {
        Register fromMenu;
        // A screen opened without a kind registers itself in the global pointer, which marks it as
        // opened from the menu.
        QVERIFY(fromMenu.t.global.FMCust == fromMenu.screen);
        fromMenu.w<QPushButton>(u"b_Exit"_s)->click();
        QTRY_VERIFY(fromMenu.screen.isNull());
        QVERIFY(fromMenu.t.shell.menuEnabled);
    }
    {
        Register fromBrowser;
        // The kind is set only after the screen is open, yet closing leaves the menu disabled. So
        // the check happens at close time, from the current global value.
        fromBrowser.t.global.gContractKind = u"MM"_s;
        fromBrowser.screen->close();
        QTRY_VERIFY(fromBrowser.screen.isNull());
        QVERIFY(!fromBrowser.t.shell.menuEnabled);
    }
}

void TestRegister::newRecordStampAndUnitButtons()
{
    // A stored text that is no longer in the list leaves the list without a choice: no save.
    Register r({}, {}, {}, {customerRow(3, u"2026-02-02"_s, u"매도"_s, u"매매"_s, u"없어진 종류"_s)});
    r.screen->QueryData_Display_Routine(TFMCust::Mode::Listing, r.row(3));
    // A stored text missing from the list leaves the list at -1, and save then returns silently
    // just as it does on the placeholder.
    QCOMPARE(r.w<QComboBox>(u"e_M1"_s)->currentIndex(), -1);
    r.save();
    QVERIFY(r.t.messages.shown.isEmpty());

    // This button fills the address with the office address cut to 20 CP949 bytes, giving the same
    // value as the first row of the address-cut table.
    r.w<QPushButton>(u"sBitBtn4"_s)->click();
    QCOMPARE(r.text(u"e_M3"_s), u"서울특별시 마포구 월"_s);

    auto *memo = r.w<QPlainTextEdit>(u"e_M29"_s);
    memo->setPlainText(u"메모"_s);
    // The timestamp goes on a new line under the existing memo, uses the fixed clock, and hands
    // focus back to the memo.
    r.w<QPushButton>(u"b_Date_MM_Insert"_s)->click();
    QCOMPARE(memo->toPlainText(), u"메모\n2026-03-05 09:30:00"_s);
    QTRY_VERIFY(memo->hasFocus());

    // The unit button converts, refuses a word, and converts back.
    auto *unit = r.w<QPushButton>(u"b_JM"_s);
    r.set(u"e_M21"_s, u"84"_s);
    // This is the same conversion as the 84-to-25.410 table row; the button's caption switches to
    // the new unit.
    unit->click();
    QCOMPARE(unit->text(), u"평"_s);
    QCOMPARE(r.text(u"e_M21"_s), u"25.410"_s);
    r.set(u"e_M22"_s, u"대지 100"_s);
    // Text that is not a number gets a warning, and the caption and text stay as they were. Focus
    // goes back to the field so it can be corrected.
    r.w<QPushButton>(u"b_DM"_s)->click();
    QCOMPARE(r.t.messages.lastText(), u"  숫자 모드가 아닙니다. !!!  "_s);
    QCOMPARE(r.w<QPushButton>(u"b_DM"_s)->text(), u"㎡"_s);
    QCOMPARE(r.text(u"e_M22"_s), u"대지 100"_s);
    QTRY_VERIFY(r.w(u"e_M22"_s)->hasFocus());

    // 신규 empties the panel and the key; the unit captions stay.
    r.choose(u"e_M1"_s, u"아파트"_s);
    r.w<QComboBox>(u"e_M25"_s)->setCurrentIndex(3);
    r.w<AmountField>(u"c_M2"_s)->setValue(1000.0);
    r.set(u"SEQ"_s, u"3"_s);
    r.set(u"DAT"_s, u"2026-02-02"_s);
    // Clearing empties the texts, memo and key and puts lists and amounts back to index 0 and
    // zero. The unit caption of the converted field stays as 평.
    r.w<QPushButton>(u"b_Clear"_s)->click();
    for (const char *name : {"e_M3", "e_M21", "e_M22", "SEQ", "DAT"})
        QVERIFY2(r.text(QString::fromLatin1(name)).isEmpty(), name);
    QVERIFY(memo->toPlainText().isEmpty());
    QCOMPARE(r.w<QComboBox>(u"e_M1"_s)->currentIndex(), 0);
    QCOMPARE(r.w<QComboBox>(u"e_M25"_s)->currentIndex(), 0);
    QCOMPARE(r.w<AmountField>(u"c_M2"_s)->value(), 0.0);
    QCOMPARE(unit->text(), u"평"_s);
}

void TestRegister::closeAsksBeforeDroppingTypedChanges()
{
    // Both outcomes are checked right after this helper returns, so it must wait long enough for a
    // deferred deletion to run.
    auto closeButton = [](Register &r) {
        QTest::mouseClick(r.w<QPushButton>(u"b_Exit"_s), Qt::LeftButton);
        QTest::qWait(1); // a close that went through frees the screen on the event loop
    };
    {
        // A stored row opened and closed untouched goes without a question.
        Register r(u"MM"_s, u"4"_s, u"2026-02-02"_s, {customerRow(4, u"2026-02-02"_s, u"매도"_s, u"매매"_s)});
        closeButton(r);
        QVERIFY(r.screen.isNull());
        QVERIFY(r.t.messages.saveQuestions.isEmpty());
    }
    {
        Register r;
        r.choose(u"e_M1"_s, u"아파트"_s);
        r.choose(u"e_M2"_s, u"매매"_s);
        auto *owner = r.w<QLineEdit>(u"e_M11"_s);
        owner->setFocus();
        // Typing with real key clicks marks the record as changed; the later setText calls on
        // other screens do not test that.
        QTest::keyClicks(owner, u"Kim"_s);

        // Cancel: the screen stays with what was typed.
        r.t.messages.saveAnswers = {SaveChoice::Cancel};
        closeButton(r);
        QVERIFY(r.screen);
        QVERIFY(r.screen->isVisible());
        QCOMPARE(r.t.messages.saveQuestions.size(), 1);
        QCOMPARE(r.text(u"e_M11"_s), u"Kim"_s);
        QVERIFY(r.rows(u"select * from t_customer"_s).isEmpty());

        // Save: stored as 등록 stores it, then closed.
        r.t.messages.saveAnswers = {SaveChoice::Save};
        closeButton(r);
        QVERIFY(r.screen.isNull());
        QCOMPARE(r.t.messages.lastText(), u"  Insert Ok !!!... "_s);
        QCOMPARE(r.row(1).value(u"C_C6"_s).toString(), u"Kim"_s);
    }
    {
        // Discard: closed, nothing stored; a save that stored everything leaves nothing to ask.
        Register r({}, {}, {}, {customerRow(9, u"2026-02-02"_s, u"매도"_s, u"매매"_s)});
        auto *owner = r.w<QLineEdit>(u"e_M11"_s);
        owner->setFocus();
        QTest::keyClicks(owner, u"Lee"_s);
        r.t.messages.saveAnswers = {SaveChoice::Discard};
        closeButton(r);
        QVERIFY(r.screen.isNull());
        QCOMPARE(r.t.messages.saveQuestions.size(), 1);
        QCOMPARE(r.rows(u"select * from t_customer"_s).size(), 1);
    }
    {
        Register r;
        r.choose(u"e_M1"_s, u"아파트"_s);
        r.choose(u"e_M2"_s, u"매매"_s);
        // A successful save leaves nothing unsaved, so the close that follows asks no question.
        r.save();
        QCOMPARE(r.t.messages.lastText(), u"  Insert Ok !!!... "_s);
        closeButton(r);
        QVERIFY(r.screen.isNull());
        QVERIFY(r.t.messages.saveQuestions.isEmpty());
    }
}

QTEST_MAIN(TestRegister)
#include "tst_register.moc"
