#pragma once

#include "shell/Screen.h"

class QPushButton;

// The About box: the program's title and version.
class TFAbout : public Screen
{
    Q_OBJECT
public:
    explicit TFAbout(ScreenContext &ctx, QWidget *owner = nullptr);

    static QString versionText();

private:
    void b_CloseClick();

    QPushButton *m_close = nullptr;
};
