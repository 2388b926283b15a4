#include "ContractFields.h"

#include "Sql.h"

namespace ContractFields {

const Field *Table::field(const QString &name) const
{
    for (const Field &f : *fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

QString Table::columnOf(const QString &name) const
{
    const Field *f = field(name);
    return f ? f->column : QString();
}

QVariantMap Table::key(const QString &workNo, const QString &workDate) const
{
    return {{number, workNo.trimmed().toInt()}, {date, workDate}};
}

QVariantMap Table::read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok) const
{
    return Sql::readOne(db, selectForPrint, key(workNo, workDate), ok);
}

} // namespace ContractFields
