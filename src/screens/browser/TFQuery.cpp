/*
 * A two-tab browser over customer listings and contracts. The first tab shows one grid, filtered
 * by deal and property kind; the second shows the contract grid and the rights-transfer contract
 * grid. Each Grid bundles a LazyQueryModel, the statement lines it runs, their parameters and its
 * DataGrid view, and every change to lines or params is followed by reopen(). Counts come later
 * from one RowCounter per label. Deleting re-reads the row, asks up to two questions and then
 * reloads the grid. A double-click fills the shared selection globals and opens the row's own
 * screen, and screenOverClosed() reloads the grid it came from.
 */
#include "TFQuery.h"

#include "BrowserGrids.h"
#include "ContractReports.h"
#include "DataGrid.h"
#include "GridExport.h"
#include "LazyQueryModel.h"
#include "RowCounter.h"

#include "core/Clock.h"
#include "core/Global.h"
#include "core/RecordRetention.h"
#include "data/ContractTable.h"
#include "data/CustomerTable.h"
#include "data/ExplainTable.h"
#include "data/RecordStore.h"
#include "data/ReferenceTables.h"
#include "data/RightsContractTable.h"
#include "data/SaveMessages.h"
#include "data/Sql.h"
#include "screens/contracts/ContractKinds.h"
#include "screens/register/TFMCust.h"
#include "shell/Platform.h"
#include "shell/Skins.h"
#include "shell/TopBar.h"
#include "shell/input/CodeCombo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Warning shown when the customer row to delete can no longer be read, or RecordStore reports it
// gone.
const QString kNoListing = QStringLiteral("  처리할 매물(고객)자료가 없습니다.   ");
// The same warning for both contract grids, passed through contractDeleteTexts.
const QString kNoContract = QStringLiteral("  처리할 계약서자료가 없습니다.   ");

const QColor kRed(Qt::red);
const QColor kBlue(Qt::blue);
// Used for the deal colours and as the colour count labels aim for.
const QColor kNavy(0, 0, 128);

// Built once on first use and shared by the customer grid's deal column and the contract grid's
// transaction column.
const QHash<QString, QColor> &dealColours()
{
    static const QHash<QString, QColor> c{
        {QStringLiteral("매매"), kRed}, {QStringLiteral("전세"), kBlue}, {QStringLiteral("월세"), kNavy}};
    return c;
}

// Only select and remove are filled. deleteCurrent uses select to re-read the row and remove to
// delete it, and both take the work number and work date as their key.
const TableStatements &contractDelete()
{
    static const TableStatements t{
        .select = Sql::lines({QStringLiteral("select *  from t_mcontract"), QStringLiteral(" where m_wkno = :m_wkno"),
                    QStringLiteral("   and m_wkdt = :m_wkdt")}),
        .insert = {},
        .update = {},
        .remove = Sql::lines({QStringLiteral("delete from t_mcontract"), QStringLiteral(" where m_wkno = :m_wkno"),
                    QStringLiteral("   and m_wkdt = :m_wkdt")}),
        .numbering = {},
        .numberParam = ContractTable::table().number,
        .dateParam = ContractTable::table().date,
        .sequence = {},
        .numberTaken = {},
    };
    return t;
}

// Builds the first two lines of a delete question from the row's key fields; a number of 12 shows
// as "(12)". A field missing from the row shows as empty text.
QString keyLines(const QVariantMap &row, const QString &numberField, const QString &dateField)
{
    return QStringLiteral("   순번 : (") + row.value(numberField).toString() + QStringLiteral(")   \n")
           + QStringLiteral("   작업일자 : <") + row.value(dateField).toString() + QStringLiteral("> ");
}

// The accessible name is trimmed because the captions start with a space to keep them apart from
// the icon.
QPushButton *button(const QString &name, const QString &caption, QStyle::StandardPixmap icon, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption.trimmed());
    b->setIcon(parent->style()->standardIcon(icon));
    b->setMinimumHeight(30);
    return b;
}

