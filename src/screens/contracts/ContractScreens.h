#pragma once

class QWidget;
class Screen;
struct ScreenContext;

// The contract screen for an index of the selector's contract list (1 sale, 2 jeonse,
// 3 monthly rent, 4 rights transfer); nullptr for any other index.
Screen *createContractScreen(int selectorIndex, ScreenContext &ctx, QWidget *owner);
