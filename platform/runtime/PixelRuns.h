#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "BitmapData.h"

namespace rt {

// The pixels of a picture that are not clear, row by row, as runs: an opaque run is opaque
// throughout, the others hold at least one translucent pixel. Laid over something, a picture
// changes nothing under its clear pixels and replaces what is under its opaque ones, so a copy
// goes run by run: opaque runs are block copies, the others are blended, the clear gaps skipped.
class PixelRuns {
public:
    struct Run {
        int start = 0, length = 0;
        bool opaque = false;
    };

    // Pictures of at least this many pixels are large.
    static constexpr int kLarge = 128 * 128;

    PixelRuns() = default;
    // Found by scanning every pixel of `picture` once.
    explicit PixelRuns(const BitmapData& picture);

    // The runs of a large `picture` as it is now, remembered for a few pictures by their
    // generation: a backdrop copied every frame is scanned once, at its second copy. Nothing
    // (nullptr) for a small picture, and the first time a generation is asked for, so that a
    // picture that changes every frame is never scanned.
    static const PixelRuns* known(const BitmapData& picture);
    // The runs known() has found for `picture` as it is now, if any; this look counts as no sight.
    static const PixelRuns* found(const BitmapData& picture);

    // Row y's runs.
    const Run* begin(int y) const { return runs_.data() + rowStart_[std::size_t(y)]; }
    const Run* end(int y) const { return runs_.data() + rowStart_[std::size_t(y) + 1]; }
    // The premultiplied colour of every pixel, when all are the same and the picture is not empty.
    std::optional<std::uint32_t> colour() const { return colour_; }
    int rows() const { return rowStart_.empty() ? 0 : int(rowStart_.size()) - 1; }
    std::size_t bytes() const { return runs_.size() * sizeof(Run) + rowStart_.size() * sizeof(std::uint32_t); }

    // Lays the columns [x0, x1) of row y of `picture` (the picture these runs were found in) over
    // the pixels from `out` on.
    void blendRow(const BitmapData& picture, int y, int x0, int x1, std::uint32_t* out) const;

private:
    std::vector<Run> runs_;
    std::vector<std::uint32_t> rowStart_;  // row y's runs are runs_[rowStart_[y]] up to runs_[rowStart_[y + 1]]
    std::optional<std::uint32_t> colour_;
};

}  // namespace rt
