#pragma once

#include <QFrame>
#include <QPointer>

class BackgroundBackup;
class QLabel;
class QPushButton;
struct ScreenContext;

// The start view's backup line: the last good backup (when, size, verified), in red when it is
// older than twice the interval or the last attempt failed, and the button to the backups window.
class BackupStatusBox : public QFrame
{
    Q_OBJECT
public:
    BackupStatusBox(ScreenContext &ctx, QString iniPath, QWidget *parent = nullptr);

    // Follows the program's own backup: says when one runs, reads the folder again when it ends.
    void follow(BackgroundBackup *backup);
    // Reads the backup folder again (a listing of it and its record: no database).
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;

private:
    ScreenContext &m_ctx;
    QString m_iniPath;
    QPointer<BackgroundBackup> m_backup;
    QLabel *m_line = nullptr;
    QPushButton *m_manage = nullptr;
};
