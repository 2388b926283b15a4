#pragma once

class ScreenOpeners;

// Registers the screen of every contract kind under its code ("MM", "JJ", "WW", "YY").
void registerContractScreens(ScreenOpeners &openers);
