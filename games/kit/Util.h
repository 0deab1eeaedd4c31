#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Random.h"

namespace kit {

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
};

}  // namespace kit
