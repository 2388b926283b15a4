/*
 * Drives the settings screen TFCode through its controls as a user would, then checks what it
 * leaves in the settings file, the database and the shared test context. Each test builds a
 * Fixture. The Fixture connects a fresh test database, can write starting entries to a settings
 * file in a temporary folder, and embeds the screen in a shown, active window. It also gives
 * helpers to find controls by object name, type text, pick grid rows and query tables. Message
 * boxes and questions go through the context, so a test queues answers in t.messages before a
 * click and reads what was shown afterwards.
 */
#include "Fakes.h"
#include "TestDatabase.h"
#include "TypeText.h"

#include "core/Config.h"
#include "core/IniFile.h"
#include "screens/settings/TFCode.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Information text shown after a list or an entry is saved; the list tests compare the last shown
// message with it.
const QString kListSaved = QStringLiteral("   Data Insert Or Update OK!!!   ");

// The settings screen embedded in a window of its own, on a fresh database and a settings file
// in a temporary folder.
struct Fixture
{
    // Members are destroyed in reverse order, so spares, the window and the context all go before
    // the temporary folder and the database connection.
    TestDatabase db;
    // Context shared by the screen and the tests: its connection name, recorded messages and
    // queued answers, shell and global state.
    TestContext t{QStringLiteral("settings")};
    QTemporaryDir dir;
    QString ini;
    QWidget window;
    // A QPointer turns null once the screen is deleted, which the closing tests check.
    QPointer<TFCode> screen;

    // Entries are written before the screen is built, because the screen reads the file when it
    // opens; with no entries no file is written and every key reads empty.
    explicit Fixture(const QList<IniFile::Entry> &stored = {})
    {
        db.connect(t.ctx.connectionName);
        // Every fixture gets its own file named Config::kFileName, so tests never see each other's
        // settings.
        ini = dir.filePath(Config::kFileName);
        if (!stored.isEmpty())
            IniFile(ini).writeEntries(stored);
        window.resize(1100, 760);
        new QVBoxLayout(&window);
        screen = new TFCode(t.ctx, &window, ini);
        screen->embedIn(&window);
        window.show();
        // Focus and key clicks only reach an active window; if activation fails the test is marked
        // failed, but construction still finishes.
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            QTest::qFail("the window did not become active", __FILE__, __LINE__);
    }

    // Looks up a descendant of the screen by object name and type T, so a name that exists under a
    // different widget type counts as missing too.
    template <typename T = QWidget>
    T *w(const QString &name) const
    {
        T *found = screen->findChild<T *>(name);
        if (!found) {
            // A failure of the test, not a crash of the whole program: hand back a stand-in.
            QTest::qFail(qPrintable(QStringLiteral("no control ") + name), __FILE__, __LINE__);
            // The widget is owned by spares and lives as long as the fixture, so the caller can go
            // on using the pointer after the recorded failure.
            spares.push_back(std::make_unique<T>());
            found = static_cast<T *>(spares.back().get());
        }
        return found;
    }
    // Mutable because the const lookup w() has to add to it.
    mutable std::vector<std::unique_ptr<QWidget>> spares;
    QString text(const QString &name) const { return w<QLineEdit>(name)->text(); }
    void click(const QString &name) { w<QPushButton>(name)->click(); }
    // Index 0, 1 and 2 pick the settings, list and clause pages.
    void tab(int index) { w<QTabBar>(QStringLiteral("RsTab"))->setCurrentIndex(index); }

    // Focus can arrive a little late, so this retries up to five times with 20 ms waits. QVERIFY
    // returns only from this helper, so the calling test goes on after a recorded failure.
    static void focus(QWidget *field)
    {
        for (int i = 0; i < 5 && !field->hasFocus(); ++i) {
            field->setFocus(Qt::TabFocusReason);
            QTest::qWait(20);
        }
        QVERIFY(field->hasFocus());
    }

    // Types into a box as a user does and leaves it with Tab.
    void type(const QString &name, const QString &text)
    {
        auto *field = w<QLineEdit>(name);
        focus(field);
        // Clearing first makes the typed text replace the old value instead of adding to it.
        field->clear();
        typeText(field, text);
        // The Tab runs the screen's handling for leaving the box, for example copying a new list
        // code into sEdit24.
        QTest::keyClick(field, Qt::Key_Tab);
    }

