#pragma once

#include <QString>

#include <functional>

class QWidget;
struct ScreenContext;

// What the contract screens open but other parts of the program provide: the listing picker,
// the special-clause picker and the explanation documents. A button whose screen is not
// registered stays disabled.
namespace ContractHooks {

// Creates a picker owned by `owner` (the contract screen), to be embedded in its inner panel.
using PickerFactory = std::function<QWidget *(ScreenContext &, QWidget *owner)>;
// Opens the explanation document of kind "EH", "EB", "ET" or "EG" modally; returns when closed.
using ExplanationOpener = std::function<void(ScreenContext &, QWidget *parent)>;

void setListingPicker(PickerFactory factory);
void setClausePicker(PickerFactory factory);
void setExplanation(const QString &kind, ExplanationOpener opener);

const PickerFactory &listingPicker();
const PickerFactory &clausePicker();
ExplanationOpener explanation(const QString &kind);

} // namespace ContractHooks
