#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FontData.h"

namespace rt {

// Lines of a text set in an embedded font at a size: "\n" (also "\r\n" and "\r") breaks a line,
// and with a wrap width words move to the next line when they would not fit; a word longer than a
// whole line is broken between characters. Positions are in pixels, not yet snapped.
class TextLayout {
public:
    struct PlacedGlyph {
        int glyph = 0;   // index into the font's glyphs
        double x = 0;    // pen position from the start of the line
    };
    struct Line {
        std::vector<PlacedGlyph> glyphs;
        double width = 0;  // advance of the line without trailing spaces
    };

    // `font` may be null: then no glyph is placed, but lines are still counted with a line height
    // of `size`. wrapWidth <= 0 means no wrapping.
    TextLayout(const FontData* font, double size, double wrapWidth, const std::string& utf8);

    const std::vector<Line>& lines() const { return lines_; }
    double ascent() const { return ascent_; }
    // Distance from one baseline to the next.
    double lineHeight() const { return lineHeight_; }
    // Height of all lines: each is ascent + descent high, with the leading between them.
    double textHeight() const;

    // UCS-2 codes of UTF-8 text; malformed bytes and characters beyond U+FFFF are dropped.
    static std::vector<std::uint16_t> decodeUtf8(const std::string& utf8);

private:
    double advance(std::uint16_t code) const;
    double kerning(std::uint16_t first, std::uint16_t second) const;
    double measure(const std::vector<std::uint16_t>& codes, std::size_t from, std::size_t to) const;
    void addParagraph(const std::vector<std::uint16_t>& codes);
    void emitLine(const std::vector<std::uint16_t>& codes, std::size_t from, std::size_t to);

    const FontData* font_;
    double scale_;
    double wrapWidth_;
    double ascent_ = 0, descent_ = 0, leading_ = 0, lineHeight_ = 0;
    std::vector<Line> lines_;
    // The font's kerning pairs as (code1 << 16 | code2, adjustment), sorted for lookup.
    std::vector<std::pair<std::uint32_t, std::int16_t>> kerning_;
};

}  // namespace rt
