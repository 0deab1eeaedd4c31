/*
 * Writes movies, reads them back and compares the two sides field by field. The sample sets only
 * some of the movie's fields, so the checks on the remaining ones cover defaults as well. Symbols
 * are paired by class name because the writer changes their order. The last test covers the other
 * outcome, where the writer throws std::invalid_argument for a movie it cannot represent.
 */
#include <gtest/gtest.h>

#include "MovieFixture.h"
#include "movie/MovieReader.h"
#include "movie/MovieWriter.h"

namespace {

// Control points are compared for curves only, so a difference in cx or cy of a move or line goes
// unnoticed. Coordinates must match exactly, with no tolerance for rounding.
bool samePath(const std::vector<rt::FontData::PathCommand>& a, const std::vector<rt::FontData::PathCommand>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].x != b[i].x || a[i].y != b[i].y) return false;
        if (a[i].kind == rt::FontData::PathCommand::QuadTo && (a[i].cx != b[i].cx || a[i].cy != b[i].cy)) return false;
    }
    return true;
}

void expectSameFont(const rt::FontData& a, const rt::FontData& b) {
    EXPECT_EQ(a.family, b.family);
    EXPECT_EQ(a.displayName, b.displayName);
    EXPECT_EQ(a.copyright, b.copyright);
    EXPECT_EQ(a.ascent, b.ascent);
    EXPECT_EQ(a.descent, b.descent);
    EXPECT_EQ(a.leading, b.leading);
    // On a mismatch ASSERT leaves this function, so the loop cannot run past the shorter list. It
    // does not end the calling test, which goes on with its next symbol.
    ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
    for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
        SCOPED_TRACE("glyph " + std::to_string(i));
        EXPECT_EQ(a.glyphs[i].code, b.glyphs[i].code);
        EXPECT_EQ(a.glyphs[i].advance, b.glyphs[i].advance);
        EXPECT_EQ(a.glyphs[i].bounds.xMin, b.glyphs[i].bounds.xMin);
        EXPECT_EQ(a.glyphs[i].bounds.xMax, b.glyphs[i].bounds.xMax);
        EXPECT_EQ(a.glyphs[i].bounds.yMin, b.glyphs[i].bounds.yMin);
        EXPECT_EQ(a.glyphs[i].bounds.yMax, b.glyphs[i].bounds.yMax);
        EXPECT_TRUE(samePath(a.glyphs[i].path, b.glyphs[i].path));
    }
    ASSERT_EQ(a.kerning.size(), b.kerning.size());
    for (std::size_t i = 0; i < a.kerning.size(); ++i) {
        EXPECT_EQ(a.kerning[i].code1, b.kerning[i].code1);
        EXPECT_EQ(a.kerning[i].code2, b.kerning[i].code2);
        EXPECT_EQ(a.kerning[i].adjustment, b.kerning[i].adjustment);
    }
}

