// The compaction tool's window, used with the mouse and keyboard as a person does: with a
// recording stand-in for the services manager, and once end to end on a real database file.

#include "DboptFixture.h"
#include "FakeServices.h"

#include "DatabasePicker.h"
#include "ToolSettings.h"
#include "voVoDuzazeruzeveMain.h"

#include "dbopt/FileGuard.h"
#include "dbopt/FirebirdServices.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Answers every pick request with whatever answer holds, ignoring the parent widget, so a test
// sets answer before clicking sButton1; an empty answer plays a cancelled dialog, as
// cancelledDialogChangesNothing uses it.
class ScriptedPicker final : public IDatabasePicker
{
public:
    QString pick(QWidget *) override { return answer; }
    QString answer;
};

// One non-empty log paragraph with the colour it is drawn in, so tests can check both the words
// and colours such as QColor(255, 0, 0) on an error line.
struct Line
{
    QString text;
    QColor colour;
};

// Walks the document's blocks in order and takes each block's colour from the char format of its
// first fragment only; a line whose later runs differ in colour still reports the first.
QList<Line> linesOf(const QTextEdit *box)
{
    QList<Line> out;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        // Empty blocks are skipped, so a trailing empty paragraph does not count as a line and a
        // cleared log gives an empty list.
        if (b.text().isEmpty())
            continue;
        out.append({b.text(), b.begin().fragment().charFormat().foreground().color()});
    }
    return out;
}

// The same lines without colours, for comparing against a QStringList.
QStringList textsOf(const QTextEdit *box)
{
    QStringList out;
    for (const Line &l : linesOf(box))
        out.append(l.text);
    return out;
}

// Shown and active, or the test fails: the steps' focus checks mean nothing in a window that
// never became active (a platform that cannot activate windows only warns and goes on).
bool showActive(QWidget *window)
{
    // The matching warning fails the test instead of letting it go on with an inactive window; the
    // filter stays in force until the current test function ends.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qWaitForWindowActive")));
    window->show();
    window->activateWindow();
    // Both waits are needed: the first waits for the platform to activate the window, the second
    // polls isActiveWindow for up to 5000 ms, because buttons() reads QApplication::focusWidget.
    return QTest::qWaitForWindowActive(window) && QTest::qWaitFor([window] { return window->isActiveWindow(); }, 5000);
}

// The programs' folder of a build (bin) or of an installed package (usr/bin with the package's
// data beside), with the user's configuration folder (XDG_CONFIG_HOME, put back afterwards) and a
// system configuration folder inside a temporary folder.
struct Layout
{
    QTemporaryDir root;
    QString bin, userFolder, systemFolder;
    // Member initialisers run before the constructor body, so this captures the caller's value
    // before the body overwrites XDG_CONFIG_HOME.
    QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");

    explicit Layout(bool packaged)
    {
        // The packaged layout also gets usr/share/broker-office/db/schema.sql, the package data
        // the comment above says lies beside usr/bin.
        bin = root.filePath(packaged ? u"usr/bin"_s : u"build/bin"_s);
        QDir().mkpath(bin);
        if (packaged) {
            QDir().mkpath(root.filePath(u"usr/share/broker-office/db"_s));
            QFile schema(root.filePath(u"usr/share/broker-office/db/schema.sql"_s));
            if (schema.open(QIODevice::WriteOnly))
                schema.write("-- the packaged schema");
        }
        // The user folder then resolves inside the temporary tree, at home/config/broker-office,
        // which settingsOfAnInstalledPackage compares against.
        qputenv("XDG_CONFIG_HOME", root.filePath(u"home/config"_s).toUtf8());
        userFolder = root.filePath(u"home/config/broker-office"_s);
        systemFolder = root.filePath(u"etc/broker-office"_s);
    }
    ~Layout()
    {
        // qgetenv gives a null array when the variable was unset, so isNull tells "unset" from
        // "set but empty" and each is put back as it was.
        if (oldConfigHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfigHome);
    }
};

// An unreadable file yields "(missing)", so a comparison against expected content fails with a
// readable value rather than an empty one.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

