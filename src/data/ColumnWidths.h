#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

// How many characters each text column holds, as the database itself declares it, so screens
// limit their inputs from one place.
namespace ColumnWidths {

// Column name (upper case) -> width in characters, for the text columns of `table`; read once
// per connection and table. Empty when the database cannot be read.
QHash<QString, int> of(QSqlDatabase db, const QString &table);

} // namespace ColumnWidths
