#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>

// For the start-up benchmark and the tests that drive the real program: installed on a window,
// reports its first paint on standard output and, unless told to stay, ends the program.
class ExitWhenShown : public QObject
{
public:
    explicit ExitWhenShown(bool stay = false) : m_stay(stay) {}

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            std::printf("shown\n");
            std::fflush(stdout);
            if (!m_stay)
                QCoreApplication::exit(0);
        }
        return false;
    }

private:
    bool m_stay;
    bool m_reported = false;
};
