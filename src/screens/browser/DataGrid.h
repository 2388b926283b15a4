#pragma once

#include <QTableView>

class LazyQueryModel;

// The data grids of the browser and the picker: read-only, alternating white and button-face
// rows, column widths from the grid's description. A cell's own text colour shows only while
// the cell is drawn plainly (neither selected nor holding the focus).
class DataGrid : public QTableView
{
    Q_OBJECT
public:
    enum class Selection { Cells, Rows };

    DataGrid(LazyQueryModel *model, Selection selection, QWidget *parent = nullptr);

    LazyQueryModel *lazyModel() const { return m_model; }
    // The row the user is on; the first row when the grid has rows and none was chosen yet.
    int currentRow() const;

private:
    LazyQueryModel *m_model;
};
