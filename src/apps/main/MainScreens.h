#pragma once

class TFMain;

// Hands the menu of the main window the screens that exist, and its start view the office's month.
void registerMainScreens(TFMain &window);