// Creates the bold count labels for all three grids; the text is set later by countInto or
// showCount.
QLabel *countLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // Navy, as far as the skin's window colour leaves it readable.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Skins::readable(kNavy, {pal.color(QPalette::Window)}));
    l->setPalette(pal);
    return l;
}

} // namespace

// The models must exist before the pages are built, because the page builders hand them to their
// DataGrids. The combos and check box exist only once buildCustomersPage has run, so the kind list
// and the filter connections come after it.
TFQuery::TFQuery(ScreenContext &ctx, QWidget *owner)
    : Screen(ctx, owner)
{
    setObjectName(QStringLiteral("FQuery"));
    resize(1105, 740);

    // All three models are children of the screen, so they live as long as it does.
    m_customers.model = new LazyQueryModel(BrowserGrids::customers(), this);
    m_customers.model->setTextColours(QStringLiteral("C_GRGB"), dealColours());
    m_customers.model->setTextColours(QStringLiteral("C_CSGB"),
                                      {{CustomerTable::kCustomer, kBlue}, {CustomerTable::kListing, kRed}});
    m_customers.model->setTextColours(QStringLiteral("C_STAT"), {{ListingStatus::kCompleted, kRed}});
    // The statement is kept as lines. Slots 2 and 3 are the filter lines that sComboBox1Change
    // fills or empties.
    m_customers.lines = CustomerTable::browseLines();
    m_contracts.model = new LazyQueryModel(BrowserGrids::contracts(), this);
    m_contracts.model->setTextColours(ContractTable::table().transaction, dealColours());
    m_contracts.lines = ContractReports::contractLines();
    m_rights.model = new LazyQueryModel(BrowserGrids::rightsContracts(), this);
    m_rights.lines = RightsContractTable::browseLines();

    auto *top = new TopBar(this, QStringLiteral("sp_Top"), 46, QMargins(10, 4, 8, 4));
    QVBoxLayout *outer = top->column();
    auto *hint = new QLabel(QStringLiteral("자료를 Double Click 하시면 세부내역을 확인합니다."), top);
    hint->setObjectName(QStringLiteral("sLabel1"));
    QFont hintFont = hint->font();
    hintFont.setBold(true);
    hint->setFont(hintFont);
    top->row()->addWidget(hint);
    top->addCloseButton(QStringLiteral("b_Close"), QStringLiteral(" 닫기"), QSize(84, 30));

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("RsTab"));
    m_tabs->addTab(QStringLiteral("  매물/고객 자료현황  "));
    m_tabs->addTab(QStringLiteral("  계약서 자료현황  "));
    m_tabs->setExpanding(false);
    outer->addWidget(m_tabs);

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildCustomersPage());
    m_pages->addWidget(buildContractsPage());
    outer->addWidget(m_pages, 1);
    // Connected once both pages are in the stack, so a tab change always has a page to show.
    connect(m_tabs, &QTabBar::currentChanged, this, &TFQuery::RsTabClick);

    // FormShow: the first tab, the property kinds, and the lists.
    fillCodeCombo(m_kind, QStringLiteral("선택"), ctx.connectionName, ReferenceTables::kPropertyKinds,
                  ReferenceTables::kListOrdered);
    // The filter signals are connected only after the kind list is filled, so filling it does not
    // reload the grid.
    connect(m_deal, &QComboBox::currentIndexChanged, this, &TFQuery::sComboBox1Change);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &TFQuery::sComboBox1Change);
    connect(m_all, &QCheckBox::toggled, this, &TFQuery::sComboBox1Change);
    // After addTab the bar is already on tab 0, so RsTabClick loads the customer grid and its
    // count straight away.
    RsTabClick(0);
}

