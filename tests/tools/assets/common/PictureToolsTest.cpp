/*
 * Checks the helpers that turn text into pixels: art typed as rows of characters, a tiny built-in
 * lettering, and outline fonts drawn without smoothing. Images are cleared first, so a set pixel
 * must come from the drawing call.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <stdexcept>

#include "common/Lettering.h"
#include "common/PixelArt.h"
#include "common/TinyText.h"

using namespace assets;

TEST(PixelArt, RowsBecomePixels) {
    const QImage img = PixelArt::fromRows({"#.", "o#"}, {{'#', 0xFF000000}, {'o', 0x80FF0000}});
    ASSERT_EQ(img.size(), QSize(2, 2));
    EXPECT_EQ(img.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(img.pixel(1, 0), 0x00000000u);
    EXPECT_EQ(img.pixel(0, 1), 0x80FF0000u);
}

// In turn: a character missing from the palette, rows of unequal length, and no rows.
TEST(PixelArt, BadArtIsAnError) {
    EXPECT_THROW(PixelArt::fromRows({"#x"}, {{'#', 0xFF000000}}), std::invalid_argument);
    EXPECT_THROW(PixelArt::fromRows({"##", "#"}, {{'#', 0xFF000000}}), std::invalid_argument);
    EXPECT_THROW(PixelArt::fromRows({}, {}), std::invalid_argument);
}

TEST(TinyText, DrawsLettersThreeByFive) {
    // Four cells of three pixels with a one-pixel gap between neighbours come to 4 * 3 + 3 = 15.
    EXPECT_EQ(TinyText::width("6 AM"), 15);
    QImage img(16, 6, QImage::Format_ARGB32);
    img.fill(0);
    TinyText::draw(img, 0, 0, "6 AM", 0xFF000000);
    int set = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 16; ++x) set += img.pixel(x, y) == 0xFF000000u;
    EXPECT_GT(set, 20);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(img.pixel(x, 5), 0u) << "row under the glyphs stays clear";
    EXPECT_EQ(img.pixel(0, 0), 0u);  // '6' starts with ".##"
    EXPECT_EQ(img.pixel(1, 0), 0xFF000000u);
}

TEST(Lettering, FitsCrispTextIntoTheBox) {
    // The application object keeps referring to argc and argv, so they are locals declared before
    // it and outlive it.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    // Qt needs this object before fonts can be used.
    QGuiApplication app(argc, argv);
    QImage img(120, 30, QImage::Format_ARGB32);
    img.fill(0);
    Lettering::draw(img, QRectF(10, 5, 100, 20), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "Times",
                    0xFF000000);
    int inside = 0, outside = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x) {
            const QRgb p = img.pixel(x, y);
            EXPECT_TRUE(p == 0u || p == 0xFF000000u) << "crisp pixels only";
            (QRect(10, 5, 100, 20).contains(x, y) ? inside : outside) += p != 0u;
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    EXPECT_THROW(Lettering::draw(img, QRectF(0, 0, 10, 10), "/nonexistent.ttf", "x", 0xFF000000), std::runtime_error);
}
