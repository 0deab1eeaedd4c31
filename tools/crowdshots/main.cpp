// crowd_shots [output folder] [seed] [movie file]
// Saves game B's five crowd scenes for one seeded network as PNG files, and a sheet of every
// costume under both verdict stamps; prints the network and the crowd layouts.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CrowdShots.h"
#include "kit/FlxG.h"
#include "movie/MovieReader.h"
#include "runtime/AssetLibrary.h"
#include "runtime/RandomSource.h"
#include "runtime/RuntimeContext.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "crowdshots";
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const std::string moviePath = argc > 3 ? argv[3] : CORVALIS_MOVIE;

    std::string error;
    const auto movie = rt::MovieReader::readFile(moviePath, &error);
    if (!movie) {
        std::fprintf(stderr, "crowd_shots: cannot read %s: %s\n", moviePath.c_str(), error.c_str());
        return 1;
    }
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        std::fprintf(stderr, "crowd_shots: cannot create %s: %s\n", folder.c_str(), made.message().c_str());
        return 1;
    }
    rt::RuntimeContext context;
    context.library().install(movie);
    context.random().seed(seed);

    crowdshots::CrowdShots shots(folder);
    const int written = shots.run() + (shots.stamps() ? 1 : 0);
    for (const std::string& line : kit::FlxG::logLines) std::printf("log: %s\n", line.c_str());
    return written > 0 ? 0 : 1;
}
