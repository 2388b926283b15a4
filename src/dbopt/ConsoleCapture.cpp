#include "ConsoleCapture.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

ConsoleCapture::ConsoleCapture()
{
    m_finished = true; // until everything is in place: nothing redirected, the step only unheard
    // Without a console of its own (no standard input or output) nothing is redirected: the
    // numbers 0 and 1 may then belong to other files.
    m_savedIn = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    m_savedOut = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    int pipeEnds[2] = {-1, -1};
    const int empty = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (m_savedIn < 0 || m_savedOut < 0 || empty < 0 || ::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        for (int fd : {m_savedIn, m_savedOut, empty})
            if (fd >= 0)
                ::close(fd);
        m_savedIn = m_savedOut = -1;
        return;
    }
    std::fflush(stdout);
    ::dup2(empty, STDIN_FILENO);
    ::close(empty);
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[1]);
    m_read = pipeEnds[0];
    m_finished = false;
    m_reader = std::thread([this] {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_read, buffer, sizeof buffer);
            if (n > 0)
                m_text.append(buffer, n);
            else if (n == 0 || errno != EINTR)
                break;
        }
    });
}

ConsoleCapture::~ConsoleCapture()
{
    finish();
}

QByteArray ConsoleCapture::finish()
{
    if (m_finished)
        return m_text;
    m_finished = true;
    std::fflush(stdout);
    // Putting the old standard output back closes the pipe's last writing end: the reader ends.
    ::dup2(m_savedOut, STDOUT_FILENO);
    ::close(m_savedOut);
    m_reader.join();
    ::close(m_read);
    ::dup2(m_savedIn, STDIN_FILENO);
    ::close(m_savedIn);
    std::clearerr(stdin);
    return m_text;
}
