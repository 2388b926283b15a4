#include "DatabasePicker.h"

#include <QFileDialog>

QString DialogDatabasePicker::pick(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The captions are shown as they stand; the trailing group holds the patterns Qt matches
    // ("*" for every file: "*.*" would miss names without a dot here).
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters({QStringLiteral("Firebird (*.fdb), Interbase (*.gdb) (*.fdb *.gdb *.FDB *.GDB)"),
                           QStringLiteral("모든파일 (*.*) (*)")});
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}
