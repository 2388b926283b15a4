#pragma once

#include "Connection.h"

#include <QString>
#include <QStringList>

// Makes a fresh office database: the six tables, their keys and indexes, and the initial code
// lists and clause library, as scripts/create-db does, from inside the programs.
namespace DatabaseCreator {

// Creates the database of `settings` (a file path for the embedded engine, or a path on the
// server named by the host), page size 8192, character set UTF8. Refuses a file that exists.
// On failure nothing half-made is left behind where the file is local; *error says why.
bool create(const ConnectionSettings &settings, QString *error = nullptr);

// The statements of an SQL script, split at ";" outside quotes and comments; COMMIT and isql's
// own SET SQL DIALECT / SET NAMES are left out (every statement is committed as it runs).
QStringList statements(const QString &script);

} // namespace DatabaseCreator
