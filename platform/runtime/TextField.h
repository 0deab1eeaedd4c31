#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "BitmapData.h"

namespace rt {

// A block of text drawn from an embedded font: a colour, a size in pixels, an alignment, word
// wrapping at a fixed width and an optional one-pixel shadow (drawn one pixel right and down).
// Characters the font lacks are not drawn. "\n" breaks a line. Every glyph's origin lies on a
// whole pixel, so a pixel face at its design size comes out as its bitmap.
class TextField {
public:
    enum class Align { Left, Center, Right };

    // Space around the text inside the field, in pixels, on every side.
    static constexpr int kGutter = 2;

    std::string text;           // UTF-8
    std::string font = "system";
    double size = 8;            // pixels per em
    std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB
    Align align = Align::Left;
    int width = 100;            // field width in pixels; lines wrap inside width - 2 * kGutter
    bool wordWrap = true;
    std::optional<std::uint32_t> shadow;  // 0xRRGGBB
    // Smoothed edges (each pixel takes the share of its area that a glyph covers), or none: each
    // pixel is covered fully or not at all.
    bool smooth = true;

    // Height of the laid-out text (all lines) plus 2 * kGutter.
    int height() const;
    // Number of lines after wrapping.
    int lineCount() const;
    // Draws the field into a transparent bitmap of width x height().
    BitmapData render() const;
};

}  // namespace rt
