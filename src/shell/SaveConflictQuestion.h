#pragma once

#include "data/RecordStore.h"

class IMessages;
class QWidget;

// What the user wants when another workstation changed or deleted the record being saved.
enum class ConflictChoice { Reload, SaveAnyway, Cancel };

ConflictChoice askAboutConflict(IMessages &messages, SaveConflict conflict, QWidget *parent);

// Shows the failure of a save with the server's reason as the box's details.
void tellSaveOutcome(IMessages &messages, const SaveOutcome &outcome, QWidget *parent);
