#pragma once

#include <QString>

class QCoreApplication;

// Start-up steps of every program. A library of its own (Qt Core only), so the compaction
// tool takes them without linking the shell.
namespace ProgramStart {

// Gives the embedded Firebird engine a lock folder of the user's own, so any user of the machine
// can open a database file without belonging to the server's group. The engine reads
// FIREBIRD_LOCK once, when it first starts in the process: call this before anything touches
// the Firebird client. A value set already (a private server's, a test's) is kept, and so is the
// engine's machine-wide folder when it shares database files between processes (its
// coordination between users lives there). Returns the folder set, or an empty text.
QString useOwnEngineLockFolder();

// The folder chosen for this user: below XDG_RUNTIME_DIR when the session has one, else in the
// user's cache folder.
QString ownEngineLockFolder();

// True when the engine configuration `firebirdConf` (the text of firebird.conf) runs it in a mode
// that opens database files shared between processes; the default, Super, opens each file for
// one process only, so a second process of any user is refused.
bool engineSharesDatabaseFiles(const QString &firebirdConf);

// The configuration file the embedded engine reads.
QString engineConfigPath();

// Qt's own texts (message-box buttons, the file dialog) in Korean, as every text of the
// programs is; false when the translation is not installed.
bool loadQtKoreanTexts(QCoreApplication &app);

} // namespace ProgramStart
