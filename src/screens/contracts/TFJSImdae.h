/*
 * Opens the jeonse lease contract as a ContractScreen using ContractForm::jeonse and C_Global's
 * FJSImdae member.
 */
#pragma once

#include "ContractScreen.h"

// The 임대차(전세) 계약서 screen.
class TFJSImdae : public ContractScreen
{
    Q_OBJECT
public:
    TFJSImdae(ScreenContext &ctx, QWidget *owner)
        : ContractScreen(ctx, owner, ContractForm::jeonse(), &C_Global::FJSImdae)
    {
        setObjectName(QStringLiteral("FJSImdae"));
    }
};
