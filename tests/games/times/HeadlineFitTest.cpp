// Every headline of the catalogue set as the page sets it, with either government's name, at each
// article size in that size's font and text width: lines break between words only, and no line
// holds punctuation alone.
#include <gtest/gtest.h>

#include <cwctype>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "runtime/Font.h"
#include "runtime/TextField.h"
#include "runtime/TextLayout.h"
#include "times/NewsCatalogue.h"

namespace times {
namespace {

using Text = std::vector<std::uint16_t>;

std::vector<Text> wordsOf(const std::vector<Text>& lines) {
    std::vector<Text> words;
    for (const Text& line : lines) {
        bool inWord = false;
        for (std::uint16_t c : line) {
            if (c == ' ') {
                inWord = false;
                continue;
            }
            if (!inWord) words.emplace_back();
            words.back().push_back(c);
            inWord = true;
        }
    }
    return words;
}

// The lines as one string, "/" between them, for messages.
std::string shown(const std::vector<Text>& lines) {
    std::string out;
    for (const Text& line : lines) {
        if (!out.empty()) out += " / ";
        for (std::uint16_t c : line) out += c < 0x80 ? char(c) : '?';
    }
    return out;
}

bool hasLetterOrDigit(const Text& line) {
    for (std::uint16_t c : line)
        if (std::iswalnum(static_cast<wint_t>(c))) return true;
    return false;
}

class HeadlineFitTest : public PageFixture {};

TEST_F(HeadlineFitTest, EveryHeadlineBreaksBetweenWordsAtEverySize) {
    const std::vector<NewsItem> stories = NewsCatalogue::createStories();
    // The pool's first round holds one article of each size.
    for (int i = 0; i < 3; ++i) {
        const auto article = std::dynamic_pointer_cast<Article>(paper->articles->members[i]);
        ASSERT_TRUE(article);
        const kit::FlxText& text = *article->text;
        const auto font = rt::Font::find(text.getFont());
        ASSERT_TRUE(font) << text.getFont();
        const double wrap = text.width - 2 * rt::TextField::kGutter;
        for (const bool stateInControl : {true, false}) {
            status->stateInControl = stateInControl;
            for (const NewsItem& item : stories) {
                if (!item.articleText) continue;
                const std::string headline = GameStatus::expandGovNames(*item.articleText);
                SCOPED_TRACE(text.getFont() + " at " + std::to_string(text.width) + ": " + headline);
                const rt::TextLayout layout(font.get(), text.getSize(), wrap, headline);
                std::vector<Text> lines;
                for (const rt::TextLayout::Line& line : layout.lines()) {
                    lines.emplace_back();
                    for (const rt::TextLayout::PlacedGlyph& g : line.glyphs) lines.back().push_back(font->glyphs[g.glyph].code);
                }
                // A word broken across lines shows up as two words.
                EXPECT_EQ(wordsOf(lines), wordsOf({rt::TextLayout::decodeUtf8(headline)})) << shown(lines);
                for (const Text& line : lines) EXPECT_TRUE(hasLetterOrDigit(line)) << "punctuation alone: " << shown(lines);
            }
        }
    }
}

}  // namespace
}  // namespace times
