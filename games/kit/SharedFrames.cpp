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
    frames.frames_[key] = made;
    if (frames.frames_.size() >= frames.sweepAt_) frames.sweep();
    return made;
}

std::shared_ptr<const rt::BitmapData> SharedFrames::find(const Key& key) {
    const auto found = frames_.find(key);
    return found == frames_.end() ? nullptr : found->second.lock();
}

void SharedFrames::sweep() {
    for (auto it = frames_.begin(); it != frames_.end();) it = it->second.expired() ? frames_.erase(it) : std::next(it);
    sweepAt_ = std::max<std::size_t>(64, frames_.size() * 2);
}

std::size_t SharedFrames::held() {
    SharedFrames& frames = instance();
    std::lock_guard lock(frames.mutex_);
    std::size_t count = 0;
    for (const auto& [key, frame] : frames.frames_) count += frame.expired() ? 0 : 1;
    return count;
}

}  // namespace kit
