#pragma once

#include "data/RecordStore.h"

#include <functional>
#include <optional>

class IMessages;
class QWidget;

// What the user wants when another workstation changed or deleted the record being saved.
enum class ConflictChoice { Reload, SaveAnyway, Cancel };

ConflictChoice askAboutConflict(IMessages &messages, SaveConflict conflict, QWidget *parent);

// Runs `save` (overwrite false); when another workstation changed or deleted the record since
// the screen read it, asks: reload runs `reload`, cancel does nothing (both give nullopt), and
// "store anyway" runs `save` again with overwrite true.
std::optional<SaveOutcome> saveAsking(IMessages &messages, QWidget *parent,
                                      const std::function<SaveOutcome(bool overwrite)> &save,
                                      const std::function<void()> &reload);

// What the user is told when the record went in under a new number.
QString renumberedText(const SaveOutcome &outcome);

// Shows the failure of a save with the server's reason as the box's details, and a record
// stored under a new number with both numbers.
void tellSaveOutcome(IMessages &messages, const SaveOutcome &outcome, QWidget *parent);
