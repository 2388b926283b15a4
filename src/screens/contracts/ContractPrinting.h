#pragma once

#include "core/ContractType.h"

#include "reports/PageModel.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <functional>

class QWidget;
struct ScreenContext;

// Prints a stored contract (sale, jeonse or monthly rent) from its row, not from the screen:
// changes not yet saved are not printed. `seq`/`dat` are the screen's key; `title` its title text.
// To the printer in the number of copies typed in `copiesText` (a whole number from 1; anything
// else is refused with a message and prints nothing), otherwise into the preview, from which
// the user may print or save a PDF.
void printContract(ScreenContext &ctx, ContractType type, const QString &seq, const QString &dat, const QString &title,
                   bool toPrinter, const QString &copiesText, QWidget *parent);

// The same for any contract table: `read` gives the stored row (*ok false when the read failed),
// `build` the printout of it.
struct StoredPrintout
{
    std::function<QVariantMap(QSqlDatabase, const QString &seq, const QString &dat, bool *ok)> read;
    std::function<Report::Document(const QVariantMap &row)> build;
};
// The printout of a stored sale, jeonse or monthly-rent contract headed by `title`.
StoredPrintout contractPrintout(ContractType type, const QString &title);

void printStoredContract(ScreenContext &ctx, const StoredPrintout &printout, const QString &seq, const QString &dat,
                         bool toPrinter, const QString &copiesText, QWidget *parent);
