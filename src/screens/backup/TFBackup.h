#pragma once

#include "core/BackupSettings.h"

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;
struct ScreenContext;
class FirebirdServices;

// The backups window: the backups of the configured folder, newest first; a backup made now in
// the background; a chosen backup restored. The office program holds the database open while it
// runs, so a restore from here restores and verifies the backup beside the database and then
// tells the office to close the program and finish with "BrokerBackup --restore FILE", which swaps
// the files once nobody has the database open (a swap under a running program is never done).
class TFBackup : public QDialog
{
    Q_OBJECT
public:
    // `iniPath`: where the backup settings are read; empty: the program's ZE_Voza.ini.
    explicit TFBackup(ScreenContext &ctx, QWidget *parent = nullptr, const QString &iniPath = {});
    ~TFBackup() override;

    // The opener of the start view ("BK"): shown modally, returns when closed.
    static void open(ScreenContext &ctx, QWidget *parent);

    QString database() const { return m_database; }
    QString folder() const { return m_folder; }
    bool isBusy() const { return m_worker != nullptr; }
    void refresh();

protected:
    void reject() override;

private:
    void backupNow();
    void restoreChosen();
    void updateButtons();
    // Runs `work` off the window's thread; `done` follows on it. The window stays responsive
    // and cannot be closed meanwhile.
    void runInBackground(const QString &firstStep, std::function<void(const std::function<void(int, QString)> &)> work,
                         std::function<void()> done);
    void showProgress(int percent, const QString &step);
    FirebirdServices services() const;

    ScreenContext &m_ctx;
    BackupSettings m_settings;
    QString m_database;
    QString m_folder;
    QTableWidget *m_list = nullptr;
    QPushButton *m_backupNow = nullptr;
    QPushButton *m_restore = nullptr;
    QPushButton *m_close = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_step = nullptr;
    QLabel *m_where = nullptr;
    QThread *m_worker = nullptr;
};

namespace BackupWindowText {
inline const QString Title = QStringLiteral("백업");
inline const QString NoFolder = QStringLiteral("백업 폴더가 정해지지 않았습니다. 설정 파일의 [Backup Configuration] FOLDER= 에 백업 폴더를 적으십시오.");
inline const QString ChooseOne = QStringLiteral("복원할 백업을 목록에서 고르십시오.");
inline const QString Ask = QStringLiteral("%1 백업으로 데이터베이스를 복원하시겠습니까?\n%2\n\n지금의 데이터베이스는 지우지 않고 %3 이름으로 남겨 둡니다.");
inline const QString CloseToFinish =
    QStringLiteral("%1\n\n이 백업은 되살려 확인했고 복원할 수 있습니다. 이 사무 프로그램도 데이터베이스를 열고 있으므로 "
                   "데이터베이스를 쓰는 프로그램을 모두 닫은 뒤 다음 명령으로 복원하십시오:\nBrokerBackup --restore \"%2\"");
} // namespace BackupWindowText
