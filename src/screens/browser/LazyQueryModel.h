#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QSqlQuery;

// One column of a data grid: its title, the result column it shows and how.
struct GridColumn
{
    enum class Format {
        Text,   // as stored; a floating-point value as its plain number
        Won,    // "\#,##0": the won sign and thousands separators; nothing for NULL
        Number, // "#,##0"
        Memo,   // a memo cell: its text on one line, the whole text as tool tip
    };
    // What the column's cells are in a workbook where the grid shows them as stored: figures
    // typed as text go out as numbers; a text that is no such figure stays text.
    enum class Figure {
        AsFormat, // as `format` says
        Won,      // an amount in the won format
        Area,     // ㎡ or 평, two decimals
        Whole,    // a count or a day of the month: whole numbers only
        Plain,    // any number, as it is (a percentage)
    };
    QString title;
    QString field;
    Format format = Format::Text;
    int width = 0; // pixels; 0 lets the grid choose by the title
    QString header; // the workbook's heading: the title, or a caption where the title is none or repeats
    Figure figure = Figure::AsFormat;
};

// A read-only grid over a result set that may hold years of rows. The statement runs on a
// forward-only cursor and rows are read in chunks as the view scrolls towards the end
// (canFetchMore/fetchMore); nothing reads the whole result up front. Once the cursor is
// exhausted it is released, so its transaction does not stay open.
class LazyQueryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kFetchSize = 64;

    explicit LazyQueryModel(QList<GridColumn> columns, QObject *parent = nullptr);
    ~LazyQueryModel() override;

    // Runs the statement (with its parameters bound) and reads the first chunk. On failure the
    // model is closed and empty and error() says why.
    bool open(const QSqlDatabase &db, const QString &statement, const QVariantMap &params = {});
    void close();
    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }

    const QList<GridColumn> &columns() const { return m_columns; }
    // The stored value of a row's column (any column of the grid, by its field name).
    QVariant value(int row, const QString &field) const;

    // Cells of `field` holding one of these texts are written in its colour.
    void setTextColours(const QString &field, const QHash<QString, QColor> &colours);

    // A check box in the first column marks at most one row.
    void setCheckable(bool on) { m_checkable = on; }
    int checkedRow() const { return m_checkedRow; }
    void setCheckedRow(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    void fetchMore(const QModelIndex &parent = {}) override;

private:
    QString display(const GridColumn &column, const QVariant &value) const;
    void release();

    QList<GridColumn> m_columns;
    QHash<QString, int> m_columnOf;
    QHash<int, QHash<QString, QColor>> m_colours;
    std::unique_ptr<QSqlQuery> m_query;
    QList<int> m_fieldIndex;      // result column of each grid column, -1 when absent
    QList<QVariantList> m_rows;
    bool m_open = false;
    QString m_error;
    bool m_checkable = false;
    int m_checkedRow = -1;
};

// The count of a browse statement, from its own statement: "select count(*) from …" with the
// same filter lines and without the ordering.
QString countStatement(const QStringList &lines);
int countRows(const QSqlDatabase &db, const QStringList &lines, const QVariantMap &params, QString *error = nullptr);
