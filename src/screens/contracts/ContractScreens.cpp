#include "ContractScreens.h"

#include "TFJSImdae.h"
#include "TFMaemae.h"
#include "TFWSImdae.h"
#include "TFYangdo.h"

Screen *createContractScreen(int selectorIndex, ScreenContext &ctx, QWidget *owner)
{
    switch (selectorIndex) {
    case 1:
        return new TFMaemae(ctx, owner);
    case 2:
        return new TFJSImdae(ctx, owner);
    case 3:
        return new TFWSImdae(ctx, owner);
    case 4:
        return new TFYangdo(ctx, owner);
    default:
        return nullptr; // nothing chosen
    }
}
