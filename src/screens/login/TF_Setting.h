#pragma once

#include "ConnectionWindow.h"

// The settings program's window: every successful test stores the settings and marks them
// confirmed, whatever the first-run flag said.
class TF_Setting final : public ConnectionWindow
{
    Q_OBJECT
public:
    explicit TF_Setting(ConnectionWindowContext ctx, QWidget *parent = nullptr);

    static QString savedText();

private:
    void afterSuccessfulTest() override;
};