// Each test gets a fresh temporary folder holding a 1,234,567-byte ZAVA.FDB, fresh FakeServices
// and a new shown window; only m_settings lives across tests.
class TestDboptWindow : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test case; cleanup removes only the look file, so other files written
    // here, such as the placement file, stay between tests.
    QTemporaryDir m_settings;
    // Allocated in init and deleted in cleanup; the window is given *m_services and m_picker by
    // reference, so it is deleted before them.
    QTemporaryDir *m_files = nullptr;
    FakeServices *m_services = nullptr;
    ScriptedPicker m_picker;
    TvoVoDuzazeruzeveMainForm *m_window = nullptr;
    QString m_database;

    // Looks widgets up by objectName in m_window; an unknown name returns nullptr, which the
    // helpers below dereference, so names must match the form's.
    template<typename T> T *child(const char *name) { return m_window->findChild<T *>(QLatin1String(name)); }
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
    QTextEdit *box(const char *name) { return child<QTextEdit>(name); }
    // wholeRun expects 10, 50, 90 and 100 here after the four steps.
    int progress() { return child<QProgressBar>("MyGauge")->value(); }
    QString sizeText() { return child<QLabel>("Label1")->text(); }

    // Fails if the button is disabled, then clicks and waits up to 20000 ms for stepFinished.
    void click(const char *name)
    {
        QPushButton *b = button(name);
        QVERIFY2(b->isEnabled(), name);
        // The spy exists before the click, so a step that finishes inside mouseClick is caught and
        // the wait below is skipped.
        QSignalSpy finished(m_window, &TvoVoDuzazeruzeveMainForm::stepFinished);
        QTest::mouseClick(b, Qt::LeftButton);
        if (finished.isEmpty())
            QVERIFY(finished.wait(20000));
    }

    // What is enabled among 백업, 최적화, 확인 and which of them has the focus.
    QString buttons()
    {
        // Example: sButton2 enabled, the others not, focus on sButton2 gives "+-- sButton2"; with
        // no focus widget the name part is empty.
        QString s;
        for (const char *name : {"sButton2", "sButton3", "sButton4"})
            s += button(name)->isEnabled() ? u'+' : u'-';
        QWidget *f = QApplication::focusWidget();
        return s + u' ' + (f ? f->objectName() : QString());
    }

