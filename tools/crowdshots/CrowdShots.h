#pragma once
#include <memory>
#include <string>

#include "corvalis/Network.h"
#include "kit/FlxCamera.h"
#include "kit/FlxSprite.h"
#include "runtime/Stage.h"

namespace corvalis {
class Crowd;
}

namespace crowdshots {

// Runs the five crowd scenes of one network without a window, the way the day screen shows
// them (ground colour, crowd, backdrop on top), and saves moments of each as PNG at zoom 2.
class CrowdShots {
public:
    // The library (the packed movie) must be installed; the random source seeded.
    explicit CrowdShots(std::string outputFolder);

    // Saves every scene at its moments; returns the number of pictures written.
    int run();
    // Saves stamps.png: every costume stamped "GUILTY" and "INNOCENT" as the gun HUD shows them.
    bool stamps();

private:
    // Steps the crowd until its time reaches `seconds`.
    static void advance(corvalis::Crowd& crowd, double seconds);
    // Shoots the first living saboteur standing well inside the window; false if none is there.
    bool shootSaboteur(corvalis::Crowd& crowd);
    bool save(corvalis::Crowd& crowd, const std::string& name);
    bool saveCamera(const std::string& name);

    std::string folder_;
    rt::Stage stage_{900, 760};
    kit::FlxCamera camera_{450, 380, 1};
    std::unique_ptr<corvalis::Network> network_;  // drawn once the framework log is set up
    std::shared_ptr<kit::FlxSprite> backdrop_;
};

}  // namespace crowdshots
