/*
 * A modal dialog that lists the configured folder's backups, runs a forced backup cycle or a
 * restore of the chosen backup on a worker thread, and reports the outcome. The constructor reads
 * the settings, resolves the folder, builds the table, progress bar and buttons, then calls
 * refresh. Both actions go through runInBackground, which holds one QThread at a time. A non-null
 * m_worker is the busy state: it disables the buttons and the list and blocks closing. When the
 * thread finishes, the done callback runs on the window's thread, refreshes the list and shows the
 * message.
 */
#include "TFBackup.h"

#include "BackupRows.h"
#include "core/Clock.h"
#include "core/Config.h"
#include "core/ConnectionConfig.h"
#include "core/Global.h"
#include "dbopt/BackupCycle.h"
#include "dbopt/BackupRestore.h"
#include "dbopt/FirebirdServices.h"
#include "shell/Platform.h"
#include "shell/ScreenContext.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace {

QPushButton *button(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(text);
    return b;
}

// The server's or the system's own words under what failed.
QString detailsOf(const QStringList &lines)
{
    return lines.join(u'\n');
}

} // namespace

TFBackup::TFBackup(ScreenContext &ctx, QWidget *parent, const QString &iniPath)
    : QDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("TFBackup"));
    setWindowTitle(BackupWindowText::Title);
    setAccessibleName(BackupWindowText::Title);
    m_settings = BackupSettings::read(iniPath.isEmpty() ? Config::defaultPath() : iniPath);
    ConnectionConfig connection;
    connection.database = ctx.global.gDbDatabase;
    connection.host = ctx.global.gDbHostName;
    // The folder depends on both the database and the host passed to folderFor. An empty result
    // disables the backup button, and the label then tells how to set a folder.
    m_database = ConnectionConfig::trimmedValue(ctx.global.gDbDatabase);
    m_folder = m_settings.folderFor(connection);

    m_where = new QLabel(m_folder.isEmpty() ? BackupWindowText::NoFolder : QStringLiteral("백업 폴더: ") + m_folder, this);
    m_where->setObjectName(QStringLiteral("folderLabel"));
    m_where->setWordWrap(true);

    m_list = new QTableWidget(0, 4, this);
    m_list->setObjectName(QStringLiteral("backupList"));
    m_list->setAccessibleName(QStringLiteral("백업 목록"));
    m_list->setHorizontalHeaderLabels({QStringLiteral("날짜"), QStringLiteral("종류"), QStringLiteral("크기"),
                                       QStringLiteral("확인")});
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    // Wide enough for a date with its time, "일간·주간·월간" and a size in megabytes, also while
    // the list is still empty; the user may widen them.
    const int em = m_list->fontMetrics().horizontalAdvance(QStringLiteral("0"));
    for (const auto &[column, chars] : {std::pair{0, 18}, std::pair{1, 16}, std::pair{2, 14}})
        m_list->setColumnWidth(column, chars * em);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // The restore button depends on the selected row being a good backup, so it is rechecked on
    // every selection change.
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &TFBackup::updateButtons);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setAccessibleName(QStringLiteral("진행"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_step = new QLabel(this);
    m_step->setObjectName(QStringLiteral("stepLabel"));
    m_step->setAccessibleName(QStringLiteral("진행 단계"));

    m_backupNow = button(QStringLiteral("지금 백업"), QStringLiteral("backupNow"), this);
    m_restore = button(QStringLiteral("복원"), QStringLiteral("restore"), this);
    m_close = button(QStringLiteral("닫기"), QStringLiteral("close"), this);
    connect(m_backupNow, &QPushButton::clicked, this, &TFBackup::backupNow);
    connect(m_restore, &QPushButton::clicked, this, &TFBackup::restoreChosen);
    connect(m_close, &QPushButton::clicked, this, &TFBackup::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_backupNow);
    buttons->addWidget(m_restore);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_where);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_progress);
    layout->addWidget(m_step);
    layout->addLayout(buttons);
    resize(560, 420);
    refresh();
}

