/*
 * Reworks a drawn text pixel by pixel into a new picture, leaving the source as it was. A pixel
 * counts as covered when its alpha is not zero, however faint.
 */
#include "kit/TextPicture.h"

#include <cmath>
#include <numbers>

namespace kit {

namespace {

bool columnCovered(const rt::BitmapData& b, int x) {
    for (int y = 0; y < b.height(); ++y)
        if (b.getPixel32(x, y) >> 24) return true;
    return false;
}

}  // namespace

int TextPicture::rise(int width, double degrees) {
    return static_cast<int>(std::ceil(width / 2.0 * std::abs(std::tan(degrees * std::numbers::pi / 180.0))));
}

// A margin of rise() rows is enough, since no run's centre lies beyond the picture's ends.
rt::BitmapData TextPicture::stepped(const rt::BitmapData& text, double degrees, int margin) {
    rt::BitmapData out(text.width(), text.height() + 2 * margin);
    const double slope = std::tan(degrees * std::numbers::pi / 180.0);
    const double centre = text.width() / 2.0;
    for (int x = 0; x < text.width();) {
        if (!columnCovered(text, x)) {
            ++x;
            continue;
        }
        int end = x;
        while (end < text.width() && columnCovered(text, end)) ++end;
        // In a text 100 wide turned by 5 degrees, columns 80 to 89 have their centre at 85, 35
        // right of the middle, and move down 3 rows.
        const int dy = static_cast<int>(std::lround(((x + end) / 2.0 - centre) * slope));
        out.copyPixels(text, {x, 0, end - x, text.height()}, x, margin + dy);
        x = end;
    }
    return out;
}

rt::BitmapData TextPicture::outlined(const rt::BitmapData& text, std::uint32_t argb) {
    rt::BitmapData out(text.width(), text.height());
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = text.getPixel32(x + dx, y + dy) >> 24;
            if (near) out.setPixel32(x, y, argb);
        }
    // The outline colour was also set under the letters, so the text must go on last.
    out.copyPixels(text, {0, 0, text.width(), text.height()}, 0, 0, true);
    return out;
}

}  // namespace kit
