/*
 * Carries a signal out of its handler through a pipe: onSignal writes to the shared writeEnd, the
 * notifier sees readEnd_ become readable, and received quits the loop. The pipe is made before the
 * handlers that use it, and the destructor restores the default handlers before closing it.
 */
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace launcher {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t writeEnd = -1;

void onSignal(int) {
    // Only async-signal-safe calls here; errno belongs to the interrupted code.
    const int savedErrno = errno;
    const char byte = 1;
    if (writeEnd >= 0) (void)!::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals() {
    int fds[2];
    // Non-blocking, so that a full pipe cannot stall the handler and the read loop in received
    // ends once the pipe is empty.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readEnd_ = fds[0];
    writeEnd = fds[1];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { received(); });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    installed_ = true;
    // sigaction stands before the &&, so one failure does not keep the remaining signals from
    // being handled.
    for (int signal : kSignals) installed_ = ::sigaction(signal, &action, nullptr) == 0 && installed_;
}

TerminationSignals::~TerminationSignals() {
    for (int signal : kSignals) std::signal(signal, SIG_DFL);
    delete notifier_;
    if (readEnd_ >= 0) ::close(readEnd_);
    if (writeEnd >= 0) ::close(writeEnd);
    writeEnd = -1;
}

void TerminationSignals::received() {
    char bytes[64];
    while (::read(readEnd_, bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::quit();
}

}  // namespace launcher
