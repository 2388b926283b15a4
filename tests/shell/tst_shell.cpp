/*
 * Tests the main window TFMain and the shell around it: starting from a settings file, embedding
 * menu screens in the container panel, skins and the contrast of rendered text, the
 * single-instance guard, termination signals and save messages. Harness builds a TFMain over
 * recording fakes for messages, desktop, clock and print output. StartedShell adds a test database
 * and a temporary settings file holding only the database section, then starts the window. Most
 * tests begin from StartedShell and register small test screens or real screen classes through
 * factories before they use the menu. The process tests run the guard_probe helper, or a copy of
 * BrokerMain, and read what they print.
 */
#include "Fakes.h"
#include "TestDatabase.h"

#include "core/IniFile.h"
#include "shell/Platform.h"
#include "shell/SaveConflictQuestion.h"
#include "shell/Screen.h"
#include "shell/Skins.h"
#include "shell/TFMain.h"
#include "data/CustomerTable.h"
#include "data/Sql.h"
#include "screens/browser/TFQuery.h"
#include "screens/links/TFSiteInform.h"
#include "screens/register/TFMCust.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSqlQuery>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// A screen with two fields, standing in for the real ones.
class DummyScreen : public Screen
{
    Q_OBJECT
public:
    // The tab order from first to second is what Enter and Shift+Enter are expected to follow in
    // enterMovesToNextField.
    DummyScreen(ScreenContext &ctx, QWidget *owner) : Screen(ctx, owner)
    {
        auto *first = new QLineEdit(this);
        first->setObjectName(QStringLiteral("first"));
        auto *second = new QLineEdit(this);
        second->setObjectName(QStringLiteral("second"));
        // Moved down so the two fields do not overlap.
        second->move(0, 40);
        setTabOrder(first, second);
    }
};

// As tall as a real screen may be, and able to open another over itself as the browser does.
class TallScreen : public Screen
{
    Q_OBJECT
public:
    // A minimum height of 600 lets the test see whether embedding the screen would make the window
    // grow.
    TallScreen(ScreenContext &ctx, QWidget *owner) : Screen(ctx, owner) { setMinimumHeight(600); }
    // openOver lays the new screen over this one; screenOverScreenKeepsWindowSize reads it back
    // through screenOver.
    void openAnother() { openOver(new TallScreen(ctx(), this)); }
};

// A second Screen class, so the menu test can tell replacing a screen apart from opening the same
// class again.
class OtherScreen : public Screen
{
    Q_OBJECT
public:
    using Screen::Screen;
};

// Pairs the class name taken from T's meta-object with a function that builds a T for the given
// context and owner.
template <typename T>
ScreenFactory factoryOf()
{
    return {QString::fromLatin1(T::staticMetaObject.className()),
            [](ScreenContext &ctx, QWidget *owner) -> Screen * { return new T(ctx, owner); }};
}

// QVERIFY returns only from this helper, so the calling test goes on after a failed write.
void writeIni(const QString &path, const QList<IniFile::Entry> &entries)
{
    QVERIFY(IniFile(path).writeEntries(entries));
}

// Entries of the DataBase Configuration section; protocol and port default to values the start
// accepts, and startFailures passes an empty port, an unknown protocol or a path with no file.
QList<IniFile::Entry> dbSection(const QString &database, const QString &protocol = QStringLiteral("firebird-2.5"),
                                const QString &port = QStringLiteral("0"))
{
    const QString s = QStringLiteral("DataBase Configuration");
    return {{s, QStringLiteral("DATABASE"), database}, {s, QStringLiteral("HOSTNAME"), QString()},
            {s, QStringLiteral("PROTOCOL"), protocol}, {s, QStringLiteral("PORTSPEC"), port},
            {s, QStringLiteral("USERNAMR"), QStringLiteral("SYSDBA")}, {s, QStringLiteral("PASSWORD"), QStringLiteral("secret")}};
}

// Members are built in declaration order, so the global and the fakes exist before window is
// constructed from them and are destroyed after it.
struct Harness
{
    C_Global global;
    RecordingMessages messages;
    RecordingDesktop desktop;
    FixedClock clock;
    RecordingPrintOutput printOutput;
    TFMain window;

