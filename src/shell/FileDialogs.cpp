/*
 * Opens Qt's file-open dialog with no caption or start folder.
 */
#include "FileDialogs.h"

#include <QFileDialog>

QString QtFileDialogs::openFileName(QWidget *parent, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}