QWidget *TFQuery::buildCustomersPage()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(6, 6, 6, 6);
    auto *group = new QGroupBox(QStringLiteral(" 매물/고객 자료현황 "), page);
    group->setObjectName(QStringLiteral("gb_Customers"));
    v->addWidget(group);
    auto *g = new QVBoxLayout(group);

    auto *bar = new QHBoxLayout;
    auto *search = new QGroupBox(QStringLiteral(" 검색 조건 "), group);
    search->setObjectName(QStringLiteral("gb_Search"));
    auto *s = new QHBoxLayout(search);
    s->setContentsMargins(8, 2, 8, 4);
    m_deal = new QComboBox(search);
    m_deal->setObjectName(QStringLiteral("sComboBox1"));
    m_deal->setAccessibleName(QStringLiteral("거래구분"));
    m_deal->addItems({QStringLiteral("선택..."), QStringLiteral("매매"), QStringLiteral("전세"), QStringLiteral("월세")});
    m_deal->setMinimumWidth(110);
    m_kind = new QComboBox(search);
    m_kind->setObjectName(QStringLiteral("sComboBox2"));
    m_kind->setAccessibleName(QStringLiteral("매물구분"));
    m_kind->setMinimumWidth(140);
    m_all = new QCheckBox(QStringLiteral("전체 매물/고객"), search);
    m_all->setObjectName(QStringLiteral("sCheckBox1"));
    // Starts on the whole list with both combos disabled. This matches what sComboBox1Change would
    // set, since it is not run for the initial state.
    m_all->setChecked(true);
    m_deal->setEnabled(false);
    m_kind->setEnabled(false);
    s->addWidget(new QLabel(QStringLiteral("거래구분"), search));
    s->addWidget(m_deal);
    s->addSpacing(10);
    s->addWidget(new QLabel(QStringLiteral("매물구분"), search));
    s->addWidget(m_kind);
    s->addSpacing(14);
    s->addWidget(m_all);
    bar->addWidget(search);

    QPushButton *query = button(QStringLiteral("b_nt1_Query"), QStringLiteral(" 조회"), QStyle::SP_BrowserReload, group);
    connect(query, &QPushButton::clicked, this, &TFQuery::b_nt1_QueryClick);
    bar->addWidget(query, 0, Qt::AlignBottom);
    m_total = countLabel(QStringLiteral("sLabel2"), QStringLiteral("Total 자료 "), group);
    bar->addSpacing(12);
    bar->addWidget(m_total, 0, Qt::AlignBottom);
    bar->addStretch(1);
    QPushButton *remove = button(QStringLiteral("b_nt1_delete"), QStringLiteral(" 삭제"), QStyle::SP_TrashIcon, group);
    connect(remove, &QPushButton::clicked, this, &TFQuery::b_nt1_deleteClick);
    QPushButton *excel = button(QStringLiteral("b_nt1_Excel"), QStringLiteral(" 엑셀"), QStyle::SP_DialogSaveButton, group);
    connect(excel, &QPushButton::clicked, this, [this] { exportGrid(m_customers); });
    bar->addWidget(excel, 0, Qt::AlignBottom);
    bar->addWidget(remove, 0, Qt::AlignBottom);
    g->addLayout(bar);

    // The customer grid selects cells; both contract grids select rows.
    m_customers.view = new DataGrid(m_customers.model, DataGrid::Selection::Cells, group);
    m_customers.view->setObjectName(QStringLiteral("SMDBGrid1"));
    m_customers.view->setAccessibleName(QStringLiteral("매물/고객 자료현황"));
    connect(m_customers.view, &QAbstractItemView::doubleClicked, this, &TFQuery::SMDBGrid1DblClick);
    g->addWidget(m_customers.view, 1);
    return page;
}

