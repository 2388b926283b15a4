// voVoDuzazeruzeve: compacts a Firebird database file by a backup and a restore on this machine.
#include "DatabasePicker.h"
#include "ToolSettings.h"
#include "voVoDuzazeruzeveMain.h"

#include "dbopt/FirebirdServices.h"
#include "shell/ProgramStart.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The tool's small files beside it, as they always were; an installed tool (the package's
// schema next to it) keeps them in the user's configuration folder, since nobody may write in
// the programs' folder.
QString settingsFolder()
{
    const QString programs = QCoreApplication::applicationDirPath();
    if (!QFileInfo::exists(programs + QStringLiteral("/../share/broker-office/db/schema.sql")))
        return programs;
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/broker-office");
    QDir().mkpath(folder);
    return folder;
}

} // namespace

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
    const QString folder = settingsFolder();
    // The local engine: no host name, the files are paths of this machine.
    FirebirdServices services(ServiceLogin{QString(), 0, QStringLiteral("SYSDBA"), ToolSettings::servicePassword(folder)});
    DialogDatabasePicker picker;
    TvoVoDuzazeruzeveMainForm window(services, picker, {folder, 100});
    window.show();
    return app.exec();
}
