#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "BitmapData.h"
#include "PixelRuns.h"

namespace rt {

// Transformed pictures kept from one frame to the next. A picture drawn rotated, scaled, tinted or
// at a fractional position is sampled pixel by pixel; drawn again the same way (the same pixels,
// the same linear part of the matrix, the same fractional part of its translation, the same tint)
// it gives the same samples shifted by whole pixels, so the samples are kept and the next draw is
// a blend of whole rows.
//
// A key is kept only when it comes back: the first draw with a key draws directly and notes it,
// the second keeps the samples, later ones reuse them. Pictures that move or turn every frame thus
// pay for a look-up only. The samples kept stay within a byte budget, the least recently used
// going first; those of pictures that changed or died are never asked for again and leave the same
// way.
class SpriteRasterCache {
public:
    struct Key {
        std::uint64_t generation = 0;  // the picture's pixels (BitmapData::generation)
        double a = 1, b = 0, c = 0, d = 1;  // the matrix's linear part
        double fx = 0, fy = 0;  // the fractional part of its translation, in [0, 1)
        std::uint32_t tint[4] = {256, 256, 256, 256};  // the colour multipliers, r, g, b, a
        bool smoothing = false;

        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    // The samples of one key: `pixels` placed with its top-left pixel at (x, y) from the whole
    // part of the translation; clear where nothing is drawn, and the runs of what is not clear.
    struct Raster {
        BitmapData pixels;
        int x = 0, y = 0;
        PixelRuns runs;
    };

    enum class Verdict { Reuse, Keep, DrawDirectly };

    static constexpr std::size_t kDefaultBudget = std::size_t(4) << 20;

    explicit SpriteRasterCache(std::size_t byteBudget = kDefaultBudget) : budget_(byteBudget) {}

    // What to do with a draw of `key`: Reuse the raster put in `*raster`, Keep (draw the samples
    // into a raster and keep it with keep()), or draw directly.
    Verdict look(const Key& key, const Raster** raster);
    // Keeps `raster` for `key` (taking its pixels) when it fits the budget; returns the one kept, or
    // nullptr when it does not fit and `raster` is left as it was.
    const Raster* keep(const Key& key, Raster& raster);
    // Whether a raster of `bytes` is worth keeping at all.
    bool fits(std::size_t bytes) const { return bytes <= budget_ / 4; }

    // Draws made a second time over the same frame (drawn again from its start after its first
    // drawing was found wrong) are no second sight of their keys: while a Repeat lives, look()
    // reuses what is kept but neither notes a key nor asks for one to be kept. Without it, every
    // picture in such a frame would be kept, to be asked for never again.
    class Repeat {
    public:
        explicit Repeat(SpriteRasterCache& cache) : cache_(cache), was_(cache.repeating_) { cache.repeating_ = true; }
        ~Repeat() { cache_.repeating_ = was_; }
        Repeat(const Repeat&) = delete;
        Repeat& operator=(const Repeat&) = delete;

    private:
        SpriteRasterCache& cache_;
        bool was_;
    };

    void clear();
    std::size_t bytes() const { return bytes_; }
    std::uint64_t reused() const { return reused_; }

private:
    struct Entry {
        Raster raster;
        std::list<Key>::iterator use;
    };
    static std::size_t bytesOf(const Raster& raster) {
        return std::size_t(raster.pixels.width()) * raster.pixels.height() * sizeof(std::uint32_t) + raster.runs.bytes();
    }

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t reused_ = 0;
    bool repeating_ = false;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::list<Key> uses_;  // most recent first
    // Hashes of keys drawn once, one per slot; a collision only keeps a raster early.
    std::array<std::uint64_t, 4096> seen_{};
};

}  // namespace rt