QWidget *TFQuery::buildContractsPage()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(6, 6, 6, 6);

    auto *contracts = new QGroupBox(QStringLiteral(" 계약서 자료현황 "), page);
    contracts->setObjectName(QStringLiteral("gb_Contracts"));
    auto *c = new QVBoxLayout(contracts);
    auto *cBar = new QHBoxLayout;
    QPushButton *expiry = button(QStringLiteral("b_EndDate"), QStringLiteral(" 만기계약 현황"), QStyle::SP_FileDialogDetailedView, contracts);
    connect(expiry, &QPushButton::clicked, this, &TFQuery::b_EndDateClick);
    QPushButton *all = button(QStringLiteral("sBitBtn2"), QStringLiteral(" 계약 현황"), QStyle::SP_FileDialogListView, contracts);
    connect(all, &QPushButton::clicked, this, &TFQuery::sBitBtn2Click);
    m_contractCount = countLabel(QStringLiteral("l_Count"), QString(), contracts);
    // Hidden until a report's count arrives through showCount.
    m_contractCount->hide();
    QPushButton *removeContract = button(QStringLiteral("b_nt2_Delete"), QStringLiteral(" 삭제"), QStyle::SP_TrashIcon, contracts);
    connect(removeContract, &QPushButton::clicked, this, &TFQuery::b_nt2_DeleteClick);
    cBar->addWidget(expiry);
    cBar->addWidget(all);
    cBar->addSpacing(12);
    cBar->addWidget(m_contractCount);
    cBar->addStretch(1);
    QPushButton *excel = button(QStringLiteral("b_nt2_Excel"), QStringLiteral(" 엑셀"), QStyle::SP_DialogSaveButton, contracts);
    connect(excel, &QPushButton::clicked, this, [this] { exportGrid(m_contracts); });
    cBar->addWidget(excel);
    cBar->addWidget(removeContract);
    c->addLayout(cBar);
    m_contracts.view = new DataGrid(m_contracts.model, DataGrid::Selection::Rows, contracts);
    m_contracts.view->setObjectName(QStringLiteral("SMDBGrid2"));
    m_contracts.view->setAccessibleName(QStringLiteral("계약서 자료현황"));
    connect(m_contracts.view, &QAbstractItemView::doubleClicked, this, &TFQuery::SMDBGrid2DblClick);
    c->addWidget(m_contracts.view, 1);
    // The contract grid takes three parts of the page height and the rights grid (below) takes
    // two.
    v->addWidget(contracts, 3);

    auto *rights = new QGroupBox(QStringLiteral(" 권리(시설) 양도/양수 계약서 "), page);
    rights->setObjectName(QStringLiteral("gb_Rights"));
    auto *r = new QVBoxLayout(rights);
    auto *rBar = new QHBoxLayout;
    QPushButton *fiveYears = button(QStringLiteral("sBitBtn4"), QStringLiteral(" 5년 만기계약 현황"), QStyle::SP_FileDialogDetailedView, rights);
    connect(fiveYears, &QPushButton::clicked, this, &TFQuery::sBitBtn4Click);
    QPushButton *query = button(QStringLiteral("sBitBtn1"), QStringLiteral(" 조회"), QStyle::SP_BrowserReload, rights);
    connect(query, &QPushButton::clicked, this, &TFQuery::sBitBtn1Click);
    m_rightsCount = countLabel(QStringLiteral("l_YCount"), QString(), rights);
    m_rightsCount->hide();
    QPushButton *removeRights = button(QStringLiteral("sBitBtn3"), QStringLiteral(" 삭제"), QStyle::SP_TrashIcon, rights);
    connect(removeRights, &QPushButton::clicked, this, &TFQuery::sBitBtn3Click);
    rBar->addWidget(fiveYears);
    rBar->addWidget(query);
    rBar->addSpacing(12);
    rBar->addWidget(m_rightsCount);
    rBar->addStretch(1);
    QPushButton *rightsExcel = button(QStringLiteral("b_nt3_Excel"), QStringLiteral(" 엑셀"), QStyle::SP_DialogSaveButton, rights);
    connect(rightsExcel, &QPushButton::clicked, this, [this] { exportGrid(m_rights); });
    rBar->addWidget(rightsExcel);
    rBar->addWidget(removeRights);
    r->addLayout(rBar);
    m_rights.view = new DataGrid(m_rights.model, DataGrid::Selection::Rows, rights);
    m_rights.view->setObjectName(QStringLiteral("SMDBGrid3"));
    m_rights.view->setAccessibleName(QStringLiteral("권리(시설) 양도/양수 계약서"));
    connect(m_rights.view, &QAbstractItemView::doubleClicked, this, &TFQuery::SMDBGrid3DblClick);
    r->addWidget(m_rights.view, 1);
    v->addWidget(rights, 2);
    return page;
}

