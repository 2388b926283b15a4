/*
 * Shows one framed line about the backups, with a button that opens the backups window. refresh
 * rebuilds the line from the backup folder when the box is made, each time it is shown, after the
 * button's window call returns, and when a followed background backup starts or finishes.
 */
#include "BackupStatusBox.h"

#include "BackgroundBackup.h"
#include "BackupStatus.h"

#include "core/Clock.h"
#include "shell/ScreenContext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kBackupsWindow = QStringLiteral("BK");
}

BackupStatusBox::BackupStatusBox(ScreenContext &ctx, QString iniPath, QWidget *parent)
    : QFrame(parent), m_ctx(ctx), m_iniPath(std::move(iniPath))
{
    setObjectName(QStringLiteral("BackupCard"));
    setFrameShape(QFrame::StyledPanel);
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(12, 6, 12, 6);
    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("BackupLine"));
    m_line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_line->setWordWrap(true);
    h->addWidget(m_line, 1);
    m_manage = new QPushButton(QStringLiteral("백업 관리"), this);
    m_manage->setObjectName(QStringLiteral("BackupManage"));
    connect(m_manage, &QPushButton::clicked, this, [this] {
        m_ctx.openers.openDocument(kBackupsWindow, m_ctx, this);
        refresh(); // the window may have made or deleted backups
    });
    h->addWidget(m_manage, 0, Qt::AlignTop);
    refresh();
}

void BackupStatusBox::follow(BackgroundBackup *backup)
{
    // m_backup is a QPointer, so if the followed backup is destroyed it becomes null and refresh
    // shows no failure of this process and nothing running.
    m_backup = backup;
    connect(backup, &BackgroundBackup::started, this, &BackupStatusBox::refresh);
    connect(backup, &BackgroundBackup::finished, this, &BackupStatusBox::refresh);
    refresh();
}

void BackupStatusBox::refresh()
{
    // The window registers its opener after the view is made: asked each time.
    m_manage->setEnabled(m_ctx.openers.has(kBackupsWindow));
    const BackupStatus status = BackupStatus::read(m_iniPath);
    // Without a followed backup, failure is empty and running is false, so the line shows only
    // what the folder and its record hold.
    const BackupLine line = describeBackups(status, m_ctx.clock.now(), m_backup ? m_backup->lastFailure() : QString(),
                                           m_backup && m_backup->running());
    m_line->setText(line.text);
    m_line->setProperty("alarm", line.alarm);
    // A style sheet, so that no skin's colours cover the red.
    m_line->setStyleSheet(line.alarm ? QStringLiteral("color: #d00000;") : QString());
}

void BackupStatusBox::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    refresh();
}