    // shell-test is the connection name the tests later look up with QSqlDatabase::database.
    explicit Harness(const QString &ini)
        : window(global, QStringLiteral("shell-test"), messages, desktop, clock, printOutput, ini)
    {
    }
};

// A main window started on a fresh database whose settings file holds only the database section.
struct StartedShell
{
    // Members initialise in order: the database, the directory, the settings path inside it, the
    // written section, the harness reading that file, and the start.
    TestDatabase db;
    QTemporaryDir dir;
    QString ini = dir.filePath(QStringLiteral("ZE_Voza.ini"));
    bool written = IniFile(ini).writeEntries(dbSection(db.path()));
    Harness h{ini};
    // started stays false if the write failed, and start is then never called.
    bool started = written && h.window.start();
};

// Contrast of the text drawn in `rect` of `image`: in each pixel row the commonest colour is the
// ground, and the text is the pixel that stands out most from it (full-coverage glyph pixels).
double drawnContrast(const QImage &image, const QRect &rect)
{
    // Starts at 1 and only grows; the result is the highest ratio found in any pixel row of the
    // rect.
    double best = 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        QHash<QRgb, int> counts;
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y)];
        QRgb ground = 0;
        // Only a strictly larger count replaces the ground, so a tie keeps the colour the hash
        // iteration met first.
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                ground = it.key();
            }
        // Each colour of the row, the ground included, is compared with the ground; a row of 10
        // ground pixels and 2 text pixels gives the contrast between those two colours.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = std::max(best, Skins::contrast(QColor(it.key()), QColor(ground)));
    }
    return best;
}

// Every enabled text of a window as rendered: labels, buttons, filled fields and grid cells.
// Returns "where: ratio" for each text below the minimum.
QStringList unreadableTexts(QWidget *window)
{
    // The grab is in device pixels, so widget rectangles are scaled by the device pixel ratio
    // before sampling.
    const QImage image = window->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    QStringList found;
    auto check = [&](const QWidget *w, QRect local, const QString &what) {
        // Maps the local rect into window coordinates, scales it and clips it to the image, so
        // parts outside the window are not sampled.
        const QRect r = QRect(w->mapTo(window, local.topLeft()) * dpr, local.size() * dpr)
                            .intersected(image.rect());
        // Rects under 4 pixels in either direction are skipped.
        if (r.width() < 4 || r.height() < 4)
            return;
        const double ratio = drawnContrast(image, r);
        if (ratio < Skins::kMinimumContrast)
            found << QStringLiteral("%1 \"%2\": %3").arg(w->objectName(), what).arg(ratio, 0, 'f', 2);
    };
    const auto widgets = window->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        // Hidden, disabled or fully covered widgets are skipped, so a disabled menu button is not
        // held to the minimum.
        if (!w->isVisible() || !w->isEnabled() || w->visibleRegion().isEmpty())
            continue;
        // Labels that show a pixmap are skipped, and the content rect is inset by one pixel to
        // keep the frame out of the sample.
        if (auto *label = qobject_cast<const QLabel *>(w); label && !label->text().trimmed().isEmpty()
                                                              && label->pixmap().isNull())
            check(label, label->contentsRect().adjusted(1, 1, -1, -1), label->text().trimmed());
        else if (auto *button = qobject_cast<const QPushButton *>(w); button && !button->text().trimmed().isEmpty())
            check(button, button->rect().adjusted(3, 3, -3, -3), button->text().trimmed());
        else if (auto *edit = qobject_cast<const QLineEdit *>(w); edit && !edit->text().trimmed().isEmpty()
                                                                  && !qobject_cast<QComboBox *>(edit->parentWidget()))
            check(edit, edit->rect().adjusted(3, 3, -3, -3), edit->text().trimmed());
        else if (auto *view = qobject_cast<const QTableView *>(w); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            // Only the first six rows are checked, and only cells lying wholly inside the
            // viewport.
            for (int row = 0; row < std::min(model->rowCount(), 6); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex index = model->index(row, column);
                    const QRect cell = view->visualRect(index);
                    if (model->data(index).toString().trimmed().isEmpty() || !view->viewport()->rect().contains(cell))
                        continue;
                    check(view->viewport(), cell.adjusted(2, 2, -2, -2), model->data(index).toString());
                }
            }
        }
    }
    return found;
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void startFailures_data();
    void startFailures();
    void startShowsOfficeDatabaseAndSkin();
    void menuEmbedsOneScreenAtATime();
    void startViewGivesWayToScreens();
    void enterMovesToNextField();
    void skinChooserWritesChoice();
    void skinsLookDistinct();
    void secondStartRaisesFirst();
    void staleMarkerDoesNotBlock();
    void screenOverScreenKeepsWindowSize();
    void everySkinKeepsTextReadable_data();
    void everySkinKeepsTextReadable();
    void signalEndsLikeExit_data();
    void signalEndsLikeExit();
    void programsStartedGetTheSignals();
    void renumberedSaveNamesBothNumbers();
};

