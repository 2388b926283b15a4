#pragma once

#include "ConnectionWindow.h"

// The launcher's window: on the first run (CONFIRM not exactly "Y") a successful test stores the
// settings and asks for a new start; on later runs it starts the office program.
class TFLogin final : public ConnectionWindow
{
    Q_OBJECT
public:
    explicit TFLogin(ConnectionWindowContext ctx, QWidget *parent = nullptr);

    static QString savedText();
    static QString startFailedText(const QString &program);
    // The office program in the launcher's own folder.
    QString officeProgramPath() const;

private:
    void afterSuccessfulTest() override;
};
