#include <gtest/gtest.h>

#include <functional>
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


// A picture known to be of one colour from how it was made: its pixels must be those of the same
// steps done the long way (every bitmap written to through its pixel store before each step and at
// the end, so that none is known to be of one colour), it must multiply like the long way at its
// first draw, and a pixel set one step later must show at the next draw.
struct OneColourCase {
    std::string name;
    std::function<BitmapData(bool longWay)> make;
    bool oneColour;  // known to be of one colour afterwards
};

// Written to through the pixel store, with what it holds: known to be of one colour no more.
BitmapData& forgotten(BitmapData& b, bool longWay) {
    if (longWay && !b.isNull()) b.pixels()[0] = b.pixels()[0];
    return b;
}

BitmapData gradient() {
    BitmapData b(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) b.setPixel32(x, y, 0xFF000000u | std::uint32_t(x) << 16 | std::uint32_t(y) << 8 | 0x60);
    return b;
}

std::vector<OneColourCase> oneColourCases() {
    const ColorTransform tint = ColorTransform::fromTint(0x60A0F0, 0.5);
    ColorTransform brighter;
    brighter.redMultiplier = 2.5;  // past alpha: clamped
    return {
        {"made with a fill", [](bool) { return BitmapData(kSide, kSide, 0x80C08040); }, true},
        {"filled whole", [](bool longWay) {
             BitmapData b = gradient();
             forgotten(b, longWay).fillRect({-5, -5, kSide + 10, kSide + 10}, 0xC0408020);
             return b;
         }, true},
        {"filled in part", [](bool longWay) {
             BitmapData b(kSide, kSide, 0xFF406080);
             forgotten(b, longWay).fillRect({0, 0, kSide, kSide - 1}, 0xFF204060);
             return b;
         }, false},
        {"copied whole from one of one colour", [](bool longWay) {
             BitmapData light(kSide + 4, kSide + 4, 0x80FF8040), b = gradient();
             forgotten(light, longWay);
             forgotten(b, longWay).copyPixels(light, {2, 2, kSide, kSide}, 0, 0);
             return b;
         }, true},
        {"copied in part from one of one colour", [](bool longWay) {
             BitmapData light(kSide, kSide, 0x80FF8040), b = gradient();
             forgotten(light, longWay);
             forgotten(b, longWay).copyPixels(light, {0, 0, kSide, kSide}, 3, -2);
             return b;
         }, false},
        {"laid over whole from one of one colour", [](bool longWay) {
             BitmapData light(kSide, kSide, 0x80FF8040), b = gradient();
             forgotten(light, longWay);
             forgotten(b, longWay).copyPixels(light, {0, 0, kSide, kSide}, 0, 0, true);
             return b;
         }, false},
        {"tinted whole", [tint](bool longWay) {
             BitmapData b(kSide, kSide, 0xFFFFFFFF);
             forgotten(b, longWay).colorTransform({0, 0, kSide, kSide}, tint);
             return b;
         }, true},
        {"made brighter whole, past alpha", [brighter](bool longWay) {
             BitmapData b(kSide, kSide, 0x80406080);
             forgotten(b, longWay).colorTransform({0, 0, kSide, kSide}, brighter);
             return b;
         }, true},
        {"tinted in part", [tint](bool longWay) {
             BitmapData b(kSide, kSide, 0xFFFFFFFF);
             forgotten(b, longWay).colorTransform({1, 0, kSide, kSide}, tint);
             return b;
         }, false},
        {"tinted whole, then one pixel set", [tint](bool longWay) {
             BitmapData b(kSide, kSide, 0xFFFFFFFF);
             forgotten(b, longWay).colorTransform({0, 0, kSide, kSide}, tint);
             b.setPixel32(7, 9, 0xFF00FF00);
             return b;
         }, false},
        {"a copy of one of one colour", [](bool longWay) {
             BitmapData light(kSide, kSide, 0x40FFFFFF);
             const BitmapData copy = forgotten(light, longWay);
             return copy;
         }, true},
    };
}

TEST(PixelRunsTest, APictureKnownToBeOfOneColourGivesThePixelsAndTheMultiplyOfTheLongWay) {
    for (const OneColourCase& c : oneColourCases()) {
        for (const Placement& p : placements()) {
            SCOPED_TRACE(c.name + ", " + p.name);
            BitmapData light = c.make(false);
            BitmapData longWay = c.make(true);
            forgotten(longWay, true);
            ASSERT_FALSE(longWay.solidColour());
            ASSERT_EQ(light.solidColour().has_value(), c.oneColour);
            ASSERT_EQ(light, longWay);
            ASSERT_EQ(multiplied(light, p.x, p.y), multipliedPixelByPixel(longWay, p.x, p.y));
            light.setPixel32(p.x < 0 ? 20 - p.x : 20, p.y < 0 ? 10 - p.y : 10, 0xFF00FF00);
            ASSERT_FALSE(light.solidColour());
            ASSERT_EQ(multiplied(light, p.x, p.y), multipliedPixelByPixel(light, p.x, p.y)) << "after a pixel was set";
        }
    }
}

}  // namespace
}  // namespace rt
