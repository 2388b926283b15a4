#include "MainScreens.h"

#include "core/Clock.h"
#include "core/Config.h"
#include "core/Global.h"
#include "screens/dashboard/BackgroundBackup.h"
#include "shell/ExitWhenShown.h"
#include "shell/Platform.h"
#include "shell/QtPrintOutput.h"
#include "shell/SingleInstanceGuard.h"
#include "shell/TerminationSignals.h"
#include "shell/TFMain.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

int main(int argc, char *argv[])
{
    // Before any thread starts, so that every thread inherits it.
    TerminationSignals::blockInEveryThread();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BrokerMain"));
    QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 10));

    SingleInstanceGuard guard(SingleInstanceGuard::defaultKey(QStringLiteral("BrokerMain")));
    if (!guard.claim())
        return 0; // the running instance has been brought forward

    C_Global global;
    QtMessages messages;
    QtDesktop desktop;
    SystemClock clock;
    QtPrintOutput printOutput;

    TFMain window(global, QStringLiteral("BrokerMain"), messages, desktop, clock, printOutput, Config::defaultPath());
    QObject::connect(&guard, &SingleInstanceGuard::raiseRequested, &window, &TFMain::raiseFromSecondStart);
    registerMainScreens(window);
    BackgroundBackup backup(Config::defaultPath(), clock);
    showBackupsOnStartView(window, backup);

    if (!window.start())
        return 1;
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &TFMain::endOnSignal);

    ExitWhenShown probe(qEnvironmentVariableIsSet("BROKER_REPORT_SHOWN"));
    if (qEnvironmentVariableIsSet("BROKER_EXIT_WHEN_SHOWN") || qEnvironmentVariableIsSet("BROKER_REPORT_SHOWN"))
        window.installEventFilter(&probe);
    window.show();
    // Once the event loop runs: the backup's thread starts beside the window, never before it.
    QTimer::singleShot(0, &backup, [&backup] { backup.startIfDue(); });
    const int status = app.exec();
    // The window has closed its connection: a backup still running is stopped, not waited for.
    backup.stop();
    return status;
}
