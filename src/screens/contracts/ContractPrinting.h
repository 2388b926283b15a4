#pragma once

#include "core/ContractType.h"

#include <QString>

class QWidget;
struct ScreenContext;

// Prints a stored contract: preview, or the printer in the typed number of copies.
void printContract(ScreenContext &ctx, ContractType type, const QString &seq, const QString &dat, const QString &title,
                   bool toPrinter, const QString &copiesText, QWidget *parent);
