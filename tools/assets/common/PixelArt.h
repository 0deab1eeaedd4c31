#pragma once
#include <map>
#include <string>
#include <vector>

#include <QImage>

namespace assets {

// Pixel art written as text: one string per row, one character per pixel, colours from a palette.
// '.' is transparent unless the palette maps it; any other character missing from the palette
// is an error (std::invalid_argument), as are rows of unequal length.
class PixelArt {
public:
    using Palette = std::map<char, QRgb>;

    static QImage fromRows(const std::vector<std::string>& rows, const Palette& palette);
    // Paints the non-transparent pixels of the rows onto `target` with their top-left at (x, y).
    static void paint(QImage& target, int x, int y, const std::vector<std::string>& rows,
                      const Palette& palette);
};

}  // namespace assets
