// The packed movie must carry every Assets field as a symbol of the right kind, size and length,
// and the pictures must put their parts where the screens expect them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "movie/FontRecord.h"
#include "movie/MovieReader.h"
#include "runtime/Sound.h"
#include "times/Assets.h"

using times::Assets;
using Kind = times::Assets::Entry::Kind;

namespace {

// Reads the movie once for the whole suite and shares it through a static pointer. The tests only
// read from it, so their order does not matter.
class PackedMovie : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        movie_ = rt::MovieReader::readFile(VARKOVIA_TIMES_MOVIE, &error);
        ASSERT_TRUE(movie_) << VARKOVIA_TIMES_MOVIE << ": " << error;
    }
    static void TearDownTestSuite() { movie_.reset(); }

    static const rt::MovieSymbol& symbol(const char* className) {
        const rt::MovieSymbol* s = movie_ ? movie_->find(className) : nullptr;
        // Throwing makes a missing symbol, or a movie that failed to load, a failure of the
        // running test with the name in its message, where dereferencing null would end the whole
        // program.
        if (!s) throw std::runtime_error(std::string("no symbol ") + className);
        return *s;
    }
    static const rt::BitmapData& bitmap(rt::AssetClass c) { return *symbol(c.name).bitmap; }

    static std::shared_ptr<rt::Movie> movie_;
};
std::shared_ptr<rt::Movie> PackedMovie::movie_;

// Turns comma-separated hexadecimal ranges into pairs of first and last code, both inclusive. For
// example, "20-7E,3A9" becomes 0x20 to 0x7E and 0x3A9 to 0x3A9.
std::vector<std::pair<unsigned, unsigned>> parseRanges(const std::string& text) {
    std::vector<std::pair<unsigned, unsigned>> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        const auto dash = part.find('-');
        // Without a dash, find returns npos. The first substr then takes the whole part, and npos
        // + 1 wraps to 0, so the second does too: a lone code becomes a range of one.
        out.emplace_back(std::stoul(part.substr(0, dash), nullptr, 16), std::stoul(part.substr(dash + 1), nullptr, 16));
    }
    return out;
}

// Looks at alpha alone and stops at the first pixel that is not fully clear. The caller keeps the
// rectangle inside the bitmap.
bool isTransparent(const rt::BitmapData& b, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (b.getPixel32(x, y) >> 24) return false;
    return true;
}

// The largest absolute sample over both channels, so a sound present in just one of them still
// counts as heard. A sound without frames gives 0.
float peakOf(const rt::Sound& s) {
    float p = 0.f;
    for (std::size_t f = 0; f < s.frames(); ++f)
        for (int channel : {0, 1}) p = std::max(p, std::fabs(s.sample(f, channel)));
    return p;
}

}  // namespace

// Works in both directions. Each catalogue entry is looked up by name and checked for its kind,
// then the movie's symbols with the Assets_ prefix are counted. The kinds add up to 21 + 10 + 4 =
// 35, so an additional symbol with that prefix would break the last check, while symbols with
// other names are ignored.
TEST_F(PackedMovie, HoldsEveryCatalogueSymbolAndNoOther) {
    int bitmaps = 0, sounds = 0, fonts = 0;
    for (const Assets::Entry& e : Assets::catalogue()) {
        const rt::MovieSymbol* s = movie_->find(e.className);
        ASSERT_NE(s, nullptr) << e.className;
        switch (e.kind) {
        case Kind::Bitmap: ++bitmaps; EXPECT_EQ(s->kind, rt::MovieSymbol::Kind::Bitmap) << e.className; break;
        case Kind::Sound: ++sounds; EXPECT_EQ(s->kind, rt::MovieSymbol::Kind::Sound) << e.className; break;
        case Kind::Font: ++fonts; EXPECT_EQ(s->kind, rt::MovieSymbol::Kind::Font) << e.className; break;
        }
    }
    EXPECT_EQ(bitmaps, 21);
    EXPECT_EQ(sounds, 10);
    EXPECT_EQ(fonts, 4);
    int ownSymbols = 0;
    // rfind with position 0 can match only at the very start, which makes this a prefix test; the
    // resulting bool adds 0 or 1.
    for (const rt::MovieSymbol& s : movie_->symbols) ownSymbols += s.className.rfind("Assets_", 0) == 0;
    EXPECT_EQ(ownSymbols, 35);
}

