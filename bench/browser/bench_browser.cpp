// bench_browser time DB [ROUNDS]: the data browser TFQuery from construction to its first
// painted screenful of listings, and the lease-expiry report from its button to its painted
// first rows, each against the same statements run bare through the driver (forward-only,
// the grid's first chunk plus the count the browser shows). Prints the medians and the ratio.
//
// bench_browser memory DB...: opens the browser on each database in a process of its own
// (this program started again as "bench_browser peak DB") and prints each one's peak RSS.
#include "../common/BenchCommon.h"
#include "core/Clock.h"
#include "core/Global.h"
#include "data/Connection.h"
#include "data/CustomerTable.h"
#include "data/Sql.h"
#include "screens/browser/ContractReports.h"
#include "screens/browser/LazyQueryModel.h"
#include "screens/browser/TFQuery.h"
#include "shell/Platform.h"
#include "shell/ScreenContext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kConnection = QStringLiteral("bench");
// Inside the lease window of the contracts bench/fill.sql makes.
const QDateTime kNow(QDate(2026, 3, 5), QTime(9, 30));

// Stand-ins for the desktop: nothing may open a modal box in a benchmark, and a message means
// the run went wrong.
class StderrMessages final : public IMessages
{
public:
    int shown = 0;
    void show(MessageKind, const QString &text, QWidget *) override
    {
        ++shown;
        std::fprintf(stderr, "bench_browser: message: %s\n", qPrintable(text));
    }
    bool confirm(const QString &, QWidget *) override { return false; }
};

class NoDesktop final : public IDesktop
{
public:
    void openUrl(const QUrl &) override {}
    bool startProgram(const QString &) override { return false; }
};

class NoPrintOutput final : public IPrintOutput
{
public:
    void preview(const Report::Document &, QWidget *) override {}
    bool print(const Report::Document &, int, QWidget *) override { return false; }
    bool savePdf(const Report::Document &, QWidget *) override { return false; }
};

class BenchClock final : public IClock
{
public:
    QDateTime now() const override { return kNow; }
};

class MenuFlag final : public IShell
{
public:
    bool enabled = true;
    void setMenuEnabled(bool e) override { enabled = e; }
    bool isMenuEnabled() const override { return enabled; }
};

struct Context
{
    C_Global global;
    StderrMessages messages;
    NoDesktop desktop;
    BenchClock clock;
    MenuFlag shell;
    NoPrintOutput printOutput;
    ScreenContext ctx{global, kConnection, messages, desktop, clock, shell, printOutput, {}};
};

void fail(const char *what)
{
    std::fprintf(stderr, "bench_browser: %s\n", what);
    std::exit(1);
}

// Notes the first paint of a widget (a grid's viewport).
class PaintProbe : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Runs `action`, then processes events until the grid's viewport has been painted (the paint
// event is handled within the same round of events that delivered it).
template<typename Action>
void untilPainted(TFQuery *screen, const char *grid, Action action, const char *what)
{
    auto *view = screen->findChild<QAbstractItemView *>(QString::fromLatin1(grid));
    if (!view)
        fail("no grid");
    PaintProbe probe;
    view->viewport()->installEventFilter(&probe);
    action();
    QElapsedTimer t;
    t.start();
    while (!probe.painted) {
        QCoreApplication::processEvents();
        if (t.elapsed() > 120000)
            fail(what);
    }
    view->viewport()->removeEventFilter(&probe);
}

// The browser built and shown, up to its painted first screenful of listings.
TFQuery *openBrowser(Context &c)
{
    auto *screen = new TFQuery(c.ctx);
    untilPainted(screen, "SMDBGrid1", [screen] { screen->show(); }, "the listings were never painted");
    return screen;
}

// The browser open on its contracts tab, painted.
TFQuery *openOnContracts(Context &c)
{
    TFQuery *screen = openBrowser(c);
    untilPainted(screen, "SMDBGrid2", [screen] { screen->RsTabClick(1); }, "the contracts were never painted");
    return screen;
}

// The lease-expiry button, up to the painted first rows of the report.
void runLeaseReport(TFQuery *screen)
{
    auto *button = screen->findChild<QPushButton *>(QStringLiteral("b_EndDate"));
    if (!button)
        fail("no lease-expiry button");
    untilPainted(screen, "SMDBGrid2", [button] { button->click(); }, "the lease report was never painted");
}

