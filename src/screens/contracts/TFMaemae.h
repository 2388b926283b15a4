/*
 * Opens the sale contract as a ContractScreen using ContractForm::sale and C_Global's FMaemae
 * member.
 */
#pragma once

#include "ContractScreen.h"

// The 매매 계약서 screen.
class TFMaemae : public ContractScreen
{
    Q_OBJECT
public:
    TFMaemae(ScreenContext &ctx, QWidget *owner)
        : ContractScreen(ctx, owner, ContractForm::sale(), &C_Global::FMaemae)
    {
        setObjectName(QStringLiteral("FMaemae"));
    }
};
