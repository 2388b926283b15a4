#pragma once

#include "ScreenContext.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;
class Screen;

// How the program makes one base screen; the shell itself knows no screen.
struct ScreenFactory
{
    QString className; // the class's metaObject name, to tell whether it is already shown
    std::function<Screen *(ScreenContext &, QWidget *owner)> create;
};

// The main window: a menu bar of seven buttons, the container in which one base screen is
// embedded at a time, and a status bar.
class TFMain : public QWidget, public IShell
{
    Q_OBJECT
public:
    // Menu tags as the buttons carry them.
    enum Tag { Settings = 1, Register = 2, Contracts = 3, Browser = 10, Links = 5, About = 6, Exit = 7 };

    // The window is the shell of the screens it embeds: the context it hands them names it.
    TFMain(C_Global &global, QString connectionName, IMessages &messages, IDesktop &desktop, IClock &clock,
           IPrintOutput &printOutput, QString configPath, QWidget *parent = nullptr);
    ~TFMain() override;

    // Buttons without a factory stay disabled (their screens do not exist yet).
    void setScreenFactory(int tag, ScreenFactory factory);
    // What the empty container shows (the window takes it over); hidden while a screen is there.
    void setStartView(QWidget *view);
    QWidget *startView() const { return m_startView; }

    // Start-up: reads the configuration, connects, sets caption, skin and status bar.
    // False when the connection failed (the error box has been shown); the program then ends.
    bool start();

    // The menu handler shared by the six screen buttons.
    void sBitBtn_MenuClick(int tag);

    void setMenuEnabled(bool enabled) override;
    bool isMenuEnabled() const override;

    QWidget *containerPanel() const { return m_container; }
    QWidget *embeddedScreen() const;

    // Brings the window forward, restored if minimised (a second start asks for this).
    void raiseFromSecondStart();
    // Ends the program as 종 료 does, but without asking about typed changes: no one may be
    // there to answer (the session is ending, or Ctrl+C in the terminal).
    void endOnSignal();

    static QString connectionFailedText();
    static QString upgradeFailedText(const QString &why);
    ScreenContext &context() { return m_ctx; }
    const QString &configPath() const { return m_configPath; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenuBar();
    void upgradeDatabase();
    void buildSkinChooser();
    void buildStatusBar();
    void updateClock();
    void noteKeyPress(const class QKeyEvent *key);
    void positionSkinChooser();
    void cb_SkinBoxChange(int index);
    void updateStartView();

    ScreenContext m_ctx;
    QString m_configPath;
    QFrame *m_menuBar = nullptr;
    QWidget *m_container = nullptr;
    QComboBox *m_skinBox = nullptr;
    QWidget *m_startView = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_keyLock = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_dbText = nullptr;
    QTimer *m_clockTimer = nullptr;
    QHash<int, QPushButton *> m_buttons;
    QHash<int, ScreenFactory> m_factories;
    bool m_endingOnSignal = false;
};
