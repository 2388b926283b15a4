#pragma once

#include "ExplainDocument.h"

// The non-residential building document (kind "EB").
class TFConfirmEB : public ExplainDocument
{
    Q_OBJECT
public:
    TFConfirmEB(ScreenContext &ctx, QWidget *parent) : ExplainDocument(ctx, QStringLiteral("EB"), parent) {}

    // The opener a contract screen calls for kind "EB".
    static void open(ScreenContext &ctx, QWidget *parent) { openModal<TFConfirmEB>(ctx, parent); }
};
