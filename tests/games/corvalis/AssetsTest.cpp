// Game B's catalogue against the packed movie: every field resolves to a symbol of the right kind
// and size, and the pictures have the properties the screens rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "corvalis/Assets.h"
#include "runtime/Movie.h"
#include "PackedMovie.h"
#include "runtime/BitmapData.h"
#include "runtime/FontData.h"
#include "runtime/Library.h"
#include "runtime/Sound.h"

namespace corvalis {
namespace {

using Kind = Assets::Entry::Kind;

// The packed movie is fetched once and shared by the whole suite, then installed in the static
// library again before each test. Reinstalling matters because other fixtures, such as
// CrowdFixture, install their own pictures there, and a lookup would then find those instead.
class AssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        movie_ = corvalistest::packedMovie();
    }
    static void TearDownTestSuite() { movie_.reset(); }
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may dereference
        // movie_ without checking it again.
        ASSERT_TRUE(movie_);
        rt::Library::install(movie_);
    }

    // Reports a missing picture under its class name but still returns the null pointer: gtest's
    // ASSERT macros only work in functions returning void. Callers therefore assert the result
    // again before they dereference it.
    static std::shared_ptr<const rt::BitmapData> bitmap(rt::AssetClass c) {
        auto b = rt::Library::bitmap(c);
        EXPECT_TRUE(b) << c.name;
        return b;
    }
    // Scans the full height of columns left to left + width - 1 and looks at alpha alone. One
    // pixel with non-zero alpha, however faint, makes the frame count as filled, and colour under
    // zero alpha is ignored.
    static bool frameEmpty(const rt::BitmapData& b, int left, int width) {
        for (int y = 0; y < b.height(); ++y)
            for (int x = left; x < left + width; ++x)
                if (b.getPixel32(x, y) >> 24) return false;
        return true;
    }

    static std::shared_ptr<const rt::Movie> movie_;
};

std::shared_ptr<const rt::Movie> AssetsTest::movie_;

TEST_F(AssetsTest, EveryFieldResolvesToASymbolOfItsKindAndSize) {
    for (const Assets::Entry& e : Assets::catalogue()) {
        SCOPED_TRACE(e.className);
        // Each entry is looked up twice, raw in the movie's symbol table and through the library,
        // so a symbol that is packed correctly but cannot be served still fails.
        const rt::MovieSymbol* symbol = movie_->find(e.className);
        ASSERT_NE(symbol, nullptr);
        switch (e.kind) {
        case Kind::Bitmap: {
            ASSERT_EQ(symbol->kind, rt::MovieSymbol::Kind::Bitmap);
            auto b = rt::Library::bitmap(e.className);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->width(), e.width);
            EXPECT_EQ(b->height(), e.height);
            // A name must answer for its own kind only; the sound case makes the same check the
            // other way round.
            EXPECT_FALSE(rt::Library::sound(e.className));
            break;
        }
        case Kind::Sound: {
            ASSERT_EQ(symbol->kind, rt::MovieSymbol::Kind::Sound);
            EXPECT_EQ(symbol->sound->stereo, e.stereo);
            // The tolerance of 0.005 s is about 220 samples at 44100 per second.
            EXPECT_NEAR(symbol->sound->sampleCount / 44100.0, e.seconds, 0.005);
            // The length a player hears: the MP3 decoded, encoder delay and padding removed.
            auto s = rt::Library::sound(e.className);
            ASSERT_TRUE(s);
            EXPECT_NEAR(s->seconds(), e.seconds, 0.005);
            EXPECT_FALSE(rt::Library::bitmap(e.className));
            break;
        }
        case Kind::Font: {
            ASSERT_EQ(symbol->kind, rt::MovieSymbol::Kind::Font);
            auto f = rt::Library::font(e.className);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->family, e.family);
            EXPECT_EQ(int(f->glyphs.size()), e.glyphs);
            // These are the 95 printable ASCII codes, space to tilde. A negative index fails the
            // check.
            for (std::uint16_t code = 0x20; code <= 0x7E; ++code)
                EXPECT_GE(f->glyphIndex(code), 0) << "code " << code;
            break;
        }
        }
    }
}

TEST_F(AssetsTest, CatalogueNamesEveryFieldOnceAndTheMovieHoldsNoOtherGameSymbol) {
    std::set<std::string> names;
    // insert().second is false when the name is already in the set, so a class name listed twice
    // is reported here by name.
    for (const Assets::Entry& e : Assets::catalogue()) EXPECT_TRUE(names.insert(e.className).second) << e.className;
    EXPECT_EQ(names.size(), 24u);  // 10 pictures, 2 fonts, 12 sounds
    // This is the reverse of the previous test: what the movie holds must be in the catalogue.
    // Only names starting with "Assets_" count, so framework media such as FlxG_SndBeep may sit in
    // the same movie.
    for (const rt::MovieSymbol& s : movie_->symbols)
        if (s.className.starts_with("Assets_")) EXPECT_TRUE(names.count(s.className)) << s.className;
}

