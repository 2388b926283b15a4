/*
 * Shows the office's month on the start view: lease ends with the nearest few in a table, this
 * month's contracts by kind, the month's and year's commission, and a twelve-month chart. Each
 * showing queues refresh, which runs OfficeMonth::load on the view's one-thread pool over a
 * connection cloned for that thread, then posts the figures back to the GUI thread. A generation
 * counter lets only the newest reading reach showFigures. showFigures keeps the figures in
 * m_figures, and openLease indexes those by table row to open a lease's contract screen in the
 * view's place until that screen is destroyed.
 */
#include "OfficeMonthView.h"

#include "core/Clock.h"
#include "core/Formats.h"
#include "core/Global.h"
#include "shell/Screen.h"
#include "shell/ScreenContext.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace {

// The contract screen of a lease (as in the data browser): selector index and hand-over code.
QPair<int, QString> leaseScreen(const QString &deal)
{
    // Only the two lease deals have a screen; any other deal, 매매 included, gets index 0, which
    // openLease takes as "nothing to open".
    if (deal == QStringLiteral("전세"))
        return {2, QStringLiteral("JJ")};
    if (deal == QStringLiteral("월세"))
        return {3, QStringLiteral("WW")};
    return {0, QString()};
}

// Builds a titled, framed card and hands back its body layout through `body`, so the caller adds
// the card's content under the bold title.
QFrame *card(const QString &name, const QString &caption, QWidget *parent, QVBoxLayout **body)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    auto *v = new QVBoxLayout(f);
    v->setContentsMargins(12, 8, 12, 10);
    auto *title = new QLabel(caption, f);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    v->addWidget(title);
    *body = v;
    return f;
}

// A large bold label for a figure; it stays selectable so a figure can be copied out.
QLabel *figure(const QString &name, QWidget *parent, int pixelSize)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    l->setFont(f);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QString count(int n)
{
    // Adds the counting word 건 to the grouped number; showFigures uses it for lease and contract
    // counts alike.
    return Won::grouped(n) + QStringLiteral(" 건");
}

} // namespace

