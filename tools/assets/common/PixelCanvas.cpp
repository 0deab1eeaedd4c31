#include "common/PixelCanvas.h"

#include <cmath>
#include <cstdlib>

namespace assets {

PixelCanvas::PixelCanvas(int width, int height) : image_(width, height, QImage::Format_ARGB32) {
    image_.fill(0);
}

void PixelCanvas::px(int x, int y, QRgb colour) {
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) image_.setPixel(x, y, colour);
}

void PixelCanvas::rect(int x, int y, int w, int h, QRgb colour) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) px(i, j, colour);
}

void PixelCanvas::line(int x0, int y0, int x1, int y1, QRgb colour) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        px(x0, y0, colour);
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void PixelCanvas::disc(double cx, double cy, double radius, QRgb colour, double ring) {
    for (int y = int(std::floor(cy - radius)); y <= int(std::ceil(cy + radius)); ++y)
        for (int x = int(std::floor(cx - radius)); x <= int(std::ceil(cx + radius)); ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d <= radius && (ring <= 0 || d > radius - ring)) px(x, y, colour);
        }
}

void PixelCanvas::flatten(QRgb colour) {
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x) {
            const int a = qAlpha(image_.pixel(x, y));
            if (a) image_.setPixel(x, y, qRgba(qRed(colour), qGreen(colour), qBlue(colour), a));
        }
}

void PixelCanvas::paste(const QImage& other, int x, int y) {
    for (int j = 0; j < other.height(); ++j)
        for (int i = 0; i < other.width(); ++i) {
            const QRgb c = other.pixel(i, j);
            if (qAlpha(c)) px(x + i, y + j, c);
        }
}

QRgb PixelCanvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return 0;
    return image_.pixel(x, y);
}

}  // namespace assets
