/*
 * Connection window of the settings program: once a test succeeds, the typed settings are stored
 * and only then is the test connection closed, the saved notice shown and the window closed.
 */
#include "TF_Setting.h"

#include "core/ConnectionConfig.h"
#include "data/Connection.h"
#include "shell/Platform.h"

#include <QSize>
#include <QStyle>

TF_Setting::TF_Setting(ConnectionWindowContext ctx, QWidget *parent)
    : ConnectionWindow(std::move(ctx), parent)
{
    setObjectName(QStringLiteral("F_Setting"));
    build(QStringLiteral("프로그램 환경설정... "), QStringLiteral("DataBase Configuration Setting"), true, QSize(159, 37),
          false);
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
}

QString TF_Setting::savedText()
{
    return QStringLiteral("   Complete the save...    ");
}

void TF_Setting::afterSuccessfulTest()
{
    // When storing fails, the window stays open and its test connection is not closed.
    if (!storeScreenSettings())
        return;
    closeTestConnection();
    m_ctx.messages.information(savedText(), this);
    close();
}