QDate TFQuery::today() const
{
    return ctx().clock.today();
}

// Runs the grid's statement on the screen's named connection, which is looked up without opening
// it. On failure the model is left closed and empty, and its error is shown.
bool TFQuery::reopen(Grid &grid)
{
    const bool ok = grid.model->open(QSqlDatabase::database(ctx().connectionName, false), Sql::lines(grid.lines),
                                     grid.params);
    if (!ok)
        ctx().messages.error(grid.model->error(), this);
    return ok;
}

// Each label has one RowCounter, made on first use. Because a new start replaces an earlier count,
// only the latest count for a label ever reaches it. With before " <오늘까지 계약자 : ", n = 7 and after
// " 건>", the label reads " <오늘까지 계약자 : 7 건>". When show is true the label is also made visible;
// otherwise only its text changes.
void TFQuery::countInto(QLabel *label, const Grid &grid, const QString &before, const QString &after, bool show)
{
    // The rows are shown already; the number follows from its own connection.
    label->clear();
    // A reference into the map, so a counter created here is stored for the next call.
    RowCounter *&counter = m_counters[label];
    if (!counter)
        counter = new RowCounter(this);
    // The callback runs later on this screen's thread, once the count finishes on its own
    // connection. Until then the label stays cleared.
    counter->start(ctx().connectionName, grid.lines, grid.params, [this, label, before, after, show](int n) {
        const QString text = before + QString::number(n) + after;
        if (show)
            showCount(label, text);
        else
            label->setText(text);
    });
}

void TFQuery::showCount(QLabel *label, const QString &text)
{
    label->setText(text);
    label->show();
}

// ---------------------------------------------------------------------------------------------
// Tabs, filter and reports

void TFQuery::RsTabClick(int tab)
{
    // A call with a tab other than the current one only switches the bar; the currentChanged
    // signal then calls this again, and the second call does the loading.
    if (m_tabs->currentIndex() != tab) {
        m_tabs->setCurrentIndex(tab); // comes back here through currentChanged
        return;
    }
    m_pages->setCurrentIndex(tab);
    // The customer tab reloads and recounts. The contract tab only reloads its two grids, so their
    // count labels keep whatever the last report left.
    if (tab == 0) {
        reopen(m_customers);
        countInto(m_total, m_customers, QStringLiteral(" Total 자료 : "), QStringLiteral("건"), false);
    } else {
        reopen(m_contracts);
        reopen(m_rights);
    }
}

// Runs on a change of either combo and on a toggle of the check box. The signal blockers stop the
// index resets from calling this again.
void TFQuery::sComboBox1Change()
{
    if (m_all->isChecked()) {
        {
            const QSignalBlocker b1(m_deal);
            const QSignalBlocker b2(m_kind);
            m_deal->setEnabled(false);
            m_kind->setEnabled(false);
            m_deal->setCurrentIndex(0);
            m_kind->setCurrentIndex(0);
        }
        // Emptying slots 2 and 3 and the parameters gives the unfiltered statement.
        m_customers.lines[2].clear();
        m_customers.lines[3].clear();
        m_customers.params.clear();
    } else {
        m_deal->setEnabled(true);
        m_kind->setEnabled(true);
        // Until both are chosen the list stays as it is.
        if (m_deal->currentIndex() <= 0) {
            m_deal->setFocus();
            return;
        }
        if (m_kind->currentIndex() <= 0) {
            m_kind->setFocus();
            return;
        }
        // The filter lines bind :c_grgb and :c_mmgb, which are taken from the shown combo texts.
        m_customers.lines[2] = CustomerTable::kFilterTransaction;
        m_customers.lines[3] = CustomerTable::kFilterProperty;
        m_customers.params = {{QStringLiteral("c_grgb"), m_deal->currentText()},
                              {QStringLiteral("c_mmgb"), m_kind->currentText()}};
    }
    reopen(m_customers);
    // The text here is only the number and " 건", without the tab's " Total 자료 : " prefix.
    countInto(m_total, m_customers, QString(), QStringLiteral(" 건"), false);
}