void TestShell::startFailures_data()
{
    QTest::addColumn<QString>("what");
    // nofile writes nothing, so the settings file does not exist; each other case spoils one value
    // of an otherwise valid database section.
    QTest::newRow("missing settings file") << QStringLiteral("nofile");
    QTest::newRow("empty port") << QStringLiteral("emptyport");
    QTest::newRow("wrong protocol") << QStringLiteral("protocol");
    QTest::newRow("missing database") << QStringLiteral("nodb");
}

void TestShell::startFailures()
{
    QFETCH(QString, what);
    TestDatabase db;
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("ZE_Voza.ini"));
    if (what == QLatin1String("emptyport"))
        writeIni(ini, dbSection(db.path(), QStringLiteral("firebird-2.5"), QString()));
    else if (what == QLatin1String("protocol"))
        writeIni(ini, dbSection(db.path(), QStringLiteral("firebird-9.9")));
    else if (what == QLatin1String("nodb"))
        writeIni(ini, dbSection(dir.filePath(QStringLiteral("none.fdb"))));

    Harness h(ini);
    // Each case fails to start with exactly one error message, and that message never shows the
    // password from the settings file.
    QVERIFY(!h.window.start());
    QCOMPARE(h.messages.shown.size(), 1);
    QCOMPARE(h.messages.shown.first().kind, MessageKind::Error);
    QCOMPARE(h.messages.lastText(), QStringLiteral("\r\n 데이타 서버와의 접속이 안됩니다. !!! \r\n\r\n 서버와의 접속을 다시 한번 확인하여 주세요 \r\n\r\n"));
    QVERIFY(!h.messages.lastText().contains(QStringLiteral("secret")));
    // In the nofile case the file must still be absent after the failed start.
    QVERIFY(!QFile::exists(ini) || what != QLatin1String("nofile")); // nothing is written
}

void TestShell::startShowsOfficeDatabaseAndSkin()
{
    TestDatabase db;
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("ZE_Voza.ini"));

    // Only the database section: it connects; caption ends with the separator; no skin chosen.
    writeIni(ini, dbSection(db.path()));
    {
        Harness h(ini);
        QVERIFY(h.window.start());
        QVERIFY(h.messages.shown.isEmpty());
        // With no office name, the caption ends right after the separator.
        QVERIFY(h.window.windowTitle().endsWith(QStringLiteral(" Ver 1.0.1  -  ")));
        QVERIFY(h.window.windowTitle().startsWith(QStringLiteral("  ")));
        QCOMPARE(h.window.findChild<QLabel *>(QStringLiteral("DatabasePanel"))->text(),
                 QStringLiteral("   DataBase Open : ") + db.path());
        // Date and time come from the FixedClock in the harness, so they are the same on every
        // run.
        QCOMPARE(h.window.findChild<QLabel *>(QStringLiteral("DatePanel"))->text(), QStringLiteral("  2026-03-05  (목)  "));
        QCOMPARE(h.window.findChild<QLabel *>(QStringLiteral("TimePanel"))->text(), QStringLiteral("  09:30  "));
        QCOMPARE(h.window.findChild<QComboBox *>(QStringLiteral("cb_SkinBox"))->currentIndex(), -1);
        // The connection is open under the harness's name while the window runs, and closing the
        // window removes it.
        QVERIFY(QSqlDatabase::database(QStringLiteral("shell-test"), false).isOpen());
        h.window.close();
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("shell-test")));
    }

    // Office name in the caption; a known skin is selected, an unknown one selects nothing.
    IniFile(ini).writeString(QStringLiteral("Office Configuration"), QStringLiteral("사무실 명칭"), QStringLiteral("한빛공인중개사사무소"));
    // DarkGlass is expected at chooser index 2; an unknown name leaves the box at -1 but is still
    // kept in gSkinName.
    for (const auto &[skin, index] : {std::pair{QStringLiteral("DarkGlass"), 2}, std::pair{QStringLiteral("Nowhere"), -1}}) {
        IniFile(ini).writeString(QStringLiteral("AlphaSkin Configuration"), QStringLiteral("SKINName"), skin);
        Harness h(ini);
        QVERIFY(h.window.start());
        QVERIFY(h.window.windowTitle().endsWith(QStringLiteral(" Ver 1.0.1  -  한빛공인중개사사무소")));
        QCOMPARE(h.window.findChild<QComboBox *>(QStringLiteral("cb_SkinBox"))->currentIndex(), index);
        QCOMPARE(h.global.gSkinName, skin);
        h.window.close();
    }
}

