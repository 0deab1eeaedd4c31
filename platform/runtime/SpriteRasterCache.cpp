/*
 * Finds, admits and evicts kept rasters under a byte budget. look() answers from entries_ or uses
 * the hashes in seen_ to spot a key's second draw, after which the caller hands its raster to
 * keep(). entries_ and uses_ hold the same keys, and each entry points at its node in uses_, so
 * both must change together.
 */
#include "SpriteRasterCache.h"

#include <cstring>
#include <utility>

namespace rt {
namespace {

std::uint64_t bitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

}  // namespace

// Doubles compare by their bits: a key is the same only when every number is.
bool SpriteRasterCache::Key::operator==(const Key& o) const {
    // By bits, 0.0 and -0.0 differ and a NaN equals itself, which agrees with KeyHash.
    return generation == o.generation && bitsOf(a) == bitsOf(o.a) && bitsOf(b) == bitsOf(o.b) &&
           bitsOf(c) == bitsOf(o.c) && bitsOf(d) == bitsOf(o.d) && bitsOf(fx) == bitsOf(o.fx) &&
           bitsOf(fy) == bitsOf(o.fy) && tint[0] == o.tint[0] && tint[1] == o.tint[1] && tint[2] == o.tint[2] &&
           tint[3] == o.tint[3] && smoothing == o.smoothing;
}

std::size_t SpriteRasterCache::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = mix(0, k.generation);
    for (const double v : {k.a, k.b, k.c, k.d, k.fx, k.fy}) h = mix(h, bitsOf(v));
    h = mix(h, (std::uint64_t(k.tint[0]) << 48) ^ (std::uint64_t(k.tint[1]) << 32) ^ (std::uint64_t(k.tint[2]) << 16) ^
                   k.tint[3] ^ (std::uint64_t(k.smoothing) << 63));
    return std::size_t(h ^ (h >> 29));
}

SpriteRasterCache::Verdict SpriteRasterCache::look(const Key& key, const Raster** raster) {
    const std::uint64_t hash = KeyHash{}(key) | 1;  // 0 marks an empty slot
    if (const auto it = entries_.find(key); it != entries_.end()) {
        // Splicing moves the node to the front without invalidating the iterator stored in the
        // entry.
        uses_.splice(uses_.begin(), uses_, it->second.use);
        ++reused_;
        *raster = &it->second.raster;
        return Verdict::Reuse;
    }
    if (repeating_) return Verdict::DrawDirectly;
    std::uint64_t& slot = seen_[hash % seen_.size()];
    if (slot == hash) return Verdict::Keep;
    // Overwrites whatever hash shared this slot, so that other key must be seen twice again.
    slot = hash;
    return Verdict::DrawDirectly;
}

const SpriteRasterCache::Raster* SpriteRasterCache::keep(const Key& key, Raster& raster) {
    const std::size_t size = bytesOf(raster);
    // Checked before anything is moved or evicted; a duplicate key would also leave a second node
    // in uses_.
    if (!fits(size) || entries_.contains(key)) return nullptr;
    // Ends with room to spare, since fits() limits one raster to a quarter of the budget.
    while (!uses_.empty() && bytes_ + size > budget_) {
        const auto last = entries_.find(uses_.back());
        bytes_ -= bytesOf(last->second.raster);
        entries_.erase(last);
        uses_.pop_back();
    }
    uses_.push_front(key);
    bytes_ += size;
    // The pointer survives rehashing but dies when its entry is evicted or cleared.
    return &entries_.emplace(key, Entry{std::move(raster), uses_.begin()}).first->second.raster;
}

void SpriteRasterCache::clear() {
    entries_.clear();
    uses_.clear();
    seen_.fill(0);
    bytes_ = 0;
}

}  // namespace rt
