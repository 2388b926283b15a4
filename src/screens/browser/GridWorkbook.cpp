#include "GridWorkbook.h"

#include <QFile>

#include <xlsxwriter.h>

#include <cmath>

namespace {

// Excel's own limits: rows of a sheet, bytes of a cell's text.
constexpr quint32 kSheetRows = LXW_ROW_MAX;
constexpr qsizetype kCellBytes = 32767;

// "yyyy-mm-dd" of a real date: the stored form of every date column.
bool dateOf(const QString &s, lxw_datetime &out)
{
    if (s.size() != 10 || s.at(4) != u'-' || s.at(7) != u'-')
        return false;
    auto digits = [&s](int from, int count) {
        int n = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = s.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    // Excel counts days from 1900; earlier texts stay texts.
    if (y < 1900 || !QDate::isValid(y, m, d))
        return false;
    out = {y, m, d, 0, 0, 0.0};
    return true;
}

// A stored text that is a plain decimal figure ("84.97", "25", "-1"): an optional minus, digits,
// at most one point with digits after it (none for `whole`), and no more digits than a double
// keeps exactly. Anything else ("84.97㎡", "3/15", "1e5", "B1", "1,234") stays the text it is.
bool figureOf(const QString &text, bool whole, double &out)
{
    const QStringView s = QStringView(text).trimmed();
    qsizetype i = 0, digits = 0;
    if (i < s.size() && s.at(i) == u'-')
        ++i;
    bool point = false;
    qsizetype afterPoint = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            ++digits;
            if (point)
                ++afterPoint;
        } else if (c == u'.' && !point && !whole && digits > 0) {
            point = true;
        } else {
            return false;
        }
    }
    if (digits == 0 || digits > 15 || (point && afterPoint == 0))
        return false;
    bool ok = false;
    out = s.toDouble(&ok);
    return ok;
}

// Excel holds finite numbers only.
bool isNumber(const QVariant &value, double &out)
{
    const int type = value.typeId();
    if (type != QMetaType::Double && type != QMetaType::Int && type != QMetaType::LongLong && type != QMetaType::Float
        && type != QMetaType::UInt && type != QMetaType::ULongLong)
        return false;
    out = value.toDouble();
    return std::isfinite(out);
}

// Malgun Gothic, the Korean sans face of Windows and of Office for Mac, which Excel finds by this
// name in any language. An xlsx names one face and no fallback; a program without it (LibreOffice
// on Linux) draws the Hangul in a sans face it has (Nanum Gothic) and keeps the name for the next
// reader. The family tells it to choose a sans-serif face.
void setFont(lxw_format *f)
{
    format_set_font_name(f, "Malgun Gothic");
    format_set_font_family(f, 2); // swiss: sans serif
}

QByteArray cellText(QString s, bool memo)
{
    if (memo)
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'); // Excel breaks on LF
    QByteArray utf8 = s.toUtf8();
    if (utf8.size() > kCellBytes) {
        // Cut at a character boundary: continuation bytes are 10xxxxxx.
        qsizetype n = kCellBytes;
        while (n > 0 && (quint8(utf8.at(n)) & 0xC0) == 0x80)
            --n;
        utf8.truncate(n);
    }
    return utf8;
}

} // namespace

GridWorkbook::GridWorkbook(const QString &path, const QString &sheetName, QList<GridColumn> columns)
    : m_path(path), m_sheetName(sheetName.left(28)), m_columns(std::move(columns))
{
    for (const GridColumn &c : m_columns)
        m_cells.append(cellOf(c));
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    m_book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!m_book)
        return;
    auto format = [this](const char *numbers = nullptr) {
        lxw_format *f = workbook_add_format(m_book);
        setFont(f);
        if (numbers)
            format_set_num_format(f, numbers);
        return f;
    };
    m_title = format();
    format_set_bold(m_title);
    format_set_align(m_title, LXW_ALIGN_CENTER);
    format_set_align(m_title, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(m_title);
    format_set_bg_color(m_title, 0xDDE4EE);
    format_set_border(m_title, LXW_BORDER_THIN);
    m_text = format();
    m_won = format("\"₩\"#,##0");
    m_number = format("#,##0");
    m_area = format("#,##0.00");
    m_whole = format("0");
    m_date = format("yyyy-mm-dd");
    m_memo = format();
    format_set_text_wrap(m_memo);
    format_set_align(m_memo, LXW_ALIGN_VERTICAL_TOP);
    startSheet();
}

GridWorkbook::~GridWorkbook()
{
    if (m_book)
        discard();
}

GridWorkbook::Cell GridWorkbook::cellOf(const GridColumn &c)
{
    using F = GridColumn::Figure;
    switch (c.figure) {
    case F::Won:
        return Cell::Won;
    case F::Area:
        return Cell::Area;
    case F::Whole:
        return Cell::Whole;
    case F::Plain:
        return Cell::Plain;
    case F::AsFormat:
        break;
    }
    switch (c.format) {
    case GridColumn::Format::Won:
        return Cell::Won;
    case GridColumn::Format::Number:
        return Cell::Count;
    case GridColumn::Format::Memo:
        return Cell::Memo;
    case GridColumn::Format::Text:
        break;
    }
    return Cell::Text;
}