// Root mean square over frames [from, to), both channels pooled, hence the division by twice the
// frame count. A constant 0.5 in both channels gives 0.5. The range must not be empty, or the
// division is 0 / 0.
double rms(const rt::Sound& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t f = from; f < to; ++f)
        for (int channel : {0, 1}) sum += double(s.sample(f, channel)) * s.sample(f, channel);
    return std::sqrt(sum / double((to - from) * 2));
}

TEST_F(AssetsTest, NoSoundIsSilent) {
    for (const Assets::Entry& e : Assets::catalogue()) {
        if (e.kind != Kind::Sound) continue;
        auto s = rt::Library::sound(e.className);
        ASSERT_TRUE(s) << e.className;
        EXPECT_GT(rms(*s, 0, s->frames()), 0.02) << e.className;
    }
}

TEST_F(AssetsTest, SceneClipsSoundThroughoutNotJustAtTheStart) {
    for (rt::AssetClass clip : {Assets::walkingMusic, Assets::movieMusic, Assets::busMusic, Assets::speechMusic,
                                Assets::runningMusic}) {
        auto s = rt::Library::sound(clip);
        ASSERT_TRUE(s) << clip.name;
        // Only whole seconds are measured: a clip of 10.4 s is checked for seconds 0 to 9 and its
        // last 0.4 s is left out. A single average over the clip would let a loud opening hide a
        // silent remainder.
        for (std::size_t second = 0; second + 1 <= std::size_t(s->seconds()); ++second)
            EXPECT_GT(rms(*s, second * 44100, (second + 1) * 44100), 0.01) << clip.name << " second " << second;
    }
}

TEST_F(AssetsTest, PeopleSheetHasFourteenDistinctMembersAndEmptyTail) {
    auto sheet = bitmap(Assets::personImage);
    ASSERT_TRUE(sheet);
    std::vector<rt::BitmapData> frames;
    // The sheet is cut into 24 cells of 25 by 40 pixels, 600 across. Cells 0 to 14 must be drawn
    // and cells 15 to 23, from x = 375 on, must be clear.
    for (int i = 0; i < 24; ++i) frames.push_back(sheet->copyRect({i * 25, 0, 25, 40}));
    for (int i = 0; i <= 14; ++i) EXPECT_FALSE(frameEmpty(frames[i], 0, 25)) << "frame " << i;
    for (int i = 15; i < 24; ++i) EXPECT_TRUE(frameEmpty(frames[i], 0, 25)) << "frame " << i;
    // Starting j at i + 1 compares each pair once and no frame with itself: 105 pairs for 15
    // frames.
    for (int i = 0; i <= 14; ++i)
        for (int j = i + 1; j <= 14; ++j) EXPECT_FALSE(frames[i] == frames[j]) << "frames " << i << " and " << j;
}

TEST_F(AssetsTest, EveryFigureStandsOnTwoLegsWithAGapBetweenThem) {
    // A click between a figure's legs must miss him: the centre column is clear above the feet,
    // while both feet touch the bottom row on either side of it.
    auto sheet = bitmap(Assets::personImage);
    ASSERT_TRUE(sheet);
    for (int i = 0; i <= 14; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const int left = i * 25;
        // Column 12 is the middle of a 25-pixel cell and row 39 its last row. Columns 10 and 14
        // border the same gap, 11 to 13, that CrowdFixture's drawn figure has.
        EXPECT_EQ(sheet->getPixel32(left + 12, 36) >> 24, 0u);
        EXPECT_EQ(sheet->getPixel32(left + 12, 39) >> 24, 0u);
        EXPECT_EQ(sheet->getPixel32(left + 10, 39) >> 24, 0xFFu);
        EXPECT_EQ(sheet->getPixel32(left + 14, 39) >> 24, 0xFFu);
    }
}

