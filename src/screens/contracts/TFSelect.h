#pragma once

#include "shell/Screen.h"

class QComboBox;
class QPushButton;

// The base screen of the contracts menu: the user picks the contract, the property kind and the
// explanation document that goes with it, and an empty contract screen of that kind opens over
// the selector. When it closes, the selector is back with the same choices for the next one.
class TFSelect : public Screen
{
    Q_OBJECT
public:
    explicit TFSelect(ScreenContext &ctx, QWidget *owner = nullptr);

    // The contract screen currently open over the selector, if any.
    Screen *contractScreen() const { return screenOver(); }

private:
    QPushButton *captionButton(const QString &caption, QWidget *parent);
    void sBitBtn3Click();
    void b_CloseClick();
    void screenOverClosed() override;

    QComboBox *m_contractKind = nullptr;  // sComboBox1
    QComboBox *m_propertyKind = nullptr;  // sComboBox2
    QComboBox *m_explainKind = nullptr;   // sComboBox3
    QPushButton *m_confirm = nullptr;     // sBitBtn3
    QPushButton *m_cancel = nullptr;      // b_Cancel
    QPushButton *m_close = nullptr;       // b_Close
};