void TestShell::startViewGivesWayToScreens()
{
    StartedShell shell;
    QVERIFY(shell.started);
    Harness &h = shell.h;
    auto *start = new QLabel(QStringLiteral("start view"));
    h.window.setStartView(start);
    h.window.setScreenFactory(TFMain::Links, factoryOf<DummyScreen>());
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QVERIFY(start->isVisible());
    QCOMPARE(start->parentWidget(), h.window.containerPanel());
    auto *skins = h.window.findChild<QComboBox *>(QStringLiteral("cb_SkinBox"));
    QCOMPARE(h.window.embeddedScreen(), skins); // the chooser stays first; the start view is no screen
    QVERIFY(skins->isVisible());
    // The chooser, or a child of it, must be the widget found at its own centre, so the start view
    // does not cover it.
    QVERIFY(h.window.containerPanel()->childAt(skins->geometry().center()) == skins
            || skins->isAncestorOf(h.window.containerPanel()->childAt(skins->geometry().center())));

    QTest::mouseClick(h.window.findChild<QPushButton *>(QStringLiteral("sBitBtn6")), Qt::LeftButton);
    QPointer<QWidget> screen = h.window.embeddedScreen();
    QVERIFY(qobject_cast<DummyScreen *>(screen.data()));
    QVERIFY(!start->isVisible());
    QCOMPARE(screen->geometry(), h.window.containerPanel()->rect()); // the whole container, not a share

    screen->close();
    QTRY_VERIFY(screen.isNull());
    // Once the screen is gone, the start view is shown again.
    QTRY_VERIFY(start->isVisible());
    QVERIFY(h.window.isMenuEnabled());
}

