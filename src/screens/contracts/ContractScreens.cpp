/*
 * Registers the screens for selector indices 1 to 4, each under its kind's code. Each factory
 * makes a fresh screen of its class with the given context and owner.
 */
#include "ContractScreens.h"

#include "ContractKinds.h"
#include "TFJSImdae.h"
#include "TFMaemae.h"
#include "TFWSImdae.h"
#include "TFYangdo.h"
#include "shell/ScreenOpeners.h"

namespace {

template <typename T>
ScreenOpeners::ScreenFactory factoryOf()
{
    // Every call creates a new screen. Nothing is cached between openings.
    return [](ScreenContext &ctx, QWidget *owner) -> Screen * { return new T(ctx, owner); };
}

} // namespace

void registerContractScreens(ScreenOpeners &openers)
{
    openers.setScreen(ContractKinds::ofSelectorIndex(1).code, factoryOf<TFMaemae>());
    openers.setScreen(ContractKinds::ofSelectorIndex(2).code, factoryOf<TFJSImdae>());
    openers.setScreen(ContractKinds::ofSelectorIndex(3).code, factoryOf<TFWSImdae>());
    openers.setScreen(ContractKinds::ofSelectorIndex(4).code, factoryOf<TFYangdo>());
}