TEST_F(AssetsTest, BackdropIsTransparentExactlyInTheCrowdWindow) {
    auto b = bitmap(Assets::backdropImage);
    ASSERT_TRUE(b);
    int wrong = 0;
    for (int y = 0; y < 380; ++y)
        for (int x = 0; x < 450; ++x) {
            // Both ends are inclusive, so the opening is 249 by 340 pixels. Partial alpha is wrong
            // on either side of its edge.
            const bool window = x >= 101 && x <= 349 && y >= 10 && y <= 349;
            const std::uint32_t alpha = b->getPixel32(x, y) >> 24;
            // The && order matters: wrong goes up for every bad pixel, but only the first five are
            // printed, so a shifted window does not flood the log. The check after the loops
            // reports the full count.
            if (alpha != (window ? 0u : 0xFFu) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") alpha " << alpha;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(AssetsTest, FramedPicturesHaveContentInEveryUsedFrame) {
    // emptyFrom is the index of the first frame that must be empty; setting it equal to frames
    // means that none may be.
    struct Case { rt::AssetClass asset; int frameWidth; int frames; int emptyFrom; };
    const Case cases[] = {
        {Assets::bloodSplatterImage, 50, 4, 3},  // dot, splat, spray, then empty
        {Assets::bulletImage, 8, 2, 2},
        {Assets::mute, 12, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset.name);
        auto b = bitmap(c.asset);
        ASSERT_TRUE(b);
        // Comparing the two booleans checks both directions at once. For the blood picture, frames
        // 0 to 2 must have content and frame 3, at x = 150, must not.
        for (int f = 0; f < c.frames; ++f)
            EXPECT_EQ(frameEmpty(*b, f * c.frameWidth, c.frameWidth), f >= c.emptyFrom) << "frame " << f;
    }
}

TEST_F(AssetsTest, LightsBandsAreFourIdenticalOpaqueRowsOfAVaryingRamp) {
    auto b = bitmap(Assets::lightsImage);
    ASSERT_TRUE(b);
    for (int band = 0; band < 4; ++band) {
        SCOPED_TRACE("band " + std::to_string(band));
        std::set<std::uint32_t> colours;
        for (int x = 0; x < 100; ++x) {
            const std::uint32_t c = b->getPixel32(x, band * 4);
            EXPECT_EQ(c >> 24, 0xFFu);
            colours.insert(c);
            // Band k covers rows 4k to 4k + 3, so band 2 is rows 8 to 11. Its first row is the
            // reference for the other three.
            for (int row = 1; row < 4; ++row) EXPECT_EQ(b->getPixel32(x, band * 4 + row), c);
        }
        // Identical rows alone would also pass for a flat band; this demands a real spread of
        // colours along the 100 columns.
        EXPECT_GT(colours.size(), 10u);
    }
}

TEST_F(AssetsTest, FrameworkMediaIsPackedAlongside) {
    auto button = rt::Library::bitmap("FlxButton_ImgDefaultButton");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->width(), 80);
    EXPECT_EQ(button->height(), 60);
    // The button's frames are stacked vertically, 20 rows each, while frameEmpty scans a picture's
    // full height. Each frame is therefore cut out first, or one drawn frame would hide an empty
    // one.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(frameEmpty(button->copyRect({0, frame * 20, 80, 20}), 0, 80));
    auto sprite = rt::Library::bitmap("FlxSprite_ImgDefault");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width(), 16);
    EXPECT_EQ(sprite->height(), 16);
    auto beep = rt::Library::sound("FlxG_SndBeep");
    ASSERT_TRUE(beep);
    EXPECT_GT(beep->seconds(), 0.05);
    auto system = rt::Library::font("FlxText_system");
    ASSERT_TRUE(system);
    EXPECT_EQ(system->family, "system");
    for (std::uint16_t code = 0x20; code <= 0x7E; ++code) EXPECT_GE(system->glyphIndex(code), 0) << "code " << code;
}

// "HEAD" is drawn for size 8: at that size every capital and figure is whole pixels, seven rows
// high on the baseline, and no two of them are the same picture.
TEST_F(AssetsTest, HeadCapitalsAndFiguresAreDistinctWholePixelsAtSizeEight) {
    const auto head = rt::Library::font(Assets::headFont);
    ASSERT_TRUE(head);
    // One screen pixel at size 8, in em units. Every coordinate must be a multiple of it for edges
    // to fall between pixels.
    const int pixel = rt::FontData::kEmUnits / 8;
    std::set<std::vector<std::int32_t>> shapes;
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (char c : letters) {
        SCOPED_TRACE(std::string(1, c));
        const int index = head->glyphIndex(std::uint16_t(c));
        ASSERT_GE(index, 0);
        const rt::FontData::Glyph& g = head->glyphs[index];
        // Y grows downwards here, so the top of a seven-row letter is negative and the baseline is
        // 0.
        EXPECT_EQ(g.bounds.yMin, -7 * pixel);
        EXPECT_EQ(g.bounds.yMax, 0);
        // A whole-pixel advance keeps the following letters on the grid too.
        EXPECT_EQ(g.advance % pixel, 0);
        // The path's points flattened to x, y pairs serve as the glyph's fingerprint; command
        // kinds are not part of it.
        std::vector<std::int32_t> shape;
        for (const rt::FontData::PathCommand& p : g.path) {
            EXPECT_NE(p.kind, rt::FontData::PathCommand::QuadTo) << "straight pixel edges only";
            EXPECT_EQ(p.x % pixel, 0);
            EXPECT_EQ(p.y % pixel, 0);
            shape.push_back(p.x), shape.push_back(p.y);
        }
        EXPECT_TRUE(shapes.insert(shape).second) << "the same picture as an earlier one";
    }
    // Small letters repeat the capitals, as in a display face of capitals only.
    EXPECT_EQ(head->glyphs[head->glyphIndex('m')].path.size(), head->glyphs[head->glyphIndex('M')].path.size());
}

}  // namespace
}  // namespace corvalis
