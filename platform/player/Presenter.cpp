#include "Presenter.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/ScaleNearest.h"

namespace rt {
namespace {

std::uint64_t rotate(std::uint64_t v, int bits) { return (v << bits) | (v >> (64 - bits)); }

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull, kPrime2 = 0xC2B2AE3D27D4EB4Full;

// Every bit of `v` reaches every bit of the result.
std::uint64_t avalanche(std::uint64_t v) {
    v ^= v >> 33;
    v *= kPrime2;
    v ^= v >> 29;
    v *= kPrime1;
    return v ^ (v >> 32);
}

// Whether the pixels of `area` (logical pixels) are all opaque.
bool opaque(const BitmapData& bitmap, const QRect& area) {
    std::uint32_t all = 0xFF000000u;
#if defined(__SSE2__)
    __m128i all4 = _mm_set1_epi32(-1);
#endif
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const std::uint32_t* row = bitmap.scanLine(y);
        int x = area.left();
#if defined(__SSE2__)
        for (; x + 4 <= area.right() + 1; x += 4)
            all4 = _mm_and_si128(all4, _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)));
#endif
        for (; x <= area.right(); ++x) all &= row[x];
    }
#if defined(__SSE2__)
    std::uint32_t lanes[4];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), all4);
    all &= lanes[0] & lanes[1] & lanes[2] & lanes[3];
#endif
    return (all & 0xFF000000u) == 0xFF000000u;
}

// `logical` in enlarged pixels.
QRect enlarged(const QRect& logical, int zoom) {
    return {logical.x() * zoom, logical.y() * zoom, logical.width() * zoom, logical.height() * zoom};
}

// A 64-bit hash of `pairs` pairs of pixels. Each pair w, as one 64-bit word, is mixed with a key of
// its place in the row k (so that pixels trading places change the hash): the product of the two
// halves of w ^ k is summed, and so is w itself (a product can be 0 whatever one half holds), each
// in two lanes, even and odd pairs.
// The bits every pixel has are and-ed into `all`.
[[gnu::always_inline]] inline std::uint64_t pairsHash(const std::uint32_t* pixels, const std::uint64_t* keys,
                                                      std::size_t pairs, std::uint64_t& all) {
    std::size_t i = 0;
    std::uint64_t products[2] = {0, 0}, sums[2] = {0, 0}, ands[2] = {all, all};
#if defined(__SSE2__)
    __m128i product = _mm_setzero_si128(), sum = _mm_setzero_si128(), both = _mm_set1_epi64x(static_cast<long long>(all));
    for (; i + 2 <= pairs; i += 2) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 2 * i));
        const __m128i mixed = _mm_xor_si128(w, _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + i)));
        product = _mm_add_epi64(product, _mm_mul_epu32(mixed, _mm_srli_epi64(mixed, 32)));
        sum = _mm_add_epi64(sum, w);
        both = _mm_and_si128(both, w);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(products), product);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums), sum);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ands), both);
#endif
    for (; i < pairs; ++i) {
        std::uint64_t w;
        std::memcpy(&w, pixels + 2 * i, sizeof w);
        const std::uint64_t mixed = w ^ keys[i];
        products[i & 1] += (mixed & 0xFFFFFFFFu) * (mixed >> 32);
        sums[i & 1] += w;
        ands[i & 1] &= w;
    }
    all = ands[0] & ands[1];
    return products[0] ^ rotate(products[1], 17) ^ rotate(sums[0] * kPrime1, 31) ^ rotate(sums[1] * kPrime2, 47);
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

bool Presenter::blockHashes(const BitmapData& bitmap, int y, std::uint64_t* out) const {
    constexpr std::size_t kPairs = kBlockWidth / 2;
    const std::uint32_t* row = bitmap.scanLine(y);
    const std::size_t words = std::size_t(bitmap.width()) / 2, whole = words / kPairs;
    const std::uint64_t* keys = rowKeys_.data();
    std::uint64_t all = ~std::uint64_t(0);
    // Whole blocks with a count the compiler knows, then what remains.
    for (std::size_t block = 0; block < whole; ++block)
        out[block] = pairsHash(row + block * kBlockWidth, keys + block * kPairs, kPairs, all);
    if (whole < std::size_t(blocksPerRow_))
        out[whole] = pairsHash(row + whole * kBlockWidth, keys + whole * kPairs, words - whole * kPairs, all);
    // An odd last pixel goes into the last block on its own.
    if (bitmap.width() % 2) {
        out[blocksPerRow_ - 1] ^= avalanche((row[bitmap.width() - 1] ^ keys[words]) + kPrime1);
        all &= row[bitmap.width() - 1] * 0x100000001ull;  // in both halves
    }
    constexpr std::uint64_t kAlphas = 0xFF000000FF000000ull;
    return (all & kAlphas) == kAlphas;
}

