#pragma once
#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <vector>

class QPainter;

#include "runtime/BitmapData.h"

namespace rt {

// Presents a logical screen at its zoom, nearest pixel. A window's picture is enlarged straight
// into the window's own buffer while it paints (paint()), so the enlarged picture exists once;
// image() keeps an enlarged buffer of its own only for a painter that paint() cannot write into.
class Presenter {
public:
    // The screen enlarged by `zoom`, every pixel done again; valid until the next call or until
    // the screen changes.
    const QImage& present(const BitmapData& screen, int zoom);

    // Takes `screen` as the picture to show and returns the part of the enlarged picture that
    // changed, in enlarged pixels: empty when the logical picture is the one refreshed last, the
    // whole picture after a change of size or zoom. The part is the rectangle around the blocks
    // that differ, a block being kBlockWidth pixels of one row (the last block of a row is what
    // remains of it). They are found by a 64-bit hash of each block, kept from the last refresh
    // (tens of KB where a copy of the picture would take hundreds), computed only when the
    // screen's pixels were written since (BitmapData::generation). Nothing is enlarged here.
    // paint() and image() read `screen` itself: it must outlive their calls, and a change made to
    // it since is what the next refresh() reports.
    QRect refresh(const BitmapData& screen, int zoom);
    static constexpr int kBlockWidth = 32;
    // The size of the enlarged picture as the last refresh() left it.
    QSize size() const;
    // Enlarges the part `area` (painter coordinates) of the last refreshed picture, placed at `at`,
    // straight into the painter's device, as drawing image() there would: only when the device is
    // a plain 32-bit QImage, the painter only translates by whole pixels and the pixels of that
    // part are opaque. Otherwise paints nothing and returns false.
    bool paint(QPainter& painter, QPoint at, const QRegion& area) const;
    // The enlarged picture as the last refresh() left it; enlarges again only the part that changed
    // since the last call.
    const QImage& image();

    // A QImage over the bitmap's own pixels (no copy): valid while the bitmap lives unchanged in size.
    static QImage view(const BitmapData& bitmap);

private:
    // The 64-bit hashes of the blocks of row `y` of `bitmap` (as wide as the last new size), one
    // per block, into `out`; whether every pixel of the row is opaque.
    bool blockHashes(const BitmapData& bitmap, int y, std::uint64_t* out) const;

    const BitmapData* shown_ = nullptr;  // the screen of the last refresh()
    std::vector<std::uint64_t> blockHashes_;  // of its blocks as they were then, row by row
    std::vector<std::uint64_t> rowKeys_;      // the hashes' keys, one per pair of pixels of a row
    std::vector<std::uint64_t> rowScratch_;   // one row's hashes while they are compared
    std::uint64_t shownGeneration_ = 0;  // the screen's generation at the last refresh()
    bool shownOpaque_ = false;           // every pixel of the screen was opaque then
    int shownWidth_ = 0, shownHeight_ = 0, shownZoom_ = 0, blocksPerRow_ = 0;
    // The logical pixels changed since enlarged_ was last brought up to date (image()); all of
    // them when enlarged_ shows another picture.
    QRect stale_;
    bool enlargedStale_ = true;
    BitmapData enlarged_;
    QImage image_;
};

}  // namespace rt
