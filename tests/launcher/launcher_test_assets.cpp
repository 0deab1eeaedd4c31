// launcher_test_assets <folder>: writes the launcher test movie's asset set.
#include <QCoreApplication>
#include <cstdio>
#include <exception>

#include "LauncherTestMedia.h"
#include "cli/ToolCommandLine.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    cli::ToolCommandLine line("Writes the launcher test movie's asset set.", {{"folder", "The asset folder to write."}});
    line.process(app);
    // A write that throws ends as one line on stderr and exit code 1, so the caller sees an
    // ordinary failure instead of the abort of an uncaught exception.
    try {
        launchertest::LauncherTestMedia::write(line.argument(0).toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "launcher_test_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
