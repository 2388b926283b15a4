#pragma once

class QWidget;

// Shows `picker` (a window of its own by default) inside `panel`, over the contract, filling
// the panel as it resizes. The title bar is disabled while the picker lives, so nothing on the
// bar acts on the contract meanwhile; it is enabled again when the picker goes.
void embedPicker(QWidget *picker, QWidget *panel, QWidget *titleBar);
