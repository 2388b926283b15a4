/*
 * Drives the two connection windows, TFLogin and TF_Setting, through a Run harness that gives each
 * run its own temporary folder and records every outside answer: message boxes, programs started,
 * machine information and file dialogs. The tests check what the windows show, how Enter and Tab
 * move, what is stored and in which bytes, and when the office program is started. Settings files
 * are written and compared as code page 949 bytes with CR LF line ends through cp949, iniText and
 * savedFile, so any changed byte fails a comparison. A TestDatabase serves file connections; a
 * FirebirdServer is started only by the server tests, on first need, and kept for later ones.
 */
#include "Fakes.h"
#include "FirebirdServer.h"
#include "TestDatabase.h"
#include "core/ConnectionConfig.h"
#include "core/Config.h"
#include "core/Cp949.h"
#include "screens/login/TFLogin.h"
#include "screens/login/TF_Setting.h"
#include "shell/FileDialogs.h"
#include "shell/MachineInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QSysInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Machine answers set per test; ipv4AddressesOf gives an empty list for a host with no entry in
// addresses.
class FakeMachine final : public IMachineInfo
{
public:
    QString user = u"broker"_s;
    QString computer = u"OFFICE-PC"_s;
    QHash<QString, QStringList> addresses{{u"OFFICE-PC"_s, {u"10.0.0.5"_s, u"192.168.0.7"_s}}};
    QString userName() const override { return user; }
    QString computerName() const override { return computer; }
    QStringList ipv4AddressesOf(const QString &host) const override { return addresses.value(host); }
};

// Records each filter it is asked with and returns answer as the chosen file.
class FakeFileDialogs final : public IFileDialogs
{
public:
    QString answer; // empty: cancelled
    QStringList filters;
    QString openFileName(QWidget *, const QString &filter) override
    {
        filters.append(filter);
        return answer;
    }
};

// A desktop that cannot start anything.
class RefusingDesktop final : public IDesktop
{
public:
    // Every program name the window tried to start, in order.
    QStringList tried;
    void openUrl(const QUrl &) override {}
    // Returns false for every program, so the window has to report that the office program could
    // not start.
    bool startProgram(const QString &program) override
    {
        tried.append(program);
        return false;
    }
};

// Encodes with the code page 949 codec, as the settings files of older installations are stored.
QByteArray cp949(const QString &text)
{
    QStringEncoder encoder(Cp949::codecName());
    return encoder.encode(text);
}

