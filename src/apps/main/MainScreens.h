#pragma once

class TFMain;

// Hands the menu of the main window the screens that exist, and its start view the office's month.
void registerMainScreens(TFMain &window);

class BackgroundBackup;
// Puts the backups' line on the start view, following the program's own backup.
void showBackupsOnStartView(TFMain &window, BackgroundBackup &backup);
