#pragma once

#include "ExplainDocument.h"

// The standing timber, mining foundation and factory foundation document (kind "EG").
class TFConfirmEG : public ExplainDocument
{
    Q_OBJECT
public:
    TFConfirmEG(ScreenContext &ctx, QWidget *parent) : ExplainDocument(ctx, QStringLiteral("EG"), parent) {}

    // The opener a contract screen calls for kind "EG".
    static void open(ScreenContext &ctx, QWidget *parent) { openModal<TFConfirmEG>(ctx, parent); }
};
