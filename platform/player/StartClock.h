#pragma once

namespace rt {

// How long the start of the program took, up to its first presented frame. Silent unless the
// environment variable PLAYER_START_CLOCK is set (to anything but empty); then the first frame
// presented writes one line on standard error:
//   start clock: first frame 123.4 ms after process start (wall clock 1734430000.123456789 s)
// The time since process start is read from the kernel's record of the process (a resolution of
// one clock tick, usually 10 ms); the wall-clock instant lets a script that noted when it started
// the program measure the whole start, loading of the program included, to the microsecond.
class StartClock {
public:
    static bool enabled();
    // Milliseconds since the process started; negative when the kernel's record cannot be read.
    static double millisecondsSinceProcessStart();
    // Writes the line above the first time it is called in the process (when enabled).
    static void firstFramePresented();
    // Writes "start clock: <what> ..." with the same two times, each time it is called (when
    // enabled): the steps of the start, for a reader looking for where its time goes.
    static void mark(const char* what);
};

}  // namespace rt
