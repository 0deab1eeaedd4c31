/*
 * Turns rows of characters into pixels through a palette. fromRows() makes a transparent image
 * sized by the first row and leaves checking and drawing to paint(), which also works on an
 * existing image.
 */
#include "common/PixelArt.h"

#include <stdexcept>

namespace assets {

namespace {
// The colour of one character, or nothing for a transparent '.'.
bool colourOf(char c, const PixelArt::Palette& palette, QRgb* colour) {
    // The palette is asked first, so that it can give '.' a colour.
    const auto it = palette.find(c);
    if (it != palette.end()) {
        *colour = it->second;
        return true;
    }
    if (c == '.') return false;
    throw std::invalid_argument(std::string("pixel art uses a colour not in its palette: '") + c + "'");
}
}  // namespace

QImage PixelArt::fromRows(const std::vector<std::string>& rows, const Palette& palette) {
    if (rows.empty() || rows[0].empty()) throw std::invalid_argument("pixel art without pixels");
    QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_ARGB32);
    image.fill(0);
    paint(image, 0, 0, rows, palette);
    return image;
}

void PixelArt::paint(QImage& target, int x, int y, const std::vector<std::string>& rows, const Palette& palette) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Rows are checked as they are reached, so the ones above are already painted when this
        // throws.
        if (rows[r].size() != rows[0].size()) throw std::invalid_argument("pixel art rows differ in length");
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            QRgb colour = 0;
            const int px = x + int(c), py = y + int(r);
            // colourOf() runs before the bounds test, so an unknown character throws even off the
            // target.
            if (colourOf(rows[r][c], palette, &colour) && target.valid(px, py)) target.setPixel(px, py, colour);
        }
    }
}

}  // namespace assets
