#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Random.h"

namespace kit {

class FlxBasic;
class FlxButton;

// Helpers shared by both games.
class Util {
public:
    static constexpr int kCornerTL = 0;
    static constexpr int kCornerTR = 1;
    static constexpr int kCornerBL = 2;
    static constexpr int kCornerBR = 3;
    static constexpr int kCornerCustom = 4;

    // Shuffles in place and returns the same array: each index i, in order, is swapped with an
    // index drawn from the whole array, floor(r * length). One random draw per element.
    template <typename T>
    static std::vector<T>& shuffleArray(std::vector<T>& array) {
        const std::size_t n = array.size();
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t j = static_cast<std::size_t>(std::floor(rt::Random::next() * double(n)));
            if (j >= n) j = n - 1;
            std::swap(array[i], array[j]);
        }
        return array;
    }

    // The same characters in shuffled order (shuffleArray over the characters).
    static std::string shuffleString(const std::string& text) {
        std::vector<char> chars(text.begin(), text.end());
        shuffleArray(chars);
        return std::string(chars.begin(), chars.end());
    }

    static double lerp(double a, double b, double t) { return a + (b - a) * t; }

    // value clamped to [inLow, inHigh], mapped linearly onto [outLow, outHigh] (which may run downwards).
    static double lerpScale(double value, double inLow, double inHigh, double outLow, double outHigh) {
        const double c = std::max(inLow, std::min(inHigh, value));
        const double t = (c - inLow) / (inHigh - inLow);
        return outLow + (outHigh - outLow) * t;
    }

    // Game B's buttons: the next/previous picture (one 70 x 25 frame), the label in "HEAD" size 8
    // 0xFFCDB077 centred with shadow 0xFF2B211C, 3 pixels lower than the standard label; placed
    // at the bottom right (next) or bottom left (previous). Not added to any group.
    static std::shared_ptr<FlxButton> makeNextButton(const std::string& label, std::function<void()> callback);
    static std::shared_ptr<FlxButton> makePrevButton(const std::string& label, std::function<void()> callback);

    // A mute toggle (a FlxCheckButton of the game's 12 x 12 mute frames, `on` = FlxG::mute, calling
    // toggleMute) placed 10 pixels from the given corner, at (x, y) for kCornerCustom, at (0, 0)
    // for any other code. Not added to any group.
    static std::shared_ptr<FlxButton> createMuteButton(int corner, int x = 0, int y = 0);
    // Inverts FlxG::mute and sets `on` of the current state's top-level mute buttons to it.
    static void toggleMute();

    // Gives every button of the current state, in nested groups too, the game's press and release
    // sounds at volume 1 and no hover or leave sound.
    static void attachButtonSounds();
    static void attachButtonSoundsRecursive(FlxBasic* object);

private:
    static std::shared_ptr<FlxButton> makeStepButton(const char* picture, const std::string& label,
                                                     std::function<void()> callback);
};

}  // namespace kit