void TestShell::menuEmbedsOneScreenAtATime()
{
    StartedShell shell;
    QVERIFY(shell.started);
    Harness &h = shell.h;
    h.window.show();

    auto button = [&](const char *name) { return h.window.findChild<QPushButton *>(QString::fromLatin1(name)); };
    QCOMPARE(button("sBitBtn6")->text(), QStringLiteral(" 부동산정보"));
    QCOMPARE(button("sBitBtn4")->text(), QStringLiteral("  종 료"));
    // Screens that are not there yet cannot be opened.
    QVERIFY(!button("sBitBtn1")->isEnabled());
    QVERIFY(button("sBitBtn4")->isEnabled());

    h.window.setScreenFactory(TFMain::Links, factoryOf<DummyScreen>());
    h.window.setScreenFactory(TFMain::About, factoryOf<OtherScreen>());
    // Registering a factory enables that menu button.
    QVERIFY(button("sBitBtn6")->isEnabled());

    // Hand-over values set before opening: the menu click must clear the first three and keep
    // gPropertyKind.
    h.global.gContractKind = QStringLiteral("MM");
    h.global.gSelWorkNo = QStringLiteral("7");
    h.global.gSelWorkDate = QStringLiteral("2026-01-01");
    h.global.gPropertyKind = QStringLiteral("아파트");
    QTest::mouseClick(button("sBitBtn6"), Qt::LeftButton);

    QPointer<QWidget> screen = h.window.embeddedScreen();
    QVERIFY(qobject_cast<DummyScreen *>(screen.data()));
    QVERIFY(screen->isVisible());
    QCOMPARE(screen->geometry(), h.window.containerPanel()->rect());
    QVERIFY(!h.window.isMenuEnabled());
    QVERIFY(!h.window.findChild<QComboBox *>(QStringLiteral("cb_SkinBox"))); // the chooser is gone for good
    QVERIFY(h.global.gContractKind.isEmpty() && h.global.gSelWorkNo.isEmpty() && h.global.gSelWorkDate.isEmpty());
    QCOMPARE(h.global.gPropertyKind, QStringLiteral("아파트"));

    // The same class again leaves it; another one replaces it.
    h.window.sBitBtn_MenuClick(TFMain::Links);
    QCOMPARE(h.window.embeddedScreen(), screen.data());
    h.window.sBitBtn_MenuClick(TFMain::About);
    QVERIFY(screen.isNull());
    screen = h.window.embeddedScreen();
    QVERIFY(qobject_cast<OtherScreen *>(screen.data()));

    // Closing the screen frees it and gives the menu back.
    screen->close();
    QTRY_VERIFY(screen.isNull());
    QVERIFY(h.window.isMenuEnabled());
    QVERIFY(!h.window.embeddedScreen());

    // A tag without a screen does nothing but clear the hand-over values.
    h.global.gSelWorkNo = QStringLiteral("3");
    // No factory is registered for Settings in this test.
    h.window.sBitBtn_MenuClick(TFMain::Settings);
    QVERIFY(h.global.gSelWorkNo.isEmpty());
    QVERIFY(h.window.isMenuEnabled());
}

void TestShell::enterMovesToNextField()
{
    StartedShell shell;
    QVERIFY(shell.started);
    Harness &h = shell.h;
    h.window.setScreenFactory(TFMain::Links, factoryOf<DummyScreen>());
    h.window.show();
    QApplication::setActiveWindow(&h.window);
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    h.window.sBitBtn_MenuClick(TFMain::Links);
    auto *first = h.window.findChild<QLineEdit *>(QStringLiteral("first"));
    auto *second = h.window.findChild<QLineEdit *>(QStringLiteral("second"));
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    // Return moves focus forward along the tab order and Shift+Return moves it back.
    QTest::keyClick(first, Qt::Key_Return);
    QTRY_VERIFY(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Return, Qt::ShiftModifier);
    QTRY_VERIFY(first->hasFocus());
}

void TestShell::skinChooserWritesChoice()
{
    StartedShell shell;
    QVERIFY(shell.started);
    Harness &h = shell.h;
    const QString &ini = shell.ini;
    auto *box = h.window.findChild<QComboBox *>(QStringLiteral("cb_SkinBox"));
    // Twelve entries: the prompt at index 0 and eleven skins.
    QCOMPARE(box->count(), 12);
    QCOMPARE(box->itemText(0), QStringLiteral("Select SkinName ....."));
    QCOMPARE(box->itemText(8), QStringLiteral("Office2010 Blue"));

    // The raw bytes are kept to show that choosing the prompt leaves the file byte for byte the
    // same.
    QFile before(ini);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    box->setCurrentIndex(0);
    // activated is emitted by hand because setCurrentIndex does not emit it.
    emit box->activated(0);
    QFile same(ini);
    QVERIFY(same.open(QIODevice::ReadOnly));
    QCOMPARE(same.readAll(), bytes); // the prompt writes nothing

    box->setCurrentIndex(9);
    emit box->activated(9);
    // Index 9 is stored by its name and applied as the application style sheet.
    QCOMPARE(IniFile(ini).readString(QStringLiteral("AlphaSkin Configuration"), QStringLiteral("SKINName")),
             QStringLiteral("Ubuntu"));
    QCOMPARE(qApp->styleSheet(), Skins::styleSheet(QStringLiteral("Ubuntu")));
    QCOMPARE(IniFile(ini).readString(QStringLiteral("DataBase Configuration"), QStringLiteral("PASSWORD")),
             QStringLiteral("secret")); // other keys untouched
}