private slots:
    void init()
    {
        m_files = new QTemporaryDir;
        m_database = m_files->filePath(u"ZAVA.FDB"_s);
        QFile f(m_database);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Not a real database, just bytes; the size label "1,234,567" in wholeRun comes from this
        // length.
        f.write(QByteArray(1234567, 'd'));
        f.close();
        m_picker.answer = m_database;
        m_services = new FakeServices;
        m_window = new TvoVoDuzazeruzeveMainForm(*m_services, m_picker, {m_settings.path(), 0});
        QVERIFY2(showActive(m_window), "the window did not become active");
    }
    void cleanup()
    {
        delete m_window;
        delete m_services;
        delete m_files;
        // Without this the look chosen by one test would carry into the next, and
        // startsReadyForTheSource would not find NextAlpha and Number=4.
        QFile::remove(m_settings.filePath(ToolSettings::kLookFile));
    }

    void startsReadyForTheSource()
    {
        QCOMPARE(m_window->windowTitle().right(6), u"v0.0.3"_s);
        // At start only sButton1 has the focus and none of sButton2 to sButton4 is enabled.
        QCOMPARE(buttons(), u"--- sButton1"_s);
        QVERIFY(button("sButton1")->isEnabled());
        QVERIFY(button("sButton5")->isEnabled());
        QVERIFY(!button("sButton6")->isEnabled());
        QCOMPARE(button("sButton3")->text(), u"최적화"_s);
        QCOMPARE(sizeText(), u"Size"_s);
        QCOMPARE(m_window->findChild<QLabel *>(u"StatusPanel0"_s)->text(), u"원본은 미리 복사해두시기 바랍니다."_s);
        QCOMPARE(child<QComboBox>("sComboBox1")->currentText(), u"NextAlpha"_s);
        QCOMPARE(m_window->property("look").toString(), u"NextAlpha (internal)"_s);
        QSettings ini(m_settings.filePath(ToolSettings::kLookFile), QSettings::IniFormat);
        // The look file is written already at start: NextAlpha is stored as index 4.
        QCOMPARE(ini.value(u"SkinNumber/Number"_s).toString(), u"4"_s);
    }

    // The four steps in their order, each button enabling the next.
    void wholeRun()
    {
        click("sButton1");
        // The backup path replaces the extension with .BAK beside the source: ZAVA.FDB gives
        // ZAVA.BAK.
        QCOMPARE(textsOf(box("RichEdit1")), QStringList{m_database});
        const QString backup = m_files->filePath(u"ZAVA.BAK"_s);
        QCOMPARE(textsOf(box("RichEdit2")), QStringList{backup});
        // The label shows the source size with thousands separators: 1234567 becomes "1,234,567".
        QCOMPARE(sizeText(), u"1,234,567"_s);
        QCOMPARE(progress(), 10);
        QCOMPARE(buttons(), u"+-- sButton2"_s);

        click("sButton2");
        QCOMPARE(progress(), 50);
        QCOMPARE(buttons(), u"-+- sButton3"_s);
        // Five lines: blue first, dark red second, magenta at the backup start and green at the
        // end; the fourth line is not checked.
        const QList<Line> backupLines = linesOf(box("RichEdit3"));
        QCOMPARE(backupLines.size(), 5);
        QCOMPARE(backupLines[0].text, m_database + u" 원본 연결 확인"_s);
        QCOMPARE(backupLines[0].colour, QColor(0, 0, 255));
        QCOMPARE(backupLines[1].colour, QColor(128, 0, 0));
        QCOMPARE(backupLines[2].text, backup + u" 백업 만들기 시작"_s);
        QCOMPARE(backupLines[2].colour, QColor(255, 0, 255));
        QCOMPARE(backupLines[4].text, backup + u" 백업 완료"_s);
        QCOMPARE(backupLines[4].colour, QColor(0, 128, 0));
        QVERIFY(QFile::exists(backup));

        click("sButton3");
        QCOMPARE(progress(), 90);
        QCOMPARE(buttons(), u"--+ sButton4"_s);
        const QStringList compactLines = textsOf(box("RichEdit4"));
        QCOMPARE(compactLines.first(), backup + u" 백업 연결 확인"_s);
        QVERIFY(compactLines.contains(m_database + u" 원본 삭제"_s));
        QCOMPARE(compactLines.last(), m_database + u" 데이터베이스 최적화 완료"_s);
        // The restore goes at page size 4096 into a side file, the source path plus ".compacting",
        // as FakeServices records the call.
        QVERIFY(m_services->calls().contains(u"restore %1 -> %2 (4096)"_s.arg(backup, m_database + u".compacting"_s)));

        click("sButton4");
        const QList<Line> result = linesOf(box("RichEdit5"));
        QCOMPARE(result.size(), 2);
        QCOMPARE(result[0].text, backup + u" 백업 삭제"_s);
        QCOMPARE(result[0].colour, QColor(255, 0, 0));
        QCOMPARE(result[1].text, m_database + u" 최적화 완료"_s);
        QCOMPARE(result[1].colour, QColor(0, 128, 0));
        QCOMPARE(progress(), 100);
        QCOMPARE(buttons(), u"--- sButton5"_s);
        // Before, after and saved, all grouped: under FakeServices the file ends 4,000 bytes
        // smaller, so 1,234,567 - 4,000 = 1,230,567.
        QCOMPARE(sizeText(), u"1,234,567 - 4,000 = 1,230,567"_s);
        // 확인 deletes the backup, logged as the red first line of RichEdit5.
        QVERIFY(!QFile::exists(backup));

        // 원본 again starts over; the logs keep their lines.
        click("sButton1");
        QCOMPARE(buttons(), u"+-- sButton2"_s);
        // RichEdit3 keeps its five lines while RichEdit5 comes back empty.
        QCOMPARE(linesOf(box("RichEdit3")).size(), 5);
        QVERIFY(linesOf(box("RichEdit5")).isEmpty());
    }

    void failuresKeepTheStep_data()
    {
        // failure picks what goes wrong, button is the step clicked, lastLine is the expected end
        // of the last log line, state the expected buttons() afterwards.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<QString>("state");
        QTest::newRow("backup fails") << u"backup"_s << u"sButton2"_s << u"BAK 백업 오류"_s << u"+-- sButton2"_s;
        QTest::newRow("database in use") << u"in-use"_s << u"sButton2"_s << u"BAK 백업 오류"_s << u"+-- sButton2"_s;
        QTest::newRow("restore fails") << u"restore"_s << u"sButton3"_s << u"FDB 최적화 오류"_s << u"-+- sButton3"_s;
        QTest::newRow("backup file gone") << u"gone"_s << u"sButton3"_s << u"아직 준비가 되지않았습니다."_s << u"-+- sButton3"_s;
    }
    void failuresKeepTheStep()
    {
        QFETCH(QString, failure);
        QFETCH(QString, button);
        QFETCH(QString, lastLine);
        QFETCH(QString, state);
        // Taken before any step so the end can prove a failed step left the database byte for byte
        // as it was.
        const QByteArray before = DboptFixture::digest(m_database);
        m_services->failBackup = failure == u"backup"_s;
        m_services->failRestore = failure == u"restore"_s;
        // Plays another program holding the file; it is acquired only in the in-use row and only
        // after sButton1, so picking the source still succeeds.
        ExclusiveFileLock otherProgram;
        click("sButton1");
        // sButton3 is enabled only after a successful backup, so that step runs first.
        if (button == u"sButton3"_s)
            click("sButton2");
        if (failure == u"gone"_s)
            QVERIFY(QFile::remove(m_files->filePath(u"ZAVA.BAK"_s)));
        if (failure == u"in-use"_s)
            QVERIFY(otherProgram.acquire(m_database));
        click(button.toLatin1().constData());
        // The backup step logs into RichEdit3, the compaction step into RichEdit4.
        QTextEdit *log = box(button == u"sButton2"_s ? "RichEdit3" : "RichEdit4");
        const QList<Line> lines = linesOf(log);
        QVERIFY2(lines.last().text.endsWith(lastLine), qPrintable(textsOf(log).join(u'\n')));
        QCOMPARE(lines.last().colour, QColor(255, 0, 0));
        if (failure == u"in-use"_s)
            QVERIFY(textsOf(log).contains(m_database + u" 다른 프로그램이 사용 중입니다. 그 프로그램을 모두 닫고 다시 하십시오."_s));
        QCOMPARE(buttons(), state);
        QCOMPARE(DboptFixture::digest(m_database), before);
        // A failed restore leaves no side file behind.
        QVERIFY(!QFile::exists(m_database + u".compacting"_s));
        // Another try is possible at once.
        m_services->failBackup = m_services->failRestore = false;
        otherProgram.release();
        // With the backup gone a retry cannot succeed, so that row ends here.
        if (failure == u"gone"_s)
            return;
        click(button.toLatin1().constData());
        QCOMPARE(buttons(), button == u"sButton2"_s ? u"-+- sButton3"_s : u"--+ sButton4"_s);
    }

    void cancelledDialogChangesNothing()
    {
        click("sButton1");
        // An empty answer makes the picker report no choice.
        m_picker.answer.clear();
        // A plain mouseClick, so the test does not wait on stepFinished.
        QTest::mouseClick(button("sButton1"), Qt::LeftButton);
        QCOMPARE(textsOf(box("RichEdit1")), QStringList{m_database});
        // sButton2 stays enabled from the first pick, but the focus is back on sButton1.
        QCOMPARE(buttons(), u"+-- sButton1"_s);
        QCOMPARE(progress(), 10);
    }

    void backupNameWithoutExtension()
    {
        m_picker.answer = m_files->filePath(u"DATA"_s);
        // Creates an empty file named DATA so the picked path exists.
        QFile(m_picker.answer).open(QIODevice::WriteOnly);
        click("sButton1");
        // With no extension .BAK is appended: DATA gives DATA.BAK.
        QCOMPARE(textsOf(box("RichEdit2")), QStringList{m_files->filePath(u"DATA.BAK"_s)});
    }

    // While the server works the window answers: the look can be changed, and nothing can be
    // started a second time.
    void staysResponsiveWhileWorking()
    {
        // FakeServices' backup then waits until release is released at the end of this test.
        m_services->holdBackup = true;
        click("sButton1");
        // click() would block on stepFinished, which comes only after the release, so a plain
        // mouseClick is used.
        QTest::mouseClick(button("sButton2"), Qt::LeftButton);
        // Polled, since the busy state may begin after the click returns.
        QTRY_VERIFY(m_window->isBusy());
        QVERIFY(!button("sButton1")->isEnabled());
        QVERIFY(!button("sButton2")->isEnabled());
        QVERIFY(!button("sButton5")->isEnabled());
        QComboBox *looks = child<QComboBox>("sComboBox1");
        looks->setFocus();
        // One step up from NextAlpha (index 4) lands on Neutral2 (index 3).
        QTest::keyClick(looks, Qt::Key_Up);
        QCOMPARE(m_window->property("look").toString(), u"Neutral2 (internal)"_s);
        m_window->close(); // not while the backup runs
        QVERIFY(m_window->isVisible());
        // Created before the release so the finish signal cannot be missed.
        QSignalSpy finished(m_window, &TvoVoDuzazeruzeveMainForm::stepFinished);
        m_services->release.release();
        QVERIFY(finished.wait(20000));
        QCOMPARE(buttons(), u"-+- sButton3"_s);
    }

    // 종료 right after the backup: the backup file goes, the database stays; the look chosen is
    // kept for the next start.
    void endAfterBackup()
    {
        click("sButton1");
        click("sButton2");
        QVERIFY(QFile::exists(m_files->filePath(u"ZAVA.BAK"_s)));
        QComboBox *looks = child<QComboBox>("sComboBox1");
        looks->setFocus();
        // Three steps up go from index 4 through 3 and 2 to 1, which is DarkGlass.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(looks, Qt::Key_Up);
        QCOMPARE(looks->currentText(), u"DarkGlass"_s);
        // A plain mouseClick, so the test does not wait on stepFinished.
        QTest::mouseClick(button("sButton5"), Qt::LeftButton);
        QVERIFY(!m_window->isVisible());
        QVERIFY(!QFile::exists(m_files->filePath(u"ZAVA.BAK"_s)));
        QVERIFY(QFile::exists(m_database));
        QSettings ini(m_settings.filePath(ToolSettings::kLookFile), QSettings::IniFormat);
        // The chosen index 1 is what the look file keeps.
        QCOMPARE(ini.value(u"SkinNumber/Number"_s).toString(), u"1"_s);
        // Closing also writes the window placement into the settings folder.
        QVERIFY(QFile::exists(m_settings.filePath(ToolSettings::kPlacementFile)));
    }

    // A ZAVA.BAK the user made is theirs: no step of this run writes into it or deletes it. The
    // backup goes under a free name, which the backup file box and the log show.
    void usersBackupStays_data()
    {
        // clicks are pressed in order; an empty ourBackup means the run's backup must never exist,
        // "deleted" that it existed and is gone, "kept" that it remains.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("ourBackup"); // what is left of the run's own backup
        QTest::newRow("원본, then 종료") << QStringList{u"sButton1"_s, u"sButton5"_s} << QString();
        QTest::newRow("백업, then 종료") << QStringList{u"sButton1"_s, u"sButton2"_s, u"sButton5"_s} << u"deleted"_s;
        QTest::newRow("백업 twice") << QStringList{u"sButton1"_s, u"sButton2"_s, u"sButton1"_s, u"sButton2"_s} << u"kept"_s;
        QTest::newRow("the whole run") << QStringList{u"sButton1"_s, u"sButton2"_s, u"sButton3"_s, u"sButton4"_s}
                                      << u"deleted"_s;
    }
    void usersBackupStays()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, ourBackup);
        const QString users = m_files->filePath(u"ZAVA.BAK"_s);
        // With the user's ZAVA.BAK present, the run's backup is expected under ZAVA-1.BAK.
        const QString ours = m_files->filePath(u"ZAVA-1.BAK"_s);
        {
            QFile f(users);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("the user's own copy");
        }
        for (const QString &name : std::as_const(clicks)) {
            // 종료 uses a plain mouseClick, so the loop does not wait on stepFinished.
            if (name == u"sButton5"_s)
                QTest::mouseClick(button("sButton5"), Qt::LeftButton);
            else
                click(name.toLatin1().constData());
        }
        QCOMPARE(contentOf(users), QByteArray("the user's own copy"));
        // Even with 백업 pressed twice no third name is taken: the second backup reuses ZAVA-1.BAK.
        QVERIFY(!QFile::exists(m_files->filePath(u"ZAVA-2.BAK"_s)));
        if (ourBackup.isEmpty()) {
            QVERIFY(!QFile::exists(ours));
            return;
        }
        QCOMPARE(QFile::exists(ours), ourBackup == u"kept"_s);
        QCOMPARE(textsOf(box("RichEdit2")), QStringList{ours});
        // The backup log names the user's file and the one this run uses instead.
        QVERIFY2(textsOf(box("RichEdit3")).contains(users + u" 이미 있는 파일이라 그대로 둡니다. 이번 백업 파일: "_s + ours),
                 qPrintable(textsOf(box("RichEdit3")).join(u'\n')));
        if (clicks.last() == u"sButton4"_s)
            QCOMPARE(textsOf(box("RichEdit5")).first(), ours + u" 백업 삭제"_s);
    }

    void lookFile_data()
    {
        // stored is written raw into SkinNumber/Number, look is the combo text a new window must
        // show.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("look");
        QTest::newRow("index") << u"2"_s << u"LongHorn"_s;
        // An index out of the list or a non-number falls back to NextAlpha, the same look as with
        // no file.
        QTest::newRow("out of the list") << u"9"_s << u"NextAlpha"_s;
        QTest::newRow("not a number") << u"abc"_s << u"NextAlpha"_s;
    }
    void lookFile()
    {
        QFETCH(QString, stored);
        QFETCH(QString, look);
        {
            QSettings ini(m_settings.filePath(ToolSettings::kLookFile), QSettings::IniFormat);
            ini.setValue(u"SkinNumber/Number"_s, stored);
        }
        // Never shown: the combo already holds the stored look right after construction.
        TvoVoDuzazeruzeveMainForm second(*m_services, m_picker, {m_settings.path(), 0});
        QCOMPARE(second.findChild<QComboBox *>(u"sComboBox1"_s)->currentText(), look);
    }

    // The administrator password is a setting: "quietfern" unless a file says else. In a build
    // folder the file is beside the tool; in an installed package the user's file, then the
    // system's, and never one beside the programs.
    void servicePassword_data()
    {
        // An empty password column means no service file in that folder.
        QTest::addColumn<bool>("packaged");
        QTest::addColumn<QString>("beside");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("password");
        QTest::newRow("build folder, no file") << false << QString() << QString() << QString() << u"quietfern"_s;
        // In a build folder the file beside the tool wins even though user and system files exist.
        QTest::newRow("build folder, file beside") << false << u"beside"_s << u"user"_s << u"system"_s << u"beside"_s;
        QTest::newRow("package, no file") << true << QString() << QString() << QString() << u"quietfern"_s;
        QTest::newRow("package, a file beside is not read") << true << u"beside"_s << QString() << QString() << u"quietfern"_s;
        QTest::newRow("package, the system's") << true << u"beside"_s << QString() << u"system"_s << u"system"_s;
        QTest::newRow("package, the user's first") << true << u"beside"_s << u"user"_s << u"system"_s << u"user"_s;
    }
    void servicePassword()
    {
        QFETCH(bool, packaged);
        QFETCH(QString, beside);
        QFETCH(QString, user);
        QFETCH(QString, system);
        // Lives to the end of the test; its destructor puts XDG_CONFIG_HOME back.
        const Layout l(packaged);
        // Skips empty passwords, so QString() in the data leaves that folder without a service
        // file.
        const auto write = [](const QString &folder, const QString &password) {
            if (password.isEmpty())
                return;
            QDir().mkpath(folder);
            QSettings ini(QDir(folder).filePath(ToolSettings::kServiceFile), QSettings::IniFormat);
            ini.setValue(u"Service/Password"_s, password);
        };
        write(l.bin, beside);
        write(l.userFolder, user);
        write(l.systemFolder, system);
        // QTEST compares the password found against the row's "password" column.
        QTEST(ToolSettings::servicePassword(ToolSettings::serviceFiles(l.bin, l.systemFolder)), "password");
    }

    // Installed, the tool runs as an ordinary user: its look and placement go to the user's
    // configuration folder and come back from there on the next start; nothing is written beside
    // the programs. A build folder keeps them beside the tool.
    void settingsOfAnInstalledPackage_data()
    {
        QTest::addColumn<bool>("packaged");
        QTest::addColumn<bool>("beside"); // an existing installation's look file beside the programs
        QTest::newRow("installed package") << true << false;
        QTest::newRow("installed, files beside the programs") << true << true;
        QTest::newRow("build folder") << false << false;
    }
    void settingsOfAnInstalledPackage()
    {
        QFETCH(bool, packaged);
        QFETCH(bool, beside);
        const Layout l(packaged);
        if (beside) {
            QFile f(QDir(l.bin).filePath(ToolSettings::kLookFile));
            // An existing look file beside the programs, with CRLF lines; with it present even a
            // package keeps its settings in bin.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[SkinNumber]\r\nNumber=4\r\n") > 0);
        }
        const bool inUserFolder = packaged && !beside;
        const QString folder = ToolSettings::settingsFolder(l.bin);
        QCOMPARE(folder, inUserFolder ? l.userFolder : l.bin);
        {
            // Scoped so the window is gone before the folders are listed below.
            TvoVoDuzazeruzeveMainForm window(*m_services, m_picker, {folder, 0});
            QVERIFY2(showActive(&window), "the window did not become active");
            QComboBox *looks = window.findChild<QComboBox *>(u"sComboBox1"_s);
            looks->setFocus();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(looks, Qt::Key_Up);
            QCOMPARE(looks->currentText(), u"DarkGlass"_s);
            QTest::mouseClick(window.findChild<QPushButton *>(u"sButton5"_s), Qt::LeftButton);
            QVERIFY(!window.isVisible());
        }
        const QStringList written{ToolSettings::kPlacementFile, ToolSettings::kLookFile};
        // entryList sorts by name, so written must list the two files in that order.
        QCOMPARE(QDir(l.userFolder).entryList(QDir::Files, QDir::Name), inUserFolder ? written : QStringList());
        QCOMPARE(QDir(l.bin).entryList(QDir::Files, QDir::Name), inUserFolder ? QStringList() : written);
        // A new window started from the resolved folder reads back the DarkGlass chosen above.
        TvoVoDuzazeruzeveMainForm next(*m_services, m_picker, {ToolSettings::settingsFolder(l.bin), 0});
        QCOMPARE(next.findChild<QComboBox *>(u"sComboBox1"_s)->currentText(), u"DarkGlass"_s);
    }

    // The whole run on a real database file with the local engine.
    void realDatabase()
    {
        QTemporaryDir dir;
        const QString database = dir.filePath(u"ZAVA.FDB"_s);
        const QString error = DboptFixture::makeDatabase(database, 2000);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The password is resolved from the settings folder the same way the tool resolves it.
        FirebirdServices services(ServiceLogin{QString(), 0, u"SYSDBA"_s, ToolSettings::servicePassword(ToolSettings::serviceFiles(m_settings.path()))});
        const QMap<QString, qint64> rows = services.inspect(database, true).contents.rows;
        const qint64 sizeBefore = QFileInfo(database).size();
        m_picker.answer = database;
        TvoVoDuzazeruzeveMainForm window(services, m_picker, {m_settings.path(), 0});
        QVERIFY2(showActive(&window), "the window did not become active");
        // The helpers drive m_window: point them at this one for the run.
        TvoVoDuzazeruzeveMainForm *mine = std::exchange(m_window, &window);
        click("sButton1");
        click("sButton2");
        click("sButton3");
        click("sButton4");
        // Read before m_window is restored, while box() still looks in this window.
        const QStringList result = textsOf(box("RichEdit5"));
        m_window = mine;
        QCOMPARE(result.last(), database + u" 최적화 완료"_s);
        const DatabaseFacts after = services.inspect(database, true);
        QCOMPARE(after.contents.rows, rows);
        // The compaction restores at page size 4096, and the rows checked before are unchanged.
        QCOMPARE(after.pageSize, 4096);
        const qint64 sizeAfter = QFileInfo(database).size();
        // The label is built from the real sizes before and after, each passed through
        // groupedNumber.
        QCOMPARE(window.findChild<QLabel *>(u"Label1"_s)->text(),
                 TvoVoDuzazeruzeveMainForm::groupedNumber(sizeBefore) + u" - "_s + TvoVoDuzazeruzeveMainForm::groupedNumber(sizeAfter)
                     + u" = "_s + TvoVoDuzazeruzeveMainForm::groupedNumber(sizeBefore - sizeAfter));
        // Only the database remains: the backup and the side file are both gone.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void groupedNumbers()
    {
        // Groups of three from the right with a comma, the sign kept in front, and values past 32
        // bits such as 5,000,000,000 handled.
        QCOMPARE(TvoVoDuzazeruzeveMainForm::groupedNumber(0), u"0"_s);
        QCOMPARE(TvoVoDuzazeruzeveMainForm::groupedNumber(999), u"999"_s);
        QCOMPARE(TvoVoDuzazeruzeveMainForm::groupedNumber(1000), u"1,000"_s);
        QCOMPARE(TvoVoDuzazeruzeveMainForm::groupedNumber(-123456), u"-123,456"_s);
        QCOMPARE(TvoVoDuzazeruzeveMainForm::groupedNumber(5'000'000'000LL), u"5,000,000,000"_s);
    }
};

QTEST_MAIN(TestDboptWindow)
#include "tst_dbopt_window.moc"
