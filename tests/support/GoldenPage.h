#pragma once

#include "reports/PageModel.h"

#include <QString>

// Golden files of printouts: a stable text dump of a page model, compared with a file kept in
// tests/golden/. A missing or different file fails with a readable diff; with
// BROKER_UPDATE_GOLDEN=1 in the environment the files are written anew instead.
namespace GoldenPage {

// One line per item: page, kind, rectangle in mm to 0.1, font, alignment, name, text (line
// breaks shown as "\n"). Texts that match `maskPattern` (a regular expression, e.g. today's
// date) are replaced by "<masked>".
QString dump(const Report::Document &doc, const QString &maskPattern = QString());

// Compares `doc` with tests/golden/<name>.txt; empty when equal, otherwise what differs.
QString compare(const Report::Document &doc, const QString &name, const QString &maskPattern = QString());

} // namespace GoldenPage
