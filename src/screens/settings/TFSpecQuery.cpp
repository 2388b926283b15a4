/*
 * Lists every stored special clause from t_spec in a grid so the user can tick the ones to add to
 * the screen that opened it. Each clause text carries a tick box: a double-click toggles it, and
 * any tick change tints the whole row. On OK, the ticked rows are appended in grid order to the
 * caller's memo as numbered lines, and the numbering continues from a counter held in the global
 * state. The memo is the contract screen's terms control, or else a child of the owner found by
 * the caller kind read at construction. Closing by any route re-enables the caller's title panel.
 */
#include "TFSpecQuery.h"

#include "core/MemoText.h"
#include "RecordGrid.h"

#include "core/Global.h"
#include "screens/contracts/ContractScreen.h"
#include "shell/Platform.h"
#include "shell/TopBar.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kNothingChosen = QStringLiteral("  자료선택 안되었음...   ");
const QString kStatement = QStringLiteral("select * from t_spec");

// What each calling screen hands over: its memo, its title panel, and the number of memo lines
// above which the memo switches to small type.
struct Caller
{
    QString kind;
    QString memo;
    QString titlePanel;
    int lines;
};

// Looks up the caller kind; an unknown kind, empty included, falls back to the first entry, so it
// behaves like "MM".
const Caller &callerOf(const QString &kind)
{
    static const Caller callers[] = {
        {QStringLiteral("MM"), QStringLiteral("m_21"), QStringLiteral("sp_MMTitle"), 5},
        {QStringLiteral("JJ"), QStringLiteral("m_20"), QStringLiteral("sp_JSTitle"), 5},
        {QStringLiteral("WW"), QStringLiteral("m_23"), QStringLiteral("sp_WSTitle"), 5},
        {QStringLiteral("SS"), QStringLiteral("y_27"), QStringLiteral("sp_YDTitle"), 3},
    };
    for (const Caller &c : callers)
        if (c.kind == kind)
            return c;
    return callers[0];
}

const QList<RecordGrid::Column> &columns()
{
    // The clause text must stay in column 0, because kTextColumn is where the tick boxes are
    // placed and read.
    static const QList<RecordGrid::Column> c{{QStringLiteral("특약내용"), QStringLiteral("C_SPCT"), false, true},
                                             {QStringLiteral("구분"), QStringLiteral("C_SPKY"), true},
                                             {QStringLiteral("순번"), QStringLiteral("C_SPID"), true}};
    return c;
}

constexpr int kTextColumn = 0;
// A point size, applied only when the memo ends up with more lines than the caller's limit;
// nothing here enlarges it again.
constexpr qreal kSmallType = 8;

// Adds a line as a memo's line list would: after the last line, or into an empty last line.
void appendLine(QPlainTextEdit *memo, const QString &text)
{
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    // If the last block is empty, the text fills it rather than leaving a blank line; an empty
    // memo therefore gets the first clause on its only line.
    if (!cursor.block().text().isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
}

} // namespace

// The caller kind is copied once from the global state, so a later change to gSpecKind does not
// affect this screen.
TFSpecQuery::TFSpecQuery(ScreenContext &ctx, QWidget *owner)
    : Screen(ctx, owner), m_owner(owner), m_kind(ctx.global.gSpecKind)
{
    setObjectName(QStringLiteral("FSpecQuery"));
    setAutoFillBackground(true);

    auto *topBar = new TopBar(this, QStringLiteral("sPanel1"));
    QHBoxLayout *top = topBar->row();
    auto *heading = new QLabel(QStringLiteral("작성하고자 하는 특약사항을 선택하시오."), topBar);
    heading->setObjectName(QStringLiteral("sLabel1"));
    QFont headingFont = heading->font();
    headingFont.setPixelSize(20);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    top->addWidget(heading);
    top->addStretch(1);
    m_count = new QLineEdit(topBar);
    m_count->setObjectName(QStringLiteral("spec_Count"));
    m_count->setAccessibleName(QStringLiteral("특약사항 건수"));
    m_count->setEnabled(false);
    m_count->setAlignment(Qt::AlignRight);
    m_count->setFixedWidth(60);
    top->addWidget(m_count);
    m_ok = new QPushButton(QStringLiteral(" 확인"), topBar);
    m_ok->setObjectName(QStringLiteral("b_OK"));
    m_ok->setAccessibleName(QStringLiteral("확인"));
    m_ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_ok->setMinimumWidth(90);
    connect(m_ok, &QPushButton::clicked, this, &TFSpecQuery::b_OKClick);
    top->addWidget(m_ok);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("sImage1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(64, 64));
    picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    picture->setContentsMargins(0, 24, 0, 0);
    picture->setFixedWidth(120);
    picture->setAutoFillBackground(true);
    picture->setBackgroundRole(QPalette::Mid);
    body->addWidget(picture);

    m_grid = RecordGrid::create(QStringLiteral("SMDBGrid1"), columns(), this);
    m_grid->setAccessibleName(QStringLiteral("특약사항 목록"));
    // The ticks are the selection; a click only moves the current row.
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(kTextColumn, QHeaderView::Stretch);
    m_grid->setColumnWidth(1, 80);
    m_grid->setColumnWidth(2, 60);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { toggleRow(row); });
    // itemChanged also fires for tick changes; only changes in the text column, where the ticks
    // are, retint a row.
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == kTextColumn)
            showChoice(item->row());
    });
    body->addWidget(m_grid, 1);
    topBar->column()->addLayout(body, 1);

    FormCreate();
    // A zero-delay timer sets the focus only after construction returns and events are processed.
    QTimer::singleShot(0, m_grid, [grid = m_grid] { grid->setFocus(); });
}

