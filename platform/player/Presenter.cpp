#include "Presenter.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <cstring>

#include "runtime/ScaleNearest.h"

namespace rt {
namespace {

bool sameRow(const BitmapData& a, const BitmapData& b, int y) {
    return std::memcmp(a.scanLine(y), b.scanLine(y), sizeof(std::uint32_t) * a.width()) == 0;
}

// Whether the pixels of `area` (logical pixels) are all opaque.
bool opaque(const BitmapData& bitmap, const QRect& area) {
    std::uint32_t all = 0xFF000000u;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const std::uint32_t* row = bitmap.scanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) all &= row[x];
    }
    return (all & 0xFF000000u) == 0xFF000000u;
}

}  // namespace

const QImage& Presenter::present(const BitmapData& screen, int zoom) {
    shownZoom_ = 0;  // image_ no longer shows shown_
    enlargedStale_ = true;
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
        staleFirst_ = staleFirst_ < staleEnd_ ? std::min(staleFirst_, first) : first;
        staleEnd_ = std::max(staleEnd_, end);
    } else {
        shown_ = screen;
        shownZoom_ = zoom;
        shownGeneration_ = generation;
        enlargedStale_ = true;
    }
    return QRect(0, first * zoom, shown_.width() * zoom, (end - first) * zoom) & QRect(QPoint(), size());
}

QSize Presenter::size() const {
    if (shownZoom_ == 0) return {};
    return {std::min(shown_.width() * shownZoom_, BitmapData::kMaxSide),
            std::min(shown_.height() * shownZoom_, BitmapData::kMaxSide)};
}

bool Presenter::paint(QPainter& painter, QPoint at, const QRegion& area) const {
    if (shownZoom_ == 0 || shown_.isNull()) return false;
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return false;
    auto& target = *static_cast<QImage*>(device);
    // In these formats an opaque pixel has the bytes it has in the logical picture.
    const QImage::Format format = target.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QTransform transform = painter.deviceTransform();
    if (target.devicePixelRatio() != 1.0 || transform.type() > QTransform::TxTranslate ||
        transform.dx() != std::round(transform.dx()) || transform.dy() != std::round(transform.dy()))
        return false;
    const QPoint shift(int(transform.dx()), int(transform.dy()));
    const QRegion parts = area & (QRect(at, size()) & target.rect().translated(-shift));
    const int zoom = shownZoom_;
    for (const QRect& part : parts) {
        const QRect logical(QPoint((part.left() - at.x()) / zoom, (part.top() - at.y()) / zoom),
                            QPoint((part.right() - at.x()) / zoom, (part.bottom() - at.y()) / zoom));
        // A translucent pixel would be blended with what the device holds: drawImage's work.
        if (!opaque(shown_, logical)) return false;
    }
    // The painter's begin() made the device's pixels its own, so bits() copies nothing here.
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine() / 4;
    for (const QRect& part : parts) {
        auto* out = reinterpret_cast<std::uint32_t*>(bits + qsizetype(part.top() + shift.y()) * target.bytesPerLine()) +
                    (part.left() + shift.x());
        scaleNearestArea(shown_, zoom, part.left() - at.x(), part.top() - at.y(), part.right() + 1 - at.x(),
                         part.bottom() + 1 - at.y(), out, stride);
    }
    return true;
}

const QImage& Presenter::image() {
    if (shownZoom_ == 0) return image_;  // present()'s picture, or none yet
    if (enlargedStale_) {
        scaleNearest(shown_, shownZoom_, enlarged_);
        enlargedStale_ = false;
    } else if (staleFirst_ < staleEnd_) {
        scaleNearestRows(shown_, shownZoom_, enlarged_, staleFirst_, staleEnd_);
    }
    staleFirst_ = staleEnd_ = 0;
    image_ = view(enlarged_);
    return image_;
}

QImage Presenter::view(const BitmapData& bitmap) {
    if (bitmap.isNull()) return {};
    return QImage(reinterpret_cast<const uchar*>(bitmap.pixels()), bitmap.width(), bitmap.height(),
                  qsizetype(bitmap.width()) * 4, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace rt
