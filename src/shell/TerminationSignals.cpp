/*
 * Turns SIGINT and SIGTERM into a Qt signal by keeping them blocked and reading them from a
 * signalfd that a QSocketNotifier watches on the event loop. readSignal emits received once for
 * each signal record read. Blocking must come first: blockInEveryThread, then the constructor that
 * opens the descriptor. startDetached runs another program through a double fork, clearing the
 * inherited block in the child, and reports through a pipe whether exec succeeded.
 */
#include "TerminationSignals.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The same set is both blocked and handed to signalfd; a signal in only one of them would not be
// read from the descriptor.
sigset_t terminationSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

} // namespace

void TerminationSignals::blockInEveryThread()
{
    const sigset_t set = terminationSet();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

bool TerminationSignals::startDetached(const QString &program, const QStringList &arguments)
{
    // Everything the children need is made before forking: after fork() in a program with threads
    // only async-signal-safe calls are allowed.
    QList<QByteArray> words{QFile::encodeName(program)};
    for (const QString &a : arguments)
        words.append(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    // O_CLOEXEC closes the write end on a successful exec, so the parent's read sees end of file;
    // a failed exec writes its errno instead.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;

    const pid_t child = ::fork();
    // The child undoes what it inherited from this program: the blocked mask and the SIGPIPE
    // disposition. It also starts a session of its own.
    if (child == 0) {
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        ::setsid();
        // The middle child exits at once, so the grandchild is reparented and never waited on; the
        // parent only reaps the middle child.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execvp(argv[0], argv.data());
            const int error = errno;
            [[maybe_unused]] const ssize_t n = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(report[1]);
    if (child < 0) {
        ::close(report[0]);
        return false;
    }
    int status = 0;
    // Both waits are retried when a signal interrupts them.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    // True only when the pipe stayed empty (exec succeeded) and the middle child exited with 0
    // (its fork worked). For example, a missing program writes ENOENT, n is 4, and the result is
    // false.
    return n == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // Blocking again is harmless and keeps a caller that forgot the early call working
    // for this thread at least.
    blockInEveryThread();
    const sigset_t set = terminationSet();
    // Non-blocking, so the draining loop in readSignal ends on EAGAIN instead of hanging. On
    // failure no notifier is made, isInstalled is false, and the blocked signals stay pending.
    m_fd = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
}

TerminationSignals::~TerminationSignals()
{
    // The notifier goes before its descriptor is closed.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void TerminationSignals::readSignal()
{
    signalfd_siginfo info;
    // Each full read yields one signal record; the loop drains everything queued per activation.
    while (::read(m_fd, &info, sizeof info) == ssize_t(sizeof info))
        emit received(int(info.ssi_signo));
}
