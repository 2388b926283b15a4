// The least a start can do: read the settings file, open the connection, read the start view's
// figures with their statements run bare, show a window.
#include "core/Config.h"
#include "core/Global.h"
#include "data/Connection.h"
#include "screens/dashboard/OfficeMonth.h"
#include "shell/ExitWhenShown.h"

#include <QApplication>
#include <QFont>
#include <QSqlDatabase>
#include <QWidget>


int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 10));
    C_Global g;
    Config::loadInto(g, Config::defaultPath());
    if (!Connection::open(ConnectionSettings::fromGlobal(g), QStringLiteral("baseline")))
        return 1;
    const OfficeMonth::Figures figures = OfficeMonth::load(QSqlDatabase::database(QStringLiteral("baseline")), QDate::currentDate());
    if (!figures.ok)
        return 1;
    QWidget window;
    window.resize(1105, 855);
    ExitWhenShown probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
