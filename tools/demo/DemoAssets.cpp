/*
 * Paints the demo's pictures pixel by pixel and computes its tone sample by sample, so no asset
 * files are read. Each function is independent and keeps no state: it builds a fresh bitmap or
 * sound from formulas and returns it. The pictures share one helper that packs a brightness and an
 * alpha into a 32-bit pixel, alpha in the top byte.
 */
#include "DemoAssets.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace demo {

namespace {

// Both arguments must lie in 0..255: nothing is clamped, so a larger level would spill into the
// next channel.
std::uint32_t grey(int level, int alpha = 255) {
    return std::uint32_t(alpha) << 24 | std::uint32_t(level) << 16 | std::uint32_t(level) << 8 | std::uint32_t(level);
}

}  // namespace

rt::BitmapData DemoAssets::propeller() {
    constexpr int kSize = 24;
    rt::BitmapData b(kSize, kSize);
    const double centre = (kSize - 1) / 2.0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double dx = x - centre, dy = y - centre;
            const double r = std::hypot(dx, dy);
            // The cosine peaks at 0 and ±120 degrees, the blade tips, and is zero at 180 and ±60,
            // the gaps. The sine below changes sign along each blade's middle, giving it a light
            // and a darker half.
            const double a = std::atan2(dy, dx);
            // Three blades: the radius a blade reaches depends on the angle.
            const double reach = 11.5 * std::pow(std::abs(std::cos(1.5 * a)), 0.6);
            if (r <= 2.5) b.setPixel32(x, y, grey(40));
            else if (r <= reach - 1.2) b.setPixel32(x, y, std::sin(3 * a) > 0 ? grey(255) : grey(200));
            else if (r <= reach) b.setPixel32(x, y, grey(30));
        }
    }
    return b;
}

rt::BitmapData DemoAssets::disc() {
    constexpr int kSize = 40;
    rt::BitmapData b(kSize, kSize);
    const double centre = (kSize - 1) / 2.0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double r = std::hypot(x - centre, y - centre) / (kSize / 2.0);
            if (r <= 1.0) b.setPixel32(x, y, grey(int(255 - 120 * r * r)));
        }
    }
    return b;
}

rt::BitmapData DemoAssets::checker() {
    rt::BitmapData b(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) b.setPixel32(x, y, ((x / 4 + y / 4) % 2) ? grey(230) : grey(90));
    return b;
}

rt::BitmapData DemoAssets::backdrop(int width, int height) {
    rt::BitmapData b(width, height);
    for (int y = 0; y < height; ++y) {
        const double t = double(y) / std::max(1, height - 1);
        const auto channel = [t](int top, int bottom) { return std::uint32_t(std::lround(top + (bottom - top) * t)); };
        b.fillRect({0, y, width, 1}, 0xFF000000 | channel(20, 20) << 16 | channel(30, 110) << 8 | channel(80, 120));
    }
    return b;
}

std::shared_ptr<rt::Sound> DemoAssets::tone(double hz, double seconds) {
    const int frames = int(seconds * rt::Sound::kSampleRate);
    std::vector<float> samples;
    samples.reserve(std::size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rt::Sound::kSampleRate;
        // The rise takes 5 ms; the decay is scaled by the length, so any tone ends near exp(-6),
        // about 0.25%, and stops without a click.
        const double envelope = std::min(1.0, t / 0.005) * std::exp(-t * 6.0 / seconds);
        const float v = float(0.4 * envelope * std::sin(2 * std::numbers::pi * hz * t));
        samples.push_back(v);
        samples.push_back(v);
    }
    return rt::Sound::fromSamples(std::move(samples), "demo_tone");
}

}  // namespace demo