void TestShell::skinsLookDistinct()
{
    QSet<QString> sheets;
    QSet<QRgb> windows;
    // mid(1) drops the prompt; after apply, each skin must give its own style sheet and its own
    // window colour.
    for (const QString &name : Skins::chooserItems().mid(1)) {
        QVERIFY(Skins::exists(name));
        sheets.insert(Skins::styleSheet(name));
        Skins::apply(name);
        windows.insert(QApplication::palette().color(QPalette::Window).rgb());
    }
    QCOMPARE(sheets.size(), Skins::chooserItems().size() - 1);
    QCOMPARE(windows.size(), Skins::chooserItems().size() - 1);
    QVERIFY(!Skins::exists(Skins::kPrompt));
}

namespace {

QString probePath()
{
    // The probe binary is expected in the same directory as the test executable.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/guard_probe");
}

QString uniqueKey()
{
    // The pid and a random number keep separate runs and separate tests from sharing a guard key.
    return QStringLiteral("BrokerGuardTest-%1-%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->generate());
}

// Polls in steps of up to 200 ms until the text appears in the output gathered during this call,
// or the time runs out; once the process has ended, its remaining output decides. Matching works
// on the gathered bytes, so text split across reads is still found.
bool waitForLine(QProcess &p, const QByteArray &line, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    QByteArray seen;
    while (t.elapsed() < ms) {
        if (p.canReadLine() || p.waitForReadyRead(200)) {
            seen += p.readAll();
            if (seen.contains(line))
                return true;
        }
        if (p.state() == QProcess::NotRunning) {
            seen += p.readAll();
            return seen.contains(line);
        }
    }
    return false;
}

} // namespace

void TestShell::secondStartRaisesFirst()
{
    const QString key = uniqueKey();
    QProcess first;
    first.start(probePath(), {key});
    QVERIFY(waitForLine(first, "FIRST"));

    QProcess second;
    second.start(probePath(), {key});
    // The second probe finds the key claimed, prints SECOND and exits with 0, and the first is
    // then asked to raise itself.
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("SECOND"));

    QVERIFY(waitForLine(first, "RAISED"));
    QVERIFY(first.waitForFinished(5000));
    // The first probe leaves through app.quit with code 0; code 3 would mean its 30-second timer
    // fired instead.
    QCOMPARE(first.exitCode(), 0);

    // Released at normal end: the next start runs.
    QProcess third;
    third.start(probePath(), {key});
    QVERIFY(waitForLine(third, "FIRST"));
    // Killed because the probe otherwise keeps running until its timer ends it.
    third.kill();
    third.waitForFinished();
}

void TestShell::staleMarkerDoesNotBlock()
{
    const QString key = uniqueKey();
    QProcess crashed;
    crashed.start(probePath(), {key});
    QVERIFY(waitForLine(crashed, "FIRST"));
    // Whatever the holder left behind stays in place, and the next probe must still claim the key
    // and then act as the live first instance.
    crashed.kill(); // SIGKILL: no clean-up runs
    QVERIFY(crashed.waitForFinished());

    QProcess next;
    next.start(probePath(), {key});
    QVERIFY(waitForLine(next, "FIRST"));

    QProcess again;
    again.start(probePath(), {key});
    QVERIFY(again.waitForFinished(15000));
    QCOMPARE(again.readAllStandardOutput().trimmed(), QByteArray("SECOND"));
    QVERIFY(waitForLine(next, "RAISED"));
    next.waitForFinished(5000);
}

void TestShell::screenOverScreenKeepsWindowSize()
{
    StartedShell shell;
    QVERIFY(shell.started);
    Harness &h = shell.h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    const QSize size = h.window.size();
    // The window starts at 1105 by 855, and every later step must keep exactly this size.
    QCOMPARE(size, QSize(1105, 855));

    h.window.setScreenFactory(TFMain::Links, factoryOf<TallScreen>());
    h.window.sBitBtn_MenuClick(TFMain::Links);
    auto *base = qobject_cast<TallScreen *>(h.window.embeddedScreen());
    QVERIFY(base);
    // The short wait lets pending layout and resize events run before the sizes are compared.
    QTest::qWait(1);
    QCOMPARE(h.window.size(), size);

    // A record opened over the browser fits the window it is in; closed, the window is as before.
    base->openAnother();
    QTest::qWait(1);
    QPointer<Screen> over = base->screenOver();
    QVERIFY(over && over->isVisible());
    QCOMPARE(h.window.size(), size);
    // The screen laid over takes the full container height rather than its own 600 minimum.
    QCOMPARE(over->height(), h.window.containerPanel()->height());
    over->close();
    QTest::qWait(1);
    QVERIFY(over.isNull());
    QVERIFY(base->isVisible());
    QCOMPARE(h.window.size(), size);
}

