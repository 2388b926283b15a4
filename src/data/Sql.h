#pragma once

#include <QSqlDatabase>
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

// Runs a read on `q`: prepared and bound as by prepareAndBind, or as written when `params` is
// empty. When it fails because the connection is gone (a server restarted since), the
// connection is opened again once and the statement run again on a new query, which `q` then
// is. *error says why it failed (plainly when the server is still away).
bool execRead(QSqlQuery &q, QSqlDatabase db, const QString &statement, const QVariantMap &params,
              QString *error = nullptr);

// Runs a select with `params` (bound as by prepareAndBind) and returns its first row as column ->
// value, the column names upper-cased; empty when there is no row. `ok` tells whether the
// statement ran and its row could be fetched, so a failure can be told from a missing row.
QVariantMap readOne(QSqlDatabase db, const QString &statement, const QVariantMap &params, bool *ok = nullptr);

// Upper-cases the keys of a value map, so lookups by parameter name ignore case.
QVariantMap normalised(const QVariantMap &values);

} // namespace Sql
