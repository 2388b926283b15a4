// voVoDuzazeruzeve: compacts a Firebird database file by a backup and a restore on this machine.
#include "DatabasePicker.h"
#include "ToolSettings.h"
#include "voVoDuzazeruzeveMain.h"

#include "dbopt/FirebirdServices.h"
#include "shell/ProgramStart.h"
#include "shell/input/CompositionKeeper.h"

#include <QApplication>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // The engine runs in this process; nothing of it may wait for typed input.
    std::freopen("/dev/null", "r", stdin);
    // Standard output and error are files of their own even when started without them: the
    // engine's console is read through the first, and a file opened later must never get
    // either number.
    if (::fcntl(STDOUT_FILENO, F_GETFD) < 0)
        std::freopen("/dev/null", "w", stdout);
    if (::fcntl(STDERR_FILENO, F_GETFD) < 0)
        std::freopen("/dev/null", "w", stderr);
    ProgramStart::useOwnEngineLockFolder();
    QApplication app(argc, argv);
    ProgramStart::loadQtKoreanTexts(app);
    // Its file dialog has text fields too; the other programs get this with Enter navigation.
    CompositionKeeper::install();
    const QString programDir = QCoreApplication::applicationDirPath();
    // The local engine: no host name, the files are paths of this machine.
    FirebirdServices services(ServiceLogin{QString(), 0, QStringLiteral("SYSDBA"),
                                           ToolSettings::servicePassword(ToolSettings::serviceFiles(programDir))});
    DialogDatabasePicker picker;
    TvoVoDuzazeruzeveMainForm window(services, picker, {ToolSettings::settingsFolder(programDir), 100});
    window.show();
    return app.exec();
}
