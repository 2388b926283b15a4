#pragma once

#include "core/ContractType.h"

#include <QString>

class QWidget;
struct ScreenContext;

// Prints a stored contract (sale, jeonse or monthly rent) from its row, not from the screen:
// changes not yet saved are not printed. `seq`/`dat` are the screen's key; `title` its title text.
// To the printer in the number of copies typed in `copiesText` (a whole number from 1; anything
// else is refused with a message and prints nothing), otherwise into the preview, from which
// the user may print or save a PDF.
void printContract(ScreenContext &ctx, ContractType type, const QString &seq, const QString &dat, const QString &title,
                   bool toPrinter, const QString &copiesText, QWidget *parent);
