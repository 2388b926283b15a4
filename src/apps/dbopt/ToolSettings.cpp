/*
 * Finds and writes the tool's small INI files: the look index, the window placement and an
 * optional service password. settingsFolder() decides where the look and placement files live.
 * readLook/writeLook and savePlacement/restorePlacement read and write them there, creating the
 * folder before any write. serviceFiles() gives an ordered search list, and servicePassword()
 * reads that list.
 */
#include "ToolSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace ToolSettings {

namespace {
// Joins folder and file name with the platform separator and does not touch the disk.
QString at(const QString &folder, const QString &file) { return QDir(folder).filePath(file); }
// A user's configuration folder may not be there yet.
QString madeAt(const QString &folder, const QString &file)
{
    // mkpath also creates any missing parent folders and does nothing when the folder is already
    // there.
    QDir().mkpath(folder);
    return at(folder, file);
}
} // namespace

QString settingsFolder(const QString &programDir)
{
    // Installed, its files live with the other programs' settings; a look file beside the
    // programs (an existing installation) keeps winning, as ZE_Voza.ini does.
    if (!Config::isPackaged(programDir) || QFileInfo::exists(at(programDir, kLookFile)))
        return programDir;
    // An installed package with no look file beside the programs uses the per-user folder.
    return Config::userFolder();
}

// Order matters: servicePassword() stops at the first of these that exists.
QStringList serviceFiles(const QString &programDir, const QString &systemFolder)
{
    if (!Config::isPackaged(programDir))
        return {at(programDir, kServiceFile)};
    return {at(Config::userFolder(), kServiceFile), at(systemFolder, kServiceFile)};
}

int readLook(const QString &folder, int lookCount)
{
    const QString path = at(folder, kLookFile);
    // Writing the default first means the file is always there to read, and the value read back is
    // 4.
    if (!QFileInfo::exists(path))
        writeLook(folder, kDefaultLook);
    QSettings ini(path, QSettings::IniFormat);
    bool ok = false;
    // The value is read as text and trimmed, so " 2 " gives 2; "abc" fails toInt and "7" with five
    // looks is out of range, and both give the default.
    const int index = ini.value(QStringLiteral("SkinNumber/Number")).toString().trimmed().toInt(&ok);
    return ok && index >= 0 && index < lookCount ? index : kDefaultLook;
}

void writeLook(const QString &folder, int index)
{
    QSettings ini(madeAt(folder, kLookFile), QSettings::IniFormat);
    // Stored as text, which is the form readLook parses.
    ini.setValue(QStringLiteral("SkinNumber/Number"), QString::number(index));
    ini.sync();
}

void savePlacement(const QString &folder, const QWidget &window)
{
    QSettings ini(madeAt(folder, kPlacementFile), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Placement"));
    ini.setValue(QStringLiteral("State"), window.isMinimized() ? QStringLiteral("Minimized") : QStringLiteral("Normal"));
    // normalGeometry is the restored position, so a minimized window still saves where it will
    // reappear; only the position is kept, since the window has a fixed size.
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
    // A missing file or group leaves the centred position from showEvent untouched.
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
    // The saved control is looked up by object name among the window's children; an empty or
    // unknown name changes no focus.
    if (QWidget *w = active.isEmpty() ? nullptr : window.findChild<QWidget *>(active))
        w->setFocus();
}

QString servicePassword(const QStringList &files)
{
    // The first existing file decides even when it has no [Service] Password: the built-in default
    // is then returned and later files are not read.
    for (const QString &path : files) {
        if (!QFileInfo::exists(path))
            continue;
        QSettings ini(path, QSettings::IniFormat);
        return ini.value(QStringLiteral("Service/Password"), QStringLiteral("quietfern")).toString();
    }
    return QStringLiteral("quietfern");
}

} // namespace ToolSettings
