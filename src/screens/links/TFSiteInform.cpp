/*
 * Builds the link board: one row per section, each with a coloured caption and two fixed-width
 * columns of LinkLabels filled from the SiteLinks table, all inside a board frame under the top
 * bar. Clicking a label that has a target stores its address in the global URL and hands it to the
 * desktop. A double-click on the board frame, caught by an event filter installed on that frame,
 * closes the screen.
 */
#include "TFSiteInform.h"

#include "LinkLabel.h"
#include "SiteLinks.h"
#include "core/Global.h"
#include "shell/Platform.h"
#include "shell/TopBar.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Each row is 28 pixels high, so section 0's right column of 8 rows, blanks included, stands 224
// pixels tall. Blank rows keep their place in the grid.
constexpr int kRowHeight = 28;
constexpr int kColumnWidth = 330;
constexpr int kCaptionWidth = 150;
const QColor kCaptionColor(67, 76, 88);
} // namespace

TFSiteInform::TFSiteInform(ScreenContext &ctx, QWidget *owner)
    : Screen(ctx, owner)
{
    setObjectName(QStringLiteral("FSiteInform"));
    auto *topBar = new TopBar(this, QStringLiteral("sPanel1"));
    m_close = topBar->addCloseButton(QStringLiteral("sBitBtn1"), QStringLiteral("닫기"), QSize(90, 0));

    m_board = new QFrame(this);
    m_board->setObjectName(QStringLiteral("sPanel2"));
    m_board->setAutoFillBackground(true);
    m_board->setBackgroundRole(QPalette::Base);
    m_board->installEventFilter(this);
    auto *board = new QVBoxLayout(m_board);
    board->setContentsMargins(24, 20, 24, 20);
    board->setSpacing(16);
    // Sections are built top to bottom and aligned left, so their fixed widths do not stretch with
    // the window. The final stretch gathers spare height below the last section.
    for (int section = 0; section < kSiteSectionCount; ++section)
        board->addWidget(buildSection(section), 0, Qt::AlignLeft);
    board->addStretch(1);
    topBar->column()->addWidget(m_board, 1);
}

QWidget *TFSiteInform::buildSection(int section)
{
    auto *frame = new QFrame(m_board);
    frame->setObjectName(QStringLiteral("section%1").arg(section + 1));
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);

    auto *caption = new QLabel(siteSectionCaption(section), frame);
    caption->setObjectName(QStringLiteral("sectionCaption%1").arg(section + 1));
    caption->setAccessibleName(caption->text());
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    caption->setFixedWidth(kCaptionWidth);
    // The board is drawn in the Base role, which its children would otherwise inherit.
    caption->setAutoFillBackground(true);
    caption->setBackgroundRole(QPalette::Window);
    caption->setForegroundRole(QPalette::WindowText);
    QPalette pal = caption->palette();
    pal.setColor(QPalette::Window, kCaptionColor);
    pal.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(pal);
    QFont captionFont = caption->font();
    captionFont.setPixelSize(15);
    captionFont.setBold(true);
    caption->setFont(captionFont);
    caption->setContentsMargins(8, 8, 8, 8);
    row->addWidget(caption);

    QVBoxLayout *columns[2];
    // Index 0 is the left column and index 1 the right, matching the values of SiteLink::Column
    // that pick one below.
    for (auto &column : columns) {
        column = new QVBoxLayout;
        column->setSpacing(0);
        auto *holder = new QWidget(frame);
        holder->setFixedWidth(kColumnWidth);
        holder->setLayout(column);
        column->setContentsMargins(0, 0, 0, 0);
        row->addWidget(holder);
    }
    // The whole table is walked for each section and only that section's rows are kept, so each
    // column lists its rows in table order.
    for (const SiteLink &link : siteLinks()) {
        if (link.section != section)
            continue;
        auto *label = new LinkLabel(QString::fromUtf16(link.caption), link.opens(), frame);
        label->setObjectName(QString::fromUtf16(link.name));
        label->setFixedHeight(kRowHeight);
        columns[link.column]->addWidget(label);
        if (link.opens())
            connect(label, &LinkLabel::clicked, this, [this, &link] { openLink(link); });
    }
    // The stretch packs each column to the top, so the left and right columns start level even
    // when they hold different numbers of rows.
    for (auto *column : columns)
        column->addStretch(1);
    return frame;
}

void TFSiteInform::openLink(const SiteLink &link)
{
    // Nothing is awaited: a desktop without a browser reports or ignores it on its own.
    ctx().global.gUrl = link.address();
    ctx().desktop.openUrl(QUrl(ctx().global.gUrl));
}

void TFSiteInform::sBitBtn1Click()
{
    close();
}

bool TFSiteInform::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click anywhere on the board's background closes it, like the close button.
    if (watched == m_board && event->type() == QEvent::MouseButtonDblClick) {
        sBitBtn1Click();
        return true;
    }
    return Screen::eventFilter(watched, event);
}
