#pragma once

#include "Global.h"

#include <QString>

// The keys of ZE_Voza.ini as the programs read and write them; names kept exactly as the
// installed files spell them ("Progam", "USERNAMR").
namespace Config {

inline const QString kDbSection = QStringLiteral("DataBase Configuration");
inline const QString kOfficeSection = QStringLiteral("Office Configuration");
inline const QString kProgramSection = QStringLiteral("Progam Configuration");
inline const QString kSkinSection = QStringLiteral("AlphaSkin Configuration");

inline const QString kFileName = QStringLiteral("ZE_Voza.ini");

// Where the programs in `programDir` keep ZE_Voza.ini: beside them when a file is there (existing
// installations) or when they are not an installed package (a build folder); for an installed
// package without one, in the user's configuration folder (the package's folder is nobody's).
QString pathFor(const QString &programDir);
// pathFor the folder of the running executable.
QString defaultPath();
// True when the programs in `programDir` are an installed package (its data files beside them).
bool isPackaged(const QString &programDir);
// The user's configuration folder of the programs (~/.config/broker-office).
QString userFolder();
// The machine's configuration folder of an installed package, which only the administrator writes.
inline const QString kSystemFolder = QStringLiteral("/etc/broker-office");
// Where a new office database goes by default in an installed package: the user's data folder.
QString defaultDatabasePath();

// Reads every key BrokerMain uses into the shared state (missing file or key: empty text).
void loadInto(C_Global &g, const QString &iniPath);

} // namespace Config
