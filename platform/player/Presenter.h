#pragma once
#include <QImage>
#include <QRect>

#include "runtime/BitmapData.h"

namespace rt {

// Presents a logical screen at its zoom, nearest pixel, as a QImage. Keeps one enlarged buffer so
// that presenting every frame allocates nothing.
class Presenter {
public:
    // The screen enlarged by `zoom`, every pixel done again; valid until the next call or until
    // the screen changes.
    const QImage& present(const BitmapData& screen, int zoom);

    // Brings image() up to date with `screen` and returns the part of it that changed, in enlarged
    // pixels: empty when the logical picture is the one refreshed last, the whole image after a
    // change of size or zoom. Only the band of rows that differ is enlarged again; finding it
    // costs one compare of the logical picture with a copy of the last one, made only when the
    // screen's pixels were written since (BitmapData::generation).
    QRect refresh(const BitmapData& screen, int zoom);
    // The enlarged picture as the last refresh() left it.
    const QImage& image() const { return image_; }

    // A QImage over the bitmap's own pixels (no copy): valid while the bitmap lives unchanged in size.
    static QImage view(const BitmapData& bitmap);

private:
    BitmapData shown_;  // the logical picture of the last refresh()
    std::uint64_t shownGeneration_ = 0;  // the screen's generation at the last refresh()
    int shownZoom_ = 0;
    BitmapData enlarged_;
    QImage image_;
};

}  // namespace rt
