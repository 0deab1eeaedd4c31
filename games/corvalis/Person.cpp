/*
 * Places a figure in a cell of the crowd's grid and animates it from the crowd's time. The random
 * values are drawn once in the constructor, and each update computes the position afresh from them
 * and the time, so no error builds up between steps. While shotTime is 0 updateAlive runs; once
 * setShot has stored a time, updateShot takes over and x and the tilt stay as they were.
 */
#include "corvalis/Person.h"

#include <cmath>
#include <numbers>

#include "corvalis/Assets.h"
#include "corvalis/Crowd.h"
#include "kit/Util.h"
#include "runtime/Random.h"

namespace corvalis {

using kit::Util;

Person::Person(const Crowd& owner, int column, int row) : crowd(owner) {
    loadGraphic(Assets::personImage, true, false, 25, kSpriteHeight);
    scale.make(kDefaultScale, kDefaultScale);
    origin.make(12.5, kSpriteHeight);
    offset.make(12.5, kSpriteHeight);
    localRandom = rt::Random::next();
    localRandomBounceOffset = rt::Random::next() * 2 * std::numbers::pi;
    antialiasing = false;

    const double placement = crowd.peopleRandomPlacement;
    // With placement 1, column 2 lands between 2.1 and 2.9 cells from the left; with placement 0
    // it is exactly the cell's centre, 2.5.
    pathX = (column + 0.5 + placement * Util::lerp(-0.4, 0.4, rt::Random::next())) * crowd.cellSize.x;
    if (crowd.peopleConfig == Crowd::kConfigRidingBus) {
        // An aisle down the middle: nobody stands within 5 pixels of the centre line.
        const double half = crowd.window.width / 2;
        // Maps the distance 0..half onto 5..half, which leaves the window edge in place. For a
        // half of 100, a distance of 20 becomes 5 + 0.2 * 95 = 24.
        const double distance = Util::lerpScale(std::abs(pathX - half), 0, half, 5, half);
        pathX = pathX < half ? half - distance : half + distance;
    }
    startY = (row - placement * Util::lerp(-0.8, 0, rt::Random::next())) * crowd.cellSize.y;

    // Rounds down to an even pixel, so 37 becomes 36.
    x = 2 * std::floor((crowd.window.x + pathX) / 2);
    y = 2 * std::floor((crowd.window.y + startY) / 2);
}

void Person::setShot(bool shot) {
    // getShot takes 0 as alive, so the crowd's time must not be 0 when a shot is recorded.
    shotTime = shot ? crowd.time : 0;
    color = shot ? 0xFFFF0000 : 0xFFFFFFFF;
}

void Person::update() {
    if (getShot()) updateShot();
    else updateAlive();
}

void Person::updateShot() {
    const double t = crowd.time - shotTime;
    const double wrapHeight = crowd.cellCountY * crowd.cellSize.y;
    const auto red = static_cast<std::uint32_t>(Util::lerpScale(t, 0, 1, 255, 0));
    color = 0xFF000000 | (red << 16);
    alpha = Util::lerpScale(t, 0, 2, 1, 0);
    // Squared below, so he sinks ever faster: 5 pixels after 1 unit of crowd time, 20 after 2.
    const double sink = Util::lerpScale(t, 0, 2, 0, 1);
    // The resting height comes from the shot time alone, without his own clock offset.
    y = crowd.peopleOffset.y + crowd.window.y +
        std::fmod(startY + shotTime * 10 * crowd.peopleWalkSpeed, wrapHeight) + sink * sink * 20;
}

void Person::updateAlive() {
    // A small personal clock offset, so that figures do not move in exact unison.
    const double tt = crowd.time + localRandom * 0.1;
    const double walk = crowd.peopleWalkSpeed;
    const kit::FlxPoint& shift = crowd.peopleOffset;
    x = crowd.window.x + pathX + shift.x;
    y = crowd.window.y + startY;

    if (walk != 0) {
        const double wrapHeight = crowd.cellCountY * crowd.cellSize.y;
        x += 10 * walk * std::cos(localRandomBounceOffset + tt * Util::lerp(0.1, 0.5, localRandom));
        // The remainder by a full turn changes nothing for the sine and cosine below. Taking the
        // sine's absolute value gives two bounces per turn, each stretching him from 2 to 2.2.
        const double step = std::fmod(
            tt * Util::lerpScale(walk, 0, 10, 1, 2) * Util::lerp(4, 8, localRandom), 2 * std::numbers::pi);
        scale.y = Util::lerpScale(std::abs(std::sin(step)), 0, 1, kDefaultScale, kMaxScale);
        angle = std::cos(step) * Util::lerp(2, 1, localRandom);
        y = crowd.window.y + std::fmod(startY + tt * 10 * walk + shift.y, wrapHeight);
    }
    if (crowd.peopleConfig == Crowd::kConfigRidingBus) {
        angle = std::cos(tt - 2) * 2;
    } else if (crowd.peopleConfig == Crowd::kConfigWatchingSpeech) {
        const double phase = localRandom * 3 + tt * Util::lerp(0.1, 0.5, localRandom);
        // The easing below turns a cosine of 0.5 into 1 - 0.125 = 0.875, and -0.5 into -0.875.
        double c = std::cos(phase);
        // Eased towards +-1: listeners linger at either end of their sway.
        c = c > 0 ? 1 - std::pow(1 - c, 3) : -1 - std::pow(-1 - c, 3);
        x += c;
        angle = c;
    }
    y += shift.y;
}

}  // namespace corvalis
