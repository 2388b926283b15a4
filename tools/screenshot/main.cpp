// screenshot OUTDIR DATABASE: opens the main window on DATABASE and saves what a user sees,
// in two skins, with each screen the menu can open.
#include "MainScreens.h"

#include "core/Clock.h"
#include "core/Global.h"
#include "core/IniFile.h"
#include "shell/Platform.h"
#include "shell/QtPrintOutput.h"
#include "shell/Skins.h"
#include "screens/contracts/ContractKinds.h"
#include "screens/login/TFLogin.h"
#include "screens/login/TF_Setting.h"
#include "shell/FileDialogs.h"
#include "shell/MachineInfo.h"
#include "shell/Screen.h"
#include "screens/backup/TFBackup.h"
#include "screens/dashboard/BackgroundBackup.h"
#include "shell/TFMain.h"
#include "shell/input/DocumentScrollArea.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

// Messages are printed, not shown: nothing may wait for a click here.
class PrintedMessages final : public IMessages
{
public:
    // Prints the text to stderr and returns at once, so no modal box can stop the run.
    void show(MessageKind, const QString &text, QWidget *) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    // Every question is answered no, so any step that asks first is declined.
    bool confirm(const QString &, QWidget *) override { return false; }
};

class PrintedDesktop final : public IDesktop
{
public:
    void openUrl(const QUrl &url) override { std::fprintf(stderr, "open: %s\n", qPrintable(url.toString())); }
    bool startProgram(const QString &) override { return false; }
};

// Keeps processing events for ms milliseconds, in 20 ms sleeps, so layouts, timers and paints run.
// A plain sleep would leave the window unpainted.
void settle(int ms = 300)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

void save(QWidget &window, const QString &path)
{
    // Settling before each grab makes the shot show the state after the last click or scroll.
    settle();
    QPixmap shot = window.screen()->grabWindow(window.winId());
    if (shot.isNull() || shot.width() < 10)
        shot = window.grab();
    shot.save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Set before any widget exists, so every shot uses the same font.
    QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 10));
    if (argc < 3) {
        std::fprintf(stderr, "usage: screenshot OUTDIR DATABASE\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    // The settings file lives in a temporary directory and vanishes at exit. It points the program
    // at DATABASE with an empty host and password, port 0, and a fixed office name.
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("ZE_Voza.ini"));
    const QString db = QStringLiteral("DataBase Configuration");
    const QString office = QStringLiteral("Office Configuration");
    IniFile(ini).writeEntries({{db, QStringLiteral("DATABASE"), QString::fromLocal8Bit(argv[2])},
                               {db, QStringLiteral("HOSTNAME"), QString()},
                               {db, QStringLiteral("PROTOCOL"), QStringLiteral("firebird-2.5")},
                               {db, QStringLiteral("PORTSPEC"), QStringLiteral("0")},
                               {db, QStringLiteral("USERNAMR"), QStringLiteral("SYSDBA")},
                               {db, QStringLiteral("PASSWORD"), QString()},
                               {office, QStringLiteral("사무실 명칭"), QStringLiteral("한빛공인중개사사무소")}});

    // Counts finished skin passes. The exit code is 0 only when both passes got through.
    int shots = 0;
    // The skin is written to the settings file before TFMain is built. Each pass also builds a
    // fresh global, window and helpers, so nothing from the first skin carries into the second.
    for (const QString &skin : {QStringLiteral("Office2010 Blue"), QStringLiteral("DarkGlass")}) {
        IniFile(ini).writeString(QStringLiteral("AlphaSkin Configuration"), QStringLiteral("SKINName"), skin);
        C_Global global;
        PrintedMessages messages;
        PrintedDesktop desktop;
        SystemClock clock;
        QtPrintOutput printOutput;
        TFMain window(global, QStringLiteral("shots"), messages, desktop, clock, printOutput, ini);
        registerMainScreens(window);
        if (!window.start())
            return 1;
        // The start view's backup line as the office sees it before its first backup.
        BackgroundBackup backup(ini, clock);
        showBackupsOnStartView(window, backup);
        window.show();
        // Spaces are dropped for file names: "Office2010 Blue" gives main-Office2010Blue.png.
        const QString tag = QString(skin).remove(QLatin1Char(' '));
        save(window, QStringLiteral("%1/main-%2.png").arg(out, tag));
        {
            TFBackup backups(window.context(), &window, ini);
            backups.show();
            save(backups, QStringLiteral("%1/backups-%2.png").arg(out, tag));
        }
        for (const auto &[button, name] : {std::pair{"sBitBtn1", "settings"}, std::pair{"sBitBtn2", "register"}, std::pair{"sBitBtn3", "select"},
              std::pair{"sBitBtn9", "browser"}, std::pair{"sBitBtn6", "links"}, std::pair{"sBitBtn7", "about"}}) {
            auto *b = window.findChild<QPushButton *>(QString::fromLatin1(button));
            // A missing or disabled button is skipped and leaves no file.
            if (!b || !b->isEnabled())
                continue;
            b->click();
            save(window, QStringLiteral("%1/%2-%3.png").arg(out, QString::fromLatin1(name), tag));
            // Closing the embedded screen returns the window to its start view before the next
            // button.
            if (QWidget *screen = window.embeddedScreen())
                screen->close();
            settle(100);
        }
        // The contract screens, top to bottom, in the first skin only.
        if (shots == 0) {
            global.gPropertyKind = QStringLiteral("아파트");
            // Each contract kind is shown at four scroll offsets, each one viewport height apart.
            // With a 500-pixel viewport, page 2 sets the value to 1000. The scroll bar clamps
            // values to its range, so on a short document the later pages can repeat the last one.
            for (int kind = 1; kind <= 4; ++kind) {
                Screen *contract = window.context().openers.createScreen(ContractKinds::ofSelectorIndex(kind).code, window.context(), &window);
                contract->embedIn(window.containerPanel());
                auto *scroll = contract->findChild<DocumentScrollArea *>();
                for (int page = 0; page < 4; ++page) {
                    scroll->verticalScrollBar()->setValue(page * scroll->viewport()->height());
                    save(window, QStringLiteral("%1/contract%2-%3.png").arg(out).arg(kind).arg(page));
                }
                // The contract screen is deleted before the next kind is embedded, so only one
                // occupies the panel.
                delete contract;
            }
        }
        ++shots;
        window.close();
    }

    // The launcher's and the settings program's windows over the same settings file.
    {
        PrintedMessages messages;
        PrintedDesktop desktop;
        SystemMachineInfo machine;
        QtFileDialogs files;
        const ConnectionWindowContext ctx{messages, desktop, machine, files, dir.path(), QStringLiteral("shots-test")};
        Skins::apply(QString()); // the plain look of an office that chose no skin
        TFLogin login(ctx);
        login.show();
        save(login, QStringLiteral("%1/login.png").arg(out));
        login.close();
        Skins::apply(QStringLiteral("Office2010 Blue"));
        TF_Setting setting(ctx);
        setting.show();
        save(setting, QStringLiteral("%1/setup.png").arg(out));
        setting.close();
    }
    // Returns 1 if a start failed partway; here that means fewer than two passes.
    return shots == 2 ? 0 : 1;
}