TEST_F(PackedMovie, PicturesHaveTheirSizesAndFrames) {
    for (const Assets::Entry& e : Assets::catalogue()) {
        if (e.kind != Kind::Bitmap) continue;
        const rt::BitmapData& b = *symbol(e.className).bitmap;
        EXPECT_EQ(b.width(), e.width) << e.className;
        EXPECT_EQ(b.height(), e.height) << e.className;
        // These two are fatal because the loops below step by whole frames: with a remainder, the
        // last frame would reach past the edge of the picture.
        ASSERT_EQ(b.width() % e.frameWidth, 0) << e.className;
        ASSERT_EQ(b.height() % e.frameHeight, 0) << e.className;
        // No frame is left empty.
        for (int y = 0; y < b.height(); y += e.frameHeight)
            for (int x = 0; x < b.width(); x += e.frameWidth)
                EXPECT_FALSE(isTransparent(b, x, y, e.frameWidth, e.frameHeight)) << e.className << " frame at " << x;
    }
    // The two mute frames show different things.
    const rt::BitmapData& mute = bitmap(Assets::mute);
    EXPECT_NE(mute.copyRect({0, 0, 12, 12}), mute.copyRect({12, 0, 12, 12}));
}

TEST_F(PackedMovie, SoundsHaveTheirLengthsAndAreHeard) {
    // At 44100 samples a second this allows 220 samples of difference. One MP3 frame holds 1152
    // samples, about 26 milliseconds, so a single frame of untrimmed padding would already fail.
    constexpr double kTolerance = 0.005;  // seconds
    for (const Assets::Entry& e : Assets::catalogue()) {
        if (e.kind != Kind::Sound) continue;
        const rt::SoundAsset& a = *symbol(e.className).sound;
        EXPECT_EQ(a.stereo, e.channels == 2) << e.className;
        // The length is checked twice: from the sample count stored in the movie, and below from
        // what the decoder really delivers.
        EXPECT_NEAR(a.sampleCount / 44100.0, e.seconds, kTolerance) << e.className << " as recorded";
        std::string error;
        const auto decoded = rt::Sound::decodeMp3(a.mp3.data(), a.mp3.size(), e.className, &error);
        ASSERT_TRUE(decoded) << e.className << ": " << error;
        EXPECT_NEAR(decoded->seconds(), e.seconds, kTolerance) << e.className << " as decoded";
        // Converting to std::string compares the characters; two plain pointers would compare
        // addresses. The one sound named here must stay below 0.01, and the others must rise above
        // 0.3.
        const bool nearSilent = std::string(e.className) == Assets::nullSound.name;
        if (nearSilent) EXPECT_LT(peakOf(*decoded), 0.01f) << e.className;
        else EXPECT_GT(peakOf(*decoded), 0.3f) << e.className;
    }
}

TEST_F(PackedMovie, FontsHaveTheirFamiliesAndCoverage) {
    for (const Assets::Entry& e : Assets::catalogue()) {
        if (e.kind != Kind::Font) continue;
        const rt::FontData& f = *symbol(e.className).font;
        EXPECT_EQ(f.family, e.family) << e.className;
        EXPECT_TRUE(rt::FontRecord::fitsNarrowOffsets(f)) << e.className;
        EXPECT_GT(f.ascent + f.descent, 0) << e.className;
        for (const auto& [first, last] : parseRanges(e.codeRanges))
            for (unsigned code = first; code <= last; ++code)
                EXPECT_GE(f.glyphIndex(std::uint16_t(code)), 0) << e.className << " lacks U+" << std::hex << code;
        // Starts after the space, which has no outline to draw. The index is asserted first
        // because a negative one, meaning no glyph, must not be used on the glyph list.
        for (unsigned code = '!'; code <= '~'; ++code) {
            const int i = f.glyphIndex(std::uint16_t(code));
            ASSERT_GE(i, 0);
            EXPECT_FALSE(f.glyphs[i].path.empty()) << e.className << " draws nothing for '" << char(code) << "'";
        }
    }
    // The big article font reads Latin, Greek and Cyrillic: a few letters from each block.
    const rt::FontData& big = *symbol(Assets::articleFontB).font;
    for (std::uint16_t code : {0x00E9, 0x0161, 0x03A9, 0x03C9, 0x0416, 0x044F})
        EXPECT_GE(big.glyphIndex(code), 0) << std::hex << code;
}

