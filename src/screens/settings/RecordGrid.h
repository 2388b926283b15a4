#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QTableWidget;
class QWidget;

// Small read-only grids over a statement's rows (code lists, the clause library): whole rows
// are selected, rows alternate their colour, and every cell keeps the stored value beside the
// text it shows.
namespace RecordGrid {

struct Column
{
    QString header;
    QString field;       // column of the statement
    bool centred = false;
    bool clauseText = false; // shown on one line, one blank per line break
};

QTableWidget *create(const QString &name, const QList<Column> &columns, QWidget *parent);

// Replaces the rows by those of `statement`. On failure the grid is left empty and *error set.
bool fill(QTableWidget *grid, const QList<Column> &columns, QSqlDatabase db, const QString &statement,
          const QVariantMap &params = {}, QString *error = nullptr);

// The stored value of a cell (NULL stays NULL).
QVariant value(const QTableWidget *grid, int row, int column);

} // namespace RecordGrid
