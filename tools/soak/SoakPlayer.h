#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace rt {
class HeadlessRunner;
}

namespace soak {

// A random player at full speed: waits a little, then does what players do most: presses the
// screen's buttons, drags things (stories onto the page), clicks things (the size icons, people
// in the crowd), now and then clicks anywhere, presses a key or lets the window lose its focus.
// Targets are read from the current screen's members, so every screen is played. Time passes
// only in whole frames of the runner; `afterFrame` runs after each.
class SoakPlayer {
public:
    SoakPlayer(rt::HeadlessRunner& runner, std::uint64_t seed, std::function<void()> afterFrame);

    // One wait followed by one action.
    void act();

private:
    struct Box {
        double x, y, width, height;  // stage pixels
    };

    void frames(int count);
    void clickAt(double x, double y);
    void dragBetween(double fromX, double fromY, double toX, double toY);
    void pressKey();
    void loseFocus();
    // The visible buttons and the other visible sprites of the current screen, in stage pixels.
    void collectTargets(std::vector<Box>& buttons, std::vector<Box>& things) const;
    int uniform(int low, int high);
    double pointIn(double start, double length);

    rt::HeadlessRunner& runner_;
    std::mt19937_64 random_;
    std::function<void()> afterFrame_;
};

}  // namespace soak
