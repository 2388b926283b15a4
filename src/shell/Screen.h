#pragma once

#include "ScreenContext.h"

#include "data/SaveMessages.h"

#include <QWidget>

// Base of every embedded screen: frameless, filling its container, freed when closed.
class Screen : public QWidget
{
    Q_OBJECT
public:
    explicit Screen(ScreenContext &ctx, QWidget *owner = nullptr);

    // Hides, removes the border, puts the screen into `container`, fills it and shows it.
    void embedIn(QWidget *container);

protected:
    ScreenContext &ctx() const { return m_ctx; }
    // Shows a fixed message in the box kind the data layer chose (nothing for BoxKind::None).
    void tell(BoxKind kind, const QString &text);
    // A base screen opened from the menu gives the menu bar back when it closes.
    void closeEvent(QCloseEvent *event) override;
    virtual bool reenablesMenuOnClose() const { return true; }

private:
    ScreenContext &m_ctx;
};
