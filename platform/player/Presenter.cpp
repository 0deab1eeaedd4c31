#include "Presenter.h"

#include <cstring>

#include "runtime/ScaleNearest.h"

namespace rt {
namespace {

bool sameRow(const BitmapData& a, const BitmapData& b, int y) {
    return std::memcmp(a.scanLine(y), b.scanLine(y), sizeof(std::uint32_t) * a.width()) == 0;
}

}  // namespace

const QImage& Presenter::present(const BitmapData& screen, int zoom) {
    shownZoom_ = 0;  // image_ no longer shows shown_
    if (zoom <= 1) {
        image_ = view(screen);
    } else {
        scaleNearest(screen, zoom, enlarged_);
        image_ = view(enlarged_);
    }
    return image_;
}

QRect Presenter::refresh(const BitmapData& screen, int zoom) {
    zoom = std::max(1, zoom);
    const int h = screen.height();
    int first = 0, end = h;
    const std::uint64_t generation = screen.generation();
    if (zoom == shownZoom_ && shown_.width() == screen.width() && shown_.height() == h) {
        if (generation == shownGeneration_) return {};
        shownGeneration_ = generation;
        while (first < h && sameRow(screen, shown_, first)) ++first;
        if (first == h) return {};
        while (sameRow(screen, shown_, end - 1)) --end;
        std::memcpy(shown_.scanLine(first), screen.scanLine(first),
                    sizeof(std::uint32_t) * screen.width() * std::size_t(end - first));
        scaleNearestRows(shown_, zoom, enlarged_, first, end);
    } else {
        shown_ = screen;
        shownZoom_ = zoom;
        shownGeneration_ = generation;
        scaleNearest(shown_, zoom, enlarged_);
    }
    image_ = view(enlarged_);
    return QRect(0, first * zoom, enlarged_.width(), (end - first) * zoom) & image_.rect();
}

QImage Presenter::view(const BitmapData& bitmap) {
    if (bitmap.isNull()) return {};
    return QImage(reinterpret_cast<const uchar*>(bitmap.pixels()), bitmap.width(), bitmap.height(),
                  qsizetype(bitmap.width()) * 4, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace rt
