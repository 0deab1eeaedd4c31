#pragma once
#include <QStringList>
#include <memory>

namespace rt {

class StageRoot;

// The command line of a program that can also save a screen without a window, read with
// QCommandLineParser (--help lists it):
//   PROGRAM --shot FILE.png [--frames N] [--click X,Y]... [--key CODE]...
// Clicks (stage pixels) and key presses are made first, in the order given, then N frames run on
// the window's schedule; the stage is saved as PNG at its zoom and the sounds started are listed
// on standard output, one line each.
class HeadlessShot {
public:
    // Runs the shot, or prints the help; returns the process exit code (0 done, 1 not written,
    // 2 bad arguments).
    static int run(const char* program, const QStringList& args, std::unique_ptr<StageRoot> root,
                   int defaultFrames);
};

}  // namespace rt
