#pragma once
#include <QObject>

class QSocketNotifier;

namespace launcher {

// Ends the application's event loop normally, with result 0 as a closed window does, when the
// process gets SIGTERM, SIGINT or SIGHUP (logout, kill, Ctrl+C in a terminal), so that everything
// that runs after the loop (the removal of the extracted movie) still runs. The signal handler only
// writes a byte to a pipe; the event loop reads it through a socket notifier and quits there, on
// the GUI thread. One object at a time; needs the application object; the default handling of the
// three signals comes back when it is destroyed.
class TerminationSignals : public QObject {
public:
    TerminationSignals();
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the pipe or a handler could not be set up (the signals then end the process as
    // they do by default).
    bool installed() const { return installed_; }

private:
    void received();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    bool installed_ = false;
};

}  // namespace launcher
