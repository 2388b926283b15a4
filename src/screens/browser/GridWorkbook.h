#pragma once

#include "LazyQueryModel.h"

#include <QList>
#include <QString>
#include <QVariantList>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// A grid's rows as an Excel workbook: the columns' headings in a bold first row that stays in
// view and carries the filter, amounts as numbers in a won format, figures stored as text (areas,
// days, counts) as numbers, date texts (yyyy-mm-dd) as dates, memos with their line breaks.
// Printed landscape, one page wide, the headings on every page. Rows go to the file as they come
// (the library keeps one row in memory), so a list of a million rows costs no more memory than
// one of ten. A sheet full to Excel's last row goes on in a second sheet under the same headings.
class GridWorkbook
{
public:
    GridWorkbook(const QString &path, const QString &sheetName, QList<GridColumn> columns);
    ~GridWorkbook(); // a workbook neither closed nor discarded is discarded
    GridWorkbook(const GridWorkbook &) = delete;
    GridWorkbook &operator=(const GridWorkbook &) = delete;

    bool isOpen() const { return m_book != nullptr; }
    // One row, its values in the order of the columns.
    void addRow(const QVariantList &values);
    qint64 rows() const { return m_rows; }
    // Writes the file; false with the reason when it could not be written.
    bool close(QString *error = nullptr);
    // Leaves no file behind.
    void discard();

private:
    // How a column's cells are written.
    enum class Cell { Text, Memo, Won, Count, Area, Whole, Plain };
    static Cell cellOf(const GridColumn &c);
    lxw_format *numberFormat(Cell cell) const;
    void startSheet();
    void writeCell(int row, int column, Cell cell, const QVariant &value);

    QString m_path;
    QString m_sheetName;
    QList<GridColumn> m_columns;
    QList<Cell> m_cells; // one per column
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_title = nullptr;
    lxw_format *m_text = nullptr; // also plain numbers
    lxw_format *m_won = nullptr;
    lxw_format *m_number = nullptr;
    lxw_format *m_area = nullptr;
    lxw_format *m_whole = nullptr;
    lxw_format *m_date = nullptr;
    lxw_format *m_memo = nullptr;
    int m_sheets = 0;
    quint32 m_row = 0; // next row of the current sheet
    qint64 m_rows = 0;
};
