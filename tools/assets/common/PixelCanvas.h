#pragma once
#include <QColor>
#include <QImage>

namespace assets {

// A transparent picture drawn pixel by pixel: filled rectangles, single pixels and lines with no
// smoothing, so every pixel is one the artist chose. Coordinates outside the picture are ignored.
class PixelCanvas {
public:
    PixelCanvas(int width, int height);

    void px(int x, int y, QRgb colour);
    void rect(int x, int y, int w, int h, QRgb colour);
    // Straight line from (x0, y0) to (x1, y1), both ends included (Bresenham).
    void line(int x0, int y0, int x1, int y1, QRgb colour);
    // Filled circle around the centre of pixel (cx, cy); `ring` > 0 keeps only an outer band that wide.
    void disc(double cx, double cy, double radius, QRgb colour, double ring = 0);
    // Replaces every opaque pixel with `colour` keeping its alpha (a silhouette).
    void flatten(QRgb colour);
    // Copies `other` with its top-left corner at (x, y), replacing what lies under its opaque pixels.
    void paste(const QImage& other, int x, int y);

    QRgb at(int x, int y) const;
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

}  // namespace assets
