#pragma once
#include "common/PixelCanvas.h"

namespace corvalis_assets {

// One standing person in a 25 x 40 frame, drawn from parts. Every figure shares one anatomy:
// head at x 9..15, y 4..11; torso x 8..16, y 13..26; arms x 6..7 and 17..18; legs x 9..11 and
// 13..15 from y 27 with a transparent column between them (x 12), shoes on the bottom row.
// The feet are centred on the frame's middle column so a sprite scaled about (12.5, 40) stands
// on that point.
class Figure {
public:
    static constexpr int kWidth = 25;
    static constexpr int kHeight = 40;

    Figure();

    enum class Hair { None, Short, Slick, Long, Bun, Curly };

    // The plain body: head with face, neck, torso, arms with hands, legs and shoes.
    void body(QRgb skin, QRgb torso, QRgb sleeves, QRgb legs, QRgb shoes);
    void hair(Hair style, QRgb colour);
    // A skirt or gown from the waist down to row `hemRow`, leaving the legs below it.
    void skirt(QRgb colour, int hemRow);
    // A coat that hangs open over the torso down to row `hemRow`, showing the front strip.
    void coat(QRgb colour, int hemRow, QRgb front);

    assets::PixelCanvas& canvas() { return canvas_; }
    const QImage& image() const { return canvas_.image(); }

    // Shaded variant of a colour, for the right-hand side of a part lit from the left.
    static QRgb shade(QRgb colour, int percent = 75);

private:
    assets::PixelCanvas canvas_;
};

}  // namespace corvalis_assets