QByteArray readBytes(const QString &path)
{
    // "<missing>" stands for a file that cannot be opened, so a test can compare a file that was
    // never made against the same marker.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // Truncate drops any earlier content, so the file holds exactly the given bytes.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The settings file of an older installation: code page 949, CR LF, keys as they were spelt.
QByteArray iniText(const QString &database, const QString &port, const QString &confirmLine,
                   const QString &protocol = u"firebird-2.5"_s, const QString &host = QString(),
                   const QString &user = u"SYSDBA"_s, const QString &password = QString())
{
    // Connection keys in this order, then the optional flag, then two more sections in Korean. For
    // example, iniText("X.FDB", "0", QString()) gives DATABASE=X.FDB, an empty HOSTNAME,
    // PROTOCOL=firebird-2.5, PORTSPEC=0, USERNAMR=SYSDBA, an empty PASSWORD and no flag line.
    QString t = u"[DataBase Configuration]\r\nDATABASE="_s + database + u"\r\nHOSTNAME="_s + host
        + u"\r\nPROTOCOL="_s + protocol + u"\r\nPORTSPEC="_s + port + u"\r\nUSERNAMR="_s + user
        + u"\r\nPASSWORD="_s + password + u"\r\n"_s;
    // isNull, not isEmpty: QString() leaves the flag out, while "CONFIRM=" writes a flag with no
    // value.
    if (!confirmLine.isNull())
        t += confirmLine + u"\r\n"_s;
    t += u"[Office Configuration]\r\n사무실 명칭=한빛공인중개사사무소\r\n대 표 자 명=김한빛\r\n"
         u"[Progam Configuration]\r\n프로그램 DIR=C:\\ZAVA\\\r\n"_s;
    return cp949(t);
}

// One run of a connection window over a folder of its own, with every outside answer recorded.
struct Run
{
    // Each run's settings file and program folder live here, so runs never see each other's files.
    QTemporaryDir dir;
    RecordingMessages messages;
    RecordingDesktop desktop;
    FakeMachine machine;
    FakeFileDialogs files;
    // Defaults to the recording desktop; a test may point it at a real or refusing one, but only
    // before open(), which passes it to the window.
    IDesktop *desktopInUse = &desktop;
    // Owns the open window; opening another deletes the previous one.
    std::unique_ptr<ConnectionWindow> window;

    QString ini() const { return dir.filePath(Config::kFileName); }

    template <typename W>
    W *open()
    {
        // The window gets the fakes, the run's folder as its program folder, and "login-test" as
        // its connection name, which several tests check is gone after the window ends.
        auto *w = new W({messages, *desktopInUse, machine, files, dir.path(), u"login-test"_s});
        window.reset(w);
        w->show();
        QApplication::setActiveWindow(w);
        // QVERIFY returns nothing and cannot be used in a function returning a pointer, so the
        // failure is recorded with qFail.
        if (!QTest::qWaitForWindowActive(w))
            QTest::qFail("the window did not become active", __FILE__, __LINE__);
        return w;
    }

    template <typename T = QWidget>
    T *w(const QString &name) const
    {
        // A missing control aborts the whole run with qFatal, since the helper must return a
        // pointer the caller can use.
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit *edit(const QString &name) const { return w<QLineEdit>(name); }

    // Replaces a field's text as a user does: click into it, select everything, type.
    void type(const QString &name, const QString &text)
    {
        QLineEdit *e = edit(name);
        // Click into the field, select all with Ctrl+A and delete it, so the typed text replaces
        // the old value entirely.
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    // Chooses the last protocol of the list (firebird-2.5) with the keyboard.
    void chooseLastProtocol()
    {
        auto *c = w<QComboBox>(u"c_1"_s);
        c->setFocus();
        // End selects the last item; the list order is checked in
        // windowsShowTheirCaptionsAndBoxes, where firebird-2.5 comes last.
        QTest::keyClick(c, Qt::Key_End);
    }
    // Follows the rows of the window: the protocol is chosen between host and port, where its
    // combo sits.
    void fill(const ConnectionSettings &s)
    {
        type(u"e_1"_s, s.database);
        type(u"e_2"_s, s.host);
        chooseLastProtocol();
        type(u"e_3"_s, s.port);
        type(u"e_4"_s, s.user);
        type(u"e_5"_s, s.password);
    }
    void pressOk() { QTest::mouseClick(w<QPushButton>(u"b_OK"_s), Qt::LeftButton); }
    // A hidden window counts as ended; every outcome of pressing OK closes the window.
    bool ended() const { return !window->isVisible(); }
};

// Settings for a database reached as a local file: no host and port "0", for the file at path.
ConnectionSettings embedded(const QString &path)
{
    return {u"firebird-2.5"_s, QString(), u"0"_s, path, u"SYSDBA"_s, QString()};
}

// The exact text a save produces from nothing: connection keys in this order with the protocol
// firebird-2.5, then CONFIRM=Y last.
QString savedFile(const QString &db, const QString &host, const QString &port, const QString &user,
                  const QString &password)
{
    return u"[DataBase Configuration]\r\nDATABASE="_s + db + u"\r\nHOSTNAME="_s + host
        + u"\r\nPROTOCOL=firebird-2.5\r\nPORTSPEC="_s + port + u"\r\nUSERNAMR="_s + user + u"\r\nPASSWORD="_s
        + password + u"\r\nCONFIRM=Y\r\n"_s;
}

// The file holds the password: only its owner may read it.
bool ownerOnly(const QString &path)
{
    const auto p = QFile::permissions(path);
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (p & QFileDevice::ReadOwner) && (p & QFileDevice::WriteOwner) && !(p & others);
}

QString decoded(const QByteArray &bytes)
{
    // Turns the stored code page 949 bytes back into text for comparison with savedFile.
    QStringDecoder d(Cp949::codecName());
    return d.decode(bytes);
}

} // namespace

class TestLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void packagedFirstRunMakesTheDatabase();
    void missingDatabaseIsAConnectionError_data();
    void missingDatabaseIsAConnectionError();

    void windowsShowTheirCaptionsAndBoxes_data();
    void windowsShowTheirCaptionsAndBoxes();
    void storedSettingsAreShownAsTheyStand_data();
    void storedSettingsAreShownAsTheyStand();
    void machineInfoKeepsWhatFits_data();
    void machineInfoKeepsWhatFits();
    void enterAndTabFollowTheRows_data();
    void enterAndTabFollowTheRows();
    void browseFillsOrEmptiesTheDatabase();

    void firstRunStoresTrimmedSettings_data();
    void firstRunStoresTrimmedSettings();
    void failedTestChangesNothing_data();
    void failedTestChangesNothing();
    void laterRunStartsTheOfficeProgram();
    void laterRunStartsTheProgramBesideTheLauncher();
    void laterRunReportsAProgramThatCannotStart();
    void exitWritesNothing();
    void unwritableSaveIsAFailure_data();
    void unwritableSaveIsAFailure();

    void setupSavesWhateverTheFlag_data();
    void setupSavesWhateverTheFlag();
    void olderInstallationFileIsKept();

    void storedValuesLoseBlanksAndControlCharacters();
    void systemResolvesItsOwnNames();

    void serverSettingsAreTestedAndStored();
    void refusedPasswordIsNeverShown();

private:
    TestDatabase m_db;
    // Created on first need by startServer and shared by later tests.
    std::unique_ptr<FirebirdServer> m_server;
    bool startServer();
};

void TestLogin::initTestCase()
{
    QVERIFY2(m_db.isValid(), qPrintable(m_db.error()));
}

bool TestLogin::startServer()
{
    // A server made earlier is not started again; later calls only report whether it is valid, so
    // a failed start fails every server test.
    if (m_server)
        return m_server->isValid();
    m_server = std::make_unique<FirebirdServer>();
    if (!m_server->createDatabase() || !m_server->start()) {
        qWarning("%s", qPrintable(m_server->error()));
        return false;
    }
    return true;
}

void TestLogin::windowsShowTheirCaptionsAndBoxes_data()
{
    QTest::addColumn<bool>("launcher");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("header");
    QTest::newRow("BrokerLogin") << true << u"FLogin"_s << u"DataBase Configuration Setting & Login"_s;
    QTest::newRow("BrokerSetup") << false << u"프로그램 환경설정... "_s << u"DataBase Configuration Setting"_s;
}

void TestLogin::windowsShowTheirCaptionsAndBoxes()
{
    QFETCH(bool, launcher);
    QFETCH(QString, caption);
    QFETCH(QString, header);
    Run r;
    if (launcher)
        r.open<TFLogin>();
    else
        r.open<TF_Setting>();
    QCOMPARE(r.window->windowTitle(), caption);
    QCOMPARE(r.w<QLabel>(u"HeaderCaption"_s)->text(), header);
    // No title-bar buttons.
    const Qt::WindowFlags flags = r.window->windowFlags();
    // None of the title-bar hints may be set: the window can only be left through its own buttons.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                       | Qt::WindowSystemMenuHint)));
    QCOMPARE(r.w<QPushButton>(u"b_OK"_s)->text(), u"확인"_s);
    // Only the launcher has an exit button.
    QCOMPARE(r.window->findChild<QPushButton *>(u"b_Exit"_s) != nullptr, launcher);
    if (launcher)
        QCOMPARE(r.w<QPushButton>(u"b_Exit"_s)->text(), u"종료"_s);
    else
        QCOMPARE(r.w<QPushButton>(u"b_OK"_s)->size(), QSize(159, 37));

    QStringList boxes;
    for (QGroupBox *b : r.window->findChildren<QGroupBox *>())
        boxes << b->title();
    QCOMPARE(boxes, (QStringList{u" DB Configuration "_s, u" Tool Configuration "_s, u" My Computer Info. "_s}));
    QStringList labels;
    // The row captions are buttons named label_1 to label_6.
    for (int i = 1; i <= 6; ++i)
        labels << r.w<QPushButton>(u"label_%1"_s.arg(i))->text();
    QCOMPARE(labels, (QStringList{u"DataBase Location"_s, u"HostName (SERVER)"_s, u"Protocol"_s, u"Port"_s,
                                  u"DB User"_s, u"DB Password"_s}));
    // Each control is reachable by the caption of its row, as a screen reader finds it.
    QStringList accessible;
    for (const QString &name : {u"e_1"_s, u"e_2"_s, u"c_1"_s, u"e_3"_s, u"e_4"_s, u"e_5"_s, u"sEdit1"_s, u"sEdit2"_s,
                                u"sEdit3"_s})
        accessible << r.w(name)->accessibleName();
    // The six fields take the row captions as accessible names; the three machine fields follow
    // with their own.
    QCOMPARE(accessible, labels + QStringList({u"User"_s, u"PC"_s, u"IP"_s}));
    QVERIFY(!r.w(u"sBitBtn9"_s)->accessibleName().isEmpty());
    QCOMPARE(r.w<QLabel>(u"ToolLine3"_s)->text(), u"FireBird DB Version : V2.5.2"_s);
    QStringList protocols;
    auto *c = r.w<QComboBox>(u"c_1"_s);
    for (int i = 0; i < c->count(); ++i)
        protocols << c->itemText(i);
    QCOMPARE(protocols, (QStringList{u"firebird-1.0"_s, u"firebird-1.5"_s, u"firebird-2.0"_s, u"firebird-2.1"_s,
                                     u"firebird-2.5"_s}));
    // The password box never shows the text.
    QCOMPARE(r.edit(u"e_5"_s)->echoMode(), QLineEdit::Password);
    // The row labels and the machine's values do nothing when clicked or typed at.
    QTest::mouseClick(r.w<QPushButton>(u"label_1"_s), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), r.edit(u"e_1"_s));
    // The machine fields are read-only: a click and a typed x leave their text as it was.
    for (const QString &name : {u"sEdit1"_s, u"sEdit2"_s, u"sEdit3"_s}) {
        QLineEdit *e = r.edit(name);
        const QString before = e->text();
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClicks(e, u"x"_s);
        QCOMPARE(e->text(), before);
    }
    QVERIFY(r.messages.shown.isEmpty());
}