// Reloads with the current filter but starts no new count, so the label keeps its last number.
void TFQuery::b_nt1_QueryClick()
{
    reopen(m_customers);
}

// Puts the lease-end report into the filter slots, with parameters from today's date, and shows
// its count.
void TFQuery::b_EndDateClick()
{
    m_contracts.lines[2] = ContractReports::kLeaseEndLine;
    m_contracts.lines[3] = ContractReports::kLeaseKindLine;
    m_contracts.params = ContractReports::leaseEndParams(today());
    reopen(m_contracts);
    countInto(m_contractCount, m_contracts, QStringLiteral(" <오늘 ~ 3개월 후까지 계약만기자 : "), QStringLiteral(" 건>"));
}

// Empties the report slots to give the whole contract list, then counts it.
void TFQuery::sBitBtn2Click()
{
    m_contracts.lines[2].clear();
    m_contracts.lines[3].clear();
    m_contracts.params.clear();
    reopen(m_contracts);
    countInto(m_contractCount, m_contracts, QStringLiteral(" <오늘까지 계약자 : "), QStringLiteral(" 건>"));
}

// The five-year report replaces the whole rights statement rather than only its slots, so the full
// browse lines are restored here.
void TFQuery::sBitBtn1Click()
{
    // The whole list again, also after the five-year report.
    m_rights.lines = RightsContractTable::browseLines();
    m_rights.params.clear();
    reopen(m_rights);
    // A five-year count still running would otherwise call showCount and show the label again
    // after it is hidden.
    if (RowCounter *counter = m_counters.value(m_rightsCount))
        counter->cancel(); // the report's count must not bring the label back
    m_rightsCount->hide();
}

// Swaps in the five-year statement, with parameters from today's date, and shows its count.
void TFQuery::sBitBtn4Click()
{
    m_rights.lines = ContractReports::fiveYearLines();
    m_rights.params = ContractReports::fiveYearParams(today());
    reopen(m_rights);
    countInto(m_rightsCount, m_rights, QStringLiteral(" <오늘 ~ 3개월 후까지 5년 만기계약자 : "), QStringLiteral(" 건>"));
}

// ---------------------------------------------------------------------------------------------
// Excel

void TFQuery::exportGrid(const Grid &grid)
{
    // The file is named after the list as it stands: a report names itself.
    QString name;
    // The grid is identified by its address, because all three share the Grid type.
    if (&grid == &m_customers)
        name = QStringLiteral("매물고객현황");
    else if (&grid == &m_contracts)
        name = grid.lines.value(2) == ContractReports::kLeaseEndLine ? QStringLiteral("만기계약현황")
                                                                     : QStringLiteral("계약서현황");
    else
        name = grid.lines.contains(ContractReports::kFiveYearLine) ? QStringLiteral("5년만기계약현황")
                                                                   : QStringLiteral("권리양도계약서현황");
    // The export gets the grid's columns together with its current statement lines and parameters,
    // so a filter or report in place applies to it.
    GridExport::run(this, ctx(), name, grid.model->columns(), grid.lines, grid.params);
}

// ---------------------------------------------------------------------------------------------
// Deletes

void TFQuery::b_nt1_deleteClick()
{
    // Acts only while the customer tab is current.
    if (m_tabs->currentIndex() != 0)
        return;
    deleteCurrent(m_customers, CustomerTable::statements(),
                  {kNoListing, QStringLiteral("C_WKNO"), QStringLiteral("C_WKDT"), [](const QVariantMap &row) {
                       return keyLines(row, QStringLiteral("C_WKNO"), QStringLiteral("C_WKDT"));
                   }});
}

void TFQuery::b_nt2_DeleteClick()
{
    // Acts only while the contract tab is current.
    if (m_tabs->currentIndex() != 1)
        return;
    deleteCurrent(m_contracts, contractDelete(),
                  contractDeleteTexts(ContractTable::table(), QStringLiteral("계약일자"), QStringLiteral("signed"),
                                      [this](const QVariantMap &row) { return contractKeepingQuestion(row); }));
}

