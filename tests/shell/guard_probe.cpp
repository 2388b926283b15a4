// Runs the single-instance guard under the key given as argument and reports what happened.
#include "shell/SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    SingleInstanceGuard guard(QString::fromLocal8Bit(argv[1]));
    if (!guard.claim()) {
        std::printf("SECOND\n");
        return 0;
    }
    std::printf("FIRST\n");
    std::fflush(stdout);
    QObject::connect(&guard, &SingleInstanceGuard::raiseRequested, &app, [&app] {
        std::printf("RAISED\n");
        std::fflush(stdout);
        app.quit();
    });
    QTimer::singleShot(30000, &app, [&app] { app.exit(3); });
    return app.exec();
}
