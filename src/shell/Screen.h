#pragma once

#include "ScreenContext.h"

#include "data/SaveMessages.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// Base of every embedded screen: frameless, filling its container, freed when closed.
class Screen : public QWidget
{
    Q_OBJECT
public:
    explicit Screen(ScreenContext &ctx, QWidget *owner = nullptr);
    ~Screen() override;

    // Hides, removes the border, puts the screen into `container`, fills it and shows it.
    void embedIn(QWidget *container);

    // The screen opened over this one by openOver, while it is open.
    Screen *screenOver() const { return m_over; }

    // True when the screen may go: no typed changes, or the user saved or discarded them.
    bool confirmClose();

protected:
    ScreenContext &ctx() const { return m_ctx; }
    // Puts `screen` in this screen's place in the container and hides this one until `screen` is
    // gone; then this one shows again and screenOverClosed() runs. Not embedded, `screen` gets a
    // window of its own. A screen still open over this one goes when this one goes.
    void openOver(Screen *screen);
    virtual void screenOverClosed() {}
    // Shows a fixed message in the box kind the data layer chose (nothing for BoxKind::None).
    void tell(BoxKind kind, const QString &text);
    // A base screen opened from the menu gives the menu bar back when it closes.
    void closeEvent(QCloseEvent *event) override;
    virtual bool reenablesMenuOnClose() const { return true; }
    // Every input of the screen refuses characters the office's code page cannot hold.
    void showEvent(QShowEvent *event) override;
    // From now on a close with typed changes in `part` asks first; `save` is the part's own save,
    // which calls markSaved() when it succeeds. A screen may track several parts.
    void trackChanges(QWidget *part, std::function<void()> save);
    // What the tracked part (all parts when null) holds now is the stored state.
    void markSaved(QWidget *part = nullptr);

private:
    void overDestroyed();

    ScreenContext &m_ctx;
    // It lives in the container (a sibling of this screen), so Qt would not delete it with this one.
    QPointer<Screen> m_over;
    QList<class UnsavedChanges *> m_changes;
};
