#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "common/MessageFace.h"
#include "common/PixelFace.h"
#include "fontfile/FontFile.h"

using namespace assets;

namespace {

std::filesystem::path tempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("pixelface-" + std::to_string(::getpid()) + "-" + name);
}

void expectSameGlyph(const PixelFace::Glyph& a, const PixelFace::Glyph& b) {
    EXPECT_EQ(a.advance, b.advance);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.rows, b.rows);
}

}  // namespace

// A drawn face written as BDF reads back pixel for pixel, through FreeType as the packer reads it:
// a capital, a sign below the baseline, a sign beyond Latin-1 and an empty space.
TEST(PixelFace, WrittenFaceReadsBackPixelForPixel) {
    PixelFace face("Test Face", 8, 8, 2, "Made for a test.");
    face.setGlyph(U'A', {5, 0, 7, {".##.", "#..#", "#..#", "####", "#..#", "#..#", "#..#"}});
    face.setGlyph(U',', {3, 0, 1, {".#", "#."}});
    face.setGlyph(U'\u2014', {8, 0, 4, {"#######"}});
    face.setGlyph(U' ', {3, 0, 0, {}});
    const auto file = tempFile("drawn.bdf");
    face.writeBdf(file);

    const PixelFace back = PixelFace::read(file.string(), 8, "20-7E,2014");
    EXPECT_EQ(back.glyphs().size(), 4u);
    for (const auto& [code, glyph] : face.glyphs()) {
        SCOPED_TRACE(int(code));
        ASSERT_NE(back.glyph(code), nullptr);
        expectSameGlyph(*back.glyph(code), glyph);
    }

    std::string error;
    const auto font = rt::FontFile::load(file.string(), "TEST", rt::CodeRange::parseList("20-7E,2014"), 8, &error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->displayName, "Test Face");
    EXPECT_EQ(font->copyright, "Made for a test.");
    const int pixel = rt::FontData::kEmUnits / 8;
    EXPECT_EQ(font->ascent, 8 * pixel);
    EXPECT_EQ(font->descent, 2 * pixel);
    std::filesystem::remove(file);
}

// The message face is the 5 x 8 face with one glyph redrawn: its full stop is a two-by-two dot
// on the baseline, in the columns of the colon's dots.
TEST(PixelFace, MessageFaceStopIsADotOnTheBaseline) {
    const PixelFace original = PixelFace::read(MessageFace::kFile, 8, "20-7E");
    const PixelFace message = MessageFace::read("20-7E");
    ASSERT_EQ(message.glyphs().size(), original.glyphs().size());
    for (const auto& [code, glyph] : original.glyphs()) {
        if (code == U'.') continue;
        SCOPED_TRACE(int(code));
        expectSameGlyph(*message.glyph(code), glyph);
    }
    const PixelFace::Glyph& stop = *message.glyph(U'.');
    const PixelFace::Glyph& colon = *message.glyph(U':');
    EXPECT_EQ(stop.advance, colon.advance);
    // The stop's last row lies just above the baseline (y = -1), like the foot of a capital.
    const int last = int(stop.rows.size()) - 1;
    EXPECT_EQ(stop.top - last, 1);
    EXPECT_EQ(stop.rows[last], ".##..");
    EXPECT_EQ(stop.rows[last - 1], ".##..");
    for (int row = 0; row < last - 1; ++row) EXPECT_EQ(stop.rows[row], ".....");
    // The colon's lower dot, row for row.
    ASSERT_EQ(colon.top, stop.top);
    EXPECT_EQ(colon.rows[last], stop.rows[last]);
    EXPECT_EQ(colon.rows[last - 1], stop.rows[last - 1]);
}

TEST(PixelFace, UnreadableFilesAreErrors) {
    EXPECT_THROW(PixelFace::read("/nonexistent/face.bdf", 8, "20-7E"), std::runtime_error);
    // An outline font has no pixels to take.
    EXPECT_THROW(PixelFace::read("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 8, "20-7E"), std::runtime_error);
    const auto file = tempFile("empty.bdf");
    PixelFace("Empty", 8, 8, 2, "").writeBdf(file);
    EXPECT_THROW(PixelFace::read(file.string(), 8, "20-7E"), std::runtime_error);
    std::filesystem::remove(file);
}