void TestShell::everySkinKeepsTextReadable_data()
{
    QTest::addColumn<QString>("skin");
    // One row per skin, the prompt excluded.
    for (const QString &name : Skins::chooserItems().mid(1))
        QTest::newRow(qPrintable(name)) << name;
}

// Rendered as the office sees them: the start view, the browser over stored rows of every deal,
// the information links and the register.
void TestShell::everySkinKeepsTextReadable()
{
    QFETCH(QString, skin);
    StartedShell shell;
    QVERIFY(shell.started);
    Harness &h = shell.h;
    QSqlDatabase sql = QSqlDatabase::database(QStringLiteral("shell-test"));
    // Six rows, one for each pair of deal kind and side, numbered 1 to 6, with the day of the date
    // following the number.
    int no = 0;
    for (const QString &deal : {QStringLiteral("매매"), QStringLiteral("전세"), QStringLiteral("월세")}) {
        for (const QString &side : {QStringLiteral("매도"), QStringLiteral("매수")}) {
            ++no;
            const QVariantMap row{{QStringLiteral("C_WKNO"), no},          {QStringLiteral("C_WKDT"), QStringLiteral("2026-03-0%1").arg(no)},
                                  {QStringLiteral("C_MMGB"), QStringLiteral("아파트")}, {QStringLiteral("C_GRGB"), deal},
                                  {QStringLiteral("C_CSGB"), side},        {QStringLiteral("C_STAT"), QStringLiteral("접수")},
                                  {QStringLiteral("C_C1"), QStringLiteral("마포구 합정동")}, {QStringLiteral("C_C6"), QStringLiteral("김철수")},
                                  {QStringLiteral("C_C21"), 500000000.0},  {QStringLiteral("C_C22"), 0.0},
                                  {QStringLiteral("C_C23"), 0.0},          {QStringLiteral("C_C24"), 700000.0}};
            QSqlQuery q(sql);
            // Inserted with the table's own insert statement, so the browser lists rows stored as
            // the program stores them.
            QVERIFY(Sql::prepareAndBind(q, CustomerTable::statements().insert, row) && q.exec());
        }
    }
    h.window.setScreenFactory(TFMain::Browser, factoryOf<TFQuery>());
    h.window.setScreenFactory(TFMain::Links, factoryOf<TFSiteInform>());
    h.window.setScreenFactory(TFMain::Register, factoryOf<TFMCust>());
    Skins::apply(skin);
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));

    // The start view is checked first and then each screen in turn, gathering every failure into
    // one report.
    QStringList unreadable = unreadableTexts(&h.window);
    for (int tag : {int(TFMain::Browser), int(TFMain::Links), int(TFMain::Register)}) {
        h.window.sBitBtn_MenuClick(tag);
        QTest::qWait(20);
        // The browser fills its grid after opening, so the test waits for rows before grabbing.
        if (tag == TFMain::Browser)
            QTRY_VERIFY(h.window.findChild<QTableView *>(QStringLiteral("SMDBGrid1"))->model()->rowCount() > 0);
        unreadable += unreadableTexts(&h.window);
        QWidget *screen = h.window.embeddedScreen();
        QVERIFY(screen);
        // Closed before the next menu click so that each grab shows a single screen.
        screen->close();
        QTest::qWait(1);
    }
    // Resets the application skin before the verdict, because a failing QVERIFY2 returns at once
    // and would skip the reset.
    Skins::apply(QString());
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("\n"))));
}

