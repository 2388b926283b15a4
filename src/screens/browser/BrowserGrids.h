#pragma once

#include "LazyQueryModel.h"

#include <QList>

// The columns of the data grids, in order, with their titles and formats.
namespace BrowserGrids {

QList<GridColumn> customers();      // the browser's listings/customers (SMDBGrid1)
QList<GridColumn> contracts();      // sale, jeonse and monthly-rent contracts (SMDBGrid2)
QList<GridColumn> rightsContracts(); // rights-transfer contracts (SMDBGrid3)
QList<GridColumn> listingPicker();  // the listing picker's list

} // namespace BrowserGrids
