#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "ColorTransform.h"
#include "Matrix.h"

namespace rt {

struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The common part of two rectangles (empty when they do not meet).
    IntRect intersected(const IntRect& o) const {
        const int x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
        const int x1 = right() < o.right() ? right() : o.right(), y1 = bottom() < o.bottom() ? bottom() : o.bottom();
        return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }
};

// A picture of width x height pixels, stored premultiplied ARGB32 (0xAARRGGBB with the colour
// channels already multiplied by alpha), rows top to bottom. The public colour API speaks
// unpremultiplied 0xAARRGGBB like the games do; pixels() exposes the premultiplied store.
class BitmapData {
public:
    BitmapData() = default;
    // A bitmap filled with the unpremultiplied colour `fill`. Sizes are clamped to 0..kMaxSide.
    BitmapData(int width, int height, std::uint32_t fill = 0x00000000);

    static constexpr int kMaxSide = 8192;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isNull() const { return width_ == 0 || height_ == 0; }

    // Writing access: the pointer is for writing until the next other call on this bitmap (the
    // access itself is what marks the pixels changed).
    std::uint32_t* pixels() {
        changed_ = true;
        solid_ = false;
        return pixels_.data();
    }
    const std::uint32_t* pixels() const { return pixels_.data(); }
    std::uint32_t* scanLine(int y) {
        changed_ = true;
        solid_ = false;
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    const std::uint32_t* scanLine(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

    // A number for the pixels as they are: it changes whenever they may have changed (any writing
    // access) and is never given to other pixels, except to a copy of these.
    std::uint64_t generation() const;

    // The premultiplied colour of every pixel, when the bitmap is known to be of one colour: filled
    // whole (made with a fill, fillRect over all of it, copied whole from such a bitmap, or
    // transformed whole in colour since) and not written to any other way since. Nothing otherwise,
    // even when its pixels happen to be all alike.
    std::optional<std::uint32_t> solidColour() const {
        if (!solid_ || pixels_.empty()) return std::nullopt;
        return pixels_.front();
    }

    // Unpremultiplied 0xAARRGGBB; outside the bitmap: 0.
    std::uint32_t getPixel32(int x, int y) const;
    // Ignored outside the bitmap.
    void setPixel32(int x, int y, std::uint32_t argb);

    void fillRect(const IntRect& rect, std::uint32_t argb);
    // Copies a rectangle of src to dest unchanged (mergeAlpha false) or blended over
    // what is there (mergeAlpha true). Clipped to both bitmaps.
    void copyPixels(const BitmapData& src, const IntRect& srcRect, int destX, int destY,
                    bool mergeAlpha = false);

    // Draws src through `matrix` (source pixel space to this bitmap's pixel space), with a colour
    // transform, a blend mode, an optional clip rectangle in this bitmap's space, and nearest-pixel
    // sampling (smoothing false) or bilinear sampling (smoothing true). A source pixel (sx, sy) covers
    // the unit square [sx, sx+1) x [sy, sy+1); a destination pixel is painted when its centre maps
    // inside src.
    void draw(const BitmapData& src, const Matrix& matrix, const ColorTransform& colour = {},
              BlendMode blend = BlendMode::Normal, const IntRect* clip = nullptr,
              bool smoothing = false);

    // Applies a colour transform to the pixels of `rect` in place (clipped to the bitmap), the
    // same arithmetic draw() uses for its colour transform.
    void colorTransform(const IntRect& rect, const ColorTransform& colour);

    // Draws a one-pixel line with the given colour (end points included).
    void drawLine(int x0, int y0, int x1, int y1, std::uint32_t argb);

    // A copy of a sub-rectangle.
    BitmapData copyRect(const IntRect& rect) const;

    bool operator==(const BitmapData& other) const {
        return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    mutable std::uint64_t generation_ = 0;
    mutable bool changed_ = true;
    bool solid_ = false;  // every pixel is pixels_.front() (see solidColour)

    // Sets every pixel of `rect` (inside the bitmap, not empty) to the premultiplied `p`.
    void fillPremultiplied(const IntRect& rect, std::uint32_t p);
};

}  // namespace rt
