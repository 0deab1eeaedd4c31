/*
 * Builds the movies that the reader and writer tests share, on two levels. sampleMovie() fills a
 * complete movie object for the writer, with the font from sampleFont() in it. tag(),
 * minimalTags() and file() assemble raw bytes instead and are usually nested in that order, so
 * that a test can wrap one odd record in an otherwise well-formed file.
 */
#include "MovieFixture.h"

#include "movie/ByteWriter.h"
#include "movie/MovieWriter.h"
#include "movie/Zlib.h"

namespace moviefixture {

using Cmd = rt::FontData::PathCommand;

std::shared_ptr<rt::FontData> sampleFont() {
    auto font = std::make_shared<rt::FontData>();
    font->family = "FEED";
    font->displayName = "Feed Sans";
    font->copyright = "(c) the project";
    font->ascent = 18000;
    font->descent = 4000;
    font->leading = 500;
    // The space has no path, which covers a glyph without an outline.
    rt::FontData::Glyph space;
    space.code = 0x20;
    space.advance = 6000;
    rt::FontData::Glyph box;
    box.code = 0x41;
    box.advance = 12000;
    box.bounds = {1000, 11000, -15000, 0};
    // A horizontal, a vertical and a slanted edge are followed by a curve. The second contour runs
    // 4,000 units one way and straight back, so it encloses no area and must still be kept.
    box.path = {{Cmd::MoveTo, 1000, 0}, {Cmd::LineTo, 11000, 0},      {Cmd::LineTo, 11000, -15000},
                {Cmd::LineTo, 1000, -14000}, {Cmd::QuadTo, 1000, 0, -3000, -7000},
                {Cmd::MoveTo, 4000, -4000}, {Cmd::LineTo, 4000, -8000}, {Cmd::LineTo, 4000, -4000}};
    rt::FontData::Glyph wide;
    wide.code = 0x416;  // Cyrillic Zhe: a wide code
    wide.advance = -20;
    wide.bounds = {-30000, 30000, -1, 1};
    // Both edges step 60,000 units in x, which the writer can still store; a step of 70,000 is
    // refused.
    wide.path = {{Cmd::MoveTo, -30000, 1}, {Cmd::LineTo, 30000, -1}, {Cmd::LineTo, -30000, 1}};
    font->glyphs = {space, box, wide};
    font->kerning = {{0x41, 0x416, -300}, {0x416, 0x41, 200}};
    return font;
}

rt::Movie sampleMovie() {
    rt::Movie movie;
    // Twips are twentieths of a pixel, so this stage is 1080 x 640.
    movie.stageWidthTwips = 21600;
    movie.stageHeightTwips = 12800;
    movie.metadata = "<rdf:RDF/>";
    movie.documentClass = "VarkoviaTimes";

    rt::MovieSymbol picture;
    picture.kind = rt::MovieSymbol::Kind::Bitmap;
    picture.className = "Assets_mute";
    picture.bitmap = std::make_shared<rt::BitmapData>(3, 2);
    // Colours are premultiplied: no channel may exceed its pixel's alpha, or the reader refuses
    // the bitmap. The last pixel sits right on that bound, red 0x7F under alpha 0x7F.
    const std::uint32_t pixels[] = {0xFF102030, 0x80404000, 0x00000000, 0x01010000, 0xFFFFFFFF, 0x7F7F0000};
    for (int i = 0; i < 6; ++i) picture.bitmap->pixels()[i] = pixels[i];

    rt::MovieSymbol font;
    font.kind = rt::MovieSymbol::Kind::Font;
    font.className = "Assets_feedFont";
    font.font = sampleFont();

    rt::MovieSymbol line;
    line.kind = rt::MovieSymbol::Kind::Bitmap;
    line.className = "Assets_line";
    line.bitmap = std::make_shared<rt::BitmapData>(70, 1);
    // The largest value, 69 * 3 = 207, still fits the blue byte, so all 70 pixels differ and a
    // shifted row would be noticed.
    for (int x = 0; x < 70; ++x) line.bitmap->pixels()[x] = 0xFF000000u | std::uint32_t(x * 3);

    rt::MovieSymbol sound;
    sound.kind = rt::MovieSymbol::Kind::Sound;
    sound.className = "Assets_click";
    sound.sound = std::make_shared<rt::SoundAsset>();
    sound.sound->stereo = true;
    sound.sound->sampleCount = 1152;
    sound.sound->mp3 = {0xFF, 0xFB, 0x90, 0x64, 1, 2, 3, 4};

    // Not in file order on purpose: the writer puts the sounds first.
    movie.symbols = {picture, font, sound, line};
    return movie;
}

std::vector<std::uint8_t> tag(std::uint16_t code, const std::vector<std::uint8_t>& body, bool longForm) {
    rt::ByteWriter w;
    rt::MovieWriter::writeTag(w, rt::MovieTag(code), body, longForm);
    return w.take();
}

std::vector<std::uint8_t> file(const std::vector<std::uint8_t>& tags, std::int64_t claimedLength) {
    rt::ByteWriter body;
    // The field width 13 takes 5 bits, then come four signed fields of 13 bits in the order left,
    // right, top, bottom. 2000 twips are 100 pixels.
    body.ub(5, 13);
    for (int v : {0, 2000, 0, 2000}) body.sb(13, v);
    body.u16(0x1800);
    body.u16(1);
    body.bytes(tags);
    rt::ByteWriter out;
    out.bytes(std::vector<std::uint8_t>{'C', 'W', 'S', 14});
    // The real length counts the 8 header bytes and the body before compression. Zero is taken as
    // a claim; only a negative value asks for the real length.
    out.u32(std::uint32_t(claimedLength >= 0 ? claimedLength : std::int64_t(8 + body.size())));
    out.bytes(rt::Zlib::deflate(body.data()));
    return out.take();
}

std::vector<std::uint8_t> minimalTags(const std::vector<std::uint8_t>& assets,
                                      const std::vector<std::pair<std::uint16_t, std::string>>& classes) {
    rt::ByteWriter label;
    label.string("Doc");
    std::vector<std::pair<std::uint16_t, std::string>> symbols = classes;
    // Id 0 stands for the movie itself, so the class bound to it becomes the document class.
    symbols.emplace_back(0, "Doc");
    std::vector<std::uint8_t> out = tag(43, label.take());
    out.insert(out.end(), assets.begin(), assets.end());
    for (const auto& t : {tag(76, rt::MovieWriter::idNameList(symbols)), tag(1, {}), tag(0, {})})
        out.insert(out.end(), t.begin(), t.end());
    return out;
}

}  // namespace moviefixture