void TestLogin::storedSettingsAreShownAsTheyStand_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("fields"); // e_1, e_2, c_1, e_3, e_4, e_5
    QTest::addColumn<int>("protocolIndex");
    // firebird-2.1 is item 3 of the five protocols, counting from 0.
    QTest::newRow("all keys") << iniText(u"D:\\자료\\ZAVA.FDB"_s, u"3050"_s, u"CONFIRM=Y"_s, u"firebird-2.1"_s,
                                         u"office-server"_s, u"BROKER"_s, u"masterkey"_s)
                              << QStringList{u"D:\\자료\\ZAVA.FDB"_s, u"office-server"_s, u"firebird-2.1"_s,
                                             u"3050"_s, u"BROKER"_s, u"masterkey"_s}
                              << 3;
    // "Firebird-2.5" differs only in case from a listed item and matches none, so the combo shows
    // no item, index -1 and empty text.
    QTest::newRow("protocol not in the list")
        << iniText(u"ZAVA.FDB"_s, u"0"_s, QString(), u"Firebird-2.5"_s)
        << QStringList{u"ZAVA.FDB"_s, QString(), QString(), u"0"_s, u"SYSDBA"_s, QString()} << -1;
    // The marker means no file is written at all; every field is then empty.
    QTest::newRow("no file") << QByteArray("<none>") << QStringList{{}, {}, {}, {}, {}, {}} << -1;
    // Without a PORTSPEC key the port field stays empty rather than showing "0".
    QTest::newRow("no port: no default")
        << cp949(u"[DataBase Configuration]\r\nDATABASE=X.FDB\r\n"_s)
        << QStringList{u"X.FDB"_s, {}, {}, {}, {}, {}} << -1;
}

void TestLogin::storedSettingsAreShownAsTheyStand()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, fields);
    QFETCH(int, protocolIndex);
    // Both windows must read the same file the same way.
    for (bool launcher : {true, false}) {
        Run r;
        if (file != "<none>")
            writeBytes(r.ini(), file);
        if (launcher)
            r.open<TFLogin>();
        else
            r.open<TF_Setting>();
        auto *c = r.w<QComboBox>(u"c_1"_s);
        const QStringList shown{r.edit(u"e_1"_s)->text(), r.edit(u"e_2"_s)->text(), c->currentText(),
                                r.edit(u"e_3"_s)->text(), r.edit(u"e_4"_s)->text(), r.edit(u"e_5"_s)->text()};
        QCOMPARE(shown, fields);
        QCOMPARE(c->currentIndex(), protocolIndex);
        QCOMPARE(QApplication::focusWidget(), r.edit(u"e_1"_s));
        // Showing the window writes nothing.
        QCOMPARE(readBytes(r.ini()), file == "<none>" ? QByteArray("<missing>") : file);
    }
}

