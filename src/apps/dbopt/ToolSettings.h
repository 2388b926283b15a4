#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// The tool's own small files in the folder of the executable; it reads no file of the other
// programs.
namespace ToolSettings {

inline const QString kLookFile = QStringLiteral("qvSkinNumber.ini");
inline const QString kPlacementFile = QStringLiteral("qvFormPct.ini");
// Optional and never written by the tool: [Service] Password for the server's administrator.
inline const QString kServiceFile = QStringLiteral("qvService.ini");
inline constexpr int kDefaultLook = 4;

// The look index of qvSkinNumber.ini, which is created with 4 when missing. A value that is no
// index of the list gives the default.
int readLook(const QString &folder, int lookCount);
void writeLook(const QString &folder, int index);

// Window state, normal position and active control.
void savePlacement(const QString &folder, const QWidget &window);
void restorePlacement(const QString &folder, QWidget &window);

// The administrator password for the services manager ("quietfern" unless the file says else).
QString servicePassword(const QString &folder);

} // namespace ToolSettings
