#pragma once

#include "reports/PageModel.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

// The printed explanation documents: two A4 pages of the statutory form per kind, with the
// screen's values written into the labels named q_ plus the item number.
namespace ExplainReport {

// The pages of kind `kind` ("EH", …) on its form of `version` (invalid: the original form)
// with every label filled from `values` (label name -> text as the screen shows it; "√" for a
// ticked box). Won amounts print with the won sign. An unknown kind or version gives an empty
// document.
Report::Document build(const QString &kind, const QDate &version, const QMap<QString, QString> &values);

// Names of the data labels of a kind's printout on the form of `version`, in page order.
QStringList labelNames(const QString &kind, const QDate &version = {});

} // namespace ExplainReport
