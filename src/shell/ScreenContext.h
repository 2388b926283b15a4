#pragma once

#include "ScreenOpeners.h"

#include <QString>

struct C_Global;
class IClock;
class IMessages;
class IDesktop;
class IPrintOutput;

// What the main window does for the screens embedded in it.
class IShell
{
public:
    virtual ~IShell() = default;
    virtual void setMenuEnabled(bool enabled) = 0;
    virtual bool isMenuEnabled() const = 0;
};

// Everything a screen needs from the program: shared state, the one database connection
// (by its connection name), the side-effect interfaces, and what one screen opens of another.
struct ScreenContext
{
    C_Global &global;
    QString connectionName;
    IMessages &messages;
    IDesktop &desktop;
    IClock &clock;
    IShell &shell;
    IPrintOutput &printOutput;
    ScreenOpeners openers;
};
