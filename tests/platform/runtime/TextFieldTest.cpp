#include <gtest/gtest.h>

#include "runtime/Font.h"
#include "runtime/RuntimeContext.h"
#include "runtime/TextField.h"

namespace rt {
namespace {

// A pixel font of design size 8 (one pixel = 2560 units): "a" is a 3 x 5 block, "o" a 3 x 5 ring
// with a 1 x 3 hole, "b" a 1 x 1 dot; each advances 4 pixels, the space 2. Ascent 6, descent 2,
// leading 1 pixel. "a" followed by "b" is kerned by -2 pixels.
constexpr int kPx = FontData::kEmUnits / 8;

void addRect(FontData::Glyph& g, int x0, int y0, int x1, int y1) {
    using C = FontData::PathCommand;
    for (auto [kind, x, y] : {std::tuple{C::MoveTo, x0, y0}, {C::LineTo, x1, y0}, {C::LineTo, x1, y1}, {C::LineTo, x0, y1},
                              {C::LineTo, x0, y0}})
        g.path.push_back({kind, x * kPx, y * kPx});
}

std::shared_ptr<FontData> pixelFont() {
    auto f = std::make_shared<FontData>();
    f->family = "PIX";
    f->ascent = 6 * kPx;
    f->descent = 2 * kPx;
    f->leading = 1 * kPx;
    FontData::Glyph space{' ', std::int16_t(2 * kPx)};
    FontData::Glyph a{'a', std::int16_t(4 * kPx)};
    addRect(a, 0, -5, 3, 0);
    FontData::Glyph b{'b', std::int16_t(4 * kPx)};
    addRect(b, 0, -1, 1, 0);
    FontData::Glyph o{'o', std::int16_t(4 * kPx)};
    addRect(o, 0, -5, 3, 0);
    addRect(o, 1, -4, 2, -1);
    // "v": a slanted wedge off the pixel grid, as outline faces have.
    FontData::Glyph v{'v', std::int16_t(4 * kPx)};
    using C = FontData::PathCommand;
    v.path = {{C::MoveTo, 0, -5 * kPx}, {C::LineTo, 7 * kPx / 2, -5 * kPx}, {C::LineTo, 9 * kPx / 5, 0}, {C::LineTo, 0, -5 * kPx}};
    f->glyphs = {space, a, b, o, v};
    f->kerning = {{'a', 'b', std::int16_t(-2 * kPx)}};
    return f;
}

class TextFieldTest : public ::testing::Test {
protected:
    RuntimeContext context_;  // fresh per test; declared first, so it outlives every other member
    void SetUp() override { Font::registerFont(pixelFont()); }

