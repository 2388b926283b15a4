#pragma once

class QWidget;
class Screen;
struct ScreenContext;

// The contract screen for an index of the selector's contract list (1 sale, 2 jeonse,
// 3 monthly rent); nullptr for any other index (0, and the rights transfer until it exists).
Screen *createContractScreen(int selectorIndex, ScreenContext &ctx, QWidget *owner);
