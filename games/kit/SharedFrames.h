#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "runtime/BitmapData.h"

namespace kit {

// The frames sprites show, cut from their pictures and tinted, held once for every sprite that
// shows the same frame of the same pixels with the same tint: a crowd drawn from one sheet holds
// each costume once, not once per figure. A frame that is the whole picture, untinted, is the
// picture itself. Pictures of one colour are held once for every sprite made with the same one
// (a sprite that draws on its picture draws on its own copy). Each lives while a sprite shows it.
class SharedFrames {
public:
    // The part `rect` of `picture` with tint 0xRRGGBB (0xFFFFFF: none) and `alpha` applied;
    // pixels of `rect` beyond the picture are clear.
    static std::shared_ptr<const rt::BitmapData> frame(const std::shared_ptr<const rt::BitmapData>& picture,
                                                       const rt::IntRect& rect, std::uint32_t tint, double alpha);
    // A picture of width x height filled with 0xAARRGGBB `color`.
    static std::shared_ptr<const rt::BitmapData> solid(int width, int height, std::uint32_t color);
    // Frames and pictures of one colour held now (for tests).
    static std::size_t held();

private:
    struct Key {
        std::uint64_t generation;  // the picture's pixels (BitmapData::generation)
        int x, y, width, height;
        std::uint32_t tint;
        double alpha;
        auto tie() const { return std::tie(generation, x, y, width, height, tint, alpha); }
        bool operator<(const Key& other) const { return tie() < other.tie(); }
    };

    static SharedFrames& instance();
    std::shared_ptr<const rt::BitmapData> find(const Key& key);
    // Lets go of the entries of pictures no sprite shows, once there are twice as many as after the last time.
    template <typename Map>
    static void sweep(Map& entries, std::size_t& sweepAt);

    std::mutex mutex_;
    std::map<Key, std::weak_ptr<const rt::BitmapData>> frames_;
    std::size_t sweepAt_ = 64;
    std::map<std::tuple<int, int, std::uint32_t>, std::weak_ptr<const rt::BitmapData>> solids_;
    std::size_t solidsSweepAt_ = 64;
};

}  // namespace kit