void TFSpecQuery::FormCreate()
{
    QString error;
    // Blocks itemChanged while the grid is filled and the tick boxes are added, so showChoice does
    // not run once for every row.
    const QSignalBlocker blocker(m_grid);
    if (!RecordGrid::fill(m_grid, columns(), QSqlDatabase::database(ctx().connectionName, false), kStatement, {},
                          &error))
        ctx().messages.error(error, this);
    // Every row starts unticked, so OK sees nothing chosen until the user ticks.
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        QTableWidgetItem *item = m_grid->item(row, kTextColumn);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The row count is kept only as this text; count() parses it back.
    m_count->setText(QString::number(m_grid->rowCount()));
}

int TFSpecQuery::count() const
{
    return m_count->text().toInt();
}

bool TFSpecQuery::isRowChosen(int row) const
{
    const QTableWidgetItem *item = m_grid->item(row, kTextColumn);
    return item && item->checkState() == Qt::Checked;
}

void TFSpecQuery::toggleRow(int row)
{
    if (QTableWidgetItem *item = m_grid->item(row, kTextColumn))
        item->setCheckState(isRowChosen(row) ? Qt::Unchecked : Qt::Checked);
}

void TFSpecQuery::showChoice(int row)
{
    const bool chosen = isRowChosen(row);
    // A translucent highlight colour (alpha 60 of 255) keeps the cell text readable on a ticked
    // row.
    QColor mark = palette().color(QPalette::Highlight);
    mark.setAlpha(60);
    for (int column = 0; column < m_grid->columnCount(); ++column)
        if (QTableWidgetItem *item = m_grid->item(row, column))
            item->setBackground(chosen ? QBrush(mark) : QBrush());
}

QPlainTextEdit *TFSpecQuery::targetMemo() const
{
    if (!m_owner)
        return nullptr;
    // A contract screen is asked for its terms control whatever the caller kind is; other owners
    // are searched by the memo name.
    if (auto *contract = qobject_cast<ContractScreen *>(m_owner.data()))
        return qobject_cast<QPlainTextEdit *>(contract->control(ContractForm::Slot::Terms));
    return m_owner->findChild<QPlainTextEdit *>(callerOf(m_kind).memo);
}

QWidget *TFSpecQuery::titlePanel() const
{
    return m_owner ? m_owner->findChild<QWidget *>(callerOf(m_kind).titlePanel) : nullptr;
}

void TFSpecQuery::b_OKClick()
{
    bool any = false;
    // Stops at the first ticked row; it only needs to know whether any exists.
    for (int row = 0; row < m_grid->rowCount() && !any; ++row)
        any = isRowChosen(row);
    // With nothing ticked the memo is left untouched, and the screen still closes after the
    // message.
    if (!any) {
        ctx().messages.information(kNothingChosen, this);
        close();
        return;
    }
    m_grid->hide();
    if (QPlainTextEdit *memo = targetMemo()) {
        // List order, whatever order the ticks were made in; one count for the whole run.
        int &counter = ctx().global.gClauseCounter;
        // Capped by both counts, so a row number never goes past the grid even if the count text
        // differs.
        const int rows = qMin(count(), m_grid->rowCount());
        for (int row = 0; row < rows; ++row) {
            if (!isRowChosen(row))
                continue;
            // The counter is raised before use. With a counter of 2 and two ticked rows, the lines
            // read "3. …" and "4. …" and the counter stays at 4 for the next run.
            ++counter;
            const QString text = RecordGrid::value(m_grid, row, kTextColumn).toString();
            appendLine(memo, QString::number(counter) + QStringLiteral(". ") + MemoText::forMemo(text));
        }
        // Counts every memo line, older ones included. For "SS" the limit is 3, so a fourth line
        // switches the memo to small type.
        if (memo->document()->blockCount() > callerOf(m_kind).lines) {
            QFont font = memo->font();
            font.setPointSizeF(kSmallType);
            memo->setFont(font);
        }
    }
    close();
}

void TFSpecQuery::closeEvent(QCloseEvent *event)
{
    // This runs whether the screen closes through OK or any other way, so the caller's title panel
    // is always re-enabled.
    if (QWidget *panel = titlePanel())
        panel->setEnabled(true);
    Screen::closeEvent(event);
}
