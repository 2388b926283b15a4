#include "TFLogin.h"

#include "core/ConnectionConfig.h"
#include "data/Connection.h"
#include "shell/Platform.h"

#include <QDir>
#include <QSize>

TFLogin::TFLogin(ConnectionWindowContext ctx, QWidget *parent)
    : ConnectionWindow(std::move(ctx), parent)
{
    setObjectName(QStringLiteral("FLogin"));
    build(QStringLiteral("FLogin"), QStringLiteral("DataBase Configuration Setting & Login"), false, QSize(75, 25), true);
}

QString TFLogin::savedText()
{
    return QStringLiteral("   Complete the save...   \r\n\r\n   재 실행하시오...   ");
}

QString TFLogin::startFailedText(const QString &program)
{
    return QStringLiteral("\r\n 프로그램을 실행할 수 없습니다. !!! \r\n\r\n %1 ").arg(QDir::toNativeSeparators(program));
}

QString TFLogin::officeProgramPath() const
{
#ifdef Q_OS_WIN
    return m_ctx.programDir + QStringLiteral("/BrokerMain.exe");
#else
    return m_ctx.programDir + QStringLiteral("/BrokerMain");
#endif
}

void TFLogin::afterSuccessfulTest()
{
    if (!ConnectionConfig::isConfirmedFlag(m_confirm)) {
        // First run: keep the typed settings and mark them confirmed; the next start launches.
        if (!storeScreenSettings())
            return;
        closeTestConnection();
        m_ctx.messages.information(savedText(), this);
        close();
        return;
    }
    // Later runs: the office program reads the stored settings itself; the values on the screen
    // were only tested.
    closeTestConnection();
    const QString program = officeProgramPath();
    if (!m_ctx.desktop.startProgram(program))
        m_ctx.messages.error(startFailedText(program), this);
    close();
}
