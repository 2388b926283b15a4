#pragma once

#include "shell/Screen.h"

#include <QPointer>
#include <QVariantMap>

class ContractScreen;
class DataGrid;
class LazyQueryModel;

// The listing picker of the sale, jeonse and monthly-rent contract screens: the user ticks one
// row of the register and confirms; the property, the amounts and the owner (or the customer)
// go into the calling contract screen, together with the row's key, so that saving the
// contract marks the listing completed. Confirming with no row ticked empties those fields.
class TFDataQuery : public Screen
{
    Q_OBJECT
public:
    // `owner` is the calling contract screen; gSpecKind ("MM", "JJ", "WW") names its kind.
    explicit TFDataQuery(ScreenContext &ctx, QWidget *owner = nullptr);

    LazyQueryModel *list() const { return m_model; }

    // A click toggles the row: it becomes the only ticked row, or no row stays ticked.
    void SMDBGrid1CellClick(int row);
    // A double click ticks the row (whatever the click before it did) and confirms.
    void SMDBGrid1DblClick(int row);
    void b_OKClick();

    // What confirming writes, for the caller of kind `kind` ("MM", "JJ", "WW").
    static void writeListing(ContractScreen *caller, const QString &kind, const QVariantMap &row);
    static void emptyCaller(ContractScreen *caller, const QString &kind);

protected:
    bool reenablesMenuOnClose() const override { return false; }

private:
    QVariantMap rowAt(int row) const;

    LazyQueryModel *m_model = nullptr;
    DataGrid *m_grid = nullptr;
    QPointer<ContractScreen> m_caller;
};
