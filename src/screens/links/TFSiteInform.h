#pragma once

#include "shell/Screen.h"

class QFrame;
class QPushButton;
struct SiteLink;

// The information-links board: public and commercial sites a brokerage office consults,
// opened in the desktop's web browser.
class TFSiteInform : public Screen
{
    Q_OBJECT
public:
    explicit TFSiteInform(ScreenContext &ctx, QWidget *owner = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildSection(int section);
    void openLink(const SiteLink &link);
    void sBitBtn1Click();

    QPushButton *m_close = nullptr;
    QFrame *m_board = nullptr;
};
