#include "MainScreens.h"

#include "core/Clock.h"
#include "core/Config.h"
#include "core/Global.h"
#include "shell/ExitWhenShown.h"
#include "shell/Platform.h"
#include "shell/ProgramStart.h"
#include "shell/QtPrintOutput.h"
#include "shell/SingleInstanceGuard.h"
#include "shell/TerminationSignals.h"
#include "shell/TFMain.h"

#include <QApplication>
#include <QFont>

int main(int argc, char *argv[])
{
    // Before any thread starts, so that every thread inherits it.
    TerminationSignals::blockInEveryThread();
    ProgramStart::useOwnEngineLockFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BrokerMain"));
    ProgramStart::loadQtKoreanTexts(app);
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

    if (!window.start())
        return 1;
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &TFMain::endOnSignal);

    ExitWhenShown probe(qEnvironmentVariableIsSet("BROKER_REPORT_SHOWN"));
    if (qEnvironmentVariableIsSet("BROKER_EXIT_WHEN_SHOWN") || qEnvironmentVariableIsSet("BROKER_REPORT_SHOWN"))
        window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
