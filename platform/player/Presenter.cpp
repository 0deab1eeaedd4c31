#include "Presenter.h"

#include "runtime/ScaleNearest.h"

namespace rt {

const QImage& Presenter::present(const BitmapData& screen, int zoom) {
    if (zoom <= 1) {
        image_ = view(screen);
    } else {
        scaleNearest(screen, zoom, enlarged_);
        image_ = view(enlarged_);
    }
    return image_;
}

QImage Presenter::view(const BitmapData& bitmap) {
    if (bitmap.isNull()) return {};
    return QImage(reinterpret_cast<const uchar*>(bitmap.pixels()), bitmap.width(), bitmap.height(),
                  qsizetype(bitmap.width()) * 4, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace rt
