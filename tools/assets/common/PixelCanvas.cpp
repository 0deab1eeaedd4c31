/*
 * Draws hard-edged shapes on an ARGB32 image. The shapes reach the image through set(), which
 * drops pixels outside it, so they may hang over the edges. Colours replace what was there, alpha
 * included, and are not blended.
 */
#include "common/PixelCanvas.h"

#include <cmath>
#include <cstdlib>

#include "runtime/BresenhamLine.h"

namespace assets {

PixelCanvas::PixelCanvas(int width, int height) : image_(width, height, QImage::Format_ARGB32) { image_.fill(0); }

// In an indexed image setPixel() would take a palette index instead of a colour, hence the
// conversion.
PixelCanvas::PixelCanvas(QImage image) : image_(image.convertToFormat(QImage::Format_ARGB32)) {}

void PixelCanvas::set(int x, int y, QRgb colour) {
    if (image_.valid(x, y)) image_.setPixel(x, y, colour);
}

QRgb PixelCanvas::get(int x, int y) const { return image_.valid(x, y) ? image_.pixel(x, y) : 0u; }

void PixelCanvas::fill(QRgb colour) { image_.fill(colour); }

void PixelCanvas::fillRect(int x, int y, int w, int h, QRgb colour) {
    // A zero or negative size draws nothing.
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) set(xx, yy, colour);
}

void PixelCanvas::rect(int x, int y, int w, int h, QRgb colour) {
    fillRect(x, y, w, 1, colour);
    fillRect(x, y + h - 1, w, 1, colour);
    fillRect(x, y, 1, h, colour);
    fillRect(x + w - 1, y, 1, h, colour);
}

void PixelCanvas::roundedBox(int x, int y, int w, int h, QRgb fillColour, QRgb border) {
    // The border strips stop one pixel short at both ends, which leaves the four corner pixels
    // untouched and makes the box look rounded.
    fillRect(x + 1, y + 1, w - 2, h - 2, fillColour);
    fillRect(x + 1, y, w - 2, 1, border);
    fillRect(x + 1, y + h - 1, w - 2, 1, border);
    fillRect(x, y + 1, 1, h - 2, border);
    fillRect(x + w - 1, y + 1, 1, h - 2, border);
}

void PixelCanvas::dottedHLine(int x0, int x1, int y, QRgb colour, int period) {
    // The end is included only if a step lands on it: 0 to 5 with period 2 sets 0, 2 and 4. The
    // period must be positive or the loop does not advance.
    for (int x = x0; x <= x1; x += period) set(x, y, colour);
}

void PixelCanvas::dottedVLine(int x, int y0, int y1, QRgb colour, int period) {
    for (int y = y0; y <= y1; y += period) set(x, y, colour);
}

void PixelCanvas::dottedRect(int x, int y, int w, int h, QRgb colour) {
    // Walk the outline once so that the dots alternate around the corners too.
    int step = 0;
    auto dot = [&](int px, int py) {
        if (step++ % 2 == 0) set(px, py, colour);
    };
    // Each side leaves its last corner to the next side, so corners are counted once. A 4 x 3 box
    // takes 3 + 2 + 3 + 2 = 10 steps, an even number, so the dots still alternate where the walk
    // closes.
    for (int i = 0; i < w - 1; ++i) dot(x + i, y);
    for (int i = 0; i < h - 1; ++i) dot(x + w - 1, y + i);
    for (int i = 0; i < w - 1; ++i) dot(x + w - 1 - i, y + h - 1);
    for (int i = 0; i < h - 1; ++i) dot(x, y + h - 1 - i);
}

void PixelCanvas::line(int x0, int y0, int x1, int y1, QRgb colour, int thickness) {
    rt::bresenhamLine(x0, y0, x1, y1, [&](int x, int y) {
        // Thickness 3 starts one pixel before the line and is centred on it; thickness 2 starts on
        // it and grows right and down.
        fillRect(x - (thickness - 1) / 2, y - (thickness - 1) / 2, thickness, thickness, colour);
    });
}

// A distance is at least 0, so an inner radius of -1 leaves no hole.
void PixelCanvas::disc(double cx, double cy, double radius, QRgb colour) { ring(cx, cy, -1.0, radius, colour); }

void PixelCanvas::ring(double cx, double cy, double inner, double outer, QRgb colour) {
    for (int y = int(std::floor(cy - outer)) - 1; y <= int(std::ceil(cy + outer)); ++y)
        for (int x = int(std::floor(cx - outer)) - 1; x <= int(std::ceil(cx + outer)); ++x) {
            // Measured from the pixel's centre, hence the 0.5. The outer edge is excluded and the
            // inner one included, so two rings sharing a radius meet without overlapping.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d < outer && d >= inner) set(x, y, colour);
        }
}

}  // namespace assets