TFBackup::~TFBackup()
{
    // The work cannot be stopped halfway (a half-made backup or restore is worse than waiting).
    if (m_worker) {
        // Blocks until the work ends, because destroying a QThread that is still running is fatal
        // in Qt.
        m_worker->wait();
        delete m_worker;
    }
}

void TFBackup::open(ScreenContext &ctx, QWidget *parent)
{
    // The dialog has a parent and could be deleted while exec runs its event loop. The QPointer
    // then reads null, and deleting null does nothing.
    QPointer<TFBackup> window = new TFBackup(ctx, parent);
    window->exec();
    delete window.data();
}

void TFBackup::reject()
{
    // Escape, the window's close box and the Close button all end here, so a running backup or
    // restore keeps the window open until it finishes.
    if (!isBusy())
        QDialog::reject();
}

FirebirdServices TFBackup::services() const
{
    ServiceLogin login;
    login.host = ConnectionConfig::trimmedValue(m_ctx.global.gDbHostName);
    // A blank or non-numeric port becomes 0 through toInt. A blank user is not set on the login.
    login.port = m_ctx.global.gDbPort.trimmed().toInt();
    if (!m_ctx.global.gDbUser.trimmed().isEmpty())
        login.user = m_ctx.global.gDbUser.trimmed();
    login.password = m_ctx.global.gDbPassword;
    return FirebirdServices(login);
}

