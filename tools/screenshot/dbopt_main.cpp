// screenshot_dbopt OUTDIR DATABASE: runs the compaction tool's four steps on DATABASE (a copy
// the caller can lose) by pressing its buttons, and saves the window after each of them.
#include "DatabasePicker.h"
#include "voVoDuzazeruzeveMain.h"

#include "dbopt/FirebirdServices.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Stands in for the database dialog: every call to pick returns the path given at construction, so
// the tool never waits for a user to choose a file.
class FixedPicker final : public IDatabasePicker
{
public:
    explicit FixedPicker(QString path) : m_path(std::move(path)) {}
    QString pick(QWidget *) override { return m_path; }

private:
    QString m_path;
};

// Clicks the named button. If the window reports itself busy afterwards, it waits for
// stepFinished, or at most 600000 ms (ten minutes). Either way it then runs the loop for 300 ms
// more. The connection is made before the click, so a step that ends during the wait still stops
// the loop.
void press(TvoVoDuzazeruzeveMainForm &window, const char *name)
{
    QEventLoop loop;
    QObject::connect(&window, &TvoVoDuzazeruzeveMainForm::stepFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    window.findChild<QPushButton *>(QLatin1String(name))->click();
    if (window.isBusy())
        loop.exec();
    // The extra 300 ms lets pending repaints run, so the shot shows the finished step and not the
    // pressed button.
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
}

void save(QWidget &window, const QString &path)
{
    // Grabbing from the screen includes what is actually painted there. If that gives no image, or
    // one under 10 pixels wide, the widget renders itself instead.
    QPixmap shot = window.screen()->grabWindow(window.winId());
    if (shot.isNull() || shot.width() < 10)
        shot = window.grab();
    shot.save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: screenshot_dbopt OUTDIR DATABASE\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    // The window's settings go to a temporary directory that is removed on exit.
    QTemporaryDir settings;
    FirebirdServices services(ServiceLogin{QString(), 0, QStringLiteral("SYSDBA"), QStringLiteral("quietfern")});
    FixedPicker picker(QString::fromLocal8Bit(argv[2]));
    TvoVoDuzazeruzeveMainForm window(services, picker, {settings.path(), 100});
    window.show();
    // The four steps run in button order, one shot after each.
    press(window, "sButton1");
    save(window, out + QStringLiteral("/dbopt-1-source.png"));
    press(window, "sButton2");
    save(window, out + QStringLiteral("/dbopt-2-backup.png"));
    press(window, "sButton3");
    save(window, out + QStringLiteral("/dbopt-3-compact.png"));
    press(window, "sButton4");
    save(window, out + QStringLiteral("/dbopt-4-done.png"));
    return 0;
}
