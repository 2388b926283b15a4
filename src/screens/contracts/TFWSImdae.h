#pragma once

#include "ContractScreen.h"

// The 임대차(월세) 계약서 screen.
class TFWSImdae : public ContractScreen
{
    Q_OBJECT
public:
    TFWSImdae(ScreenContext &ctx, QWidget *owner)
        : ContractScreen(ctx, owner, ContractForm::monthlyRent(), &C_Global::FWSImdae)
    {
        setObjectName(QStringLiteral("FWSImdae"));
    }
};
