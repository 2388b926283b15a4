/*
 * Reads the declared character length of a table's text columns from the Firebird system tables.
 * It keeps one result per connection name, database file and table for the life of the process.
 */
#include "ColumnWidths.h"

#include "Sql.h"

#include <QSqlQuery>

namespace ColumnWidths {

QHash<QString, int> of(QSqlDatabase db, const QString &table)
{
    static QHash<QString, QHash<QString, int>> cache;
    const QString key = db.connectionName() + QLatin1Char('\n') + db.databaseName() + QLatin1Char('\n') + table.toUpper();
    if (const auto it = cache.constFind(key); it != cache.cend())
        return it.value();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString statement = QStringLiteral(
        "select trim(rf.rdb$field_name), f.rdb$character_length from rdb$relation_fields rf"
        " join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
        " where rf.rdb$relation_name = :TABLE_NAME and f.rdb$field_type in (14, 37)");
    QHash<QString, int> widths;
    if (!Sql::execRead(q, db, statement, {{QStringLiteral("TABLE_NAME"), table.toUpper()}}))
        return widths;
    while (q.next())
        widths.insert(q.value(0).toString().toUpper(), q.value(1).toInt());
    // An empty result is not cached, so a failed read or an unknown table is queried again on the
    // next call.
    if (!widths.isEmpty())
        cache.insert(key, widths);
    return widths;
}

} // namespace ColumnWidths