// Where the screens lay their objects over the pictures, the pictures must have the matching parts.
TEST_F(PackedMovie, PicturesPutTheirPartsWhereTheScreensExpectThem) {
    constexpr std::uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;
    // One pixel of one picture and the condition it must meet. std::function lets plain and
    // capturing lambdas of different types stand in the same table.
    struct Probe {
        const char* what;
        rt::AssetClass picture;
        int x, y;
        std::function<bool(std::uint32_t)> ok;
    };
    // Builds a test for one exact colour. The inner lambda copies the colour, as it outlives this
    // call.
    auto is = [](std::uint32_t c) { return [c](std::uint32_t p) { return p == c; }; };
    auto opaque = [](std::uint32_t p) { return (p >> 24) == 0xFF; };
    // Opaque, with green and blue both below 0x50. Red is not looked at, so 0xFFC01010 passes as
    // well.
    auto dark = [](std::uint32_t p) { return (p >> 24) == 0xFF && (p & 0xFF) < 0x50 && ((p >> 8) & 0xFF) < 0x50; };
    auto clear = [](std::uint32_t p) { return (p >> 24) == 0; };
    // Neighbouring probes pin down edges: at x 30 the clock must be dark at y 31 but not black at
    // y 33, which leaves the rim hardly any room to shift.
    const Probe probes[] = {
        {"page cell, inside", Assets::backgroundImage, 355, 65, is(kWhite)},
        {"page cell, last one", Assets::backgroundImage, 505, 265, is(kWhite)},
        {"page under the nameplate", Assets::backgroundImage, 430, 20, is(kWhite)},
        {"grid line between cells", Assets::backgroundImage, 380, 64, [](std::uint32_t p) { return p != 0xFFFFFFFF; }},
        {"clock face centre", Assets::backgroundImage, 30, 50, dark},
        {"clock face near the rim", Assets::backgroundImage, 30, 33, [](std::uint32_t p) { return p != 0xFF000000; }},
        {"clock rim", Assets::backgroundImage, 30, 31, dark},
        {"feed column head", Assets::backgroundImage, 70, 2, dark},
        {"everywhere opaque", Assets::backgroundImage, 539, 319, opaque},
        {"blurb text area", Assets::blurb, 100, 12, is(kWhite)},
        {"blurb icon panel, big icon", Assets::blurb, 214, 15, dark},
        {"blurb icon panel, small icon", Assets::blurb, 251, 12, dark},
        {"dial face above the pivot", Assets::statMeter, 25, 10, [](std::uint32_t p) { return p != 0xFF000000 && (p >> 24) == 0xFF; }},
        {"dial panel under the value", Assets::statMeter, 25, 30, is(kBlack)},
        {"popup border", Assets::centerPopup, 4, 100, is(kWhite)},
        {"popup panel under the message", Assets::centerPopup, 150, 120, is(kBlack)},
        {"button face", Assets::button, 60, 10, is(kWhite)},
        {"button border", Assets::button, 60, 0, is(kBlack)},
        {"small article text area", Assets::articleS, 25, 20, is(kWhite)},
        {"big article text area", Assets::articleB, 75, 30, is(kWhite)},
        {"morning page letter area", Assets::morningImage, 270, 180, is(kWhite)},
        {"nameplate background", Assets::logo, 0, 0, clear},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(p.ok(bitmap(p.picture).getPixel32(p.x, p.y)))
            << p.what << ": 0x" << std::hex << bitmap(p.picture).getPixel32(p.x, p.y);
}
