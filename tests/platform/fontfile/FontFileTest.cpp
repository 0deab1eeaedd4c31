/*
 * Checks that font files load into usable glyph outlines and that text drawn with them lands on
 * the right pixels. Most tests take the same path: load() builds the font data,
 * Font::registerFont() makes it known under a family name, and renderText() or a TextField draws
 * with that name. Pixel fonts are held against FreeType's own bitmaps as an independent reference,
 * and bad input must give an error text instead of a font.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <QImage>
#include <filesystem>
#include <fstream>

#include "fontfile/FontFile.h"
#include "runtime/Font.h"
#include "runtime/RuntimeContext.h"
#include "runtime/TextField.h"

namespace rt {
namespace {

// These paths are fixed, so the tests need the fonts installed at exactly these places.
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kBebas = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
const std::string kBlankenburg = "/usr/share/fonts/truetype/blankenburg/Blankenburg_UNZ1A.ttf";
const std::string kFixed = "/usr/share/fonts/X11/misc/6x13.pcf.gz";
const std::vector<CodeRange> kAscii{{0x20, 0x7E}};

// ASSERT cannot be used in a function that returns a value, so a failed load is only noted here
// and null is returned. Callers that look into the font check it again.
std::shared_ptr<FontData> load(const std::string& path, const std::string& family, int designSize) {
    std::string error;
    auto font = FontFile::load(path, family, kAscii, designSize, &error);
    EXPECT_NE(font, nullptr) << error;
    return font;
}

// The family must be registered before this call. Black text makes a fully covered pixel exactly
// 0xFF000000, which the pixel font test compares with.
BitmapData renderText(const std::string& family, const std::string& text, double size, int width = 200) {
    TextField t;
    t.font = family;
    t.text = text;
    t.size = size;
    t.width = width;
    t.color = 0x000000;
    return t.render();
}

// The ink bounds of a rendered bitmap.
IntRect inkBounds(const BitmapData& b) {
    // The bounds start inside out, so the first ink pixel sets all four, and x1 stays -1 when
    // there is no ink, which gives an empty rectangle. Only pixels more than about half opaque
    // count. Both ends are included: ink from x 3 to x 7 is 7 - 3 + 1 = 5 wide.
    int x0 = b.width(), y0 = b.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.getPixel32(x, y) >> 24 > 128) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    return x1 < 0 ? IntRect{} : IntRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

class FontFileTest : public ::testing::Test {
protected:
    RuntimeContext context_;  // fresh per test; declared first, so it outlives every other member
};

TEST_F(FontFileTest, OutlineFontsGiveQuadraticGlyphsWithSaneMetrics) {
    for (const std::string& path : {kDejaVu, kBebas, kBlankenburg}) {
        SCOPED_TRACE(path);
        const auto font = load(path, "TEST", 16);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->family, "TEST");
        EXPECT_FALSE(font->displayName.empty());
        EXPECT_FALSE(font->copyright.empty());
        EXPECT_GT(font->ascent, 10000);
        EXPECT_GT(font->descent, 0);
        EXPECT_LT(font->ascent + font->descent, 2 * FontData::kEmUnits);
        const int o = font->glyphIndex('O');
        ASSERT_GE(o, 0);
        const FontData::Glyph& glyph = font->glyphs[o];
        EXPECT_GT(glyph.advance, 0);
        // y grows downwards from the baseline at 0, so the top of the letter is the negative yMin.
        EXPECT_LT(glyph.bounds.yMin, -5000);  // above the baseline
        EXPECT_GT(glyph.bounds.yMax, -1000);  // reaches down about to it
        EXPECT_LT(glyph.bounds.xMin, glyph.bounds.xMax);
        ASSERT_FALSE(glyph.path.empty());
        EXPECT_EQ(glyph.path.front().kind, FontData::PathCommand::MoveTo);
        // Every contour closes where it started.
        FontData::PathCommand start = glyph.path.front();
        // The index runs one past the last command, because the last contour has no MoveTo after
        // it to trigger its check. The size is compared first, so path[i] is never read out of
        // range.
        for (std::size_t i = 1; i <= glyph.path.size(); ++i) {
            if (i == glyph.path.size() || glyph.path[i].kind == FontData::PathCommand::MoveTo) {
                EXPECT_EQ(glyph.path[i - 1].x, start.x);
                EXPECT_EQ(glyph.path[i - 1].y, start.y);
                if (i < glyph.path.size()) start = glyph.path[i];
            }
        }
        // The space has an advance and no outline; glyphs are ascending by code.
        const int space = font->glyphIndex(' ');
        ASSERT_GE(space, 0);
        EXPECT_GT(font->glyphs[space].advance, 0);
        EXPECT_TRUE(font->glyphs[space].path.empty());
        EXPECT_TRUE(std::is_sorted(font->glyphs.begin(), font->glyphs.end(),
                                   [](const auto& a, const auto& b) { return a.code < b.code; }));
    }
}

TEST_F(FontFileTest, HoleOfTheOStaysEmptyWhenRendered) {
    // DejaVu has quadratic outlines, Bebas Neue cubic ones split into quadratics.
    for (const std::string& path : {kDejaVu, kBebas}) {
        SCOPED_TRACE(path);
        Font::registerFont(load(path, "TEST", 40));
        const BitmapData image = renderText("TEST", "o", 40);
        const IntRect ink = inkBounds(image);
        // A minimum size keeps the centre and the points one pixel inside the edge apart, so the
        // three samples below look at different parts of the letter.
        ASSERT_GT(ink.width, 10);
        ASSERT_GT(ink.height, 10);
        const int cx = ink.x + ink.width / 2, cy = ink.y + ink.height / 2;
        EXPECT_EQ(image.getPixel32(cx, cy) >> 24, 0u) << "hole";
        // One pixel in from the bounds, because the outermost ink pixels may be only partly
        // covered and so not fully opaque.
        EXPECT_EQ(image.getPixel32(ink.x + 1, cy) >> 24, 255u) << "left stroke";
        EXPECT_EQ(image.getPixel32(cx, ink.y + 1) >> 24, 255u) << "top stroke";
    }
}

TEST_F(FontFileTest, PixelFontMatchesItsBitmapsAtDesignSize) {
    const auto fixed = load(kFixed, "FIXED", 13);
    ASSERT_NE(fixed, nullptr);
    for (const auto& glyph : fixed->glyphs)
        for (const auto& cmd : glyph.path) ASSERT_NE(cmd.kind, FontData::PathCommand::QuadTo);
    // Merged outlines: a whole-block glyph has one contour of four corners plus the closing one.
    const auto& box = fixed->glyphs[fixed->glyphIndex('l')];
    // With a separate square of five commands for each pixel, four pixels would already take 20,
    // so this limit holds only when neighbouring pixels are merged.
    EXPECT_LE(box.path.size(), 16u);

    // The pixel faces the games draw with, each at the text size where a font pixel is a screen
    // pixel: every printable character comes out as the font's own bitmap, with no grey pixel.
    struct Face {
        std::string file;
        int size;
    };
    const std::string misc = "/usr/share/fonts/X11/misc/";
    const Face faces[] = {{kFixed, 13}, {misc + "5x8.pcf.gz", 8}, {misc + "4x6.pcf.gz", 8},
                          {misc + "clR4x6.pcf.gz", 8}, {misc + "clB6x10.pcf.gz", 8}};
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (const Face& f : faces) {
        SCOPED_TRACE(f.file);
        // The same family name is used for each face in turn, so the comparison counts on the
        // newest registration being the one drawn.
        Font::registerFont(load(f.file, "FIXED", f.size));
        FT_Face face;
        ASSERT_EQ(FT_New_Face(library, f.file.c_str(), 0, &face), 0);
        // Selects the first of the bitmap sizes stored in the file, whose metrics are used next.
        ASSERT_EQ(FT_Select_Size(face, 0), 0);
        // FreeType gives this metric in 64ths of a pixel: 704 means 11 pixels.
        const int ascentPx = int(face->size->metrics.ascender / 64);
        for (char c = 0x21; c < 0x7F; ++c) {
            SCOPED_TRACE(std::string(1, c));
            // The mono target renders one bit per pixel, the layout the bit test below reads.
            ASSERT_EQ(FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0);
            const FT_Bitmap& bm = face->glyph->bitmap;
            const BitmapData image = renderText("FIXED", std::string(1, c), f.size, 20);
            const int ox = TextField::kGutter + face->glyph->bitmap_left;
            // bitmap_top counts upwards from the baseline, so it is subtracted: with an ascent of
            // 11 and a top of 9, the bitmap begins 2 rows below the gutter.
            const int oy = TextField::kGutter + ascentPx - face->glyph->bitmap_top;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const int bx = x - ox, by = y - oy;
                    // The range tests come first, so the buffer is read only inside the bitmap.
                    // The leftmost pixel is the highest bit of its byte: bx 10 is in byte 1,
                    // shifted right by 5.
                    const bool on = bx >= 0 && by >= 0 && bx < int(bm.width) && by < int(bm.rows) &&
                                    ((bm.buffer[by * bm.pitch + (bx >> 3)] >> (7 - (bx & 7))) & 1);
                    // The loops cover the whole image, so a stray pixel outside the glyph fails as
                    // well as a wrong one within it.
                    ASSERT_EQ(image.getPixel32(x, y), on ? 0xFF000000u : 0u) << x << "," << y;
                }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

TEST_F(FontFileTest, BadInputIsReportedNotCrashed) {
    const auto junk = std::filesystem::temp_directory_path() / "fontfile-test-junk.ttf";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // font loader opens the file.
    std::ofstream(junk) << "this is no font at all";
    struct Case {
        std::string path;
        std::vector<CodeRange> codes;
        int designSize;
    };
    // Each row fails for one reason: no such file, a file that is no font, a design size of zero,
    // codes without a glyph, and an empty list of codes.
    const Case cases[] = {
        {"/nonexistent/font.ttf", kAscii, 16},
        {junk.string(), kAscii, 16},
        {kDejaVu, kAscii, 0},
        {kFixed, {{0xD800, 0xDBFF}}, 13},  // surrogate codes, which no font maps
        {kDejaVu, {}, 16},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(FontFile::load(c.path, "X", c.codes, c.designSize, &error), nullptr) << c.path;
        // The message must name the file, so that a user with several fonts can tell which one
        // failed.
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
    std::filesystem::remove(junk);
}

// Lays out two fonts in three alignments with wrapping and saves the sheet as
// text-sample.png in the test's folder for a person to look at.
TEST_F(FontFileTest, SampleSheetWrapsAndAlignsBothFonts) {
    Font::registerFont(load(kDejaVu, "ARTICLE", 12));
    Font::registerFont(load(kFixed, "FIXED", 13));
    const std::string text = "The Varkovia Times prints the news.\nEvery word in its place, quickly.";
    // Three columns of 150 pixels and 40 for margins make 490; the two font rows begin at y 10 and
    // y 110.
    BitmapData sheet(3 * 150 + 40, 220, 0xFFF4EEDC);
    int y = 10;
    for (const auto& [family, size] : {std::pair{std::string("ARTICLE"), 12.0}, std::pair{std::string("FIXED"), 13.0}}) {
        int x = 10;
        std::vector<int> firstInk;
        for (const auto align : {TextField::Align::Left, TextField::Align::Center, TextField::Align::Right}) {
            TextField t;
            t.font = family;
            t.size = size;
            t.text = text;
            t.width = 140;
            t.align = align;
            t.color = 0x202020;
            t.shadow = family == "FIXED" ? std::optional<std::uint32_t>(0xC0A080) : std::nullopt;
            EXPECT_GE(t.lineCount(), 3);  // the first sentence wraps
            const BitmapData field = t.render();
            EXPECT_EQ(field.height(), t.height());
            // Only the top 8 + size rows are measured, 20 for size 12, to compare the first line
            // alone. Over the whole field, the leftmost ink of a longer line could hide how the
            // first one is aligned.
            firstInk.push_back(inkBounds(field.copyRect({0, 0, field.width(), 8 + int(size)})).x);
            sheet.fillRect({x, y, field.width(), field.height()}, 0xFFFFFFFF);
            sheet.copyPixels(field, {0, 0, field.width(), field.height()}, x, y, true);
            x += 150;
        }
        // The same first line must begin further right when centred than when left aligned, and
        // further still when right aligned.
        EXPECT_LT(firstInk[0], firstInk[1]);
        EXPECT_LT(firstInk[1], firstInk[2]);
        y += 100;
    }
    // This QImage uses the sheet's pixels without copying them, so the sheet must live until
    // save() returns. A row is width times 4 bytes, with no padding.
    QImage(reinterpret_cast<const uchar*>(sheet.pixels()), sheet.width(), sheet.height(), sheet.width() * 4,
           QImage::Format_ARGB32_Premultiplied)
        .save("text-sample.png");
}

}  // namespace
}  // namespace rt
