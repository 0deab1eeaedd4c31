#pragma once
#include <string>

#include <QImage>

namespace assets {

// A 3 x 5 pixel face of our own for lettering inside pictures (labels, legends, contact sheets):
// A-Z (lower case is drawn as upper case), 0-9, space and . , : - + ! ? / ' ( ) _ #.
// Characters one pixel apart; unknown characters are drawn as a small box.
class TinyText {
public:
    static constexpr int kGlyphWidth = 3;
    static constexpr int kGlyphHeight = 5;

    // Width in pixels at `scale` (each font pixel drawn as scale x scale).
    static int width(const std::string& text, int scale = 1);
    static void draw(QImage& target, int x, int y, const std::string& text, QRgb colour, int scale = 1);
};

}  // namespace assets
