#pragma once

#include "ExplainDocument.h"

// The land document (kind "ET").
class TFConfirmET : public ExplainDocument
{
    Q_OBJECT
public:
    TFConfirmET(ScreenContext &ctx, QWidget *parent) : ExplainDocument(ctx, QStringLiteral("ET"), parent) {}

    // The opener a contract screen calls for kind "ET".
    static void open(ScreenContext &ctx, QWidget *parent) { openModal<TFConfirmET>(ctx, parent); }
};
