#pragma once

#include "core/Config.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

// The tool's own small files; it reads no file of the other programs. In a build folder or an
// installation of old they are beside the executable; in an installed package, where only the
// administrator may write beside the programs, they are in the user's configuration folder.
namespace ToolSettings {

inline const QString kLookFile = QStringLiteral("qvSkinNumber.ini");
inline const QString kPlacementFile = QStringLiteral("qvFormPct.ini");
// Optional and never written by the tool: [Service] Password for the server's administrator.
inline const QString kServiceFile = QStringLiteral("qvService.ini");
inline constexpr int kDefaultLook = 4;

// The folder of the look and placement files for the tool in `programDir`.
QString settingsFolder(const QString &programDir);
// The qvService.ini files looked at, the first one there wins: beside the tool when it is not an
// installed package; else the user's configuration folder, then `systemFolder` (never beside the
// programs, a folder every user reads).
QStringList serviceFiles(const QString &programDir, const QString &systemFolder = Config::kSystemFolder);

// The look index of qvSkinNumber.ini, which is created with 4 when missing. A value that is no
// index of the list gives the default.
int readLook(const QString &folder, int lookCount);
void writeLook(const QString &folder, int index);

// Window state, normal position and active control.
void savePlacement(const QString &folder, const QWidget &window);
void restorePlacement(const QString &folder, QWidget &window);

// The administrator password for the services manager: the first of `files` that exists says it,
// "quietfern" when none does.
QString servicePassword(const QStringList &files);

} // namespace ToolSettings
