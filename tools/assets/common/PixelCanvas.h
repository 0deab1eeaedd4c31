#pragma once
#include <QImage>

namespace assets {

// Crisp pixel drawing on an ARGB32 picture: every call sets whole pixels to one colour (no
// blending, no smoothing). Pixels outside the picture are ignored.
class PixelCanvas {
public:
    // A transparent picture of the given size.
    PixelCanvas(int width, int height);
    explicit PixelCanvas(QImage image);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    void set(int x, int y, QRgb colour);
    QRgb get(int x, int y) const;
    void fill(QRgb colour);
    void fillRect(int x, int y, int w, int h, QRgb colour);
    // One-pixel outline of the rectangle.
    void rect(int x, int y, int w, int h, QRgb colour);
    // A rectangle with its corner pixels left out (a one-pixel rounding), filled and outlined.
    void roundedBox(int x, int y, int w, int h, QRgb fillColour, QRgb border);
    // Every other pixel of the outline, starting with a set pixel at (x, y).
    void dottedRect(int x, int y, int w, int h, QRgb colour);
    void dottedHLine(int x0, int x1, int y, QRgb colour, int period = 2);
    void dottedVLine(int x, int y0, int y1, QRgb colour, int period = 2);
    // Bresenham line, end points included, `thickness` pixels square pen.
    void line(int x0, int y0, int x1, int y1, QRgb colour, int thickness = 1);
    // Pixels whose centres lie within `radius` of (cx, cy) (not necessarily a pixel centre);
    // ring: those between `inner` and `outer`.
    void disc(double cx, double cy, double radius, QRgb colour);
    void ring(double cx, double cy, double inner, double outer, QRgb colour);

private:
    QImage image_;
};

}  // namespace assets
