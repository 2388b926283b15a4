#include "screens/login/TFLogin.h"
#include "core/Config.h"
#include "core/IniFile.h"
#include "shell/ExitWhenShown.h"
#include "shell/FileDialogs.h"
#include "shell/MachineInfo.h"
#include "shell/Platform.h"
#include "shell/ProgramStart.h"
#include "shell/Skins.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ProgramStart::useOwnEngineLockFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BrokerLogin"));
    ProgramStart::loadQtKoreanTexts(app);

    // The look the office chose in the office program.
    Skins::apply(IniFile(Config::defaultPath()).readString(Config::kSkinSection, QStringLiteral("SKINName")));

    QtMessages messages;
    QtDesktop desktop;
    SystemMachineInfo machine;
    QtFileDialogs fileDialogs;
    TFLogin window({messages, desktop, machine, fileDialogs, QCoreApplication::applicationDirPath(), QString()});

    // For tests that start the real program: report the first paint and end.
    ExitWhenShown probe;
    if (qEnvironmentVariableIsSet("BROKER_EXIT_WHEN_SHOWN"))
        window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