void TFBackup::refresh()
{
    QString error;
    const GenerationPolicy policy{m_settings.keepDaily, m_settings.keepWeekly, m_settings.keepMonthly};
    // The table is rebuilt from nothing on each call. A record that cannot be read gives no rows
    // and a detailed error naming the folder.
    const QList<BackupRow> rows = backupRows(m_folder, m_database, m_ctx.clock.now(), policy, &error);
    m_list->setRowCount(0);
    for (const BackupRow &row : rows) {
        const int r = m_list->rowCount();
        m_list->insertRow(r);
        const QStringList texts = {row.date, row.kind, row.size, row.verified};
        for (int c = 0; c < texts.size(); ++c) {
            auto *item = new QTableWidgetItem(texts.at(c));
            // Every cell of a row carries the file path (UserRole) and whether the backup is good
            // (UserRole + 1), so the first selected cell alone identifies the backup.
            item->setData(Qt::UserRole, row.path);
            item->setData(Qt::UserRole + 1, row.good);
            if (c == 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_list->setItem(r, c, item);
        }
    }
    if (!error.isEmpty())
        m_ctx.messages.showDetailed(MessageKind::Error, BackupText::RecordUnreadable + m_folder, error, this);
    updateButtons();
}

void TFBackup::updateButtons()
{
    const bool idle = !isBusy();
    m_backupNow->setEnabled(idle && !m_folder.isEmpty() && !m_database.isEmpty());
    const auto chosen = m_list->selectedItems();
    // Restore needs an idle window and a selected good backup. Failed backups are listed but
    // cannot be restored.
    m_restore->setEnabled(idle && !chosen.isEmpty() && chosen.first()->data(Qt::UserRole + 1).toBool());
    m_close->setEnabled(idle);
    m_list->setEnabled(idle);
}

void TFBackup::showProgress(int percent, const QString &step)
{
    m_progress->setValue(percent);
    m_step->setText(step);
}

void TFBackup::runInBackground(const QString &firstStep,
                               std::function<void(const std::function<void(int, QString)> &)> work,
                               std::function<void()> done)
{
    showProgress(0, firstStep);
    // The window outlives the work (its destructor waits), and a queued call to a deleted
    // window is dropped.
    auto progress = [this](int percent, QString step) {
        // Widgets may only be touched on the window's thread, so each progress report from the
        // worker is posted there instead of called directly.
        QMetaObject::invokeMethod(this, [this, percent, step] { showProgress(percent, step); }, Qt::QueuedConnection);
    };
    // m_worker is set before updateButtons, so the window already counts as busy when the controls
    // are disabled. start comes last, so finished cannot fire before its connection exists.
    m_worker = QThread::create([work = std::move(work), progress] { work(progress); });
    // Runs on the window's thread after the work returns. The thread object is deleted later, not
    // now, because its finished signal is still being delivered. Clearing m_worker ends the busy
    // state before done can open a message box.
    connect(m_worker, &QThread::finished, this, [this, done = std::move(done)] {
        m_worker->deleteLater();
        m_worker = nullptr;
        updateButtons();
        done();
    });
    updateButtons();
    m_worker->start();
}

void TFBackup::backupNow()
{
    if (isBusy() || m_folder.isEmpty())
        return;
    BackupPlan plan;
    plan.database = m_database;
    plan.folder = m_folder;
    plan.intervalDays = m_settings.intervalDays;
    // Uses the same keep counts that refresh passes to backupRows, so the kinds shown after the
    // cycle agree with what it kept.
    plan.policy = GenerationPolicy{m_settings.keepDaily, m_settings.keepWeekly, m_settings.keepMonthly};
    plan.force = true;
    plan.now = m_ctx.clock.now();
    // The worker fills the report and the done callback reads it after the thread ends, so it is
    // shared and outlives this call.
    auto report = std::make_shared<BackupCycleReport>();
    // The service login is built here from the global settings and captured by value, so the
    // worker reads no window state.
    FirebirdServices fb = services();
    runInBackground(
        QStringLiteral("백업 시작"),
        [plan, report, fb](const std::function<void(int, QString)> &progress) mutable {
            *report = runBackupCycle(fb, plan, [&](int percent, const QString &step) { progress(percent, step); });
        },
        [this, report] {
            // The list is refreshed first, so a new or failed file is already listed when the
            // message appears. A failure names the file kept as failed, problems give a warning,
            // and otherwise plain information is shown.
            refresh();
            const BackupOutcome &o = report->outcome;
            if (!o.good) {
                QString text = o.headline;
                if (!o.file.isEmpty())
                    text += u'\n' + BackupText::KeptAsFailed + o.file;
                m_ctx.messages.showDetailed(MessageKind::Error, text, detailsOf(o.details), this);
                return;
            }
            if (!report->problems.isEmpty()) {
                m_ctx.messages.showDetailed(MessageKind::Warning, o.headline, detailsOf(report->problems), this);
                return;
            }
            m_ctx.messages.information(o.headline, this);
        });
}

void TFBackup::restoreChosen()
{
    const auto chosen = m_list->selectedItems();
    if (isBusy())
        return;
    if (chosen.isEmpty()) {
        m_ctx.messages.information(BackupWindowText::ChooseOne, this);
        return;
    }
    const QString backup = chosen.first()->data(Qt::UserRole).toString();
    const QString date = m_list->item(chosen.first()->row(), 0)->text();
    // Nothing runs until the user confirms. The question names the backup's date and path and the
    // file name the current database will be kept under.
    if (!m_ctx.messages.confirm(
            BackupWindowText::Ask.arg(date, backup, QFileInfo(beforeRestorePathFor(m_database)).fileName()), this))
        return;
    auto outcome = std::make_shared<RestoreOutcome>();
    FirebirdServices fb = services();
    const QString database = m_database;
    runInBackground(
        QStringLiteral("복원 시작"),
        [backup, database, outcome, fb](const std::function<void(int, QString)> &progress) mutable {
            BackupRestore restorer(fb, [&](int percent, const QString &step) { progress(percent, step); });
            *outcome = restorer.restore(backup, database, true);
        },
        [this, outcome, backup] {
            refresh();
            // A full restore names where the old database was kept, if anywhere. An in-use but
            // prepared restore asks the user to close the programs and finish with the command.
            // Anything else is an error with its details.
            if (outcome->restored) {
                m_ctx.messages.information(outcome->keptAs.isEmpty() ? outcome->headline
                                                                     : outcome->headline + u'\n' + RestoreText::KeptAs + outcome->keptAs,
                                           this);
            } else if (outcome->inUse && outcome->prepared) {
                m_ctx.messages.warning(BackupWindowText::CloseToFinish.arg(outcome->headline, backup), this);
            } else {
                m_ctx.messages.showDetailed(MessageKind::Error, outcome->headline, detailsOf(outcome->details), this);
            }
        });
}
