// launcher_test_assets <folder>: writes the launcher test movie's asset set.
#include <cstdio>
#include <exception>

#include "LauncherTestMedia.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: launcher_test_assets <folder>\n");
        return 2;
    }
    try {
        launchertest::LauncherTestMedia::write(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "launcher_test_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
