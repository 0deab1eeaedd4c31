/*
 * Hands out pictures that sprites can share, from two maps: cut and tinted frames, and pictures of
 * one colour. The maps hold weak pointers, so a picture lives only as long as a caller keeps the
 * returned pointer. One mutex guards both maps, and a sweep after an insertion clears out expired
 * entries.
 */
#include "kit/SharedFrames.h"

#include <algorithm>
#include <iterator>

#include "runtime/ColorTransform.h"

namespace kit {

SharedFrames& SharedFrames::instance() {
    static SharedFrames frames;
    return frames;
}

std::shared_ptr<const rt::BitmapData> SharedFrames::frame(const std::shared_ptr<const rt::BitmapData>& picture,
                                                          const rt::IntRect& rect, std::uint32_t tint,
                                                          double alpha) {
    // Drops the unused byte so that 0xFFFFFFFF counts as no tint and equal tints give equal keys.
    tint &= 0xFFFFFF;
    const bool tinted = tint != 0xFFFFFF || alpha != 1;
    if (!tinted && rect.x == 0 && rect.y == 0 && rect.width == picture->width() && rect.height == picture->height())
        return picture;
    const Key key{picture->generation(), rect.x, rect.y, rect.width, rect.height, tint, alpha};
    SharedFrames& frames = instance();
    std::lock_guard lock(frames.mutex_);
    if (std::shared_ptr<const rt::BitmapData> held = frames.find(key)) return held;
    auto made = std::make_shared<rt::BitmapData>(rect.width, rect.height);
    made->copyPixels(*picture, rect, 0, 0);
    if (tinted) made->colorTransform({0, 0, rect.width, rect.height}, rt::ColorTransform::fromTint(tint, alpha));
    // This also refills an entry whose frame has expired.
    frames.frames_[key] = made;
    sweep(frames.frames_, frames.sweepAt_);
    return made;
}

std::shared_ptr<const rt::BitmapData> SharedFrames::solid(int width, int height, std::uint32_t color) {
    SharedFrames& frames = instance();
    std::lock_guard lock(frames.mutex_);
    // A new key gets an empty slot here, whose lock() gives null just as an expired one does.
    std::weak_ptr<const rt::BitmapData>& slot = frames.solids_[{width, height, color}];
    if (std::shared_ptr<const rt::BitmapData> held = slot.lock()) return held;
    auto made = std::make_shared<const rt::BitmapData>(width, height, color);
    // Filled before the sweep, which would otherwise erase this slot as expired.
    slot = made;
    sweep(frames.solids_, frames.solidsSweepAt_);
    return made;
}

// The caller must hold mutex_.
std::shared_ptr<const rt::BitmapData> SharedFrames::find(const Key& key) {
    const auto found = frames_.find(key);
    return found == frames_.end() ? nullptr : found->second.lock();
}

template <typename Map>
void SharedFrames::sweep(Map& entries, std::size_t& sweepAt) {
    if (entries.size() < sweepAt) return;
    for (auto it = entries.begin(); it != entries.end();) it = it->second.expired() ? entries.erase(it) : std::next(it);
    // With 50 entries left the next sweep comes at 100, with 10 left at 64, so the cost of
    // sweeping stays small per insertion.
    sweepAt = std::max<std::size_t>(64, entries.size() * 2);
}

std::size_t SharedFrames::held() {
    SharedFrames& frames = instance();
    std::lock_guard lock(frames.mutex_);
    std::size_t count = 0;
    for (const auto& [key, frame] : frames.frames_) count += frame.expired() ? 0 : 1;
    for (const auto& [key, picture] : frames.solids_) count += picture.expired() ? 0 : 1;
    return count;
}

}  // namespace kit
