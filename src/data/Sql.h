#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Statement helpers shared by every table.
namespace Sql {

// Multi-line statements are kept as their lines; joined with line breaks for the server.
QString lines(const QStringList &parts);

// Names of the ":name" parameters in a statement, in order of first appearance, as written.
QStringList parameterNames(const QString &statement);

// Prepares `statement` and binds every parameter from `values`, whose keys are matched without
// regard to case (statements spell parameters in either case). A parameter without a value is
// bound as NULL. Returns false when the statement does not prepare.
bool prepareAndBind(QSqlQuery &query, const QString &statement, const QVariantMap &values);

// Upper-cases the keys of a value map, so lookups by parameter name ignore case.
QVariantMap normalised(const QVariantMap &values);

} // namespace Sql
