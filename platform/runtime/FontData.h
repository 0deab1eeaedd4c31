#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// An embedded outline font as the movie carries it. Coordinates are glyph units: the em square is
// 1024 x 20 = 20480 units, y grows downwards, the baseline is y = 0 (ascenders have negative y).
// A size-s text scales glyph units by s / 20480.
struct FontData {
    static constexpr int kEmUnits = 20480;

    struct PathCommand {
        enum Kind : std::uint8_t { MoveTo, LineTo, QuadTo } kind = MoveTo;
        std::int32_t x = 0, y = 0;    // end point, absolute
        std::int32_t cx = 0, cy = 0;  // control point of QuadTo, absolute
    };

    struct Rect {
        std::int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    };

    struct Glyph {
        std::uint16_t code = 0;                // character code (UCS-2)
        std::int16_t advance = 0;              // glyph units
        Rect bounds;                           // glyph units
        std::vector<PathCommand> path;         // closed contours, each starting with MoveTo; even-odd fill
    };

    struct Kerning {
        std::uint16_t code1 = 0, code2 = 0;
        std::int16_t adjustment = 0;
    };

    std::string family;      // the name texts select ("FEED", "HEAD", "system" ...)
    std::string displayName; // the typeface's display name
    std::string copyright;
    std::int16_t ascent = 0, descent = 0, leading = 0;  // glyph units
    std::vector<Glyph> glyphs;                          // ascending by code
    std::vector<Kerning> kerning;

    // -1 when the font has no glyph for the code.
    int glyphIndex(std::uint16_t code) const;
};

}  // namespace rt
