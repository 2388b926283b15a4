#pragma once

#include <QByteArray>

#include <thread>

// While the local engine runs a backup or a restore in this process, its utilities may speak to
// the process's own console instead of the service's output: a restore that reaches the end of
// a cut backup asks on standard output for the next volume and reads the answer from standard
// input, then prints its failure there. For that time standard input reads as empty (nobody is
// to answer, and the step must not hang on a terminal) and standard output is collected, so
// the failure reaches the caller.
class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    // Puts the console back and returns what was written to it meanwhile.
    QByteArray finish();

private:
    int m_savedIn = -1;
    int m_savedOut = -1;
    int m_read = -1;
    std::thread m_reader;
    QByteArray m_text;
    bool m_finished = false;
};
