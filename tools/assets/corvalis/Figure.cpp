/*
 * Paints a person as flat rectangles on one canvas that all the drawing methods share. No method
 * clears the canvas first, so a later part covers an earlier one. The body therefore has to come
 * first, then a skirt or coat, then hair, and last whatever the caller paints through canvas().
 */
#include "Figure.h"

namespace corvalis_assets {

Figure::Figure() : canvas_(kWidth, kHeight) {}

// Percentages above 100 brighten, but nothing clamps the result. qRgba keeps only the low eight
// bits of a channel, so at 140 percent a channel must be 182 or less: 182 gives 254, while 183
// gives 256 and wraps to 0. Alpha passes through unscaled.
QRgb Figure::shade(QRgb c, int percent) {
    return qRgba(qRed(c) * percent / 100, qGreen(c) * percent / 100, qBlue(c) * percent / 100, qAlpha(c));
}

void Figure::body(QRgb skin, QRgb torso, QRgb sleeves, QRgb legs, QRgb shoes) {
    assets::PixelCanvas& c = canvas_;
    // Head and neck.
    c.fillRect(9, 4, 7, 8, skin);
    c.fillRect(15, 5, 1, 6, shade(skin, 88));
    c.fillRect(11, 12, 3, 1, shade(skin, 85));
    c.set(10, 8, 0xFF1E1A18);
    c.set(14, 8, 0xFF1E1A18);
    c.fillRect(11, 10, 3, 1, shade(skin, 70));
    // Torso with a darker right flank.
    c.fillRect(8, 13, 9, 14, torso);
    c.fillRect(16, 14, 1, 13, shade(torso));
    // Arms and hands.
    c.fillRect(6, 14, 2, 11, sleeves);
    c.fillRect(17, 14, 2, 11, shade(sleeves));
    c.fillRect(7, 13, 1, 1, sleeves);
    c.fillRect(17, 13, 1, 1, shade(sleeves));
    c.fillRect(6, 25, 2, 2, skin);
    c.fillRect(17, 25, 2, 2, shade(skin, 88));
    // Legs with the gap between them, then shoes.
    c.fillRect(9, 27, 3, 11, legs);
    c.fillRect(13, 27, 3, 11, shade(legs));
    c.fillRect(8, 38, 4, 2, shoes);
    c.fillRect(13, 38, 4, 2, shade(shoes, 85));
}

void Figure::hair(Hair style, QRgb colour) {
    assets::PixelCanvas& c = canvas_;
    switch (style) {
    case Hair::None:
        return;
    case Hair::Short:
        c.fillRect(9, 3, 7, 2, colour);
        c.fillRect(9, 5, 1, 2, colour);
        c.fillRect(15, 5, 1, 2, shade(colour));
        return;
    case Hair::Slick:
        c.fillRect(9, 3, 7, 2, colour);
        c.set(9, 5, colour);
        c.set(15, 5, colour);
        c.set(11, 3, shade(colour, 140));
        c.set(12, 3, shade(colour, 140));
        return;
    case Hair::Long:
        c.fillRect(9, 3, 7, 2, colour);
        c.fillRect(8, 4, 2, 10, colour);
        c.fillRect(15, 4, 2, 10, shade(colour));
        return;
    case Hair::Bun:
        c.fillRect(11, 0, 3, 3, colour);
        c.fillRect(9, 3, 7, 2, colour);
        c.fillRect(9, 5, 1, 3, colour);
        c.fillRect(15, 5, 1, 3, shade(colour));
        return;
    case Hair::Curly:
        c.fillRect(8, 2, 9, 3, colour);
        c.fillRect(8, 5, 2, 4, colour);
        c.fillRect(15, 5, 2, 4, shade(colour));
        // Clearing the two top corners rounds the block of curls, so it must follow the fills.
        c.set(8, 2, 0);
        c.set(16, 2, 0);
        c.set(10, 2, shade(colour, 130));
        c.set(13, 2, shade(colour, 130));
        return;
    }
}

void Figure::skirt(QRgb colour, int hemRow) {
    assets::PixelCanvas& c = canvas_;
    for (int y = 24; y <= hemRow; ++y) {
        // Integer division widens the skirt by one pixel a side every three rows, starting at row
        // 27, just below the hands. Row 34 has flare 3 and spans columns 5 to 19.
        const int flare = (y - 24) / 3;
        c.fillRect(8 - flare, y, 9 + 2 * flare, 1, colour);
        c.set(16 + flare, y, shade(colour));
    }
}

void Figure::coat(QRgb colour, int hemRow, QRgb front) {
    assets::PixelCanvas& c = canvas_;
    // Counting from row 13, hemRow - 12 rows end exactly on the hem. This covers the whole torso,
    // so the front strip has to be painted afterwards.
    c.fillRect(8, 13, 9, hemRow - 12, colour);
    c.fillRect(16, 14, 1, hemRow - 13, shade(colour));
    c.fillRect(11, 13, 3, 6, front);
    c.fillRect(6, 14, 2, 11, colour);
    c.fillRect(17, 14, 2, 11, shade(colour));
    c.set(7, 13, colour);
    c.set(17, 13, shade(colour));
    // Open coat tails: the front parts below the waist, each over one leg, leaving the gap clear.
    if (hemRow > 26) c.fillRect(12, 27, 1, hemRow - 26, 0);
}

}  // namespace corvalis_assets
