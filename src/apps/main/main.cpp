#include "MainScreens.h"

#include "core/Clock.h"
#include "core/Config.h"
#include "core/Global.h"
#include "screens/dashboard/BackgroundBackup.h"
#include "shell/ExitWhenShown.h"
#include "shell/Platform.h"
#include "shell/ProgramStart.h"
#include "shell/QtPrintOutput.h"
#include "shell/SingleInstanceGuard.h"
#include "shell/TerminationSignals.h"
#include "shell/TFMain.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// Runs `action` once, after the window's first paint: what it starts never holds up the first
// sight of the window.
class AfterFirstPaint : public QObject
{
public:
    explicit AfterFirstPaint(std::function<void()> action) : m_action(std::move(action)) {}

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && m_action) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(m_action, {}));
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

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
    BackgroundBackup backup(window.configPath(), clock);
    showBackupsOnStartView(window, backup);

    if (!window.start())
        return 1;
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &TFMain::endOnSignal);

    ExitWhenShown probe(qEnvironmentVariableIsSet("BROKER_REPORT_SHOWN"));
    if (qEnvironmentVariableIsSet("BROKER_EXIT_WHEN_SHOWN") || qEnvironmentVariableIsSet("BROKER_REPORT_SHOWN"))
        window.installEventFilter(&probe);
    // The backup's thread starts once the window is there. (The local engine also takes this
    // process's standard output while it backs up, so the probe's line must be out before.)
    AfterFirstPaint backupStart([&backup] { backup.startIfDue(); });
    window.installEventFilter(&backupStart);
    window.show();
    const int status = app.exec();
    // The window has closed its connection: a backup still running is stopped, not waited for.
    backup.stop();
    return status;
}
