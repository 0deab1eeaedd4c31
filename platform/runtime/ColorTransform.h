#pragma once
#include <cstdint>

namespace rt {

// Per-channel multipliers applied to a picture's unpremultiplied colour while it is drawn.
// A sprite tint 0xRRGGBB becomes the multipliers RR/255, GG/255, BB/255; alpha is the
// sprite's alpha.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1;
    }

    static ColorTransform fromTint(std::uint32_t rgb, double alpha) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
};

enum class BlendMode { Normal, Screen, Multiply, Overlay };

// "normal", "screen", "multiply", "overlay"; anything else is Normal.
BlendMode blendModeFromName(const char* name);

}  // namespace rt