void closeScreen(TFQuery *screen)
{
    delete screen;
    QCoreApplication::processEvents();
}

// The first screenful of listings painted; *countMs gets the time until the count is shown.
double programListings(Context &c, double *countMs = nullptr)
{
    QElapsedTimer t;
    t.start();
    TFQuery *screen = openBrowser(c);
    const double ms = t.nsecsElapsed() / 1e6;
    auto *total = screen->findChild<QLabel *>(QStringLiteral("sLabel2"));
    if (!total)
        fail("no count label");
    while (total->text().isEmpty()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (t.elapsed() > 120000)
            fail("the count never arrived");
    }
    if (countMs)
        *countMs = t.nsecsElapsed() / 1e6;
    closeScreen(screen);
    return ms;
}

double programLease(Context &c)
{
    TFQuery *screen = openOnContracts(c);
    QElapsedTimer t;
    t.start();
    runLeaseReport(screen);
    const double ms = t.nsecsElapsed() / 1e6;
    closeScreen(screen);
    return ms;
}

// A statement run bare: forward-only, the first `rows` rows with every column read. Returns
// the first column of the last row read.
int fetchBare(QSqlDatabase db, const QString &statement, const QVariantList &values, int rows)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok;
    if (values.isEmpty()) {
        ok = q.exec(statement);
    } else {
        q.prepare(statement);
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        ok = q.exec();
    }
    if (!ok)
        fail(qPrintable(q.lastError().text()));
    const int columns = q.record().count();
    QVariant first;
    for (int n = 0; n < rows && q.next(); ++n) {
        first = q.value(0);
        for (int i = 1; i < columns; ++i)
            q.value(i);
    }
    return first.toInt();
}

double bareListings(QSqlDatabase db)
{
    const QStringList lines = CustomerTable::browseLines();
    QElapsedTimer t;
    t.start();
    fetchBare(db, Sql::lines(lines), {}, LazyQueryModel::kFetchSize);
    return t.nsecsElapsed() / 1e6;
}