void TFQuery::sBitBtn3Click()
{
    // The rights question shows the row's column for "y_2" under the caption "상    호".
    deleteCurrent(m_rights, RightsContractTable::deleteStatements(),
                  contractDeleteTexts(RightsContractTable::table(), QStringLiteral("상    호"), QStringLiteral("y_2"),
                                      [this](const QVariantMap &row) { return rightsKeepingQuestion(row); }));
}

// Both contract grids share one text set. It holds the not-found warning, the table's key fields
// and a question made of the key lines plus one captioned field. That field is resolved once,
// through columnOf, before the lambda copies it, since the lambda runs later inside deleteCurrent.
TFQuery::DeleteTexts TFQuery::contractDeleteTexts(const ContractFields::Table &table, const QString &caption,
                                                  const QString &field,
                                                  std::function<QString(const QVariantMap &)> keepingQuestion)
{
    const QString number = table.number, date = table.date, column = table.columnOf(field);
    return {kNoContract, number, date,
            [=](const QVariantMap &row) {
                return keyLines(row, number, date) + QStringLiteral("\n   ") + caption + QStringLiteral(" : <")
                       + row.value(column).toString() + QStringLiteral("> ");
            },
            std::move(keepingQuestion)};
}

// Reads the explanation document stored under the same work number and date. Its confirmation date
// counts only when the read succeeded and found a row. explainUnread records a failed read, which
// RecordRetention::question can take into account. An empty question means no extra confirmation.
QString TFQuery::contractKeepingQuestion(const QVariantMap &row) const
{
    const ContractFields::Table &table = ContractTable::table();
    const QString workNo = row.value(table.number).toString();
    const QString workDate = row.value(table.date).toString();
    bool ok = false;
    const QVariantMap document =
        ExplainTable::read(QSqlDatabase::database(ctx().connectionName, false), workNo, workDate, &ok);
    std::optional<QString> confirmed;
    if (ok && !document.isEmpty())
        confirmed = document.value(ExplainTable::kDateColumn).toString();
    RecordRetention::Holding h =
        RecordRetention::holding(row.value(table.columnOf(QStringLiteral("signed"))).toString(), workDate, confirmed,
                                 document.value(QStringLiteral("E_WKDT")).toString(), today());
    h.explainUnread = !ok;
    return RecordRetention::question(h);
}

// Always passes no confirmation date and no document work date, so only the field for "y_28" and
// the work date decide the holding.
QString TFQuery::rightsKeepingQuestion(const QVariantMap &row) const
{
    // A rights transfer has no explanation document: T_EXPLAIN rows belong to T_MCONTRACT keys.
    const ContractFields::Table &table = RightsContractTable::table();
    return RecordRetention::question(RecordRetention::holding(row.value(table.columnOf(QStringLiteral("y_28"))).toString(),
                                                              row.value(table.date).toString(), std::nullopt,
                                                              QString(), today()));
}

