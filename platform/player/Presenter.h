#pragma once
#include <QImage>

#include "runtime/BitmapData.h"

namespace rt {

// Presents a logical screen at its zoom, nearest pixel, as a QImage. Keeps one enlarged buffer so
// that presenting every frame allocates nothing.
class Presenter {
public:
    // The screen enlarged by `zoom`; valid until the next call or until the screen changes.
    const QImage& present(const BitmapData& screen, int zoom);

    // A QImage over the bitmap's own pixels (no copy): valid while the bitmap lives unchanged in size.
    static QImage view(const BitmapData& bitmap);

private:
    BitmapData enlarged_;
    QImage image_;
};

}  // namespace rt