void TestLogin::machineInfoKeepsWhatFits_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("shown");
    // Of several addresses for the computer name, only the last is shown.
    QTest::newRow("last address kept") << u"broker"_s << u"OFFICE-PC"_s
                                       << QStringList{u"10.0.0.5"_s, u"192.168.0.7"_s}
                                       << QStringList{u"broker"_s, u"OFFICE-PC"_s, u"192.168.0.7"_s};
    // A 24-character user name and a 15-character computer name still fit; one character more in
    // each, in the next row, blanks all three fields, the resolved address included.
    QTest::newRow("longest names that fit") << u"u"_s.repeated(24) << u"c"_s.repeated(15)
                                            << QStringList{u"10.1.1.1"_s}
                                            << QStringList{u"u"_s.repeated(24), u"c"_s.repeated(15), u"10.1.1.1"_s};
    QTest::newRow("names too long") << u"u"_s.repeated(25) << u"c"_s.repeated(16) << QStringList{u"10.1.1.1"_s}
                                    << QStringList{QString(), QString(), QString()};
    QTest::newRow("name does not resolve") << u"broker"_s << u"OFFICE-PC"_s << QStringList{}
                                           << QStringList{u"broker"_s, u"OFFICE-PC"_s, QString()};
    QTest::newRow("system tells nothing") << QString() << QString() << QStringList{}
                                          << QStringList{QString(), QString(), QString()};
}

void TestLogin::machineInfoKeepsWhatFits()
{
    QFETCH(QString, user);
    QFETCH(QString, computer);
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, shown);
    Run r;
    r.machine.user = user;
    r.machine.computer = computer;
    // Addresses are keyed by the row's own computer name, so the lookup goes through whatever name
    // the row gives.
    r.machine.addresses = {{computer, addresses}};
    r.open<TF_Setting>();
    QCOMPARE((QStringList{r.edit(u"sEdit1"_s)->text(), r.edit(u"sEdit2"_s)->text(), r.edit(u"sEdit3"_s)->text()}),
             shown);
}

void TestLogin::enterAndTabFollowTheRows_data()
{
    QTest::addColumn<bool>("launcher");
    QTest::addColumn<QStringList>("afterPassword"); // where Tab goes from e_5, round to e_1
    QTest::newRow("BrokerLogin") << true << QStringList{u"b_Exit"_s, u"b_OK"_s, u"e_1"_s};
    QTest::newRow("BrokerSetup") << false << QStringList{u"b_OK"_s, u"e_1"_s};
}

