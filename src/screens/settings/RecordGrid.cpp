/*
 * Builds and fills read-only table widgets over the rows of a SQL statement. create takes its
 * header labels from the column list and sets whole-row single selection with no editing. fill
 * empties the grid, runs the statement through Sql::execRead, finds each column's field in the
 * result once, and then adds one item per cell. Each item holds both the text it shows and the raw
 * stored value. value reads that raw value back. The same column list has to be passed to create
 * and fill, so that header positions match the cells.
 */
#include "RecordGrid.h"

#include "core/MemoText.h"
#include "data/Sql.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>

namespace RecordGrid {

namespace {
// The role under which each item keeps its unformatted stored value. value() therefore returns a
// NULL or a number as stored, not the text the cell shows.
constexpr int kStoredRole = Qt::UserRole;
}

QTableWidget *create(const QString &name, const QList<Column> &columns, QWidget *parent)
{
    auto *grid = new QTableWidget(0, int(columns.size()), parent);
    grid->setObjectName(name);
    QStringList headers;
    for (const Column &c : columns)
        headers.append(c.header);
    grid->setHorizontalHeaderLabels(headers);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideRight);
    // Word wrap is off, so each row is one line of the grid's font plus 8 pixels.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    grid->verticalHeader()->setVisible(false);
    return grid;
}

bool fill(QTableWidget *grid, const QList<Column> &columns, QSqlDatabase db, const QString &statement,
          const QVariantMap &params, QString *error)
{
    // Rows are dropped before the read, so a failed statement leaves an empty grid rather than the
    // previous rows.
    grid->setRowCount(0);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!Sql::execRead(q, db, statement, params, error))
        return false;
    QList<int> indexes;
    for (const Column &c : columns)
        indexes.append(q.record().indexOf(c.field));
    while (q.next()) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant stored = indexes.at(i) >= 0 ? q.value(indexes.at(i)) : QVariant();
            // A NULL shows as empty text, while the item still stores the NULL itself.
            const QString text = stored.isNull() ? QString() : stored.toString();
            // A clause-text column shows the one-line grid form in the cell and the memo form,
            // with its line breaks, in the tooltip.
            auto *item = new QTableWidgetItem(columns.at(i).clauseText ? MemoText::forGrid(text) : text);
            item->setData(kStoredRole, stored);
            if (columns.at(i).clauseText)
                item->setToolTip(MemoText::forMemo(text));
            if (columns.at(i).centred)
                item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(row, i, item);
        }
    }
    return true;
}

QVariant value(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->data(kStoredRole) : QVariant();
}

} // namespace RecordGrid
