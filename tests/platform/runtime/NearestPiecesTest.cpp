#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/NearestPieces.h"
#include "runtime/PixelOps.h"

namespace rt {
namespace {

std::int64_t fixed(double v) { return std::llround(v * 4294967296.0); }

// 11 x 9 pixels: opaque colours, clear ones and (unless `onlyOpaqueOrClear`) translucent ones in
// every row, so that pieces meet every kind at their ends and in their groups of four.
BitmapData picture(bool onlyOpaqueOrClear = false) {
    BitmapData b(11, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 11; ++x) {
            const int kind = (x * 3 + y * 5) % 7;
            const std::uint32_t colour = std::uint32_t(x * 23) << 16 | std::uint32_t(y * 29) << 8 | 0x30;
            if (kind == 0) continue;  // clear
            const bool translucent = kind == 1 && !onlyOpaqueOrClear;
            b.setPixel32(x, y, (translucent ? 0x80000000u : 0xFF000000u) | colour);
        }
    return b;
}

// Both pictures: pieces of a picture with only opaque and clear pixels are laid without telling
// them apart, the others with translucent ones blended.
const bool kBothPictures[] = {false, true};

// What the pieces must give: each pixel sampled from the picture itself, one by one (clear
// outside it).
std::vector<std::uint32_t> layOneByOne(const BitmapData& src, std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv,
                                       std::vector<std::uint32_t> row) {
    for (std::size_t k = 0; k < row.size(); ++k, u += du, v += dv) {
        const std::int64_t x = u >> 32, y = v >> 32;
        const std::uint32_t s = x >= 0 && y >= 0 && x < src.width() && y < src.height() ? src.scanLine(int(y))[x] : 0;
        if (s >= 0xFF000000u) row[k] = s;
        else if (s) row[k] = pixel::over(s, row[k]);
    }
    return row;
}

struct Walk {
    std::string name;
    std::int64_t u, v, du, dv;  // in pixels of the picture, fixed point
    int n;
};

// Starts, steps and lengths where pieces begin and end: rows left up and down, steps turned both
// ways, a row that stays on one source row, the step exactly half a pixel, and positions that land
// exactly on a pixel's edge or one unit before it (steps of a sixteenth, down and across).
std::vector<Walk> walks() {
    std::vector<Walk> list;
    const struct {
        const char* name;
        double du, dv;
    } steps[] = {
        {"scale 2, level", 0.5, 0},
        {"scale 2, turned 2 degrees down", std::cos(0.035) / 2, std::sin(0.035) / 2.2},
        {"scale 2, turned 2 degrees up", std::cos(0.035) / 2, -std::sin(0.035) / 2.2},
        {"scale 2, turned 11 degrees", std::cos(0.19) / 2, -std::sin(0.19) / 2},
        {"scale 2, a sixteenth down a pixel", 0.5, 0.0625},
        {"scale 2, a sixteenth up a pixel", 0.5, -0.0625},
        {"scale 2, a little wider", 0.53, 0.01},
        {"scale 2, widened step a sixteenth long", 0.53125, 0.0},
        {"scale 2, widened step a sixteenth short", 0.46875, 0.03125},
        {"scale 1, turned", std::cos(0.05), std::sin(0.05)},
        {"scale 1, turned back", std::cos(0.05), -std::sin(0.05)},
    };
    // The last two starts put the third and the fourth pixel of a step a sixteenth up one unit of
    // position below the start's row.
    constexpr double kUnit = 1.0 / 4294967296.0;
    const double starts[][2] = {{0.0, 0.0},     {0.5, 4.5}, {0.999, 7.999}, {2.25, 4.0}, {1.0 - 1.0 / 4096, 3.0 + 1.0 / 4096},
                                {0.25, 3.125 - kUnit}, {0.75, 3.1875 - kUnit}};
    for (const auto& step : steps)
        for (const auto& start : starts)
            for (int n : {1, 3, 4, 5, 9, 16, 17}) {
                const double endU = start[0] + (n - 1) * step.du, endV = start[1] + (n - 1) * step.dv;
                if (endU < 0 || endU >= 11 || endV < 0 || endV >= 9) continue;  // samples stay in the picture
                list.push_back({std::string(step.name) + ", from " + std::to_string(start[0]) + "," + std::to_string(start[1]) +
                                    ", " + std::to_string(n) + " pixels",
                                fixed(start[0]), fixed(start[1]), fixed(step.du), fixed(step.dv), n});
            }
    return list;
}

TEST(NearestPiecesTest, PiecesLayWhatTheOnePixelWalkLays) {
    std::vector<std::uint32_t> backdrop(17);
    for (std::size_t i = 0; i < backdrop.size(); ++i) backdrop[i] = i % 3 ? 0xFF102030u + std::uint32_t(i) * 0x0A0B0C : 0;
    for (const bool onlyOpaqueOrClear : kBothPictures) {
        const BitmapData src = picture(onlyOpaqueOrClear);
        // A picture is widened at its second sight.
        EXPECT_EQ(NearestPieces::widened(src, 1), nullptr);
        EXPECT_EQ(NearestPieces::widened(src, 2), nullptr);
        int laid = 0;
        for (const Walk& w : walks()) {
            // Laid as widened as a draw with this step along the row would be.
            const int times = NearestPieces::widening(w.du, 0);
            ASSERT_NE(times, 0) << w.name;
            const NearestPieces::Wide* wide = NearestPieces::widened(src, times);
            ASSERT_NE(wide, nullptr) << w.name;
            EXPECT_EQ(wide->opaqueOrClear, onlyOpaqueOrClear);
            const std::vector<std::uint32_t> row(backdrop.begin(), backdrop.begin() + w.n);
            std::vector<std::uint32_t> pieces = row;
            NearestPieces::lay(*wide, times, w.u, w.v, w.du, w.dv, w.n, pieces.data());
            EXPECT_EQ(pieces, layOneByOne(src, w.u, w.v, w.du, w.dv, row)) << w.name << (onlyOpaqueOrClear ? ", opaque or clear" : "");
            ++laid;
        }
        EXPECT_GT(laid, 250);  // the table keeps most of its cases inside the picture
    }
}

// One translucent pixel, wherever it is, or a clear one that is not 0, makes a picture one whose
// samples must be told apart. Pixels as they are kept (premultiplied), written straight in.
TEST(NearestPiecesTest, OnePixelNeitherOpaqueNorClearIsSeen) {
    const struct {
        int x, y;
        std::uint32_t pixel;
        bool opaqueOrClear;
    } cases[] = {
        {0, 0, 0xFF123456u, true},  {4, 2, 0x00000000u, true},  {0, 0, 0x80402010u, false},
        {4, 2, 0xFE123456u, false}, {4, 0, 0x01010101u, false}, {2, 1, 0x00000001u, false},
    };
    for (const auto& c : cases) {
        BitmapData src(5, 3, 0xFF000000u);
        src.scanLine(1)[1] = 0;
        src.scanLine(c.y)[c.x] = c.pixel;
        NearestPieces::widened(src, 2);
        const NearestPieces::Wide* wide = NearestPieces::widened(src, 2);
        ASSERT_NE(wide, nullptr);
        EXPECT_EQ(wide->opaqueOrClear, c.opaqueOrClear) << std::hex << c.pixel << " at " << c.x << "," << c.y;
    }
}

TEST(NearestPiecesTest, OnlyStepsCloseToAWholeWideningArePieces) {
    const struct {
        double du, dv;
        int times;
    } cases[] = {
        {1.0, 0.0, 1},    {0.95, 0.0625, 1},  {0.5, 0.0, 2},   {0.47, -0.0625, 2}, {0.43, 0.0, 0}, {0.5, 0.07, 0},
        {0.7, 0.0, 0},    {0.25, 0.0, 0},  {-0.5, 0.0, 0},  {0.5, 1.0, 0},   {0.5, -1.0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestPieces::widening(fixed(c.du), fixed(c.dv)), c.times) << c.du << " " << c.dv;
}

// Whole areas past the picture's edges, against the one-pixel walk row by row; an area that
// reaches past the border is left to the caller untouched.
TEST(NearestPiecesTest, AreasLayWholeRowsAndDeclinePastTheBorder) {
    for (const bool onlyOpaqueOrClear : kBothPictures) {
        const BitmapData src = picture(onlyOpaqueOrClear);
        NearestPieces::widened(src, 2);
        const NearestPieces::Wide* wide = NearestPieces::widened(src, 2);
        ASSERT_NE(wide, nullptr);
        const struct {
            const char* name;
            double u0, v0, turn, scaleY;
            int width, height;
            bool laid;
        } areas[] = {
            {"turned 2 degrees, margins all round", -3.2, -2.7, 0.035, 2.2, 34, 28, true},
            {"turned back, cut at the right", 1.3, -0.4, -0.035, 2.0, 27, 20, true},
            {"level, the picture exactly", 0.25, 0.25, 0, 2.0, 22, 18, true},
            {"starting past the border", -9.0, 0.5, 0, 2.0, 10, 5, false},
            {"running past the border", 0.5, 0.5, 0.1, 2.0, 60, 5, false},
            {"reaching down past the border", 0.5, 0.5, 0, 2.0, 10, 60, false},
            {"its last column a quarter past the border", 0.625, 0.5, 0, 2.0, 30, 4, false},
            {"its last column just inside the border", 0.49, 0.5, 0, 2.0, 30, 4, true},
        };
        for (const auto& a : areas) {
            const std::int64_t duX = fixed(std::cos(a.turn) / 2), dvX = fixed(-std::sin(a.turn) / a.scaleY);
            const std::int64_t duY = fixed(std::sin(a.turn) / 2), dvY = fixed(std::cos(a.turn) / a.scaleY);
            const std::int64_t u0 = fixed(a.u0), v0 = fixed(a.v0);
            std::vector<std::uint32_t> canvas(std::size_t(a.width) * a.height);
            for (std::size_t i = 0; i < canvas.size(); ++i) canvas[i] = 0xFF000000u | std::uint32_t(i * 2654435761u >> 8);
            const std::vector<std::uint32_t> before = canvas;
            ASSERT_EQ(NearestPieces::layArea(*wide, 2, u0, v0, duX, dvX, duY, dvY, a.width, a.height, canvas.data(), a.width), a.laid)
                << a.name;
            if (!a.laid) {
                EXPECT_EQ(canvas, before) << a.name;
                continue;
            }
            for (int y = 0; y < a.height; ++y) {
                const auto row = before.begin() + std::ptrdiff_t(y) * a.width;
                const std::vector<std::uint32_t> expected =
                    layOneByOne(src, u0 + y * duY, v0 + y * dvY, duX, dvX, std::vector<std::uint32_t>(row, row + a.width));
                EXPECT_TRUE(std::equal(expected.begin(), expected.end(), canvas.begin() + std::ptrdiff_t(y) * a.width))
                    << a.name << ", row " << y << (onlyOpaqueOrClear ? ", opaque or clear" : "");
            }
        }
    }
}

TEST(NearestPiecesTest, AWidenedPictureFollowsItsPixels) {
    constexpr int b = NearestPieces::kBorder;
    BitmapData src(3, 2, 0xFF000000u);
    src.setPixel32(1, 1, 0xFF00FF00u);
    NearestPieces::widened(src, 2);
    const NearestPieces::Wide* wide = NearestPieces::widened(src, 2);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->pixels.width(), 6 + 2 * b);
    EXPECT_EQ(wide->pixels.height(), 2 + 2 * b);
    EXPECT_EQ(wide->pixels.getPixel32(b + 2, b + 1), 0xFF00FF00u);
    EXPECT_EQ(wide->pixels.getPixel32(b + 3, b + 1), 0xFF00FF00u);
    EXPECT_EQ(wide->pixels.getPixel32(b + 4, b + 1), 0xFF000000u);
    EXPECT_EQ(wide->pixels.getPixel32(b - 1, b), 0u);
    EXPECT_EQ(wide->pixels.getPixel32(b + 6, b + 1), 0u);
    // Changed pixels are a new picture: widened again once seen again.
    src.setPixel32(2, 0, 0xFFFF0000u);
    EXPECT_EQ(NearestPieces::widened(src, 2), nullptr);
    wide = NearestPieces::widened(src, 2);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->pixels.getPixel32(b + 5, b), 0xFFFF0000u);
    // Too large to keep, border included: never widened. A long thin picture is large with its
    // border.
    for (const BitmapData& large : {BitmapData(300, 300), BitmapData(2000, 1)}) {
        NearestPieces::widened(large, 2);
        EXPECT_EQ(NearestPieces::widened(large, 2), nullptr) << large.width();
    }
}

// A sheet's frames are made one after another: each keeps its widened copy while the others are
// drawn, frame after frame.
TEST(NearestPiecesTest, FramesMadeOneAfterAnotherAreAllKept) {
    std::vector<BitmapData> frames;
    for (int i = 0; i < 40; ++i) frames.emplace_back(5, 4, 0xFF000000u | std::uint32_t(i));
    std::vector<const NearestPieces::Wide*> wide;
    for (const BitmapData& f : frames) NearestPieces::widened(f, 2);
    for (const BitmapData& f : frames) wide.push_back(NearestPieces::widened(f, 2));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        ASSERT_NE(wide[i], nullptr) << i;
        EXPECT_EQ(NearestPieces::widened(frames[i], 2), wide[i]) << i;  // the same copy, not made again
    }
}

}  // namespace
}  // namespace rt
