// crowd_shots [output folder] [seed] [movie file]
// Saves game B's five crowd scenes for one seeded network as PNG files, and a sheet of every
// costume under both verdict stamps; prints the network and the crowd layouts.
#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <string>

#include "CrowdShots.h"
#include "cli/ToolCommandLine.h"
#include "kit/FlxG.h"
#include "movie/MovieReader.h"
#include "runtime/AssetLibrary.h"
#include "runtime/RandomSource.h"
#include "runtime/RuntimeContext.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    cli::ToolCommandLine line("Saves game B's five crowd scenes for one seeded network as PNG files, and a sheet of every "
                              "costume under both verdict stamps; prints the "
                              "network and the crowd layouts.",
                              {{"folder", "Where the pictures go (default: crowdshots).", true},
                               {"seed", "The network's random seed (default: 1).", true},
                               {"movie", "The packed game movie (default: the one built).", true}});
    line.process(app);
    const std::string folder = line.argument(0, "crowdshots").toStdString();
    // Text that is not a whole decimal number ends the program here, before anything is read or
    // written.
    const std::uint64_t seed = line.number(line.argument(1, "1"), "the seed");
    const std::string moviePath = line.argument(2, CORVALIS_MOVIE).toStdString();

    std::string error;
    // Read before the folder is made, so a bad movie path leaves no empty folder behind.
    const auto movie = rt::MovieReader::readFile(moviePath, &error);
    if (!movie) {
        std::fprintf(stderr, "crowd_shots: cannot read %s: %s\n", moviePath.c_str(), error.c_str());
        return 1;
    }
    std::error_code made;
    // The error_code form reports failure without throwing. A folder that already exists is no
    // error, so a second run can use it again.
    std::filesystem::create_directories(folder, made);
    if (made) {
        std::fprintf(stderr, "crowd_shots: cannot create %s: %s\n", folder.c_str(), made.message().c_str());
        return 1;
    }
    // The library and the seed must be in place before CrowdShots is built, since its constructor
    // already creates the network and the backdrop sprite. Declared first, the context is also
    // destroyed after it.
    rt::RuntimeContext context;
    context.library().install(movie);
    context.random().seed(seed);

    crowdshots::CrowdShots shots(folder);
    const int written = shots.run() + (shots.stamps() ? 1 : 0);
    for (const std::string& line : kit::FlxG::logLines) std::printf("log: %s\n", line.c_str());
    // One written picture is enough for exit code 0; each file that could not be written has been
    // named in the output.
    return written > 0 ? 0 : 1;
}