// Takes the key from the current row and re-reads that row from the database. The questions then
// show stored values, and a row removed meanwhile is reported instead of being deleted. The
// keeping question comes first and the standard confirmation second; a No to either stops.
void TFQuery::deleteCurrent(Grid &grid, const TableStatements &table, const DeleteTexts &texts)
{
    const int current = grid.view->currentRow();
    if (!grid.model->isOpen() || current < 0)
        return;
    // The work number is bound as an int, so a value that does not convert becomes 0. The work
    // date is bound as text.
    const QVariantMap key{{texts.numberField, grid.model->value(current, texts.numberField).toInt()},
                          {texts.dateField, grid.model->value(current, texts.dateField).toString()}};
    QSqlDatabase db = QSqlDatabase::database(ctx().connectionName, false);
    const QVariantMap row = Sql::readOne(db, table.select, key);
    if (row.isEmpty()) {
        ctx().messages.warning(texts.notFound, this);
        return;
    }
    // Records still within their legal keeping period go only on a Yes to a question of their own.
    if (texts.keepingQuestion) {
        const QString keeping = texts.keepingQuestion(row);
        if (!keeping.isEmpty() && !ctx().messages.confirm(keeping, this))
            return;
    }
    const DeleteMessages &m = DeleteMessages::standard();
    if (!ctx().messages.confirm(texts.question(row) + QStringLiteral("\n\n") + m.confirmTail, this))
        return;
    // Only a successful delete reloads the grid, which drops the row and restarts the cursor from
    // the first chunk.
    switch (RecordStore::remove(db, table, key)) {
    case DeleteResult::Deleted:
        tell(m.deletedKind, m.deleted);
        reopen(grid);
        return;
    case DeleteResult::NotFound:
        ctx().messages.warning(texts.notFound, this);
        return;
    case DeleteResult::Failed:
        tell(m.failedKind, m.failed);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Opening a row's own screen

void TFQuery::SMDBGrid1DblClick()
{
    // Sets the selection globals, which hold the row's work number, date and contract kind, before
    // TFMCust is made. A row whose C_CSGB equals the listing marker gets "MM"; any other value
    // gets "GG".
    const int row = m_customers.view->currentRow();
    if (!m_customers.model->isOpen() || row < 0)
        return;
    // The busy cursor covers only the screen's construction and is restored before it is shown.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    C_Global &g = ctx().global;
    g.gSelWorkNo = m_customers.model->value(row, QStringLiteral("C_WKNO")).toString();
    g.gSelWorkDate = m_customers.model->value(row, QStringLiteral("C_WKDT")).toString();
    g.gContractKind = m_customers.model->value(row, QStringLiteral("C_CSGB")).toString() == CustomerTable::kListing
                          ? QStringLiteral("MM")
                          : QStringLiteral("GG");
    auto *screen = new TFMCust(ctx(), this);
    QApplication::restoreOverrideCursor();
    // Remembered so that screenOverClosed reloads this grid when the screen closes.
    m_refreshOnReturn = &m_customers;
    openOver(screen);
}

void TFQuery::SMDBGrid2DblClick()
{
    const int row = m_contracts.view->currentRow();
    if (m_tabs->currentIndex() != 1 || !m_contracts.model->isOpen() || row < 0)
        return;
    const ContractFields::Table &table = ContractTable::table();
    // The kind is looked up from the row's transaction text.
    const ContractKind kind = ContractKinds::ofTransaction(m_contracts.model->value(row, table.transaction).toString());
    // Only the kinds stored in this table open from its list.
    if (kind.selectorIndex == 0 || kind.transaction == RightsContractTable::kTransaction)
        return;
    openStoredContract(m_contracts, row, table, kind.code);
}

void TFQuery::SMDBGrid3DblClick()
{
    const int row = m_rights.view->currentRow();
    if (m_tabs->currentIndex() != 1 || !m_rights.model->isOpen() || row < 0)
        return;
    // Every row of the rights grid opens as the rights-transfer kind, whatever its own columns
    // hold.
    openStoredContract(m_rights, row, RightsContractTable::table(),
                       ContractKinds::ofTransaction(RightsContractTable::kTransaction).code);
}

// Fills the selection globals from the row, including the property kind, and asks the opener
// registry for the screen of `code`. When no screen comes back, nothing opens and no grid is
// marked for reloading.
void TFQuery::openStoredContract(Grid &grid, int row, const ContractFields::Table &table, const QString &code)
{
    C_Global &g = ctx().global;
    g.gSelWorkNo = grid.model->value(row, table.number).toString();
    g.gSelWorkDate = grid.model->value(row, table.date).toString();
    g.gPropertyKind = grid.model->value(row, table.propertyKind).toString();
    g.gContractKind = code;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    Screen *screen = ctx().openers.createScreen(code, ctx(), this);
    QApplication::restoreOverrideCursor();
    if (screen) {
        m_refreshOnReturn = &grid;
        openOver(screen);
    }
}

// Called when a screen opened over this one closes.
void TFQuery::screenOverClosed()
{
    // What the screen saved shows at once; the list keeps its statement.
    if (m_refreshOnReturn)
        reopen(*m_refreshOnReturn);
    // Cleared so that a later close, not started by a double-click here, reloads nothing.
    m_refreshOnReturn = nullptr;
}
