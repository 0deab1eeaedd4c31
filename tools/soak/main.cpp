// soak --game times|corvalis [--minutes N] [--seed S] [--warmup-minutes W] [--growth-mb M]
//      [--replay-file FILE] [--movie FILE]
// soak --replay FILE [--movie FILE]
// Plays a game headless at full speed with seeded random input for N minutes of game time and
// checks that nothing throws and that resident memory stays flat after the warm-up. A failure
// leaves a replay file that --replay plays back to the same failure.
#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "Soak.h"
#include "player/HeapSettings.h"
#include "cli/ToolCommandLine.h"

int main(int argc, char** argv) {
    // The heap behaves as in the launchers, so that its growth is the shipped game's.
    rt::HeapSettings::returnLargeBlocksToTheSystem();
    QCoreApplication app(argc, argv);
    cli::ToolCommandLine line(
        "Plays a game headless at full speed with seeded random input for minutes of game time and checks "
        "that nothing throws and that resident memory stays flat after the warm-up. A failure leaves a "
        "replay file that --replay plays back to the same failure.",
        {},
        {{"game", "The game to play: times or corvalis.", "GAME"},
         {"minutes", "Minutes of game time (default 10).", "N"},
         {"seed", "The seed of the random input and the game (default 1).", "S"},
         {"warmup-minutes", "Minutes before memory is held flat (default 5).", "W"},
         {"growth-mb", "Megabytes resident memory may grow after the warm-up (default 4).", "M"},
         {"replay-file", "Where a failure's replay goes (default soak-GAME-SEED.replay).", "FILE"},
         {"replay", "Play this replay file instead of a soak.", "FILE"},
         {"movie", "The packed movie (default: the game's, built).", "FILE"}});
    line.process(app);
    const std::string movie = line.value("movie").toStdString();
    if (line.isSet("replay")) return soak::Soak::replay(line.value("replay").toStdString(), movie);

    soak::Soak::Options o;
    const std::string game = line.value("game").toStdString();
    if (game == "times") o.documentClass = "VarkoviaTimes";
    else if (game == "corvalis") o.documentClass = "Game";
    else line.fail("--game times|corvalis or --replay FILE is needed");
    if (line.isSet("seed")) o.seed = line.number(line.value("seed"), "the seed");
    if (line.isSet("minutes")) o.minutes = int(line.number(line.value("minutes"), "the minutes"));
    if (line.isSet("warmup-minutes")) o.warmupMinutes = int(line.number(line.value("warmup-minutes"), "the warm-up minutes"));
    if (line.isSet("growth-mb")) {
        bool ok = false;
        o.growthMb = line.value("growth-mb").toDouble(&ok);
        if (!ok) line.fail("--growth-mb takes a number");
    }
    if (o.minutes < 1 || o.warmupMinutes < 1 || o.warmupMinutes >= o.minutes || !(o.growthMb > 0))
        line.fail("need 1 <= warm-up minutes < minutes and a growth above 0");
    o.moviePath = movie.empty() ? soak::Soak::movieOf(o.documentClass) : movie;
    o.replayFile = line.isSet("replay-file") ? line.value("replay-file").toStdString()
                                             : "soak-" + game + "-" + std::to_string(o.seed) + ".replay";
    return soak::Soak::run(o);
}
