// The start-up steps of the programs: the embedded engine's lock folder of the user's own
// and Qt's own texts in Korean.
#include "shell/ProgramStart.h"

#include "TestDatabase.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sets or removes an environment variable for one test, and puts it back afterwards.
class ScopedEnv
{
public:
    // Records whether the variable was set, and its old bytes, before changing it, so the
    // destructor can tell an unset variable from one set to an empty value. When set is false the
    // value is ignored and the variable is removed.
    ScopedEnv(const char *name, const QString &value, bool set = true)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (set)
            qputenv(name, QFile::encodeName(value));
        else
            qunsetenv(name);
    }
    // Restores what the constructor recorded. Locals are destroyed in reverse order, so two
    // ScopedEnv objects changing the same variable still unwind to the first state.
    ~ScopedEnv()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Holds the caller's pointer, not a copy. Every caller here passes a string literal, which
    // outlives the object.
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// Writes the configuration the engine reads from the folder named by FIREBIRD. WriteOnly
// truncates, so a second call replaces the first text. QVERIFY returns only from this helper, so a
// failed open does not stop the calling test.
void writeConfig(const QString &folder, const QByteArray &text)
{
    QFile f(folder + QStringLiteral("/firebird.conf"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

class tst_ProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void sharedServerModes_data();
    void sharedServerModes();
    void lockFolderOfTheUser_data();
    void lockFolderOfTheUser();
    void lockFolderKeptWhereSetOrShared();
    void engineTakesTheLockFolder();
    void qtTextsInKorean();
};

// Rows pin down the parsing. Case and surrounding spaces are ignored, text after '#' is dropped, a
// longer key such as RemoteServerMode does not match, and the last ServerMode line wins.
void tst_ProgramStart::sharedServerModes_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<bool>("shared");
    QTest::newRow("default") << QString() << false;
    QTest::newRow("commented out") << QStringLiteral("#ServerMode = Classic\n") << false;
    QTest::newRow("super") << QStringLiteral("ServerMode = Super\n") << false;
    QTest::newRow("threaded dedicated") << QStringLiteral("ServerMode=ThreadedDedicated") << false;
    QTest::newRow("classic") << QStringLiteral("ServerMode = Classic\n") << true;
    QTest::newRow("multi process") << QStringLiteral("ServerMode = MultiProcess\n") << true;
    QTest::newRow("superclassic, any case, comment after")
        << QStringLiteral("  servermode = SUPERCLASSIC   # one process, shared files\n") << true;
    QTest::newRow("threaded shared") << QStringLiteral("DefaultDbCachePages = 2048\nServerMode = ThreadedShared\n")
                                     << true;
    QTest::newRow("last setting counts") << QStringLiteral("ServerMode = Classic\nServerMode = Super\n") << false;
    QTest::newRow("another key") << QStringLiteral("RemoteServerMode = Classic\n") << false;
}

// Passes the text straight in; no file is read for this check.
void tst_ProgramStart::sharedServerModes()
{
    QFETCH(QString, config);
    QFETCH(bool, shared);
    QCOMPARE(ProgramStart::engineSharesDatabaseFiles(config), shared);
}

void tst_ProgramStart::lockFolderOfTheUser_data()
{
    QTest::addColumn<bool>("withRuntimeDir");
    QTest::newRow("session runtime folder") << true;
    QTest::newRow("no runtime folder: the cache folder") << false;
}

// FIREBIRD_LOCK is removed and the mode is Super, so the program must pick its own folder. With
// the runtime folder that is <runtime>/broker-office/firebird; without it,
// <home>/cache/broker-office/firebird, because XDG_CACHE_HOME points at home/cache.
void tst_ProgramStart::lockFolderOfTheUser()
{
    QFETCH(bool, withRuntimeDir);
    QTemporaryDir home, runtime, engine;
    writeConfig(engine.path(), "ServerMode = Super\n");
    ScopedEnv lock("FIREBIRD_LOCK", QString(), false);
    ScopedEnv root("FIREBIRD", engine.path());
    ScopedEnv cache("XDG_CACHE_HOME", home.path() + QStringLiteral("/cache"));
    ScopedEnv run("XDG_RUNTIME_DIR", runtime.path(), withRuntimeDir);

    const QString expected = (withRuntimeDir ? runtime.path() : home.path() + QStringLiteral("/cache"))
                             + QStringLiteral("/broker-office/firebird");
    // Both calls must give the same path. The checks after the second call show it exported
    // FIREBIRD_LOCK and left a folder at that path.
    QCOMPARE(ProgramStart::ownEngineLockFolder(), expected);
    QCOMPARE(ProgramStart::useOwnEngineLockFolder(), expected);
    QCOMPARE(qEnvironmentVariable("FIREBIRD_LOCK"), expected);
    QVERIFY(QFileInfo(expected).isDir());
    // Nobody else reads which process holds which database.
    QCOMPARE(QFile::permissions(expected) & 0x0077, QFile::Permissions());
}

void tst_ProgramStart::lockFolderKeptWhereSetOrShared()
{
    QTemporaryDir home, engine;
    ScopedEnv root("FIREBIRD", engine.path());
    ScopedEnv cache("XDG_CACHE_HOME", home.path());
    ScopedEnv run("XDG_RUNTIME_DIR", QString(), false);
    {
        // A private server's or a test's folder stays.
        writeConfig(engine.path(), "");
        ScopedEnv lock("FIREBIRD_LOCK", QStringLiteral("/somewhere/else"));
        // An empty result means the program left FIREBIRD_LOCK as it found it.
        QCOMPARE(ProgramStart::useOwnEngineLockFolder(), QString());
        QCOMPARE(qEnvironmentVariable("FIREBIRD_LOCK"), QStringLiteral("/somewhere/else"));
    }
    {
        // Files shared between processes: every user must meet in the engine's own folder.
        writeConfig(engine.path(), "ServerMode = Classic\n");
        ScopedEnv lock("FIREBIRD_LOCK", QString(), false);
        QCOMPARE(ProgramStart::useOwnEngineLockFolder(), QString());
        QVERIFY(!qEnvironmentVariableIsSet("FIREBIRD_LOCK"));
        // When the files are shared, nothing is created under the cache folder either.
        QVERIFY(!QFileInfo::exists(home.path() + QStringLiteral("/broker-office")));
    }
}

void tst_ProgramStart::engineTakesTheLockFolder()
{
    // The engine reads the variable when it first starts: nothing in this program has touched
    // it yet. Its configuration is the machine's, as the programs see it.
    QTemporaryDir home;
    ScopedEnv lock("FIREBIRD_LOCK", QString(), false);
    ScopedEnv cache("XDG_CACHE_HOME", home.path());
    ScopedEnv run("XDG_RUNTIME_DIR", QString(), false);
    // FIREBIRD is not overridden here, so this is the machine's real configuration. If it cannot
    // be opened, the test goes on as if unshared.
    QFile config(ProgramStart::engineConfigPath());
    if (config.open(QIODevice::ReadOnly) && ProgramStart::engineSharesDatabaseFiles(QString::fromUtf8(config.readAll())))
        QSKIP("this machine's engine shares database files: its own lock folder stays");
    // Must run before TestDatabase starts the engine, which reads FIREBIRD_LOCK only once.
    const QString folder = ProgramStart::useOwnEngineLockFolder();
    QVERIFY(!folder.isEmpty());

    TestDatabase db;
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    QVERIFY(db.connect(QStringLiteral("lock-folder")).isOpen());
    // The engine's marker of its lock folder is there, not in the machine-wide one.
    QVERIFY2(QFileInfo::exists(folder + QStringLiteral("/fb_init")),
             qPrintable(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden).join(u' ')));
}

void tst_ProgramStart::qtTextsInKorean()
{
    // Installs the translations on the running application; the widgets built next pick them up at
    // construction.
    QVERIFY(ProgramStart::loadQtKoreanTexts(*qApp));

    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("예(&Y)"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("아니요(&N)"));

    QFileDialog dialog;
    // Qt's own dialog is needed so its child widgets, such as lookInLabel, exist to be found by
    // object name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    QVERIFY(lookIn);
    // Checks only that the English text is gone, not the exact translated wording.
    QVERIFY2(!lookIn->text().contains(QStringLiteral("Look in")), qPrintable(lookIn->text()));
}

QTEST_MAIN(tst_ProgramStart)
#include "tst_program_start.moc"
