#pragma once
#include <cstdint>
#include <string>

namespace soak {

// A long run of a game's document class without a window, at full speed, with seeded random
// input (SoakPlayer), watched after every frame (SoakMonitor). The input is recorded to the replay
// file as it happens; a run that ends well removes the file, a failure ends it with the reason.
// A replay plays such a file back, with the same seed and the same checks, to the same failure.
class Soak {
public:
    struct Options {
        std::string documentClass;  // "VarkoviaTimes" or "Game"
        std::string moviePath;
        std::uint64_t seed = 1;
        int minutes = 10;         // of game time
        int warmupMinutes = 5;
        double growthMb = 4;
        std::string replayFile;
    };

    // 0 when the run ended well, 1 on a failure (the replay file is left), 2 when it cannot start.
    static int run(const Options& options);
    // Plays a replay file; `moviePath` empty takes the movie of the file's document class.
    // 1 when the run fails (the failure is printed with whether it is the recorded one), 0 when
    // it does not, 2 when the file cannot be played.
    static int replay(const std::string& file, const std::string& moviePath);

    // The packed movie of a document class this program has, or empty.
    static std::string movieOf(const std::string& documentClass);
};

}  // namespace soak
