#pragma once

class TFMain;

// Hands the menu of the main window the screens that exist.
void registerMainScreens(TFMain &window);