    void clickRow(const QString &grid, int row)
    {
        auto *g = w<QTableWidget>(grid);
        // Also rejects the -1 that findRow returns when nothing matches, so a missing row fails
        // instead of clicking at random.
        QVERIFY(row >= 0 && row < g->rowCount());
        // visualItemRect only gives a clickable spot for a row inside the viewport, hence the
        // scroll first.
        g->scrollToItem(g->item(row, 0));
        const QRect r = g->visualItemRect(g->item(row, 0));
        // A real mouse click on the centre of the first cell, in viewport coordinates, so the
        // grid's own click handling picks the row.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Row of a grid whose column shows `text`; -1 when none does.
    int findRow(const QString &grid, int column, const QString &text) const
    {
        // Assumes every cell in `column` has an item, since item() is used without a null check.
        auto *g = w<QTableWidget>(grid);
        for (int row = 0; row < g->rowCount(); ++row)
            if (g->item(row, column)->text() == text)
                return row;
        return -1;
    }

    // Runs a query on the test's connection and returns each row as a map from field name to
    // value, with names as the query reports them, hence keys such as C_MTCT in the tests.
    QList<QVariantMap> rows(const QString &statement) const
    {
        QSqlQuery q(QSqlDatabase::database(t.ctx.connectionName));
        // A failed statement is only logged and yields an empty list.
        if (!q.exec(statement))
            qWarning("%s", qPrintable(statement));
        QList<QVariantMap> result;
        while (q.next()) {
            QVariantMap r;
            for (int i = 0; i < q.record().count(); ++i)
                r.insert(q.record().fieldName(i), q.value(i));
            result.append(r);
        }
        return result;
    }

    // For statements that must succeed; the failure message is the statement itself.
    void exec(const QString &statement) const
    {
        QSqlQuery q(QSqlDatabase::database(t.ctx.connectionName));
        QVERIFY2(q.exec(statement), qPrintable(statement));
    }

    // Reads the settings file as text lines for exact checks; a missing file gives an empty list.
    QStringList fileLines() const
    {
        QFile file(ini);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // The file is decoded as the windows-949 code page and split on CRLF, the form the tests
        // expect the screen to write.
        QStringDecoder decoder("windows-949");
        return QString(decoder.decode(file.readAll())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

} // namespace

// QtTest runs each private slot as one test, each with a Fixture of its own.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void settingsReadIntoSharedStateSavedOnce();
    void valueTheFileCannotHoldIsRefused();
    void browseFillsOrEmptiesTheBox();
    void newListTakesEntriesAtOnce();
    void orderedListNeedsItsOrderNumber();
    void deleteEntryAsksFirst();
    void clauseNumbersAndLineBreaks();
    void deleteClause();
    void clauseMemoKeys();
    void closeGivesMenuBack();
    void closeAsksBeforeDroppingTypedChanges();
};

void TestSettings::settingsReadIntoSharedStateSavedOnce()
{
    const QString office = Config::kOfficeSection;
    // The file starts with two connection keys, two office keys and one program key; every other
    // key the screen shows is missing.
    Fixture f({{Config::kDbSection, QStringLiteral("DATABASE"), QStringLiteral("D:\\RU_Zerid\\Database\\ZAVA.FDB")},
               {Config::kDbSection, QStringLiteral("PASSWORD"), QStringLiteral("masterkey")},
               {office, QStringLiteral("사무실 주소"), QStringLiteral("서울특별시 마포구 월드컵로 10")},
               {office, QStringLiteral("사무실 명칭"), QStringLiteral("한빛공인중개사사무소")},
               {Config::kProgramSection, QStringLiteral("공제증서 DIR"), QStringLiteral("D:\\공제")}});

    auto *tabs = f.w<QTabBar>(QStringLiteral("RsTab"));
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("  환경 설정  "));
    QCOMPARE(tabs->tabText(1), QStringLiteral("  기초자료 관리  "));
    QCOMPARE(tabs->tabText(2), QStringLiteral("  특약사항 관리  "));
    // Only the first tab's page is visible when the screen opens.
    QVERIFY(f.w(QStringLiteral("nt_Book1"))->isVisible());
    QVERIFY(!f.w(QStringLiteral("nt_Book2"))->isVisible());

    // Opening reads the file into the boxes and the shared state; missing keys read empty.
    QCOMPARE(f.text(QStringLiteral("sEdit1")), QStringLiteral("서울특별시 마포구 월드컵로 10"));
    QCOMPARE(f.text(QStringLiteral("sEdit2")), QStringLiteral("한빛공인중개사사무소"));
    QCOMPARE(f.text(QStringLiteral("sEdit3")), QString());
    QCOMPARE(f.text(QStringLiteral("sEdit11")), QStringLiteral("D:\\공제"));
    QCOMPARE(f.t.global.gOfficeName, QStringLiteral("한빛공인중개사사무소"));
    QCOMPARE(f.t.global.gGuaranteeDir, QStringLiteral("D:\\공제"));
    for (const char *name : {"sEdit12", "sEdit13", "b_Dir_Search6", "b_Dir_Search7"})
        QVERIFY2(!f.w(QString::fromLatin1(name))->isEnabled(), name);

    // setText changes the boxes without focus or typing; the blanks around the name check that
    // saving trims values.
    f.w<QLineEdit>(QStringLiteral("sEdit2"))->setText(QStringLiteral("  새봄공인중개사사무소  "));
    f.w<QLineEdit>(QStringLiteral("sEdit3"))->setText(QStringLiteral("김대표"));
    f.w<QLineEdit>(QStringLiteral("sEdit9"))->setText(QStringLiteral("D:\\계약서"));
    // Saving twice must show the same message each time and still leave only one line per key in
    // the file.
    f.click(QStringLiteral("b_Conf_Save"));
    f.click(QStringLiteral("b_Conf_Save"));
    QCOMPARE(f.t.messages.shown.size(), 2);
    for (const auto &shown : f.t.messages.shown) {
        QCOMPARE(shown.text, QStringLiteral("   Complete the save...   "));
        QCOMPARE(shown.kind, MessageKind::Information);
    }

    // One line per key, trimmed values, the connection keys untouched.
    const QStringList lines = f.fileLines();
    const QStringList keys{QStringLiteral("사무실 주소"),  QStringLiteral("사무실 명칭"),  QStringLiteral("대 표 자 명"),
                           QStringLiteral("전 화 번 호"),  QStringLiteral("등 록 번 호"),  QStringLiteral("사업자 번호"),
                           QStringLiteral("프로그램 DIR"), QStringLiteral("DATABASE DIR"), QStringLiteral("계 약 서 DIR"),
                           QStringLiteral("설 명 서 DIR"), QStringLiteral("공제증서 DIR")};
    for (const QString &key : keys) {
        // Counting lines that start with "key=" catches a key written twice, as a repeated save
        // would do if it appended.
        const QString prefix = key + u'=';
        QCOMPARE(std::count_if(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(prefix); }), 1);
    }
    QVERIFY(lines.contains(QStringLiteral("사무실 명칭=새봄공인중개사사무소")));
    QVERIFY(lines.contains(QStringLiteral("계 약 서 DIR=D:\\계약서")));
    // The connection keys the screen never shows survive the save unchanged.
    QVERIFY(lines.contains(QStringLiteral("PASSWORD=masterkey")));
    QCOMPARE(lines.count(QStringLiteral("[Progam Configuration]")), 1);
    QCOMPARE(lines.count(QStringLiteral("[Office Configuration]")), 1);