// The same first chunk shown the plainest way Qt offers: a bare QTableView over a QSqlQueryModel
// of the same statement, in a window of the browser's size, up to its first paint. What the
// browser costs beyond this is its own screen, not the database.
double bareWindow(QSqlDatabase db)
{
    QElapsedTimer t;
    t.start();
    {
        QSqlQueryModel model;
        QSqlQuery q(db);
        q.setForwardOnly(false);
        q.exec(Sql::lines(CustomerTable::browseLines()));
        model.setQuery(std::move(q));
        QTableView view;
        view.resize(1105, 740);
        view.setModel(&model);
        PaintProbe probe;
        view.viewport()->installEventFilter(&probe);
        view.show();
        while (!probe.painted)
            QCoreApplication::processEvents();
        view.viewport()->removeEventFilter(&probe);
    }
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

double bareCount(QSqlDatabase db)
{
    QElapsedTimer t;
    t.start();
    fetchBare(db, countStatement(CustomerTable::browseLines()), {}, 1);
    return t.nsecsElapsed() / 1e6;
}

QStringList leaseLines()
{
    QStringList lines = ContractReports::contractLines();
    lines[2] = ContractReports::kLeaseEndLine;
    lines[3] = ContractReports::kLeaseKindLine;
    return lines;
}

// The values of the lease statement in the order of its parameters.
QVariantList leaseValues()
{
    const QVariantMap p = ContractReports::leaseEndParams(kNow.date());
    return {p.value(QStringLiteral("Min_E42")), p.value(QStringLiteral("Max_E42")), p.value(QStringLiteral("M_GR1")),
            p.value(QStringLiteral("M_GR2"))};
}

double bareLease(QSqlDatabase db, int *due = nullptr)
{
    const QStringList lines = leaseLines();
    const QVariantList values = leaseValues();
    QElapsedTimer t;
    t.start();
    fetchBare(db, Sql::lines(lines), values, LazyQueryModel::kFetchSize);
    const int n = fetchBare(db, countStatement(lines), values, 1);
    const double ms = t.nsecsElapsed() / 1e6;
    if (due)
        *due = n;
    return ms;
}

int countOf(QSqlDatabase db, const QString &table)
{
    return fetchBare(db, QStringLiteral("select count(*) from ") + table, {}, 1);
}

bool connect(const QString &path)
{
    QString error;
    if (Connection::open({QStringLiteral("firebird-2.5"), QString(), QStringLiteral("0"), path,
                          QStringLiteral("SYSDBA"), QString()},
                         kConnection, &error))
        return true;
    std::fprintf(stderr, "bench_browser: cannot open %s: %s\n", qPrintable(path), qPrintable(error));
    return false;
}

int timeMode(const QString &path, int rounds)
{
    if (!connect(path))
        return 1;
    QSqlDatabase db = QSqlDatabase::database(kConnection);
    Context c;
    const int customers = countOf(db, QStringLiteral("t_customer"));
    const int contracts = countOf(db, QStringLiteral("t_mcontract"));

    // Warm-up: fonts, style and the database pages, for both sides.
    programListings(c);
    bareListings(db);
    bareWindow(db);
    QList<double> program, bare, counted, counts, window;
    for (int r = 0; r < rounds; ++r) {
        bare.append(bareListings(db));
        window.append(bareWindow(db));
        double countMs = 0;
        program.append(programListings(c, &countMs));
        counted.append(countMs);
        counts.append(bareCount(db));
    }
    double p = Bench::median(program), b = Bench::median(bare);
    // The first screenful against the first chunk fetched bare; the count arrives after it.
    std::printf("browser listings (%d rows): first screenful %.1f ms, first chunk bare %.1f ms (medians of %d), "
                "ratio %.2f (target <= 1.50); count shown at %.1f ms, count bare %.1f ms\n",
                customers, p, b, rounds, p / b, Bench::median(counted), Bench::median(counts));
    std::printf("browser listings (%d rows): first screenful %.1f ms against the same chunk in a plain grid window "
                "%.1f ms, ratio %.2f\n",
                customers, p, Bench::median(window), p / Bench::median(window));
    std::fflush(stdout);

    int due = 0;
    programLease(c);
    bareLease(db, &due);
    program.clear();
    bare.clear();
    for (int r = 0; r < rounds; ++r) {
        bare.append(bareLease(db));
        program.append(programLease(c));
    }
    p = Bench::median(program);
    b = Bench::median(bare);
    std::printf("browser lease report (%d contracts, %d due): program %.1f ms, bare %.1f ms (medians of %d), "
                "ratio %.2f (target <= 1.50)\n",
                contracts, due, p, b, rounds, p / b);
    return c.messages.shown ? 1 : 0;
}

// VmHWM of this process in kB.
long peakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// One process per database: the listings, the contracts tab and the lease report, then the peak.
int peakMode(const QString &path)
{
    if (!connect(path))
        return 1;
    Context c;
    TFQuery *screen = openOnContracts(c);
    runLeaseReport(screen);
    const long kb = peakKb();
    closeScreen(screen);
    std::printf("%d %ld\n", countOf(QSqlDatabase::database(kConnection), QStringLiteral("t_customer")), kb);
    return c.messages.shown ? 1 : 0;
}

int memoryMode(const QStringList &paths)
{
    QStringList parts;
    for (const QString &path : paths) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("peak"), path});
        if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            fail("the peak run failed");
        const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
        if (out.size() != 2 || out.at(1).toLong() <= 0)
            fail("the peak run printed no figure");
        parts.append(QStringLiteral("%1 MB at %2 rows")
                         .arg(out.at(1).toLong() / 1024.0, 0, 'f', 1)
                         .arg(QString::fromLatin1(out.at(0))));
    }
    std::printf("browser memory: peak %s\n", qPrintable(parts.join(QStringLiteral(", "))));
    return 0;
}

// The offscreen platform warns about every window it shows; only what is worse is printed.
void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 10));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() >= 2 && args.at(0) == QStringLiteral("time"))
        return timeMode(args.at(1), args.size() > 2 ? std::max(1, args.at(2).toInt()) : 7);
    if (args.size() == 2 && args.at(0) == QStringLiteral("peak"))
        return peakMode(args.at(1));
    if (args.size() >= 2 && args.at(0) == QStringLiteral("memory"))
        return memoryMode(args.mid(1));
    std::fprintf(stderr, "usage: bench_browser time DB [ROUNDS] | memory DB... | peak DB\n");
    return 2;
}