void TestLogin::enterAndTabFollowTheRows()
{
    QFETCH(bool, launcher);
    QFETCH(QStringList, afterPassword);
    Run r;
    // A file without the flag, so values are shown but no run counts as confirmed.
    writeBytes(r.ini(), iniText(u"X.FDB"_s, u"0"_s, QString()));
    if (launcher)
        r.open<TFLogin>();
    else
        r.open<TF_Setting>();
    QCOMPARE(QApplication::focusWidget()->objectName(), u"e_1"_s);
    // Enter moves on like Tab, and the browse button is no stop.
    for (const QString &next : {u"e_2"_s, u"c_1"_s, u"e_3"_s, u"e_4"_s, u"e_5"_s}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // Tab from the password goes over the buttons and back round to e_1; the launcher passes the
    // exit button before OK.
    for (const QString &next : afterPassword) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // Enter on the buttons moves on as well and presses none of them: round the whole window.
    for (const QString &next : QStringList{u"e_2"_s, u"c_1"_s, u"e_3"_s, u"e_4"_s, u"e_5"_s} + afterPassword) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // Enter changed no value, stored nothing and closed nothing.
    QCOMPARE(readBytes(r.ini()), iniText(u"X.FDB"_s, u"0"_s, QString()));
    QCOMPARE(r.edit(u"e_1"_s)->text(), u"X.FDB"_s);
    QVERIFY(!r.ended());
    QVERIFY(r.messages.shown.isEmpty());
}

void TestLogin::browseFillsOrEmptiesTheDatabase()
{
    Run r;
    writeBytes(r.ini(), iniText(u"old.fdb"_s, u"0"_s, QString()));
    r.open<TFLogin>();
    // The dialog's chosen path replaces the old one in e_1.
    r.files.answer = u"/data/office/ZAVA.FDB"_s;
    QTest::mouseClick(r.w<QPushButton>(u"sBitBtn9"_s), Qt::LeftButton);
    QCOMPARE(r.edit(u"e_1"_s)->text(), u"/data/office/ZAVA.FDB"_s);
    QCOMPARE(r.files.filters.value(0), u"Confifuration Setting... (FDB) (*.fdb *.FDB)"_s);
    // A cancelled dialog empties e_1 instead of keeping the earlier path.
    r.files.answer.clear(); // cancelled
    QTest::mouseClick(r.w<QPushButton>(u"sBitBtn9"_s), Qt::LeftButton);
    QCOMPARE(r.edit(u"e_1"_s)->text(), QString());
    QVERIFY(!r.ended());
}

void TestLogin::firstRunStoresTrimmedSettings_data()
{
    // Every row is a first run for the launcher: only CONFIRM=Y starts the office program in
    // laterRunStartsTheOfficeProgram, so lower-case y, N, an empty value or no flag all lead to a
    // save.
    QTest::addColumn<QByteArray>("confirmLine"); // "<none>": no file at all
    QTest::newRow("no file") << QByteArray("<none>");
    QTest::newRow("no flag") << QByteArray();
    QTest::newRow("lower-case y") << QByteArray("CONFIRM=y");
    QTest::newRow("N") << QByteArray("CONFIRM=N");
    QTest::newRow("empty") << QByteArray("CONFIRM=");
}

void TestLogin::firstRunStoresTrimmedSettings()
{
    QFETCH(QByteArray, confirmLine);
    Run r;
    if (confirmLine != "<none>") {
        // An empty row writes only the section header; the others add their flag line under it.
        const QString flag = confirmLine.isEmpty() ? QString() : QString::fromLatin1(confirmLine) + u"\r\n"_s;
        writeBytes(r.ini(), cp949(u"[DataBase Configuration]\r\n"_s + flag));
    }
    r.open<TFLogin>();
    // The real box is shown and closed with Enter; the window then ends all the same.
    r.messages.modal = true;
    // Tested as typed (blanks around the values), stored trimmed.
    ConnectionSettings typed = embedded(m_db.path());
    // Blanks around every value: the test connects with them, the stored file has them trimmed,
    // and a host of only blanks becomes empty.
    typed.database = m_db.path() + u"  "_s;
    typed.host = u"   "_s;
    typed.port = u" 0 "_s;
    typed.user = u" SYSDBA  "_s;
    r.fill(typed);
    r.pressOk();

    QVERIFY(r.ended());
    QCOMPARE(r.messages.shown.size(), 1);
    QCOMPARE(r.messages.shown.at(0).kind, MessageKind::Information);
    QCOMPARE(r.messages.lastText(), u"   Complete the save...   \r\n\r\n   재 실행하시오...   "_s);
    // A first run saves and asks for a restart; it starts nothing.
    QVERIFY(r.desktop.started.isEmpty());
    const QString text = decoded(readBytes(r.ini()));
    const ConnectionConfig stored = ConnectionConfig::read(r.ini());
    QCOMPARE(stored.database, m_db.path());
    QCOMPARE(stored.host, QString());
    QCOMPARE(stored.protocol, u"firebird-2.5"_s);
    QCOMPARE(stored.port, u"0"_s);
    QCOMPARE(stored.user, u"SYSDBA"_s);
    QCOMPARE(stored.confirm, u"Y"_s);
    // Added keys follow in their order, then CONFIRM; a flag already there keeps its line.
    if (confirmLine == "<none>" || confirmLine.isEmpty())
        QCOMPARE(text, savedFile(m_db.path(), QString(), u"0"_s, u"SYSDBA"_s, QString()));
    // A new file is owner-only (it holds the password); an existing one keeps its mode.
    QCOMPARE(ownerOnly(r.ini()), confirmLine == "<none>");
    // The window's own database connection is removed once it ends.
    QVERIFY(!QSqlDatabase::contains(u"login-test"_s));
}

void TestLogin::failedTestChangesNothing_data()
{
    QTest::addColumn<bool>("launcher");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("database"); // "<test>": the test database
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("chooseProtocol");
    // Sixteen rows: both windows, each flag value, four settings that cannot connect.
    for (bool launcher : {true, false}) {
        const char *who = launcher ? "BrokerLogin" : "BrokerSetup";
        for (const QString &confirm : {u"N"_s, u"Y"_s}) {
            QTest::addRow("%s, CONFIRM=%s, empty port", who, qPrintable(confirm))
                << launcher << confirm << u"<test>"_s << QString() << true;
            QTest::addRow("%s, CONFIRM=%s, port not a number", who, qPrintable(confirm))
                << launcher << confirm << u"<test>"_s << u"30x"_s << true;
            QTest::addRow("%s, CONFIRM=%s, no such database", who, qPrintable(confirm))
                << launcher << confirm << u"/nowhere/ZAVA.FDB"_s << u"0"_s << true;
            // chooseProtocol false stores firebird-3.0, which is not in the list, so the screen
            // has no protocol and the connection test fails.
            QTest::addRow("%s, CONFIRM=%s, protocol not in the list", who, qPrintable(confirm))
                << launcher << confirm << u"<test>"_s << u"0"_s << false;
        }
    }
}

void TestLogin::failedTestChangesNothing()
{
    QFETCH(bool, launcher);
    QFETCH(QString, confirm);
    QFETCH(QString, database);
    QFETCH(QString, port);
    QFETCH(bool, chooseProtocol);
    Run r;
    // Stored settings that would connect; the screen's do not.
    const QByteArray before = iniText(m_db.path(), u"0"_s, u"CONFIRM="_s + confirm,
                                      chooseProtocol ? u"firebird-2.5"_s : u"firebird-3.0"_s);
    writeBytes(r.ini(), before);
    if (launcher)
        r.open<TFLogin>();
    else
        r.open<TF_Setting>();
    // Only the database and port are retyped; the other rows keep the values read from the file.
    r.type(u"e_1"_s, database == u"<test>"_s ? m_db.path() : database);
    r.type(u"e_3"_s, port);
    r.pressOk();

    // A failed test also closes the window, after one warning.
    QVERIFY(r.ended());
    QCOMPARE(r.messages.shown.size(), 1);
    QCOMPARE(r.messages.shown.at(0).kind, MessageKind::Warning);
    QCOMPARE(r.messages.lastText(),
             u"\r\n 데이타 서버와의 접속이 안됩니다. !!! \r\n\r\n 서버와의 접속을 다시 한번 확인하여 주세요 "_s);
    // The stored file is byte for byte unchanged, whatever its flag.
    QCOMPARE(readBytes(r.ini()), before);
    QVERIFY(r.desktop.started.isEmpty());
}

void TestLogin::laterRunStartsTheOfficeProgram()
{
    Run r;
    // Stored settings that would not connect, with CONFIRM=Y: a later run.
    const QByteArray before = iniText(u"/stored/ZAVA.FDB"_s, u"3050"_s, u"CONFIRM=Y"_s);
    writeBytes(r.ini(), before);
    r.open<TFLogin>();
    // Values edited on the screen are tested but not saved.
    r.type(u"e_1"_s, m_db.path());
    r.type(u"e_3"_s, u"0"_s);
    r.pressOk();

    QVERIFY(r.ended());
    QVERIFY(r.messages.shown.isEmpty());
    // The program started is BrokerMain in the folder given to the window, not in the current
    // folder.
    QCOMPARE(r.desktop.started, QStringList{r.dir.filePath(u"BrokerMain"_s)});
    QCOMPARE(readBytes(r.ini()), before);
    QVERIFY(!QSqlDatabase::contains(u"login-test"_s));
}

void TestLogin::laterRunStartsTheProgramBesideTheLauncher()
{
    // The real desktop, started from another current folder: the program beside the launcher runs.
    Run r;
    QtDesktop desktop;
    r.desktopInUse = &desktop;
    writeBytes(r.ini(), iniText(m_db.path(), u"0"_s, u"CONFIRM=Y"_s));
    // The script touches this file when it runs, which shows it really started.
    const QString marker = r.dir.filePath(u"started"_s);
    {
        QFile program(r.dir.filePath(u"BrokerMain"_s));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n");
        program.close();
        // Owner execute permission lets the real desktop run the script.
        QVERIFY(program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    // Another current folder, so a program looked up relative to it would not be found; it is
    // restored right after OK.
    QDir::setCurrent(elsewhere.path());
    r.open<TFLogin>();
    r.pressOk();
    QDir::setCurrent(previous);
    QVERIFY(r.ended());
    QVERIFY(r.messages.shown.isEmpty());
    // The program runs on its own, so the marker is polled for up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 20000);
}

void TestLogin::laterRunReportsAProgramThatCannotStart()
{
    for (bool real : {false, true}) {
        Run r;
        RefusingDesktop refusing;
        // The refusing desktop returns false; the real desktop has no BrokerMain file to run;
        // either way one error names the program's path in native separators.
        QtDesktop desktop; // nothing named BrokerMain in the folder
        r.desktopInUse = real ? static_cast<IDesktop *>(&desktop) : &refusing;
        writeBytes(r.ini(), iniText(m_db.path(), u"0"_s, u"CONFIRM=Y"_s));
        r.open<TFLogin>();
        r.pressOk();
        QVERIFY(r.ended());
        QCOMPARE(r.messages.shown.size(), 1);
        QCOMPARE(r.messages.shown.at(0).kind, MessageKind::Error);
        QVERIFY2(r.messages.lastText().contains(QDir::toNativeSeparators(r.dir.filePath(u"BrokerMain"_s))),
                 qPrintable(r.messages.lastText()));
    }
}

void TestLogin::exitWritesNothing()
{
    Run r;
    r.open<TFLogin>();
    r.fill(embedded(m_db.path()));
    // From e_5 round to 종료 with Tab, then Space as on any focused button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"b_Exit"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(r.ended());
    QVERIFY(r.messages.shown.isEmpty());
    // Exit stored nothing: no settings file was made.
    QVERIFY(!QFile::exists(r.ini()));
}

void TestLogin::unwritableSaveIsAFailure_data()
{
    QTest::addColumn<bool>("launcher");
    QTest::newRow("BrokerLogin, first run") << true;
    QTest::newRow("BrokerSetup") << false;
}

void TestLogin::unwritableSaveIsAFailure()
{
    QFETCH(bool, launcher);
    Run r;
    // A folder where the file should be: it cannot be replaced, whoever runs the test.
    QVERIFY(QDir(r.dir.path()).mkdir(Config::kFileName));
    if (launcher)
        r.open<TFLogin>();
    else
        r.open<TF_Setting>();
    r.fill(embedded(m_db.path()));
    r.pressOk();
    QVERIFY(r.ended());
    QCOMPARE(r.messages.shown.size(), 1);
    QCOMPARE(r.messages.shown.at(0).kind, MessageKind::Error);
    // A failed save must not claim the save was done.
    QVERIFY(!r.messages.lastText().contains(u"Complete the save"_s));
    QVERIFY(r.desktop.started.isEmpty());
    QVERIFY(QFileInfo(r.ini()).isDir());
}

void TestLogin::setupSavesWhateverTheFlag_data()
{
    QTest::addColumn<QString>("confirmLine");
    QTest::newRow("no flag") << QString();
    QTest::newRow("y") << u"CONFIRM=y"_s;
    QTest::newRow("N") << u"CONFIRM=N"_s;
    QTest::newRow("Y") << u"CONFIRM=Y"_s;
}

void TestLogin::setupSavesWhateverTheFlag()
{
    QFETCH(QString, confirmLine);
    Run r;
    writeBytes(r.ini(), iniText(u"/old/ZAVA.FDB"_s, u"0"_s, confirmLine));
    r.open<TF_Setting>();
    // Blanks around the path and user are typed here and must be trimmed in the stored file.
    r.type(u"e_1"_s, u" "_s + m_db.path() + u"  "_s);
    r.type(u"e_4"_s, u"SYSDBA "_s);
    r.pressOk();
    QVERIFY(r.ended());
    QCOMPARE(r.messages.shown.size(), 1);
    QCOMPARE(r.messages.shown.at(0).kind, MessageKind::Information);
    // The setup window's message has no restart line, unlike the launcher's first-run message.
    QCOMPARE(r.messages.lastText(), u"   Complete the save...    "_s);
    QVERIFY(r.desktop.started.isEmpty());
    const ConnectionConfig stored = ConnectionConfig::read(r.ini());
    QCOMPARE(stored.database, m_db.path());
    QCOMPARE(stored.user, u"SYSDBA"_s);
    // Saving from the setup window always stores CONFIRM=Y, whatever flag the file had.
    QCOMPARE(stored.confirm, u"Y"_s);

    // The launcher's next run tests what was stored and starts the office program.
    Run next;
    // A copy of what was stored, in a fresh run, is a later run for the launcher.
    QVERIFY(QFile::copy(r.ini(), next.ini()));
    next.open<TFLogin>();
    next.pressOk();
    QVERIFY(next.messages.shown.isEmpty());
    QCOMPARE(next.desktop.started, QStringList{next.dir.filePath(u"BrokerMain"_s)});
}

void TestLogin::olderInstallationFileIsKept()
{
    Run r;
    const QByteArray before = iniText(m_db.path(), u"0"_s, u"CONFIRM=N"_s);
    writeBytes(r.ini(), before);
    r.open<TF_Setting>();
    QCOMPARE(r.edit(u"e_1"_s)->text(), m_db.path());
    r.pressOk();
    QCOMPARE(r.messages.lastText(), u"   Complete the save...    "_s);
    // Only the flag's value changed: code page 949 text, CR LF and every other line as they were.
    QByteArray expected = before;
    // The flag line is the only difference between the file before and after.
    expected.replace("CONFIRM=N\r\n", "CONFIRM=Y\r\n");
    QCOMPARE(readBytes(r.ini()), expected);

    // The office program reads the same file as it stands.
    C_Global g;
    // Config::loadInto reads the same file and finds the office name in its other section.
    Config::loadInto(g, r.ini());
    QCOMPARE(g.gDbDatabase, m_db.path());
    QCOMPARE(g.gDbUser, u"SYSDBA"_s);
    QCOMPARE(g.gOfficeName, u"한빛공인중개사사무소"_s);
}

void TestLogin::storedValuesLoseBlanksAndControlCharacters()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(Config::kFileName);
    // Another program's keys stay; the connection keys are replaced where they stand.
    writeBytes(ini, cp949(u"[Office Configuration]\r\n사무실 명칭=한빛\r\n[DataBase Configuration]\r\n"
                          u"PASSWORD=old\r\nDATABASE=old.fdb\r\n"_s));
    ConnectionConfig c;
    // Tabs, spaces and control characters around the values, a blank inside the password, and an
    // unconfirmed flag.
    c.database = u"\t /srv/자료/ZAVA.FDB \x01"_s;
    c.host = u"\x1f office-server "_s;
    c.protocol = u" firebird-2.5"_s;
    c.port = u"3050\x0b"_s;
    c.user = u" BROKER"_s;
    c.password = u" in side "_s;
    c.confirm = u"N"_s; // writing always confirms
    QString error;
    QVERIFY2(c.writeConfirmed(ini, &error), qPrintable(error));
    // PASSWORD and DATABASE are replaced where they stand, with the password's inner blank kept;
    // the missing keys follow in order, with CONFIRM=Y last.
    QCOMPARE(decoded(readBytes(ini)),
             u"[Office Configuration]\r\n사무실 명칭=한빛\r\n[DataBase Configuration]\r\n"
             u"PASSWORD=in side\r\nDATABASE=/srv/자료/ZAVA.FDB\r\nHOSTNAME=office-server\r\n"
             u"PROTOCOL=firebird-2.5\r\nPORTSPEC=3050\r\nUSERNAMR=BROKER\r\nCONFIRM=Y\r\n"_s);
    QVERIFY(!ownerOnly(ini)); // an existing file keeps its mode
    const ConnectionConfig back = ConnectionConfig::read(ini);
    QCOMPARE(back.password, u"in side"_s);
    QVERIFY(back.isConfirmed());
    // A file that cannot be written: refused, with a reason that names no password.
    QTemporaryDir blocked;
    const QString inFolder = blocked.filePath(Config::kFileName);
    // A folder with the file's name cannot be written, so writeConfirmed returns false with a
    // reason.
    QVERIFY(QDir(blocked.path()).mkdir(Config::kFileName));
    c.password = u"S3cretPw"_s;
    QVERIFY(!c.writeConfirmed(inFolder, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!error.contains(u"S3cretPw"_s));
}

void TestLogin::systemResolvesItsOwnNames()
{
    // The machine's real answers, as the programs get them.
    const SystemMachineInfo machine;
    QVERIFY(machine.ipv4AddressesOf(u"localhost"_s).contains(u"127.0.0.1"_s));
    QVERIFY(machine.ipv4AddressesOf(u"no-such-host.invalid"_s).isEmpty());
    QVERIFY(!machine.userName().isEmpty());
    // The computer name is the host name the system reports.
    QCOMPARE(machine.computerName(), QSysInfo::machineHostName());
}

void TestLogin::serverSettingsAreTestedAndStored()
{
    QVERIFY(startServer());
    const ConnectionSettings server = m_server->settings();
    for (bool launcher : {true, false}) {
        Run r;
        if (launcher)
            r.open<TFLogin>();
        else
            r.open<TF_Setting>();
        ConnectionSettings typed = server;
        // The host is typed with blanks around it and stored trimmed, so the file equals savedFile
        // with the server's values.
        typed.host = u" "_s + server.host + u" "_s;
        r.fill(typed);
        r.pressOk();
        QVERIFY(r.ended());
        QCOMPARE(r.messages.shown.size(), 1);
        QCOMPARE(r.messages.shown.at(0).kind, MessageKind::Information);
        QCOMPARE(decoded(readBytes(r.ini())),
                 savedFile(server.database, server.host, server.port, server.user, server.password));
        // With no file before, both windows make a new file that only its owner can read and
        // write.
        QVERIFY(ownerOnly(r.ini()));
    }
}

void TestLogin::refusedPasswordIsNeverShown()
{
    QVERIFY(startServer());
    ConnectionSettings wrong = m_server->settings();
    wrong.password = u"Wr0ngSecret"_s;
    for (bool launcher : {true, false}) {
        Run r;
        // A first run and a confirmed file: neither is touched by a refused test.
        const QByteArray before = launcher ? QByteArray("<missing>")
                                           : iniText(u"/old.fdb"_s, u"0"_s, u"CONFIRM=Y"_s);
        if (!launcher)
            writeBytes(r.ini(), before);
        if (launcher)
            r.open<TFLogin>();
        else
            r.open<TF_Setting>();
        r.fill(wrong);
        // The password field shows only its mask, never the typed text.
        QCOMPARE(r.edit(u"e_5"_s)->displayText().contains(u"Wr0ngSecret"_s), false);
        r.pressOk();
        QVERIFY(r.ended());
        QCOMPARE(r.messages.shown.size(), 1);
        QCOMPARE(r.messages.shown.at(0).kind, MessageKind::Warning);
        // The warning carries the server's reason in its details, without the password in either
        // part.
        QVERIFY(!r.messages.shown.at(0).details.isEmpty()); // the server's reason
        QVERIFY(!r.messages.shown.at(0).text.contains(u"Wr0ngSecret"_s));
        QVERIFY(!r.messages.shown.at(0).details.contains(u"Wr0ngSecret"_s));
        QCOMPARE(readBytes(r.ini()), before);
    }
}

void TestLogin::packagedFirstRunMakesTheDatabase()
{
    // An installed package: the programs in …/usr/bin with their data files beside, no settings
    // file there. The settings go to the user's configuration folder, the database to the data
    // folder, made on the first 확인 when the user agrees.
    QTemporaryDir root;
    const QString bin = root.filePath(u"usr/bin"_s);
    QVERIFY(QDir().mkpath(bin) && QDir().mkpath(root.filePath(u"usr/share/broker-office/db"_s)));
    // A schema file in the packaged data folder beside the programs.
    writeBytes(root.filePath(u"usr/share/broker-office/db/schema.sql"_s), "-- the packaged schema");
    // The XDG variables redirect the user's configuration and data folders into the temporary
    // tree.
    qputenv("XDG_CONFIG_HOME", root.filePath(u"home/config"_s).toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath(u"home/data"_s).toUtf8());
    const QString database = root.filePath(u"home/data/broker-office/ZAVA.FDB"_s);
    const QString ini = root.filePath(u"home/config/broker-office/ZE_Voza.ini"_s);
    // With no settings file beside the programs, the settings path lies in the configuration
    // folder.
    QCOMPARE(Config::pathFor(bin), ini);

    RecordingMessages messages;
    RecordingDesktop desktop;
    FakeMachine machine;
    FakeFileDialogs files;
    // The single answer agrees to make the new database.
    messages.answers = {true}; // make the new database
    {
        TFLogin window({messages, desktop, machine, files, bin, u"login-packaged"_s});
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // On a first run e_1 already proposes the database in the data folder.
        QCOMPARE(window.findChild<QLineEdit *>(u"e_1"_s)->text(), database);
        QTest::mouseClick(window.findChild<QPushButton *>(u"b_OK"_s), Qt::LeftButton);
        // The question offers a new database, and the save message follows once it is made.
        QVERIFY(messages.questions.value(0).contains(u"새 데이터베이스"_s));
        QCOMPARE(messages.lastText(), TFLogin::savedText());
    }
    QVERIFY(QFileInfo::exists(database));
    {
        // The same first run, but the user typed another path: no offer, nothing made or stored.
        const QByteArray stored = readBytes(ini);
        // The stored file is moved aside so the second window is a first run again.
        QFile::rename(ini, ini + u".kept"_s);
        const QString other = root.filePath(u"home/data/broker-office/OTHER.FDB"_s);
        messages.questions.clear();
        messages.answers = {true};
        TFLogin window({messages, desktop, machine, files, bin, u"login-packaged-other"_s});
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *e1 = window.findChild<QLineEdit *>(u"e_1"_s);
        e1->selectAll();
        QTest::keyClicks(e1, other);
        QTest::mouseClick(window.findChild<QPushButton *>(u"b_OK"_s), Qt::LeftButton);
        // A typed path other than the proposed one brings no question and gives the connection
        // error.
        QVERIFY(messages.questions.isEmpty());
        QCOMPARE(messages.lastText(), ConnectionWindow::connectionFailedText());
        QVERIFY(!QFileInfo::exists(other));
        QVERIFY(!QFileInfo::exists(ini));
        // The stored file is put back and is unchanged by the second run.
        QFile::rename(ini + u".kept"_s, ini);
        QCOMPARE(readBytes(ini), stored);
    }
    const QString saved = decoded(readBytes(ini));
    QVERIFY2(saved.contains(u"DATABASE="_s + database + u"\r\n"_s) && saved.contains(u"CONFIRM=Y"_s), qPrintable(saved));
    QVERIFY(ownerOnly(ini));
    // A settings file beside the programs (an existing installation) still wins.
    writeBytes(bin + u"/ZE_Voza.ini"_s, iniText(database, u"0"_s, u"CONFIRM=Y"_s));
    // A settings file beside the programs takes precedence over the configuration folder.
    QCOMPARE(Config::pathFor(bin), bin + u"/ZE_Voza.ini"_s);
    // The variables are cleared so later tests use the normal folders.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
}

void TestLogin::missingDatabaseIsAConnectionError_data()
{
    QTest::addColumn<bool>("launcher");
    QTest::addColumn<bool>("withFile"); // a settings file already there
    QTest::newRow("launcher, first run in a build folder") << true << false;
    QTest::newRow("launcher, unconfirmed settings") << true << true;
    QTest::newRow("BrokerSetup") << false << true;
}

// A path typed wrong or on a drive not yet connected is not an invitation to start over in an
// empty database: no question, the connection error, nothing made and nothing stored.
void TestLogin::missingDatabaseIsAConnectionError()
{
    QFETCH(bool, launcher);
    QFETCH(bool, withFile);
    Run r;
    const QString missing = r.dir.filePath(u"typo/ZAVA.FDB"_s);
    if (withFile)
        writeBytes(r.ini(), iniText(u"X.FDB"_s, u"0"_s, QString()));
    const QByteArray before = readBytes(r.ini());
    // Two yes answers are ready, so any question asked would be answered yes; the test requires
    // that none is asked.
    r.messages.answers = {true, true};
    if (launcher)
        r.open<TFLogin>();
    else
        r.open<TF_Setting>();
    r.fill(embedded(missing));
    r.pressOk();
    QVERIFY(r.messages.questions.isEmpty());
    QCOMPARE(r.messages.lastText(), ConnectionWindow::connectionFailedText());
    QVERIFY(!QFileInfo::exists(missing));
    // Not even the missing file's folder is made.
    QVERIFY(!QFileInfo::exists(r.dir.filePath(u"typo"_s)));
    QCOMPARE(readBytes(r.ini()), before);
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