TEST(MovieRoundTrip, EveryRecordReadsBackAsWritten) {
    rt::Movie written = moviefixture::sampleMovie();
    std::shared_ptr<rt::Movie> read = rt::MovieReader::read(rt::MovieWriter::write(written));

    EXPECT_EQ(read->version, 14);
    EXPECT_EQ(read->stageWidthTwips, 21600);
    EXPECT_EQ(read->stageHeightTwips, 12800);
    EXPECT_EQ(read->stageWidth(), 1080);
    EXPECT_EQ(read->stageHeight(), 640);
    // The rate is 8.8 fixed point: 0x1800 is 6144, and 6144 / 256 = 24 frames a second.
    EXPECT_EQ(read->frameRate88, 0x1800);
    EXPECT_EQ(read->frameCount, 1);
    EXPECT_EQ(read->fileAttributes, 0x19u);
    EXPECT_EQ(read->metadata, "<rdf:RDF/>");
    EXPECT_EQ(read->maxRecursionDepth, 1000);
    EXPECT_EQ(read->scriptTimeoutSeconds, 60);
    EXPECT_EQ(read->backgroundRgb, 0xFFFFFFu);
    EXPECT_EQ(read->documentClass, "VarkoviaTimes");

    // File order: the sound first, then bitmaps and fonts as given; ids from 1.
    ASSERT_EQ(read->symbols.size(), 4u);
    const char* order[] = {"Assets_click", "Assets_mute", "Assets_feedFont", "Assets_line"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(read->symbols[i].className, order[i]);
        EXPECT_EQ(read->symbols[i].id, i + 1);
    }
    for (const rt::MovieSymbol& w : written.symbols) {
        SCOPED_TRACE(w.className);
        const rt::MovieSymbol* r = read->find(w.className);
        ASSERT_NE(r, nullptr);
        // The switch picks the asset pointer by the written kind, so it must not be reached when
        // the symbol read back is of another kind.
        ASSERT_EQ(r->kind, w.kind);
        switch (w.kind) {
        case rt::MovieSymbol::Kind::Bitmap: EXPECT_EQ(*r->bitmap, *w.bitmap); break;
        case rt::MovieSymbol::Kind::Sound:
            EXPECT_EQ(r->sound->stereo, w.sound->stereo);
            EXPECT_EQ(r->sound->sampleCount, w.sound->sampleCount);
            EXPECT_EQ(r->sound->mp3, w.sound->mp3);
            break;
        case rt::MovieSymbol::Kind::Font: expectSameFont(*r->font, *w.font); break;
        }
    }
}

TEST(MovieRoundTrip, FontTooLargeForShortOffsetsGetsWideOffsetsAndReadsBack) {
    rt::Movie movie = moviefixture::sampleMovie();
    auto big = moviefixture::sampleFont();
    // This has to be a copy, because the next line clears the list the glyph comes from.
    rt::FontData::Glyph model = big->glyphs[1];
    big->glyphs.clear();
    for (int i = 0; i < 3000; ++i) {  // about 25 bytes of shape each: past 65,535
        // Codes run from 0x100 to 0xCB7, rising and without repeats. The kerning pairs are kept
        // from the sample, so they still name code 0x41, which no glyph has any more, and must
        // read back all the same.
        model.code = std::uint16_t(0x100 + i);
        big->glyphs.push_back(model);
    }
    // Index 1 is the font in the order sampleMovie() lists its symbols, which is not the order in
    // the written file.
    movie.symbols[1].font = big;
    std::vector<std::string> wide;
    std::shared_ptr<rt::Movie> read = rt::MovieReader::read(rt::MovieWriter::write(movie, &wide));
    // The writer reports by family name which fonts needed wide offsets, here the only font of the
    // movie.
    EXPECT_EQ(wide, std::vector<std::string>{"FEED"});
    expectSameFont(*read->find("Assets_feedFont")->font, *big);
}

TEST(MovieRoundTrip, WriterRefusesWhatItCannotWrite) {
    rt::Movie twice = moviefixture::sampleMovie();
    // The picture at index 0 already has this class name, so a lookup by name could no longer tell
    // the two apart.
    twice.symbols[1].className = "Assets_mute";
    EXPECT_THROW(rt::MovieWriter::write(twice), std::invalid_argument);

    rt::Movie noClass = moviefixture::sampleMovie();
    noClass.documentClass.clear();
    EXPECT_THROW(rt::MovieWriter::write(noClass), std::invalid_argument);

    rt::Movie longEdge = moviefixture::sampleMovie();
    auto font = moviefixture::sampleFont();
    // The glyph's path starts at x -30,000, and edges are stored as steps from the previous point,
    // so it is the distance to 40,000 that counts.
    font->glyphs[2].path[1].x = 40000;  // a delta of 70,000 does not fit an edge record
    longEdge.symbols[1].font = font;
    EXPECT_THROW(rt::MovieWriter::write(longEdge), std::invalid_argument);
}

}  // namespace