OfficeMonthView::OfficeMonthView(ScreenContext &ctx, QWidget *parent)
    : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("OfficeMonth"));
    setAutoFillBackground(true);
    // One thread means at most one reading runs at a time, so a fast run of refreshes never holds
    // several cloned connections open at once.
    m_pool.setMaxThreadCount(1);
    // An idle pool thread is kept for 30 s, so a refresh soon after the last one reuses it.
    m_pool.setExpiryTimeout(30000);

    auto *outer = new QVBoxLayout(this);
    // The title sits at index 0 of this layout, and addLine relies on that when it inserts at
    // index 1.
    outer->setContentsMargins(16, 12, 16, 12); // the skin chooser sits in the top right corner
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("MonthTitle"));
    QFont tf = m_title->font();
    tf.setPixelSize(20);
    tf.setBold(true);
    m_title->setFont(tf);
    m_title->setMinimumHeight(32);
    outer->addWidget(m_title);

    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    QVBoxLayout *body = nullptr;

    QFrame *leases = card(QStringLiteral("LeaseCard"), QStringLiteral("3개월 안에 끝나는 임대차"), this, &body);
    m_leaseCount = figure(QStringLiteral("LeaseCount"), leases, 26);
    body->addWidget(m_leaseCount);
    m_leases = new QTableWidget(0, 4, leases);
    m_leases->setObjectName(QStringLiteral("NearestLeases"));
    m_leases->setAccessibleName(QStringLiteral("가장 가까운 만기"));
    m_leases->setHorizontalHeaderLabels(
        {QStringLiteral("만기일자"), QStringLiteral("거래"), QStringLiteral("임차인"), QStringLiteral("소재지")});
    m_leases->verticalHeader()->hide();
    m_leases->horizontalHeader()->setStretchLastSection(true);
    m_leases->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_leases->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_leases->setSelectionMode(QAbstractItemView::SingleSelection);
    m_leases->setToolTip(QStringLiteral("Double Click 하시면 계약서를 엽니다."));
    m_leases->setColumnWidth(0, 90);
    m_leases->setColumnWidth(1, 50);
    m_leases->setColumnWidth(2, 80);
    m_leases->setMinimumHeight(170);
    // Both a double click and activation (Enter on a row) open the lease, so the table can be used
    // from the keyboard.
    connect(m_leases, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openLease(row); });
    connect(m_leases, &QTableWidget::cellActivated, this, [this](int row, int) { openLease(row); });
    body->addWidget(m_leases, 1);
    // The lease card spans both grid rows of the first column; the written and commission cards
    // stack in the second column, and the column stretches give the first column three parts of
    // every five.
    grid->addWidget(leases, 0, 0, 2, 1);

    QFrame *written = card(QStringLiteral("WrittenCard"), QStringLiteral("이달에 작성한 계약서"), this, &body);
    m_kinds = figure(QStringLiteral("KindCounts"), written, 15);
    m_kinds->setTextFormat(Qt::RichText);
    body->addWidget(m_kinds);
    body->addStretch(1);
    grid->addWidget(written, 0, 1);

    QFrame *commission = card(QStringLiteral("CommissionCard"), QStringLiteral("중개보수"), this, &body);
    m_commissionMonth = figure(QStringLiteral("CommissionMonth"), commission, 18);
    m_commissionYear = figure(QStringLiteral("CommissionYear"), commission, 18);
    body->addWidget(m_commissionMonth);
    body->addWidget(m_commissionYear);
    body->addStretch(1);
    grid->addWidget(commission, 1, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    outer->addLayout(grid, 2);

    // The chart is built with its first figures, not at start.
    m_chartBox = new QWidget(this);
    // Only a layout is put in place here; showChart adds the chart view to it the first time
    // figures arrive.
    m_chartBox->setObjectName(QStringLiteral("ChartBox"));
    auto *chartLayout = new QVBoxLayout(m_chartBox);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_chartBox, 3);
}

OfficeMonthView::~OfficeMonthView()
{
    // A reading that finishes after this point no longer matches the generation it was started
    // with.
    ++m_generation;
    // Queued readings that have not started are dropped; waitForDone then blocks until a running
    // one has returned, so no pool thread outlives the view.
    m_pool.clear();
    m_pool.waitForDone();
}

void OfficeMonthView::showEvent(QShowEvent *event)
{
    // The view reads afresh on every showing, including when openLease shows it again after a
    // contract screen closes.
    QWidget::showEvent(event);
    // After the window has painted: the reading must not hold up the first picture.
    QTimer::singleShot(0, this, &OfficeMonthView::refresh);
}

void OfficeMonthView::addLine(QWidget *line)
{
    // The widget is reparented to the view, which then owns it. The cast holds because the
    // constructor installed a QVBoxLayout; index 1 places the line right under the title and above
    // the cards.
    line->setParent(this);
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, line);
}

void OfficeMonthView::refresh()
{
    // This reading's number; only its result is shown unless a newer refresh raises the counter
    // before the result arrives.
    const int generation = ++m_generation;
    // An earlier reading that is still queued is not worth running once a newer one is wanted.
    m_pool.clear();
    // Copied by value so the task needs nothing from the view while it runs on the pool thread.
    const QString connectionName = m_ctx.connectionName;
    const QDate today = m_ctx.clock.today();
    QPointer<OfficeMonthView> self(this);
    m_pool.start([self, generation, connectionName, today] {
        // A connection belongs to the thread that made it: clone by name, here.
        const QString name = QStringLiteral("%1-month-%2").arg(connectionName).arg(quintptr(self.data()), 0, 16);
        OfficeMonth::Figures f;
        {
            // The clone lives only in this block, so the handle is gone before removeDatabase;
            // removing a connection that a handle still uses makes Qt warn.
            QSqlDatabase db = QSqlDatabase::cloneDatabase(connectionName, name);
            if (db.open())
                f = OfficeMonth::load(db, today);
            else {
                // A failed open gives figures with ok left false, so showFigures shows the dashes
                // and the title says the server could not be reached.
                f.serverAway = true;
                f.error = db.lastError().text();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        // A view that is already gone gets nothing posted to it.
        if (!self)
            return;
        // The queued call runs showFigures on the view's own thread, since widgets may only be
        // touched there; the figures are copied into the call.
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation, f] {
                // Checked again on the GUI thread: the view may have gone meanwhile, or a newer
                // refresh may have made this result stale.
                if (self && generation == self->m_generation)
                    self->showFigures(f);
            },
            Qt::QueuedConnection);
    });
}