    // Saving leaves the shared state as it was read; reading the file again brings it in.
    QCOMPARE(f.t.global.gOfficeName, QStringLiteral("한빛공인중개사사무소"));
    QCOMPARE(f.t.global.gOfficeOwner, QString());
    // Going to another tab reads nothing; coming back to the first tab reads the file again and
    // brings the saved, trimmed values into the state and the boxes.
    f.tab(1);
    QCOMPARE(f.t.global.gOfficeName, QStringLiteral("한빛공인중개사사무소"));
    f.tab(0);
    QCOMPARE(f.t.global.gOfficeName, QStringLiteral("새봄공인중개사사무소"));
    QCOMPARE(f.t.global.gOfficeOwner, QStringLiteral("김대표"));
    QCOMPARE(f.t.global.gContractDir, QStringLiteral("D:\\계약서"));
    QCOMPARE(f.text(QStringLiteral("sEdit2")), QStringLiteral("새봄공인중개사사무소"));
}

void TestSettings::valueTheFileCannotHoldIsRefused()
{
    Fixture f({{Config::kOfficeSection, QStringLiteral("사무실 주소"), QStringLiteral("서울")}});
    // The raw bytes are kept so the refused save can be proven to leave the file byte for byte the
    // same.
    QFile file(f.ini);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // The emoji is a character the file's code page cannot encode; the valid change to sEdit2 must
    // not be written either.
    f.w<QLineEdit>(QStringLiteral("sEdit1"))->setText(QStringLiteral("서울 🏠 마포구"));
    f.w<QLineEdit>(QStringLiteral("sEdit2"))->setText(QStringLiteral("한빛"));
    f.click(QStringLiteral("b_Conf_Save"));

    QCOMPARE(f.t.messages.shown.size(), 1);
    QCOMPARE(f.t.messages.shown.first().kind, MessageKind::Warning);
    // The warning names the field with the quoted text, not with the key the file uses.
    QVERIFY2(f.t.messages.lastText().contains(QStringLiteral("\"사업장 주소\"")), qPrintable(f.t.messages.lastText()));
    QVERIFY(!f.t.messages.lastText().contains(QStringLiteral("사무실 주소")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestSettings::browseFillsOrEmptiesTheBox()
{
    Fixture f({{Config::kProgramSection, QStringLiteral("DATABASE DIR"), QStringLiteral("D:\\old")}});
    // The first answer fills sEdit7; the empty second answer acts as a cancelled choice.
    QStringList answers{QStringLiteral("/srv/broker/program"), QString()};
    int asked = 0;
    // Replacing the folder dialog lets the test answer each request in turn and count the
    // requests.
    f.screen->setFolderPicker([&](QWidget *, const QString &) {
        ++asked;
        return answers.takeFirst();
    });
    f.click(QStringLiteral("b_Dir_Search1"));
    // The chosen path is shown with the platform's native separators.
    QCOMPARE(f.text(QStringLiteral("sEdit7")), QDir::toNativeSeparators(QStringLiteral("/srv/broker/program")));
    QCOMPARE(f.text(QStringLiteral("sEdit8")), QStringLiteral("D:\\old"));
    f.click(QStringLiteral("b_Dir_Search2")); // cancelled
    // A cancelled choice empties the box instead of keeping the old D:\old.
    QCOMPARE(f.text(QStringLiteral("sEdit8")), QString());
    QCOMPARE(asked, 2);
}

void TestSettings::newListTakesEntriesAtOnce()
{
    Fixture f;
    f.tab(1);
    QVERIFY(f.w(QStringLiteral("nt_Book2"))->isVisible());
    // On the list page a new list is stored under the fixed parent code ROOT, shown in a box the
    // user cannot edit.
    QCOMPARE(f.text(QStringLiteral("sEdit21")), QStringLiteral("ROOT"));
    QVERIFY(!f.w(QStringLiteral("sEdit21"))->isEnabled());
    QVERIFY(!f.w(QStringLiteral("sEdit24"))->isEnabled());

    // A fifth character cannot be typed; leaving the code makes it the current list.
    f.type(QStringLiteral("sEdit22"), QStringLiteral("ABCDE"));
    // The code box holds four characters, so the fifth typed key is dropped.
    QCOMPARE(f.text(QStringLiteral("sEdit22")), QStringLiteral("ABCD"));
    QCOMPARE(f.text(QStringLiteral("sEdit24")), QStringLiteral("ABCD"));
    QVERIFY(!f.w(QStringLiteral("e_SUNBUN"))->isVisible());
    QVERIFY(!f.w(QStringLiteral("b_SUNBUN"))->isVisible());

    // A missing description only moves the focus.
    f.click(QStringLiteral("b_Root_Insert"));
    // With the description empty, the insert only puts the focus in the description box; no
    // message, no row.
    QTRY_VERIFY(f.w(QStringLiteral("sEdit23"))->hasFocus());
    QVERIFY(f.t.messages.shown.isEmpty());
    QVERIFY(f.rows(QStringLiteral("select * from t_master where c_mtid = 'ROOT' and c_mtky = 'ABCD'")).isEmpty());

    f.type(QStringLiteral("sEdit23"), QStringLiteral("시험 목록"));
    f.click(QStringLiteral("b_Root_Insert"));
    QCOMPARE(f.t.messages.lastText(), kListSaved);
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Information);
    QCOMPARE(f.rows(QStringLiteral("select c_mtct from t_master where c_mtid = 'ROOT' and c_mtky = 'ABCD'"))
                 .value(0)
                 .value(QStringLiteral("C_MTCT")),
             QVariant(QStringLiteral("시험 목록")));
    // The new list appears at once in the grid of lists.
    QVERIFY(f.findRow(QStringLiteral("SMDBGrid3"), 0, QStringLiteral("ABCD")) >= 0);

    // Entries go straight into the new list, without an order.
    f.type(QStringLiteral("sEdit25"), QStringLiteral("가"));
    f.type(QStringLiteral("sEdit26"), QStringLiteral("가 설명"));
    f.click(QStringLiteral("b_Sub_Insert"));
    QCOMPARE(f.t.messages.lastText(), kListSaved);
    // After an entry is saved both boxes are emptied and the focus goes back to the key, ready for
    // the next entry.
    QCOMPARE(f.text(QStringLiteral("sEdit25")), QString());
    QCOMPARE(f.text(QStringLiteral("sEdit26")), QString());
    QTRY_VERIFY(f.w(QStringLiteral("sEdit25"))->hasFocus());
    auto stored = f.rows(QStringLiteral("select * from t_master where c_mtid = 'ABCD'"));
    QCOMPARE(stored.size(), 1);
    // Entries of an ordinary list carry no order number, so C_MTSQ stays null.
    QVERIFY(stored.first().value(QStringLiteral("C_MTSQ")).isNull());
    QCOMPARE(f.w<QTableWidget>(QStringLiteral("SMDBGrid2"))->rowCount(), 1);

    // An entry chosen and saved under another text is a second entry.
    f.clickRow(QStringLiteral("SMDBGrid2"), 0);
    QCOMPARE(f.text(QStringLiteral("sEdit25")), QStringLiteral("가"));
    QCOMPARE(f.text(QStringLiteral("sEdit26")), QStringLiteral("가 설명"));
    // Changing the key of a chosen entry and saving adds a row; the chosen one keeps its key.
    f.type(QStringLiteral("sEdit25"), QStringLiteral("나"));
    f.click(QStringLiteral("b_Sub_Insert"));
    QCOMPARE(f.rows(QStringLiteral("select * from t_master where c_mtid = 'ABCD' order by c_mtky")).size(), 2);

    // A description takes no more than its column holds.
    QCOMPARE(f.w<QLineEdit>(QStringLiteral("sEdit26"))->maxLength(), 100);
    // A save the server refuses is cancelled silently.
    QSqlDatabase db = QSqlDatabase::database(f.t.ctx.connectionName);
    // The exception and the trigger make the server refuse any insert whose key is 다, so the
    // screen's handling of a refused save can be seen.
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("create exception E_REFUSED 'refused'")));
    QVERIFY(QSqlQuery(db).exec(QStringLiteral(
        "create trigger TR_REFUSE for t_master before insert as begin "
        "if (new.c_mtky = '다') then exception E_REFUSED; end")));
    // The message count before the refused save; an equal count afterwards proves nothing was
    // shown.
    const int shown = int(f.t.messages.shown.size());
    f.type(QStringLiteral("sEdit25"), QStringLiteral("다"));
    f.click(QStringLiteral("b_Sub_Insert"));
    QCOMPARE(f.t.messages.shown.size(), shown);
    // The refused entry's text is kept in the box and no third row exists.
    QCOMPARE(f.text(QStringLiteral("sEdit25")), QStringLiteral("다"));
    QCOMPARE(f.rows(QStringLiteral("select * from t_master where c_mtid = 'ABCD'")).size(), 2);
}

