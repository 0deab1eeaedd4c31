// soak --game times|corvalis [--minutes N] [--seed S] [--warmup-minutes W] [--growth-mb M]
//      [--replay-file FILE] [--movie FILE]
// soak --replay FILE [--movie FILE]
// Plays a game headless at full speed with seeded random input for N minutes of game time and
// checks that nothing throws and that resident memory stays flat after the warm-up. A failure
// leaves a replay file that --replay plays back to the same failure.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "Soak.h"

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name.rfind("--", 0) != 0) {
            std::fprintf(stderr, "soak: unexpected argument %s\n", argv[i]);
            return 2;
        }
        args[name.substr(2)] = argv[i + 1];
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "soak: %s needs a value\n", argv[argc - 1]);
        return 2;
    }
    const std::string movie = args.count("movie") ? args["movie"] : "";
    if (args.count("replay")) return soak::Soak::replay(args["replay"], movie);

    soak::Soak::Options o;
    const std::string game = args["game"];
    if (game == "times") o.documentClass = "VarkoviaTimes";
    else if (game == "corvalis") o.documentClass = "Game";
    else {
        std::fprintf(stderr, "usage: soak --game times|corvalis [--minutes N] [--seed S] [--warmup-minutes W] "
                             "[--growth-mb M] [--replay-file FILE] [--movie FILE]\n       soak --replay FILE\n");
        return 2;
    }
    auto number = [&](const char* name, double fallback) {
        return args.count(name) ? std::strtod(args[name].c_str(), nullptr) : fallback;
    };
    o.seed = args.count("seed") ? std::strtoull(args["seed"].c_str(), nullptr, 10) : 1;
    o.minutes = int(number("minutes", o.minutes));
    o.warmupMinutes = int(number("warmup-minutes", o.warmupMinutes));
    o.growthMb = number("growth-mb", o.growthMb);
    if (o.minutes < 1 || o.warmupMinutes < 1 || o.warmupMinutes >= o.minutes || !(o.growthMb > 0)) {
        std::fprintf(stderr, "soak: need 1 <= warm-up minutes < minutes and a growth above 0\n");
        return 2;
    }
    o.moviePath = movie.empty() ? soak::Soak::movieOf(o.documentClass) : movie;
    o.replayFile = args.count("replay-file") ? args["replay-file"]
                                             : "soak-" + game + "-" + std::to_string(o.seed) + ".replay";
    return soak::Soak::run(o);
}
