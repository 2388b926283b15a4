/*
 * Holds, in one function-local registry, what other parts of the program register for the contract
 * screens: the listing and clause picker factories and an explanation opener per kind. Setting one
 * again replaces it.
 */
#include "ContractHooks.h"

#include <QHash>

namespace ContractHooks {

namespace {

struct Registry
{
    PickerFactory listing;
    PickerFactory clauses;
    QHash<QString, ExplanationOpener> explanations;
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

void setListingPicker(PickerFactory factory)
{
    registry().listing = std::move(factory);
}

void setClausePicker(PickerFactory factory)
{
    registry().clauses = std::move(factory);
}

void setExplanation(const QString &kind, ExplanationOpener opener)
{
    registry().explanations.insert(kind, std::move(opener));
}

const PickerFactory &listingPicker()
{
    return registry().listing;
}

const PickerFactory &clausePicker()
{
    return registry().clauses;
}

ExplanationOpener explanation(const QString &kind)
{
    // An unregistered kind yields an empty function.
    return registry().explanations.value(kind);
}

} // namespace ContractHooks