void TestSettings::orderedListNeedsItsOrderNumber()
{
    Fixture f;
    f.tab(1);
    // Choosing MEGB from the list grid fills the list boxes and shows the order number controls,
    // which only that list uses.
    f.clickRow(QStringLiteral("SMDBGrid3"), f.findRow(QStringLiteral("SMDBGrid3"), 0, QStringLiteral("MEGB")));
    QCOMPARE(f.text(QStringLiteral("sEdit22")), QStringLiteral("MEGB"));
    QCOMPARE(f.text(QStringLiteral("sEdit23")), QStringLiteral("매물 구분"));
    QCOMPARE(f.text(QStringLiteral("sEdit24")), QStringLiteral("MEGB"));
    QVERIFY(f.w(QStringLiteral("e_SUNBUN"))->isVisible());
    QVERIFY(f.w(QStringLiteral("b_SUNBUN"))->isVisible());
    auto *entries = f.w<QTableWidget>(QStringLiteral("SMDBGrid2"));
    // Eighteen entries come from the test database's seeded MEGB list, in order-number order with
    // 아파트 first.
    QCOMPARE(entries->rowCount(), 18);
    QCOMPARE(entries->item(0, 0)->text(), QStringLiteral("아파트"));

    f.clickRow(QStringLiteral("SMDBGrid2"), 1);
    QCOMPARE(f.text(QStringLiteral("sEdit25")), QStringLiteral("오피스텔"));
    // The second entry in the grid carries order number 2.
    QCOMPARE(f.text(QStringLiteral("e_SUNBUN")), QStringLiteral("2"));

    // Without its order number a MEGB entry is not saved.
    f.type(QStringLiteral("sEdit25"), QStringLiteral("펜션"));
    f.type(QStringLiteral("sEdit26"), QStringLiteral("숙박시설"));
    f.w<QLineEdit>(QStringLiteral("e_SUNBUN"))->clear();
    f.click(QStringLiteral("b_Sub_Insert"));
    // An empty order number blocks the save of a MEGB entry and moves the focus to that box
    // without a message.
    QTRY_VERIFY(f.w(QStringLiteral("e_SUNBUN"))->hasFocus());
    QVERIFY(f.t.messages.shown.isEmpty());

    f.type(QStringLiteral("e_SUNBUN"), QStringLiteral("1x9"));
    // Only digits are taken, so typing 1x9 leaves 19.
    QCOMPARE(f.text(QStringLiteral("e_SUNBUN")), QStringLiteral("19"));
    f.click(QStringLiteral("b_Sub_Insert"));
    QCOMPARE(f.t.messages.lastText(), kListSaved);
    // The order number stays in its box after the save.
    QCOMPARE(f.text(QStringLiteral("e_SUNBUN")), QStringLiteral("19"));
    const auto stored = f.rows(QStringLiteral("select c_mtsq from t_master where c_mtid = 'MEGB' and c_mtky = '펜션'"));
    QCOMPARE(stored.value(0).value(QStringLiteral("C_MTSQ")).toInt(), 19);
    // With order number 19 the new entry sorts after the eighteen seeded ones.
    QCOMPARE(entries->item(entries->rowCount() - 1, 0)->text(), QStringLiteral("펜션"));

    // Any other list hides the order number.
    f.clickRow(QStringLiteral("SMDBGrid3"), f.findRow(QStringLiteral("SMDBGrid3"), 0, QStringLiteral("GRGB")));
    QVERIFY(!f.w(QStringLiteral("e_SUNBUN"))->isVisible());
    QCOMPARE(f.text(QStringLiteral("sEdit25")), QString());
}

