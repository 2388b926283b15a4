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

// Folder of the running executable + ZE_Voza.ini.
QString defaultPath();

// Reads every key BrokerMain uses into the shared state (missing file or key: empty text).
void loadInto(C_Global &g, const QString &iniPath);

} // namespace Config
