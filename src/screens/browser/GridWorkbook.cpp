#include "GridWorkbook.h"

#include <QFile>

#include <xlsxwriter.h>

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
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    m_book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!m_book)
        return;
    m_title = workbook_add_format(m_book);
    format_set_bold(m_title);
    format_set_align(m_title, LXW_ALIGN_CENTER);
    format_set_bg_color(m_title, 0xDDE4EE);
    format_set_border(m_title, LXW_BORDER_THIN);
    m_won = workbook_add_format(m_book);
    format_set_num_format(m_won, "\"₩\"#,##0");
    m_number = workbook_add_format(m_book);
    format_set_num_format(m_number, "#,##0");
    m_date = workbook_add_format(m_book);
    format_set_num_format(m_date, "yyyy-mm-dd");
    m_memo = workbook_add_format(m_book);
    format_set_text_wrap(m_memo);
    format_set_align(m_memo, LXW_ALIGN_VERTICAL_TOP);
    startSheet();
}

GridWorkbook::~GridWorkbook()
{
    if (m_book)
        discard();
}

void GridWorkbook::startSheet()
{
    ++m_sheets;
    const QString name = m_sheets == 1 ? m_sheetName : QStringLiteral("%1 (%2)").arg(m_sheetName).arg(m_sheets);
    m_sheet = workbook_add_worksheet(m_book, name.toUtf8().constData());
    if (!m_sheet) // a name Excel refuses (characters such as / or *)
        m_sheet = workbook_add_worksheet(m_book, nullptr);
    for (int i = 0; i < m_columns.size(); ++i) {
        const GridColumn &c = m_columns.at(i);
        // Grid pixels to Excel's character widths, roughly 7 pixels a character.
        const double width = c.width > 0 ? c.width / 7.0 : qMax(8.0, c.title.size() * 2.2 + 2);
        lxw_format *f = c.format == GridColumn::Format::Memo ? m_memo : nullptr;
        worksheet_set_column(m_sheet, lxw_col_t(i), lxw_col_t(i), width, f);
        const QString title = c.title.isEmpty() ? c.field : c.title;
        worksheet_write_string(m_sheet, 0, lxw_col_t(i), title.toUtf8().constData(), m_title);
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
        writeCell(int(m_row), i, m_columns.at(i), values.at(i));
    ++m_row;
    ++m_rows;
}

void GridWorkbook::writeCell(int row, int column, const GridColumn &c, const QVariant &value)
{
    if (value.isNull())
        return; // an empty cell, as the grid shows nothing
    const auto r = lxw_row_t(row);
    const auto col = lxw_col_t(column);
    const int type = value.typeId();
    const bool numeric = type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong
                         || type == QMetaType::Float || type == QMetaType::UInt || type == QMetaType::ULongLong;
    switch (c.format) {
    case GridColumn::Format::Won:
    case GridColumn::Format::Number: {
        bool ok = numeric;
        const double v = numeric ? value.toDouble() : value.toString().trimmed().toDouble(&ok);
        if (ok) {
            worksheet_write_number(m_sheet, r, col, v, c.format == GridColumn::Format::Won ? m_won : m_number);
            return;
        }
        break; // text in an amount column stays text
    }
    case GridColumn::Format::Text:
        if (numeric) {
            worksheet_write_number(m_sheet, r, col, value.toDouble(), nullptr);
            return;
        }
        break;
    case GridColumn::Format::Memo:
        break;
    }
    const QString text = value.toString();
    if (text.isEmpty())
        return;
    lxw_datetime date;
    if (c.format == GridColumn::Format::Text && dateOf(text, date)) {
        worksheet_write_datetime(m_sheet, r, col, &date, m_date);
        return;
    }
    const bool memo = c.format == GridColumn::Format::Memo;
    worksheet_write_string(m_sheet, r, col, cellText(text, memo).constData(), memo ? m_memo : nullptr);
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
