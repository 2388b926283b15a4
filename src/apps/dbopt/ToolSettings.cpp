#include "ToolSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace ToolSettings {

namespace {
QString at(const QString &folder, const QString &file) { return QDir(folder).filePath(file); }
} // namespace

int readLook(const QString &folder, int lookCount)
{
    const QString path = at(folder, kLookFile);
    if (!QFileInfo::exists(path))
        writeLook(folder, kDefaultLook);
    QSettings ini(path, QSettings::IniFormat);
    bool ok = false;
    const int index = ini.value(QStringLiteral("SkinNumber/Number")).toString().trimmed().toInt(&ok);
    return ok && index >= 0 && index < lookCount ? index : kDefaultLook;
}

void writeLook(const QString &folder, int index)
{
    QSettings ini(at(folder, kLookFile), QSettings::IniFormat);
    ini.setValue(QStringLiteral("SkinNumber/Number"), QString::number(index));
    ini.sync();
}

void savePlacement(const QString &folder, const QWidget &window)
{
    QSettings ini(at(folder, kPlacementFile), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Placement"));
    ini.setValue(QStringLiteral("State"), window.isMinimized() ? QStringLiteral("Minimized") : QStringLiteral("Normal"));
    const QRect r = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    ini.setValue(QStringLiteral("Left"), r.x());
    ini.setValue(QStringLiteral("Top"), r.y());
    const QWidget *focus = window.focusWidget();
    ini.setValue(QStringLiteral("ActiveControl"), focus ? focus->objectName() : QString());
    ini.endGroup();
    ini.sync();
}

void restorePlacement(const QString &folder, QWidget &window)
{
    QSettings ini(at(folder, kPlacementFile), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Placement"));
    if (!ini.contains(QStringLiteral("Left")))
        return;
    const QPoint topLeft(ini.value(QStringLiteral("Left")).toInt(), ini.value(QStringLiteral("Top")).toInt());
    // A position from a screen that is gone leaves the window centred.
    const QScreen *screen = QGuiApplication::screenAt(topLeft + QPoint(20, 20));
    if (screen)
        window.move(topLeft);
    if (ini.value(QStringLiteral("State")).toString() == QLatin1String("Minimized"))
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
    const QString active = ini.value(QStringLiteral("ActiveControl")).toString();
    if (QWidget *w = active.isEmpty() ? nullptr : window.findChild<QWidget *>(active))
        w->setFocus();
}

QString servicePassword(const QString &folder)
{
    QSettings ini(at(folder, kServiceFile), QSettings::IniFormat);
    return ini.value(QStringLiteral("Service/Password"), QStringLiteral("quietfern")).toString();
}

} // namespace ToolSettings