lxw_format *GridWorkbook::numberFormat(Cell cell) const
{
    switch (cell) {
    case Cell::Won:
        return m_won;
    case Cell::Count:
        return m_number;
    case Cell::Area:
        return m_area;
    case Cell::Whole:
        return m_whole;
    case Cell::Memo:
        return m_memo;
    case Cell::Text:
    case Cell::Plain:
        break;
    }
    return m_text;
}

void GridWorkbook::startSheet()
{
    ++m_sheets;
    const QString name = m_sheets == 1 ? m_sheetName : QStringLiteral("%1 (%2)").arg(m_sheetName).arg(m_sheets);
    m_sheet = workbook_add_worksheet(m_book, name.toUtf8().constData());
    if (!m_sheet) // a name Excel refuses (characters such as / or *)
        m_sheet = workbook_add_worksheet(m_book, nullptr);
    // Printed: landscape A4, all columns on one page's width, the headings on every page.
    worksheet_set_paper(m_sheet, 9);
    worksheet_set_landscape(m_sheet);
    worksheet_fit_to_pages(m_sheet, 1, 0);
    worksheet_repeat_rows(m_sheet, 0, 0);
    worksheet_set_footer(m_sheet, "&C&P / &N");

    int lines = 1; // of the longest heading, wrapped in its column
    for (int i = 0; i < m_columns.size(); ++i) {
        const GridColumn &c = m_columns.at(i);
        const QString header = !c.header.isEmpty() ? c.header : !c.title.isEmpty() ? c.title : c.field;
        // Grid pixels to Excel's character widths, roughly 7 pixels a character; a Korean
        // character takes about two.
        const double needed = header.size() * 2.2 + 2;
        const double width = c.width > 0 ? c.width / 7.0 : qBound(8.0, needed, 24.0);
        lines = qMax(lines, int(std::ceil(needed / width)));
        const Cell cell = m_cells.at(i);
        worksheet_set_column(m_sheet, lxw_col_t(i), lxw_col_t(i), width, cell == Cell::Memo ? m_memo : numberFormat(cell));
    }
    if (lines > 1) // before the row's cells: the library writes a row once
        worksheet_set_row(m_sheet, 0, 15.0 * qMin(lines, 4) + 2, nullptr);
    for (int i = 0; i < m_columns.size(); ++i) {
        const GridColumn &c = m_columns.at(i);
        const QString header = !c.header.isEmpty() ? c.header : !c.title.isEmpty() ? c.title : c.field;
        worksheet_write_string(m_sheet, 0, lxw_col_t(i), header.toUtf8().constData(), m_title);
    }
    if (!m_columns.isEmpty()) {
        worksheet_freeze_panes(m_sheet, 1, 0);
        worksheet_autofilter(m_sheet, 0, 0, 0, lxw_col_t(m_columns.size() - 1));
    }
    m_row = 1;
}

void GridWorkbook::addRow(const QVariantList &values)
{
    if (!m_book)
        return;
    if (m_row >= kSheetRows)
        startSheet();
    const int n = int(qMin(values.size(), m_columns.size()));
    for (int i = 0; i < n; ++i)
        writeCell(int(m_row), i, m_cells.at(i), values.at(i));
    ++m_row;
    ++m_rows;
}

void GridWorkbook::writeCell(int row, int column, Cell cell, const QVariant &value)
{
    if (value.isNull())
        return; // an empty cell, as the grid shows nothing
    const auto r = lxw_row_t(row);
    const auto col = lxw_col_t(column);
    double number = 0;
    const bool stored = isNumber(value, number);
    switch (cell) {
    case Cell::Won:
    case Cell::Count:
    case Cell::Area:
    case Cell::Plain:
        if (stored || figureOf(value.toString(), false, number)) {
            worksheet_write_number(m_sheet, r, col, number, numberFormat(cell));
            return;
        }
        break; // a text that is no figure stays text
    case Cell::Whole:
        if (stored && number == std::trunc(number)) {
            worksheet_write_number(m_sheet, r, col, number, m_whole);
            return;
        }
        if (stored || figureOf(value.toString(), true, number)) {
            worksheet_write_number(m_sheet, r, col, number, stored ? m_text : m_whole);
            return;
        }
        break;
    case Cell::Text:
        if (stored) {
            worksheet_write_number(m_sheet, r, col, number, m_text);
            return;
        }
        break;
    case Cell::Memo:
        break;
    }
    const QString text = value.toString();
    if (text.isEmpty())
        return;
    lxw_datetime date;
    if (cell == Cell::Text && dateOf(text, date)) {
        worksheet_write_datetime(m_sheet, r, col, &date, m_date);
        return;
    }
    const bool memo = cell == Cell::Memo;
    worksheet_write_string(m_sheet, r, col, cellText(text, memo).constData(), memo ? m_memo : m_text);
}

bool GridWorkbook::close(QString *error)
{
    if (!m_book) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(m_path);
        return false;
    }
    const lxw_error result = workbook_close(m_book);
    m_book = nullptr;
    if (result != LXW_NO_ERROR) {
        if (error)
            *error = QString::fromUtf8(lxw_strerror(result)) + QStringLiteral(": ") + m_path;
        QFile::remove(m_path);
        return false;
    }
    return true;
}

void GridWorkbook::discard()
{
    if (m_book) {
        // Frees the rows kept in temporary files without assembling the workbook.
        lxw_workbook_free(m_book);
        m_book = nullptr;
    }
    QFile::remove(m_path);
}
