/*
 * Scans a picture into runs of pixels that are not clear and copies rows by them. known() keeps
 * scans in eight slots per thread: the first request for a generation only marks its slot, the
 * second scans, later ones reuse the result. A returned pointer holds until another generation
 * takes the slot, as 17 does after 9.
 */
#include "PixelRuns.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "PixelOps.h"

namespace rt {

PixelRuns::PixelRuns(const BitmapData& picture) {
    const int w = picture.width();
    bool oneColour = !picture.isNull();
    for (int y = 0; y < picture.height(); ++y) {
        rowStart_.push_back(std::uint32_t(runs_.size()));
        const std::uint32_t* row = picture.scanLine(y);
        oneColour = oneColour && std::all_of(row, row + w, [&](std::uint32_t p) { return p == *picture.pixels(); });
        for (int x = 0; x < w;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            Run run{x, 0, true};
            // One translucent pixel makes the whole run not opaque: clear, opaque, translucent,
            // clear gives start 1, length 2, opaque false.
            for (; x < w && row[x] != 0; ++x) run.opaque &= row[x] >= 0xFF000000u;
            run.length = x - run.start;
            runs_.push_back(run);
        }
    }
    // A closing entry, so that end(y) can read rowStart_[y + 1] for the last row too.
    rowStart_.push_back(std::uint32_t(runs_.size()));
    if (oneColour) colour_ = *picture.pixels();
}

namespace {

struct Known {
    std::uint64_t generation = 0;  // none is 0
    bool found = false;            // seen once: not scanned yet
    PixelRuns runs;
};

// The slot of a generation in the calling thread's few known pictures.
Known& slotOf(std::uint64_t generation) {
    thread_local std::array<Known, 8> known;
    return known[generation % known.size()];
}

}  // namespace

const PixelRuns* PixelRuns::found(const BitmapData& picture) {
    if (picture.width() * picture.height() < kLarge) return nullptr;
    const std::uint64_t generation = picture.generation();
    const Known& k = slotOf(generation);
    // A matching generation is not enough: the slot may be marked but its picture not yet scanned.
    return k.generation == generation && k.found ? &k.runs : nullptr;
}

const PixelRuns* PixelRuns::known(const BitmapData& picture) {
    if (picture.width() * picture.height() < kLarge) return nullptr;
    const std::uint64_t generation = picture.generation();
    Known& k = slotOf(generation);
    if (k.generation != generation) {
        k = {generation, false, {}};
        return nullptr;
    }
    if (!k.found) k = {generation, true, PixelRuns(picture)};
    return &k.runs;
}

void PixelRuns::blendRow(const BitmapData& picture, int y, int x0, int x1, std::uint32_t* out) const {
    const std::uint32_t* in = picture.scanLine(y);
    for (const Run* run = begin(y); run != end(y); ++run) {
        // A run over columns 10 to 30 cut to [15, 40) leaves 15 to 30, laid from out[0] on.
        const int from = std::max(run->start, x0), to = std::min(run->start + run->length, x1);
        if (from >= to) continue;
        std::uint32_t* d = out + (from - x0);
        if (run->opaque) std::memcpy(d, in + from, sizeof(std::uint32_t) * std::size_t(to - from));
        else pixel::NormalBlend::span(in + from, d, to - from);
    }
}

}  // namespace rt