    static TextField field(std::string text, int width, TextField::Align align = TextField::Align::Left) {
        TextField t;
        t.text = std::move(text);
        t.font = "PIX";
        t.size = 8;
        t.width = width;
        t.align = align;
        return t;
    }
    // Columns of a rendered field that hold any opaque pixel.
    static std::vector<int> litColumns(const BitmapData& b, int row) {
        std::vector<int> cols;
        for (int x = 0; x < b.width(); ++x)
            if (b.getPixel32(x, row) >> 24) cols.push_back(x);
        return cols;
    }
};

TEST_F(TextFieldTest, WrapsWordsInsideTheWidthLessGutters) {
    struct Case {
        const char* text;
        int width;
        int lines;
    };
    const Case cases[] = {
        {"aa aa aa", 4 + 18, 2},      // "aa aa" advances 4 + 4 + 2 + 4 + 4 = 18: just fits
        {"aa aa aa", 4 + 10, 3},      // only one word per line
        {"aa aa aa", 4 + 40, 1},
        {"aa\naa", 100, 2},
        {"aa\r\naa\n", 100, 3},       // a trailing break opens an empty line
        {"aaaaaaaa", 4 + 12, 3},      // a word longer than a line breaks between characters
        {"", 100, 0},
        {"aa   aa", 4 + 8, 2},        // spaces at the break belong to no line
    };
    for (const Case& c : cases) EXPECT_EQ(field(c.text, c.width).lineCount(), c.lines) << c.text << " @" << c.width;

    TextField noWrap = field("aa aa aa", 14);
    noWrap.wordWrap = false;
    EXPECT_EQ(noWrap.lineCount(), 1);
}

TEST_F(TextFieldTest, HeightCountsAscentDescentAndLeadingBetweenLines) {
    EXPECT_EQ(field("a", 100).height(), 2 * TextField::kGutter + 8);
    EXPECT_EQ(field("a\na\na", 100).height(), 2 * TextField::kGutter + 3 * 8 + 2 * 1);
    EXPECT_EQ(field("", 100).height(), 2 * TextField::kGutter);
    TextField big = field("a", 100);
    big.size = 16;
    EXPECT_EQ(big.height(), 2 * TextField::kGutter + 16);
    const BitmapData image = field("a\na", 50).render();
    EXPECT_EQ(image.width(), 50);
    EXPECT_EQ(image.height(), field("a\na", 50).height());
}

TEST_F(TextFieldTest, AlignsEachLineInsideTheField) {
    // Field 30 wide: room 26 after the gutters; the line "a" is one advance, 4 pixels, wide.
    struct Case {
        TextField::Align align;
        int firstColumn;
    };
    for (const Case c : {Case{TextField::Align::Left, 2}, Case{TextField::Align::Center, 2 + 11}, Case{TextField::Align::Right, 2 + 22}}) {
        const BitmapData image = field("a", 30, c.align).render();
        const int baselineRow = TextField::kGutter + 6 - 1;
        EXPECT_EQ(litColumns(image, baselineRow), (std::vector<int>{c.firstColumn, c.firstColumn + 1, c.firstColumn + 2}))
            << int(c.align);
    }
    // Lines align one by one: the short second line is centred on its own width.
    const BitmapData two = field("aaa\na", 30, TextField::Align::Center).render();
    EXPECT_EQ(litColumns(two, 2 + 5).front(), 2 + 7);
    EXPECT_EQ(litColumns(two, 2 + 9 + 5).front(), 2 + 11);
}

TEST_F(TextFieldTest, PixelFontAtDesignSizeIsCrispWithItsHoleEmpty) {
    TextField t = field("oa ob\nab", 40);
    t.color = 0x336699;
    const BitmapData image = t.render();
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t p = image.getPixel32(x, y);
            ASSERT_TRUE(p >> 24 == 0 || p == 0xFF336699) << std::hex << p << " at " << std::dec << x << "," << y;
            opaque += p != 0;
        }
    // o: 15 - 3 hole, a: 15, o: 12, b: 1; second line a 15, its kerned b on a's last column.
    EXPECT_EQ(opaque, 12 + 15 + 12 + 1 + 15);
    // The hole of the first "o" (column 1, rows 2..4 of the glyph) stays clear.
    for (int row = 0; row < 3; ++row) EXPECT_EQ(image.getPixel32(2 + 1, 2 + 2 + row), 0u);
}

TEST_F(TextFieldTest, UnsmoothedTextCoversEachPixelFullyOrNotAtAll) {
    TextField t = field("va v\nov", 40);
    t.color = 0x336699;
    t.shadow = 0xCC0000;
    auto greys = [](const BitmapData& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += (image.getPixel32(x, y) >> 24) % 255 != 0;
        return n;
    };
    const BitmapData smooth = t.render();
    EXPECT_GT(greys(smooth), 6) << "the wedge's slants are smoothed";
    t.smooth = false;
    const BitmapData crisp = t.render();
    EXPECT_EQ(greys(crisp), 0);
    // The same glyphs in the same places: every crisp pixel is one the smooth text touches.
    for (int y = 0; y < crisp.height(); ++y)
        for (int x = 0; x < crisp.width(); ++x)
            if (crisp.getPixel32(x, y)) EXPECT_NE(smooth.getPixel32(x, y) >> 24, 0u) << x << "," << y;
    EXPECT_EQ(crisp.getPixel32(2, 2 + 1), 0xFF336699u) << "the wedge's top left corner";
}

TEST_F(TextFieldTest, KerningMovesThePairAndUnknownCharactersAreSkipped) {
    // "ab": b at pen 4 - 2 = 2, on the baseline row.
    const BitmapData kerned = field("ab", 40).render();
    EXPECT_EQ(litColumns(kerned, 2 + 5), (std::vector<int>{2, 3, 4}));  // b's dot overlaps a's last column
    const BitmapData plain = field("ob", 40).render();
    EXPECT_EQ(litColumns(plain, 2 + 5).back(), 2 + 4);
    // "Z" is not in the font: drawn as nothing, taking no room.
    EXPECT_EQ(field("aZa", 40).render(), field("aa", 40).render());
}

TEST_F(TextFieldTest, ShadowLiesOnePixelRightAndDownBehindTheText) {
    TextField t = field("b", 20);
    t.color = 0xFFFFFF;
    t.shadow = 0x000080;
    const BitmapData image = t.render();
    EXPECT_EQ(image.getPixel32(2, 2 + 5), 0xFFFFFFFFu);
    EXPECT_EQ(image.getPixel32(3, 2 + 6), 0xFF000080u);
    EXPECT_EQ(image.getPixel32(3, 2 + 5), 0u);
}

TEST_F(TextFieldTest, UnknownFontDrawsNothingButStillLaysOutLines) {
    TextField t = field("aa\naa", 40);
    t.font = "MISSING";
    EXPECT_EQ(t.lineCount(), 2);
    const BitmapData image = t.render();
    EXPECT_EQ(image, BitmapData(40, t.height()));
}

}  // namespace
}  // namespace rt
