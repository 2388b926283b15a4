#pragma once

#include "RecordStore.h"

#include <QStringList>

// T_YCONTRACT as the data browser sees it: its list and the delete of one row. The contract
// screen of this table keeps its own statements.
namespace RightsContractTable {

// The browser's list: "select", "order by", an empty line and two single blanks.
QStringList browseLines();

// Select-by-key and delete-by-key; nothing else is set.
const TableStatements &deleteStatements();

} // namespace RightsContractTable
