#pragma once

#include "ExplainDocument.h"

// The residential building document (kind "EH").
class TFConfirmEH : public ExplainDocument
{
    Q_OBJECT
public:
    TFConfirmEH(ScreenContext &ctx, QWidget *parent) : ExplainDocument(ctx, QStringLiteral("EH"), parent) {}

    // The opener a contract screen calls for kind "EH".
    static void open(ScreenContext &ctx, QWidget *parent) { openModal<TFConfirmEH>(ctx, parent); }
};
