/*
 * Sets up a read-only table view over a LazyQueryModel and draws its cells through a delegate that
 * adjusts the text colour. On a focused cell the delegate uses the grid's own text colour. On an
 * unselected cell it passes the model's colour through Skins::readable, measured against the row's
 * ground, plain or alternate. Column widths are set once, in the constructor, from the model's
 * column descriptions.
 */
#include "DataGrid.h"

#include "LazyQueryModel.h"

#include "shell/Skins.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

class PlainColourDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // A focused cell drops the model's foreground colour for the view's own. The parent is the
        // grid itself, because the constructor creates the delegate with `this`.
        if (option->state & QStyle::State_HasFocus) {
            if (const auto *view = qobject_cast<const QWidget *>(parent()))
                option->palette.setBrush(QPalette::Text, view->palette().brush(QPalette::Text));
        }
        // A code's colour (red sale, navy monthly rent) stays readable on the skin's rows.
        if (!(option->state & QStyle::State_Selected)) {
            // The ground is AlternateBase on alternate rows and Base otherwise, matching
            // setAlternatingRowColors in the constructor.
            const QColor ground = option->palette.color(
                option->features & QStyleOptionViewItem::Alternate ? QPalette::AlternateBase : QPalette::Base);
            option->palette.setColor(QPalette::Text, Skins::readable(option->palette.color(QPalette::Text), {ground}));
        }
    }
};

} // namespace

DataGrid::DataGrid(LazyQueryModel *model, Selection selection, QWidget *parent)
    : QTableView(parent), m_model(model)
{
    setModel(model);
    setItemDelegate(new PlainColourDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(selection == Selection::Rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setAlternatingRowColors(true); // in the skin's own row colours, which its texts are made for
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(14);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    // Widths come from the description, never from measuring the rows (which would read them).
    const QFontMetrics fm(horizontalHeader()->font());
    const auto &columns = model->columns();
    for (int i = 0; i < columns.size(); ++i) {
        const GridColumn &c = columns.at(i);
        const QString title = c.title.isEmpty() ? c.field : c.title;
        // A column without a width is sized by its heading. A title 30 pixels wide gives max(70,
        // 54) = 70, and one 80 pixels wide gives 104.
        horizontalHeader()->resizeSection(i, c.width > 0 ? c.width : std::max(70, fm.horizontalAdvance(title) + 24));
    }
}

int DataGrid::currentRow() const
{
    const QModelIndex current = currentIndex();
    if (current.isValid())
        return current.row();
    // With no current index, row 0 stands in whenever rows exist, so an action on the first row
    // works before any click. -1 means the grid is empty.
    return m_model->rowCount() > 0 ? 0 : -1;
}