void TestSettings::deleteEntryAsksFirst()
{
    Fixture f;
    f.tab(1);
    // With no list chosen the delete asks nothing, and the later check of shown proves it shows
    // nothing either.
    f.click(QStringLiteral("b_Sub_Delete"));
    QVERIFY(f.t.messages.questions.isEmpty());

    f.clickRow(QStringLiteral("SMDBGrid3"), f.findRow(QStringLiteral("SMDBGrid3"), 0, QStringLiteral("GRGB")));
    f.clickRow(QStringLiteral("SMDBGrid2"), f.findRow(QStringLiteral("SMDBGrid2"), 0, QStringLiteral("권리양도")));
    const QString present = QStringLiteral("select * from t_master where c_mtid = 'GRGB' and c_mtky = '권리양도'");

    // Each delete takes the next queued answer; false declines, and the row must stay.
    f.t.messages.answers = {false};
    f.click(QStringLiteral("b_Sub_Delete"));
    QCOMPARE(f.t.messages.questions.value(0),
             QStringLiteral("   구분 : (GRGB)   종류 : <권리양도> \n\n   Data Delete ?    "));
    QCOMPARE(f.rows(present).size(), 1);
    QVERIFY(f.t.messages.shown.isEmpty());

    f.t.messages.answers = {true};
    f.click(QStringLiteral("b_Sub_Delete"));
    QVERIFY(f.rows(present).isEmpty());
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  Delete Ok !!!...     "));
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Information);
    // Three GRGB entries remain after the chosen one is deleted.
    QCOMPARE(f.w<QTableWidget>(QStringLiteral("SMDBGrid2"))->rowCount(), 3);

    // After the delete no entry is chosen, so this delete gives a warning instead of removing
    // anything.
    f.t.messages.answers = {true};
    f.click(QStringLiteral("b_Sub_Delete"));
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("  삭제할 자료가 없음 !!!...  "));
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Warning);
}

