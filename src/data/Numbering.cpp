#include "Numbering.h"

#include "Sql.h"

#include <QSqlError>
#include <QSqlQuery>

namespace Numbering {

int next(QSqlDatabase db, const QString &statement, const QVariantMap &params, QString *error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!Sql::prepareAndBind(q, statement, params) || !q.exec()) {
        if (error)
            *error = q.lastError().text();
        return 0;
    }
    if (!q.next())
        return 1;
    return q.value(0).toInt() + 1;
}

} // namespace Numbering