void TestShell::signalEndsLikeExit_data()
{
    QTest::addColumn<int>("signalNumber");
    // afterMs is how long after the shown line the signal is sent; 0 sends it as soon as that line
    // appears.
    QTest::addColumn<int>("afterMs"); // after the window appeared
    QTest::newRow("Ctrl+C as it appears") << int(SIGINT) << 0;
    QTest::newRow("SIGTERM as it appears") << int(SIGTERM) << 0;
    // Once the start view has read its figures on a second attachment.
    QTest::newRow("SIGTERM after 0.5 s") << int(SIGTERM) << 500;
    QTest::newRow("Ctrl+C after 3 s") << int(SIGINT) << 3000;
    QTest::newRow("SIGTERM after 3 s") << int(SIGTERM) << 3000;
    QTest::newRow("SIGTERM after 10 s") << int(SIGTERM) << 10000;
}

// The real program on an embedded database: the engine must not swallow the signal and leave the
// program running on a dead connection; it ends as 종 료 ends it.
void TestShell::signalEndsLikeExit()
{
    QFETCH(int, signalNumber);
    QFETCH(int, afterMs);
    TestDatabase db;
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("BrokerMain"));
    // The program is copied into the temporary directory, where the settings file is written next
    // to it.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/BrokerMain"), program));
    writeIni(dir.filePath(QStringLiteral("ZE_Voza.ini")), dbSection(db.path()));

    QProcess broker;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With this variable set, the test waits up to 30 seconds for the program to print shown.
    env.insert(QStringLiteral("BROKER_REPORT_SHOWN"), QStringLiteral("1"));
    broker.setProcessEnvironment(env);
    broker.start(program);
    QVERIFY(waitForLine(broker, "shown", 30000));
    QTest::qWait(afterMs);
    // The kill call must succeed; then the program must end within 15 seconds with a normal exit
    // and code 0.
    QCOMPARE(::kill(pid_t(broker.processId()), signalNumber), 0);
    QVERIFY2(broker.waitForFinished(15000), "still running after the signal");
    QCOMPARE(broker.exitStatus(), QProcess::NormalExit);
    QCOMPARE(broker.exitCode(), 0);
}

// The office program blocks the termination signals in all its threads; a browser or program
// it starts must not inherit that block, or it could not be ended by them.
void TestShell::programsStartedGetTheSignals()
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("mask.sh"));
    const QString out = dir.filePath(QStringLiteral("mask"));
    {
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // grep itself reports: a shell's own mask is briefly all blocked while it waits for a child.
        f.write(QStringLiteral("#!/bin/sh\nexec grep SigBlk /proc/self/status > '%1.tmp'\n").arg(out).toUtf8());
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    sigset_t set, previous;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, &previous); // as BrokerMain has it
    QtDesktop desktop;
    const bool started = desktop.startProgram(script);
    // The previous mask is restored straight after the start, so the blocked set only applies
    // while the child is started.
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    QVERIFY(started);
    QTRY_VERIFY(QFile(out + QStringLiteral(".tmp")).size() > 0); // one line, written at once
    QFile f(out + QStringLiteral(".tmp"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // SigBlk holds a hexadecimal mask, so the text after the colon is parsed in base 16.
    const qulonglong blocked = QString::fromLatin1(f.readAll()).section(QLatin1Char(':'), 1).trimmed().toULongLong(nullptr, 16);
    // Bit n-1 stands for signal n, so SIGINT (2) is bit 1 and SIGTERM (15) is bit 14; both must be
    // clear in the child.
    QCOMPARE(blocked & ((1ull << (SIGINT - 1)) | (1ull << (SIGTERM - 1))), 0ull);
}

// A record stored under a new number is announced with both numbers, even by a screen whose
// successful saves say nothing.
void TestShell::renumberedSaveNamesBothNumbers()
{
    // A successful insert stored under 12 after asking for 7; exactly one message must name both,
    // each followed by the 번 suffix.
    SaveOutcome out;
    out.ok = true;
    out.inserted = true;
    out.key = {QStringLiteral("12"), QStringLiteral("2026-12-13")};
    out.renumberedFrom = {QStringLiteral("7"), QStringLiteral("2026-12-13")};
    RecordingMessages messages;
    tellSaveOutcome(messages, out, nullptr);
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(messages.lastText().contains(QStringLiteral("7번")));
    QVERIFY(messages.lastText().contains(QStringLiteral("12번")));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
