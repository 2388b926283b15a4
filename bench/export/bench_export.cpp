// bench_export DIR [DATABASE]: one million contract rows written as the data browser's export
// writes them (GridWorkbook, constant memory) against libxlsxwriter writing the same cells bare,
// medians of three rounds each and their ratio; the peak memory after 100,000 and after
// 1,000,000 rows; and, given a database, the whole contract list exported from it.
#include "../common/BenchCommon.h"

#include "data/Connection.h"
#include "screens/browser/BrowserGrids.h"
#include "screens/browser/GridExport.h"
#include "screens/browser/GridWorkbook.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

#include <cstdio>
#include <xlsxwriter.h>

namespace {

// Row count of each timed round; a 100,000-row export runs once before them, both as a warm-up and
// to take the first memory figure.
constexpr int kRows = 1000000;

// The cells of contract n, as the database hands them: the columns bench/fill.sql fills, a
// phone number, an area and a day of the month typed as text and, on every tenth row, a
// two-line memo.
struct Source
{
    // The data browser's contract grid columns, used for the headings and column order of both
    // writers, and by main for the database export too.
    QList<GridColumn> columns = BrowserGrids::contracts();
    // Maps a field name to its column index, so row() can fill cells by field whatever the grid's
    // column order.
    QHash<QString, int> at;
    Source()
    {
        for (int i = 0; i < columns.size(); ++i)
            at.insert(columns.at(i).field, i);
    }
    // Counts back from 2026-12-01 by n modulo spread days, e.g. n = 3651 with spread 3650 gives
    // one day back, 2026-11-30.
    static QString date(int n, int spread) { return QDate(2026, 12, 1).addDays(-(n % spread)).toString(QStringLiteral("yyyy-MM-dd")); }
    QVariantList row(int n) const
    {
        // One entry per column; columns that row() does not set stay null, and bareRows skips null
        // cells.
        QVariantList r(columns.size());
        r[at[QStringLiteral("M_WKNO")]] = n;
        r[at[QStringLiteral("M_WKDT")]] = date(n, 3650);
        r[at[QStringLiteral("M_MMGB")]] = QStringLiteral("아파트");
        r[at[QStringLiteral("M_GRGB")]] = QStringLiteral("전세");
        r[at[QStringLiteral("M_MLOC")]] = QStringLiteral("서울특별시 서초구 서초동 ") + QString::number(n);
        // A number, so it is written as a figure; n = 1 gives 50,000,001.
        r[at[QStringLiteral("M_C21")]] = 50000000.0 + n;
        r[at[QStringLiteral("M_C42")]] = date(n, 730);
        r[at[QStringLiteral("M_C54")]] = QStringLiteral("010-0123-4567");
        // An area typed as text, 59 + n % 60 plus ".97", e.g. n = 1 gives "60.97"; the whole part
        // stays within 59 to 118.
        r[at[QStringLiteral("M_C6")]] = QString::number(59 + n % 60) + QStringLiteral(".97");
        // A day of the month as text, 1 to 28.
        r[at[QStringLiteral("M_C29")]] = QString::number(1 + n % 28);
        if (n % 10 == 0)
            r[at[QStringLiteral("M_C45")]] = QStringLiteral("첫째 줄 특약\n둘째 줄 특약");
        return r;
    }
};

// The process's peak resident memory in MB, read from the VmHWM line of /proc/self/status; 0 when
// the file cannot be read or has no such line. As a high-water mark it never falls, so a later
// reading covers everything run before it.
double peakMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // A line reads like "VmHWM:   123456 kB": mid(6) drops the label, and the first field left is
    // the figure in kB.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Times the whole export, from creating the workbook through close(); -1 when close() fails. Rows
// are numbered from 1.
double exportRows(const Source &s, const QString &path, int rows)
{
    QElapsedTimer t;
    t.start();
    GridWorkbook book(path, QStringLiteral("계약서현황"), s.columns);
    for (int n = 1; n <= rows; ++n)
        book.addRow(s.row(n));
    if (!book.close())
        return -1;
    return t.nsecsElapsed() / 1e6;
}

// The same cells straight into libxlsxwriter: headings, numbers, figures, dates and texts in
// the same font and formats, the row's values taken from the same source.
double bareRows(const Source &s, const QString &path, int rows)
{
    QElapsedTimer t;
    t.start();
    // Constant-memory mode has libxlsxwriter flush each row as it goes, so rows must be written in
    // ascending order, as the loop below does.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook *book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(book, "계약서현황");
    // Every format gets the same font; a number format is added only when one is given.
    auto format = [book](const char *numbers) {
        lxw_format *f = workbook_add_format(book);
        format_set_font_name(f, "Malgun Gothic");
        if (numbers)
            format_set_num_format(f, numbers);
        return f;
    };
    lxw_format *text = format(nullptr);
    lxw_format *won = format("\"₩\"#,##0");
    lxw_format *day = format("yyyy-mm-dd");
    lxw_format *area = format("#,##0.00");
    lxw_format *whole = format("0");
    // Headings go to sheet row 0, so source row n lands on sheet row n.
    for (int i = 0; i < s.columns.size(); ++i)
        worksheet_write_string(sheet, 0, lxw_col_t(i), s.columns.at(i).header.toUtf8().constData(), text);
    for (int n = 1; n <= rows; ++n) {
        const QVariantList r = s.row(n);
        for (int i = 0; i < r.size(); ++i) {
            const QVariant &v = r.at(i);
            if (v.isNull())
                continue;
            const QString &field = s.columns.at(i).field;
            // Int and Double cells are written as numbers, with the won format only where the grid
            // column is marked Won.
            if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int) {
                worksheet_write_number(sheet, lxw_row_t(n), lxw_col_t(i), v.toDouble(),
                                       s.columns.at(i).format == GridColumn::Format::Won ? won : text);
            } else if (field == QStringLiteral("M_C6") || field == QStringLiteral("M_C29")) {
                // These two fields come as text but are written as numbers: "60.97" becomes 60.97
                // in the area format, "12" becomes 12 in the whole-number format.
                worksheet_write_number(sheet, lxw_row_t(n), lxw_col_t(i), v.toString().toDouble(),
                                       field == QStringLiteral("M_C6") ? area : whole);
            } else if (const QString t = v.toString(); field == QStringLiteral("M_WKDT") || field == QStringLiteral("M_C42")) {
                // Slices "yyyy-MM-dd" text, e.g. "2026-11-30" gives year 2026, month 11, day 30,
                // at midnight.
                lxw_datetime d{t.left(4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt(), 0, 0, 0};
                worksheet_write_datetime(sheet, lxw_row_t(n), lxw_col_t(i), &d, day);
            } else {
                worksheet_write_string(sheet, lxw_row_t(n), lxw_col_t(i), t.toUtf8().constData(), text);
            }
        }
    }
    // Closing writes the finished file, so its time is part of the measurement.
    if (workbook_close(book) != LXW_NO_ERROR)
        return -1;
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const Source s;
    const QString mine = dir + QStringLiteral("/export.xlsx"), bare = dir + QStringLiteral("/bare.xlsx");

    // Run before any round so peak100k reflects only this export; peak1m after the loop also
    // includes the bare rounds.
    exportRows(s, mine, 100000);
    const double peak100k = peakMb();
    QList<double> m, b;
    // The two writers alternate each round and overwrite the same two files, so the printed sizes
    // are those of the last round; any failed round ends the program with 1.
    for (int i = 0; i < 3; ++i) {
        b.append(bareRows(s, bare, kRows));
        m.append(exportRows(s, mine, kRows));
        if (m.last() < 0 || b.last() < 0)
            return 1;
    }
    const double peak1m = peakMb();
    const double mm = Bench::median(m), mb = Bench::median(b);
    std::printf("export: 1,000,000 rows %.0f ms, bare libxlsxwriter %.0f ms (medians of 3), ratio %.2f (target <= 1.30); "
                "files %.1f MB and %.1f MB\n",
                mm, mb, mm / mb, QFileInfo(mine).size() / 1048576.0, QFileInfo(bare).size() / 1048576.0);
    std::printf("export: peak memory %.0f MB after 100,000 rows, %.0f MB after 1,000,000 rows\n", peak100k, peak1m);

    // Given a database, the whole contract list is exported through GridExport with the same
    // columns and timed on its own, outside the ratio.
    if (argc > 2) {
        ConnectionSettings settings;
        settings.database = QString::fromLocal8Bit(argv[2]);
        settings.user = QStringLiteral("SYSDBA");
        settings.protocol = QStringLiteral("firebird-2.5");
        settings.port = QStringLiteral("0");
        if (!Connection::open(settings, QStringLiteral("bench")))
            return 1;
        QElapsedTimer t;
        t.start();
        const GridExport::Result r = GridExport::write(QSqlDatabase::database(QStringLiteral("bench")),
                                                       QStringLiteral("select * from t_mcontract order by m_wkdt desc, m_wkno desc"),
                                                       {}, s.columns, dir + QStringLiteral("/db.xlsx"), QStringLiteral("계약서현황"));
        std::printf("export: the contract list of the database, %lld rows, %.0f ms (beside the ratio)\n",
                    static_cast<long long>(r.rows), t.nsecsElapsed() / 1e6);
    }
    return 0;
}