void TestSettings::clauseNumbersAndLineBreaks()
{
    Fixture f;
    // Removing every 토지 clause lets the test prove that the first clause of a kind gets number 1
    // while other kinds still hold clauses.
    f.exec(QStringLiteral("delete from t_spec where c_spky = '토지'"));
    f.tab(2);
    QVERIFY(f.w(QStringLiteral("nt_Book3"))->isVisible());
    auto *kind = f.w<QComboBox>(QStringLiteral("cb_GB"));
    QStringList items;
    for (int i = 0; i < kind->count(); ++i)
        items.append(kind->itemText(i));
    // Index 0 is a prompt, not a kind, and 상가 keeps a trailing blank in the list.
    QCOMPARE(items, (QStringList{QStringLiteral("선택..."), QStringLiteral("매매"), QStringLiteral("전세"),
                                 QStringLiteral("월세"), QStringLiteral("분양권"), QStringLiteral("재개발"),
                                 QStringLiteral("재건축"), QStringLiteral("상가 "), QStringLiteral("토지")}));
    QCOMPARE(kind->currentIndex(), 0);
    QVERIFY(!f.w(QStringLiteral("e_NO"))->isEnabled());

    auto *memo = f.w<QPlainTextEdit>(QStringLiteral("m_CT"));
    memo->setPlainText(QStringLiteral("내용"));
    // With the prompt still chosen the insert is refused: the focus goes to the kind box and no
    // message is shown.
    f.click(QStringLiteral("b_Spec_Insert"));
    QTRY_VERIFY(kind->hasFocus());
    QVERIFY(f.t.messages.shown.isEmpty());

    // The first clause of a kind is number 1, whatever the other kinds hold; a line break typed
    // with Ctrl+Enter is stored as the office's data has it.
    kind->setCurrentText(QStringLiteral("토지"));
    memo->clear();
    Fixture::focus(memo);
    typeText(memo, QStringLiteral("첫 줄"));
    // Ctrl+Enter puts a line break inside the memo; a plain Enter leaves it, as clauseMemoKeys
    // shows.
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
    typeText(memo, QStringLiteral("둘째 줄"));
    f.click(QStringLiteral("b_Spec_Insert"));
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("   INSERT Ok !!!...      "));
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Information);
    auto stored = f.rows(QStringLiteral("select c_spid, c_spct from t_spec where c_spky = '토지'"));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value(QStringLiteral("C_SPID")).toInt(), 1);
    // The break typed as \n is stored as \r\n.
    QCOMPARE(stored.first().value(QStringLiteral("C_SPCT")).toString(), QStringLiteral("첫 줄\r\n둘째 줄"));
    // After an insert the kind goes back to the prompt and the number and the memo are emptied.
    QCOMPARE(kind->currentIndex(), 0);
    QCOMPARE(f.text(QStringLiteral("e_NO")), QString());
    QCOMPARE(memo->toPlainText(), QString());

    // Shown on one line, chosen back with its line break.
    const int row = f.findRow(QStringLiteral("SMDBGrid1"), 1, QStringLiteral("첫 줄 둘째 줄"));
    QVERIFY(row >= 0);
    QCOMPARE(f.w<QTableWidget>(QStringLiteral("SMDBGrid1"))->item(row, 0)->text(), QStringLiteral("토지"));
    f.clickRow(QStringLiteral("SMDBGrid1"), row);
    QCOMPARE(kind->currentText(), QStringLiteral("토지"));
    QCOMPARE(f.text(QStringLiteral("e_NO")), QStringLiteral("1"));
    // Choosing the row loads kind, number and text, with the stored \r\n shown as a single break.
    QCOMPARE(memo->toPlainText(), QStringLiteral("첫 줄\n둘째 줄"));

    // Saving a chosen clause updates it in place, stored trimmed of blanks and the trailing break.
    memo->setPlainText(QStringLiteral("  고친 내용  \n"));
    f.click(QStringLiteral("b_Spec_Insert"));
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("   Update Ok !!!...      "));
    stored = f.rows(QStringLiteral("select c_spid, c_spct from t_spec where c_spky = '토지'"));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value(QStringLiteral("C_SPCT")).toString(), QStringLiteral("고친 내용"));

    // The kind is set again because the update reset the form; the new clause takes number 2 after
    // clause 1.
    kind->setCurrentText(QStringLiteral("토지"));
    memo->setPlainText(QStringLiteral("두 번째"));
    f.click(QStringLiteral("b_Spec_Insert"));
    QCOMPARE(f.rows(QStringLiteral("select c_spid from t_spec where c_spky = '토지' and c_spct = '두 번째'"))
                 .value(0)
                 .value(QStringLiteral("C_SPID"))
                 .toInt(),
             2);

    // "상가 " is stored with its blank and chosen back as itself.
    kind->setCurrentIndex(7);
    memo->setPlainText(QStringLiteral("상가 조항"));
    f.click(QStringLiteral("b_Spec_Insert"));
    stored = f.rows(QStringLiteral("select c_spid, c_spky from t_spec where c_spct = '상가 조항'"));
    QCOMPARE(stored.value(0).value(QStringLiteral("C_SPKY")).toString(), QStringLiteral("상가 "));
    // The number follows the clauses the test database already holds for that kind.
    QCOMPARE(stored.value(0).value(QStringLiteral("C_SPID")).toInt(), 3);
    f.clickRow(QStringLiteral("SMDBGrid1"), f.findRow(QStringLiteral("SMDBGrid1"), 1, QStringLiteral("상가 조항")));
    QCOMPARE(kind->currentIndex(), 7);
    QCOMPARE(kind->currentText(), QStringLiteral("상가 "));

    // A chosen clause saved under another kind is a new clause there: the clause that kind holds
    // under the same number stays as it was.
    QCOMPARE(f.rows(QStringLiteral("select * from t_spec where c_spky = '재개발' and c_spid = 1")).size(), 1);
    const QVariantMap before = f.rows(QStringLiteral("select * from t_spec where c_spky = '재개발' and c_spid = 1")).value(0);
    const int last = f.rows(QStringLiteral("select max(c_spid) as n from t_spec where c_spky = '재개발'"))
                         .value(0).value(QStringLiteral("N")).toInt();
    f.clickRow(QStringLiteral("SMDBGrid1"), f.findRow(QStringLiteral("SMDBGrid1"), 1, QStringLiteral("고친 내용")));
    QCOMPARE(f.text(QStringLiteral("e_NO")), QStringLiteral("1"));
    // The chosen 토지 clause number 1 is saved under another kind: that is an insert numbered after
    // the highest there, max + 1.
    kind->setCurrentText(QStringLiteral("재개발"));
    f.click(QStringLiteral("b_Spec_Insert"));
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("   INSERT Ok !!!...      "));
    QCOMPARE(f.rows(QStringLiteral("select * from t_spec where c_spky = '재개발' and c_spid = 1")).value(0), before);
    QCOMPARE(f.rows(QStringLiteral("select c_spid from t_spec where c_spky = '재개발' and c_spct = '고친 내용'"))
                 .value(0).value(QStringLiteral("C_SPID")).toInt(),
             last + 1);
    // The original stays under 토지, so the kind still holds both of its clauses.
    QCOMPARE(f.rows(QStringLiteral("select * from t_spec where c_spky = '토지'")).size(), 2);
}

