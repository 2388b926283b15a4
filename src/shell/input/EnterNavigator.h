#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Enter moves on: in a single-line field of one top-level window, Enter/Return moves the focus
// to the next field in tab order (Shift+Enter backwards), exactly as Tab would, and the key is
// discarded. Left alone:
// - an editable multi-line memo (QPlainTextEdit / QTextEdit), where Enter breaks the line;
// - an open drop-down or any other popup, which chooses its entry itself;
// - a widget marked with setOwnsEnter(), which acts on Enter itself (e.g. a link label).
// A focused button is a control like any other: Enter moves past it and never presses it (typing
// through a form with Enter must not end in a button's action); a click or Space presses it.
//
// It sees key presses before the focused control does (as a form's key preview would), so it
// watches the application and acts only for controls inside its own window. Install one on
// the main window and one on every document screen shown as a window of its own.
// The first one also installs the application's CompositionKeeper.
class EnterNavigator : public QObject
{
    Q_OBJECT
public:
    // Lives as long as `window` (it is its child).
    explicit EnterNavigator(QWidget *window);
    ~EnterNavigator() override;

    static EnterNavigator *install(QWidget *window) { return new EnterNavigator(window); }

    // Marks a control that handles Enter itself; the navigator then leaves the key to it.
    static void setOwnsEnter(QWidget *widget, bool owns = true);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
};