QRect Presenter::refresh(const BitmapData& screen, int zoom) {
    zoom = std::max(1, zoom);
    const int w = screen.width(), h = screen.height();
    const std::uint64_t generation = screen.generation();
    shown_ = &screen;
    QRect changed(0, 0, w, h);  // in logical pixels
    if (zoom == shownZoom_ && shownWidth_ == w && shownHeight_ == h) {
        if (generation == shownGeneration_) return {};
        shownGeneration_ = generation;
        // Every block hashed anew; the rectangle around those that differ.
        int top = -1, bottom = -1, left = blocksPerRow_, right = -1;
        std::uint64_t* hashes = rowScratch_.data();
        shownOpaque_ = true;
        for (int y = 0; y < h; ++y) {
            shownOpaque_ &= blockHashes(screen, y, hashes);
            std::uint64_t* kept = blockHashes_.data() + std::size_t(y) * std::size_t(blocksPerRow_);
            bool differs = false;
            for (int block = 0; block < blocksPerRow_; ++block) {
                if (hashes[block] == kept[block]) continue;
                kept[block] = hashes[block];
                left = std::min(left, block);
                right = std::max(right, block);
                differs = true;
            }
            if (!differs) continue;
            if (top < 0) top = y;
            bottom = y;
        }
        if (top < 0) return {};
        changed = QRect(QPoint(left * kBlockWidth, top), QPoint(std::min(w, (right + 1) * kBlockWidth) - 1, bottom));
        stale_ |= changed;
    } else {
        // The keys of the places in a row: a fixed sequence, the same for every row.
        rowKeys_.resize(std::size_t(w) / 2 + 1);
        std::uint64_t seed = 0;
        for (std::uint64_t& key : rowKeys_) key = avalanche(seed += kPrime1);
        blocksPerRow_ = (w + kBlockWidth - 1) / kBlockWidth;
        rowScratch_.resize(std::size_t(blocksPerRow_));
        blockHashes_.resize(std::size_t(h) * std::size_t(blocksPerRow_));
        shownOpaque_ = true;
        for (int y = 0; y < h; ++y)
            shownOpaque_ &= blockHashes(screen, y, blockHashes_.data() + std::size_t(y) * std::size_t(blocksPerRow_));
        shownWidth_ = w;
        shownHeight_ = h;
        shownZoom_ = zoom;
        shownGeneration_ = generation;
        enlargedStale_ = true;
    }
    return enlarged(changed, zoom) & QRect(QPoint(), size());
}

QSize Presenter::size() const {
    if (shownZoom_ == 0) return {};
    return {std::min(shownWidth_ * shownZoom_, BitmapData::kMaxSide),
            std::min(shownHeight_ * shownZoom_, BitmapData::kMaxSide)};
}

bool Presenter::paint(QPainter& painter, QPoint at, const QRegion& area) const {
    if (shownZoom_ == 0 || !shown_ || shown_->isNull()) return false;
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
    // A translucent pixel would be blended with what the device holds: drawImage's work. A picture
    // that was opaque when last refreshed and has not been written since is opaque everywhere.
    if (!shownOpaque_ || shown_->generation() != shownGeneration_)
        for (const QRect& part : parts) {
            const QRect logical(QPoint((part.left() - at.x()) / zoom, (part.top() - at.y()) / zoom),
                                QPoint((part.right() - at.x()) / zoom, (part.bottom() - at.y()) / zoom));
            if (!opaque(*shown_, logical)) return false;
        }
    // The painter's begin() made the device's pixels its own, so bits() copies nothing here.
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine() / 4;
    for (const QRect& part : parts) {
        auto* out = reinterpret_cast<std::uint32_t*>(bits + qsizetype(part.top() + shift.y()) * target.bytesPerLine()) +
                    (part.left() + shift.x());
        scaleNearestArea(*shown_, zoom, part.left() - at.x(), part.top() - at.y(), part.right() + 1 - at.x(),
                         part.bottom() + 1 - at.y(), out, stride);
    }
    return true;
}

const QImage& Presenter::image() {
    if (shownZoom_ == 0) return image_;  // present()'s picture, or none yet
    if (enlargedStale_) {
        scaleNearest(*shown_, shownZoom_, enlarged_);
        enlargedStale_ = false;
    } else if (!stale_.isEmpty()) {
        const QRect area = enlarged(stale_, shownZoom_) & QRect(0, 0, enlarged_.width(), enlarged_.height());
        if (!area.isEmpty())
            scaleNearestArea(*shown_, shownZoom_, area.left(), area.top(), area.right() + 1, area.bottom() + 1,
                             enlarged_.scanLine(area.top()) + area.left(), enlarged_.width());
    }
    stale_ = QRect();
    image_ = view(enlarged_);
    return image_;
}

QImage Presenter::view(const BitmapData& bitmap) {
    if (bitmap.isNull()) return {};
    return QImage(reinterpret_cast<const uchar*>(bitmap.pixels()), bitmap.width(), bitmap.height(),
                  qsizetype(bitmap.width()) * 4, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace rt