void TestSettings::deleteClause()
{
    Fixture f;
    f.tab(2);
    // With no clause chosen the delete warns and asks nothing.
    f.click(QStringLiteral("b_Spec_Delete"));
    QCOMPARE(f.t.messages.lastText(), QStringLiteral(" 삭제하고자 하는 자료를 선택하시오  "));
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Warning);
    QVERIFY(f.t.messages.questions.isEmpty());

    const QString present = QStringLiteral("select * from t_spec where c_spky = '재개발' and c_spid = 1");
    // The first 재개발 row in the grid is its clause number 1, as the question text shows.
    const int row = f.findRow(QStringLiteral("SMDBGrid1"), 0, QStringLiteral("재개발"));
    f.clickRow(QStringLiteral("SMDBGrid1"), row);
    f.t.messages.answers = {false};
    f.click(QStringLiteral("b_Spec_Delete"));
    QCOMPARE(f.t.messages.questions.value(0), QStringLiteral("   순번 : (1)   구분 : <재개발> \n\n   Data Delete ? "));
    QCOMPARE(f.rows(present).size(), 1);

    f.t.messages.answers = {true};
    f.click(QStringLiteral("b_Spec_Delete"));
    QVERIFY(f.rows(present).isEmpty());
    QCOMPARE(f.t.messages.lastText(), QStringLiteral("   Delete Ok !!!...      "));
    QCOMPARE(f.t.messages.shown.last().kind, MessageKind::Information);
    // After a delete the form goes back to the prompt kind with an empty number.
    QCOMPARE(f.w<QComboBox>(QStringLiteral("cb_GB"))->currentIndex(), 0);
    QCOMPARE(f.text(QStringLiteral("e_NO")), QString());
    // No 재개발 row is left in the grid, so that kind held only clause 1.
    QCOMPARE(f.findRow(QStringLiteral("SMDBGrid1"), 0, QStringLiteral("재개발")), -1);
}

