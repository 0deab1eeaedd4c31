#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HalfClearBackdrop.h"
#include "runtime/BitmapData.h"

namespace rt {
namespace {

// Large pictures laid over again unchanged take their own paths: a copy goes by the picture's runs
// (opaque parts copied, clear parts skipped) and a one-colour picture multiplied over a scene
// multiplies by its colour. Each draw must give exactly the pixels of the same draw done one pixel
// at a time, at its first, second and third time, and a change made to the picture in between
// must show at the next draw.

constexpr int kSide = 130;  // large enough for the paths of large pictures

// Opaque colours around a clear window, with a translucent band and a lone clear pixel.
BitmapData framed() {
    BitmapData b(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            b.setPixel32(x, y, 0xFF000000u | std::uint32_t(x * 2) << 16 | std::uint32_t(y * 2) << 8 | 0x30);
    b.fillRect({30, 20, 70, 90}, 0);
    b.fillRect({0, 60, kSide, 3}, 0x80FF8000);
    b.setPixel32(5, 5, 0);
    return b;
}

struct Placement {
    std::string name;
    IntRect source;  // for copies
    int x, y;
};

std::vector<Placement> placements() {
    return {
        {"window over the middle", {0, 0, kSide, kSide}, -10, -12},
        {"band and the lone clear pixel", {0, 0, kSide, kSide}, -1, -30},
        {"partly off right and bottom", {0, 0, kSide, kSide}, 40, 35},
        {"part of the picture, off left", {20, 50, 60, 40}, -7, 3},
        {"off the bitmap", {0, 0, kSide, kSide}, 70, 0},
    };
}

// The copy done pixel by pixel, each a one-pixel picture laid over.
BitmapData copiedPixelByPixel(const BitmapData& picture, const Placement& p) {
    BitmapData out = halfClearBackdrop();
    for (int y = 0; y < p.source.height; ++y)
        for (int x = 0; x < p.source.width; ++x)
            out.copyPixels(picture.copyRect({p.source.x + x, p.source.y + y, 1, 1}), {0, 0, 1, 1}, p.x + x, p.y + y, true);
    return out;
}

BitmapData copied(const BitmapData& picture, const Placement& p) {
    BitmapData out = halfClearBackdrop();
    out.copyPixels(picture, p.source, p.x, p.y, true);
    return out;
}

TEST(PixelRunsTest, ALargePictureCopiedAgainGivesThePixelsOfACopyPixelByPixel) {
    for (const Placement& p : placements()) {
        SCOPED_TRACE(p.name);
        BitmapData picture = framed();
        const BitmapData expected = copiedPixelByPixel(picture, p);
        for (int time = 1; time <= 3; ++time) ASSERT_EQ(copied(picture, p), expected) << "copy " << time;
        // Changed after its runs were found: the window partly filled, the band cleared, a corner
        // made translucent.
        picture.fillRect({40, 0, 30, kSide}, 0xFF0000FF);
        picture.fillRect({0, 60, kSide, 3}, 0);
        picture.fillRect({0, 0, 25, 25}, 0x80FFFFFF);
        const BitmapData changed = copiedPixelByPixel(picture, p);
        if (p.x < 64) {
            ASSERT_NE(changed, expected);
        }
        for (int time = 1; time <= 2; ++time) ASSERT_EQ(copied(picture, p), changed) << "copy " << time << " after the change";
    }
}

BitmapData multiplied(const BitmapData& light, int x, int y, const IntRect* clip = nullptr) {
    BitmapData out = halfClearBackdrop();
    out.draw(light, Matrix{1, 0, 0, 1, double(x), double(y)}, {}, BlendMode::Multiply, clip);
    return out;
}

BitmapData multipliedPixelByPixel(const BitmapData& light, int x0, int y0, const IntRect* clip = nullptr) {
    BitmapData out = halfClearBackdrop();
    for (int y = 0; y < light.height(); ++y)
        for (int x = 0; x < light.width(); ++x)
            if (x0 + x >= 0 && y0 + y >= 0 && x0 + x < out.width() && y0 + y < out.height())
                out.draw(light.copyRect({x, y, 1, 1}), Matrix{1, 0, 0, 1, double(x0 + x), double(y0 + y)}, {}, BlendMode::Multiply, clip);
    return out;
}

TEST(PixelRunsTest, AOneColourLightMultipliedAgainGivesThePixelsOfAMultiplyPixelByPixel) {
    const IntRect clip{5, 8, 40, 30};
    for (const std::uint32_t colour : {0x80C08040u, 0xFF406080u, 0x01FFFFFFu, 0xFFFFFFFFu, 0x00000000u}) {
        for (const Placement& p : placements()) {
            for (const IntRect* c : {static_cast<const IntRect*>(nullptr), &clip}) {
                SCOPED_TRACE(p.name + (c ? ", clipped" : "") + ", colour " + std::to_string(colour));
                BitmapData light(kSide, kSide, colour);
                const BitmapData expected = multipliedPixelByPixel(light, p.x, p.y, c);
                for (int time = 1; time <= 3; ++time) ASSERT_EQ(multiplied(light, p.x, p.y, c), expected) << "draw " << time;
                // One pixel of another colour: the light is no longer of one colour.
                light.setPixel32(p.x < 0 ? 20 - p.x : 20, p.y < 0 ? 10 - p.y : 10, 0xFF00FF00);
                const BitmapData changed = multipliedPixelByPixel(light, p.x, p.y, c);
                for (int time = 1; time <= 2; ++time) ASSERT_EQ(multiplied(light, p.x, p.y, c), changed) << "draw " << time << " after the change";
            }
        }
    }
}

}  // namespace
}  // namespace rt
