#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "corvalis/PackedMovie.h"
#include "kit/FlxCamera.h"
#include "kit/FlxG.h"
#include "runtime/Library.h"
#include "runtime/RuntimeContext.h"
#include "runtime/TextField.h"
#include "times/Article.h"
#include "times/Paper.h"
#include "times/WorkDayFixture.h"

namespace picturetest {
namespace {

// Pixels that are neither clear nor fully covered.
int greyPixels(const rt::BitmapData& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += (b.getPixel32(x, y) >> 24) % 255 != 0;
    return n;
}

int inkPixels(const rt::BitmapData& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += (b.getPixel32(x, y) >> 24) != 0;
    return n;
}

// A face drawn on a grid of whole pixels at size 8: only straight edges, every corner on the grid.
bool isPixelFaceAt8(const rt::FontData& font) {
    constexpr int kPixel = rt::FontData::kEmUnits / 8;
    for (const auto& glyph : font.glyphs)
        for (const auto& cmd : glyph.path)
            if (cmd.kind == rt::FontData::PathCommand::QuadTo || cmd.x % kPixel || cmd.y % kPixel) return false;
    return true;
}

// Every character of the font, a space after each eighth.
std::string everyCharacter(const rt::FontData& font) {
    std::string text;
    int n = 0;
    for (const auto& glyph : font.glyphs) {
        const unsigned c = glyph.code;
        if (c <= ' ') continue;
        if (c < 0x80) text += char(c);
        else if (c < 0x800) text += char(0xC0 | (c >> 6)), text += char(0x80 | (c & 0x3F));
        else text += char(0xE0 | (c >> 12)), text += char(0x80 | ((c >> 6) & 0x3F)), text += char(0x80 | (c & 0x3F));
        if (++n % 8 == 0) text += ' ';
    }
    return text;
}

class CrispText : public ::testing::Test {
protected:
    rt::RuntimeContext context_;  // fresh per test; declared first, so it outlives every other member
    void TearDown() override { kit::FlxG::camera = nullptr; }
};

TEST_F(CrispText, PixelFacesAtTheirSizeComeOutWithoutGreyPixels) {
    std::set<std::string> checked;
    for (const auto& movie : {timestest::packedMovie(), corvalistest::packedMovie()}) {
        rt::Library::install(movie);
        for (const rt::MovieSymbol& symbol : movie->symbols) {
            if (symbol.kind != rt::MovieSymbol::Kind::Font || !isPixelFaceAt8(*symbol.font)) continue;
            rt::TextField field;
            field.font = symbol.font->family;
            field.size = 8;
            field.width = 300;
            field.text = everyCharacter(*symbol.font);
            const rt::BitmapData image = field.render();
            EXPECT_GT(inkPixels(image), 300) << field.font;
            EXPECT_EQ(greyPixels(image), 0) << field.font;
            checked.insert(field.font);
        }
    }
    for (const char* face : {"system", "FEED", "ARTICLES", "ARTICLEM", "MAIN"}) EXPECT_TRUE(checked.count(face)) << face;
}

TEST_F(CrispText, ArticleTextsAreDrawnWithoutSmoothing) {
    rt::Library::install(timestest::packedMovie());
    kit::FlxCamera screen(200, 400, 1);
    kit::FlxG::camera = &screen;
    times::Paper paper;
    for (int i = 0; i < 3; ++i) {  // one big, one medium and one small article
        times::Article& article = paper.articleAt(i);
        SCOPED_TRACE(article.articleSize);
        article.text->setText("Ministry Opens 17 New Schools! Quiet, Joyful Crowds Welcome [GOV]'s Vision (#1)?");
        screen.fill(0);
        article.text->draw();  // as the page draws it
        EXPECT_GT(inkPixels(screen.buffer), 300);
        EXPECT_EQ(greyPixels(screen.buffer), 0);
        // The outline face of the big article would be grey at its edges if it were smoothed.
        if (article.articleSize == times::Paper::kArticleSizeB) {
            screen.fill(0);
            article.text->smoothing = true;
            article.text->draw();
            EXPECT_GT(greyPixels(screen.buffer), 100);
        }
    }
}

}  // namespace
}  // namespace picturetest