void TestSettings::clauseMemoKeys()
{
    Fixture f;
    f.tab(2);
    auto *memo = f.w<QPlainTextEdit>(QStringLiteral("m_CT"));

    // At most 500 characters, whether pasted whole or typed on.
    memo->setPlainText(QString(600, u'가'));
    QCOMPARE(memo->toPlainText().size(), 500);
    Fixture::focus(memo);
    memo->moveCursor(QTextCursor::Start);
    typeText(memo, QStringLiteral("나"));
    QCOMPARE(memo->toPlainText(), QString(500, u'가'));

    // Enter moves on from the memo and leaves its text alone.
    memo->setPlainText(QStringLiteral("조항"));
    Fixture::focus(memo);
    // A plain Enter moves the focus out of the memo without adding a line.
    QTest::keyClick(memo, Qt::Key_Return);
    QTRY_VERIFY(!memo->hasFocus());
    QCOMPARE(memo->toPlainText(), QStringLiteral("조항"));
}

void TestSettings::closeGivesMenuBack()
{
    Fixture f;
    // The menu is switched off first, so the check afterwards proves that closing turned it back
    // on.
    f.t.shell.menuEnabled = false;
    f.click(QStringLiteral("b_Close"));
    QVERIFY(f.t.shell.menuEnabled);
    // QTRY_VERIFY leaves time for the screen to be deleted later in the event loop.
    QTRY_VERIFY(f.screen.isNull());
}

void TestSettings::closeAsksBeforeDroppingTypedChanges()
{
    Fixture f({{Config::kOfficeSection, QStringLiteral("사무실 명칭"), QStringLiteral("한빛")}});
    // Typed rather than set, so the screen counts the office name as changed.
    f.type(QStringLiteral("sEdit2"), QStringLiteral("Hanbit"));
    f.tab(2);
    auto *memo = f.w<QPlainTextEdit>(QStringLiteral("m_CT"));
    Fixture::focus(memo);
    typeText(memo, QStringLiteral("새 특약"));

    // Cancel: nothing written, the screen stays.
    f.t.messages.saveAnswers = {SaveChoice::Cancel};
    f.click(QStringLiteral("b_Close"));
    // Lets pending events run, so a deferred deletion would already have happened.
    QTest::qWait(1);
    QVERIFY(f.screen);
    QCOMPARE(f.t.messages.saveQuestions.size(), 1);
    QCOMPARE(IniFile(f.ini).readString(Config::kOfficeSection, QStringLiteral("사무실 명칭")), QStringLiteral("한빛"));

    // Save: the clause has no kind yet, so its save is refused and the screen stays; the office
    // particulars are written.
    f.t.messages.saveAnswers = {SaveChoice::Save};
    f.click(QStringLiteral("b_Close"));
    QTest::qWait(1);
    QVERIFY(f.screen);
    QCOMPARE(IniFile(f.ini).readString(Config::kOfficeSection, QStringLiteral("사무실 명칭")), QStringLiteral("Hanbit"));

    // With a kind the clause is stored too, and the screen goes.
    f.w<QComboBox>(QStringLiteral("cb_GB"))->setCurrentText(QStringLiteral("토지"));
    f.t.messages.saveAnswers = {SaveChoice::Save};
    f.click(QStringLiteral("b_Close"));
    QTest::qWait(1);
    QVERIFY(f.screen.isNull());
    // Three questions in all, one for each close.
    QCOMPARE(f.t.messages.saveQuestions.size(), 3);
    QCOMPARE(f.rows(QStringLiteral("select * from t_spec where c_spky = '토지' and c_spct = '새 특약'")).size(), 1);

    // Untouched, it closes without a question.
    Fixture g({{Config::kOfficeSection, QStringLiteral("사무실 명칭"), QStringLiteral("한빛")}});
    g.click(QStringLiteral("b_Close"));
    QTest::qWait(1);
    QVERIFY(g.screen.isNull());
    QVERIFY(g.t.messages.saveQuestions.isEmpty());
}

// Builds the QApplication that the widgets need and runs every test slot.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