void OfficeMonthView::showFigures(const OfficeMonth::Figures &f)
{
    // Kept for openLease, which maps a table row back to the lease that row shows.
    m_figures = f;
    m_title->setText(QStringLiteral("%1년 %2월 사무실 현황").arg(f.today.year()).arg(f.today.month()));
    // The title always names the figures' month, and the note about the server is added after it
    // when the connection failed.
    if (f.serverAway)
        m_title->setText(m_title->text() + QStringLiteral("   —   데이타 서버에 연결할 수 없습니다"));
    if (!f.ok) {
        // A database the figures cannot be read from (an older schema, say) shows none.
        m_leaseCount->setText(QStringLiteral("-"));
        m_leases->setRowCount(0);
        m_kinds->clear();
        m_commissionMonth->clear();
        m_commissionYear->clear();
        // The chart keeps whatever it last showed; only the cards are emptied.
        emit refreshed();
        return;
    }
    m_leaseCount->setText(count(f.leasesEnding));
    // The row count follows the list of nearest leases, at most kNearest rows.
    m_leases->setRowCount(int(f.nearest.size()));
    for (int r = 0; r < f.nearest.size(); ++r) {
        const OfficeMonth::Lease &l = f.nearest.at(r);
        const QStringList cells{l.endDate, l.deal, l.tenant, l.location};
        for (int c = 0; c < cells.size(); ++c)
            m_leases->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    QString kinds = QStringLiteral("<table cellspacing=4>");
    for (const auto &k : f.kindsThisMonth)
        kinds += QStringLiteral("<tr><td>%1</td><td align=right>&nbsp;&nbsp;%2</td></tr>").arg(k.first.toHtmlEscaped(), count(k.second));
    kinds += QStringLiteral("<tr><td><b>합계</b></td><td align=right>&nbsp;&nbsp;<b>%1</b></td></tr></table>")
                 .arg(count(f.contractsThisMonth()));
    m_kinds->setText(kinds);
    // Commission figures are qint64 won and are grouped through their double value.
    m_commissionMonth->setText(QStringLiteral("이달  ") + Won::grouped(double(f.commissionMonth)) + QStringLiteral(" 원"));
    m_commissionYear->setText(QStringLiteral("%1년  ").arg(f.today.year()) + Won::grouped(double(f.commissionYear)) + QStringLiteral(" 원"));
    showChart(f);
    emit refreshed();
}

void OfficeMonthView::showChart(const OfficeMonth::Figures &f)
{
    auto *chart = new QChart;
    // Light or dark with the skin, on the window's own ground.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundVisible(false);
    chart->setTitle(QStringLiteral("최근 12개월 계약 건수와 중개보수"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    auto *contracts = new QBarSet(QStringLiteral("계약 건수"));
    auto *commission = new QLineSeries;
    commission->setName(QStringLiteral("중개보수 (만원)"));
    QStringList months;
    int maxCount = 0;
    double maxCommission = 0;
    for (int i = 0; i < f.months.size(); ++i) {
        const OfficeMonth::Month &m = f.months.at(i);
        // Each month is labelled two-digit year and month, e.g. "yy.MM".
        months << m.first.toString(QStringLiteral("yy.MM"));
        *contracts << m.contracts;
        // The line is drawn in 만원 (units of 10,000 won): 2,500,000 won becomes 250.
        const double manwon = m.commission / 10000.0;
        // The point's x is the month's position i, which lines up with the i-th category of the
        // shared bar axis.
        commission->append(i, manwon);
        maxCount = qMax(maxCount, m.contracts);
        maxCommission = qMax(maxCommission, manwon);
    }
    auto *bars = new QBarSeries;
    bars->append(contracts);
    chart->addSeries(bars);
    chart->addSeries(commission);
    auto *x = new QBarCategoryAxis;
    x->append(months);
    chart->addAxis(x, Qt::AlignBottom);
    bars->attachAxis(x);
    commission->attachAxis(x);
    auto *left = new QValueAxis;
    // Headroom of 15% over the highest bar: a best month of 20 contracts gives a range to 23
    // before applyNiceNumbers rounds it; a month's best of 2 still gives 0 to 4.
    left->setRange(0, qMax(4.0, maxCount * 1.15)); // whole numbers on the ticks of a quiet month
    left->applyNiceNumbers();
    left->setLabelFormat(QStringLiteral("%d"));
    left->setTitleText(QStringLiteral("건"));
    chart->addAxis(left, Qt::AlignLeft);
    bars->attachAxis(left);
    auto *right = new QValueAxis;
    // Same headroom for the commission line; a year with no commission still gets a 0 to 4 axis.
    right->setRange(0, qMax(4.0, maxCommission * 1.15));
    right->applyNiceNumbers();
    right->setLabelFormat(QStringLiteral("%.0f"));
    right->setTitleText(QStringLiteral("만원"));
    chart->addAxis(right, Qt::AlignRight);
    commission->attachAxis(right);
    // The chart view is made once, with the first figures; later readings swap in a fresh chart.
    if (!m_chart) {
        m_chart = new QChartView(chart, m_chartBox);
        m_chart->setObjectName(QStringLiteral("MonthChart"));
        m_chart->setRenderHint(QPainter::Antialiasing);
        m_chart->setBackgroundBrush(Qt::NoBrush);
        m_chart->setMinimumHeight(220);
        m_chartBox->layout()->addWidget(m_chart);
    } else {
        // QChartView::setChart gives up its ownership of the previous chart without deleting it,
        // so the old chart is deleted here once the new one is in place.
        QChart *old = m_chart->chart();
        m_chart->setChart(chart);
        delete old;
    }
}

void OfficeMonthView::openLease(int row)
{
    // Guards rows that no longer match m_figures.nearest.
    if (row < 0 || row >= m_figures.nearest.size())
        return;
    const OfficeMonth::Lease &l = m_figures.nearest.at(row);
    const auto [index, code] = leaseScreen(l.deal);
    // Sale and other non-lease deals have no contract screen to open, so nothing happens.
    if (index == 0)
        return;
    C_Global &g = m_ctx.global;
    // The selection is written to the globals before the screen is created, so they are in place
    // when it is built.
    g.gSelWorkNo = QString::number(l.workNo);
    g.gSelWorkDate = l.workDate;
    g.gPropertyKind = l.propertyKind;
    g.gContractKind = code;
    // Creating the screen may take a while; the busy cursor is restored whether or not a screen
    // came back.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    Screen *screen = m_ctx.openers.createScreen(code, m_ctx, window());
    QApplication::restoreOverrideCursor();
    if (!screen)
        return;
    // In the start view's place, with the menu held as for a screen from the menu; the view
    // comes back, read afresh, when the contract closes.
    m_ctx.shell.setMenuEnabled(false);
    // The menu is enabled again through the shell pointer even when the view is gone; the view is
    // shown again only if it still exists, and its showEvent then reads the figures anew.
    QPointer<OfficeMonthView> self(this);
    IShell *shell = &m_ctx.shell;
    connect(screen, &QObject::destroyed, this, [self, shell] {
        shell->setMenuEnabled(true);
        if (self)
            self->show();
    });
    // The view hides first and the contract screen is embedded in the same parent, so the screen
    // takes its place.
    hide();
    screen->embedIn(parentWidget());
    screen->setFocus();
}
