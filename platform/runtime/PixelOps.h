#pragma once
// Pixel arithmetic on premultiplied ARGB32, shared by the runtime's drawing code.
// Internal to the runtime: games and the framework speak BitmapData.
#include <algorithm>
#include <cstdint>

#include "ColorTransform.h"

namespace rt::pixel {

inline std::uint32_t alpha(std::uint32_t p) { return p >> 24; }

// x / 255 rounded, exact for 0 <= x <= 255 * 255.
inline std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline std::uint32_t pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

inline std::uint32_t premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    return pack(a, div255(((argb >> 16) & 0xFF) * a), div255(((argb >> 8) & 0xFF) * a), div255((argb & 0xFF) * a));
}

inline std::uint32_t unpremultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return pack(a, un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF));
}

// Source over destination.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t sa = s >> 24;
    if (sa == 255) return s;
    if (sa == 0) return d;
    // d * (255 - sa) / 255 with rounding, channel pairs at a time.
    const std::uint32_t inv = 255 - sa;
    std::uint32_t rb = (d & 0x00FF00FF) * inv + 0x00800080;
    rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    std::uint32_t ag = ((d >> 8) & 0x00FF00FF) * inv + 0x00800080;
    ag = (ag + ((ag >> 8) & 0x00FF00FF)) & 0xFF00FF00;
    return s + (rb | ag);
}

// A colour transform of multipliers (no offsets) in fixed point: applied to a premultiplied pixel
// it gives the premultiplied pixel of the transformed unpremultiplied colour.
struct Tint {
    std::uint32_t r = 256, g = 256, b = 256, a = 256;  // 256 = 1.0

    static Tint from(const ColorTransform& ct) {
        auto fx = [](double m) {
            return static_cast<std::uint32_t>(std::clamp(m, 0.0, 255.0) * 256.0 + 0.5);
        };
        const double am = std::clamp(ct.alphaMultiplier, 0.0, 1.0);
        return {fx(ct.redMultiplier * am), fx(ct.greenMultiplier * am), fx(ct.blueMultiplier * am), fx(am)};
    }
    bool isIdentity() const { return r == 256 && g == 256 && b == 256 && a == 256; }

    std::uint32_t apply(std::uint32_t p) const {
        const std::uint32_t na = ((p >> 24) * a + 128) >> 8;
        // A multiplier above 1 may push a channel past alpha; premultiplied colour never exceeds it.
        auto ch = [&](int shift, std::uint32_t m) {
            return std::min(na, (((p >> shift) & 0xFF) * m + 128) >> 8);
        };
        return pack(na, ch(16, r), ch(8, g), ch(0, b));
    }
};

// Blend modes on premultiplied pixels. Each computes, per channel, the blend of the
// unpremultiplied source and backdrop colours and composites it with the source alpha:
//   result = s * (1 - ab) + d * (1 - as) + as * ab * B(cs, cb)
// which for opaque backdrops is the backdrop mixed with B(cs, cb) by the source alpha.
struct NormalBlend {
    static std::uint32_t apply(std::uint32_t s, std::uint32_t d) { return over(s, d); }
};

template <class ChannelRule>
struct SeparableBlend {
    static std::uint32_t apply(std::uint32_t s, std::uint32_t d) {
        const std::uint32_t sa = s >> 24;
        if (sa == 0) return d;
        const std::uint32_t da = d >> 24;
        if (da == 0) return s;
        auto ch = [&](int shift) {
            const std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
            // s*(1-ab) + d*(1-as) + [as*ab*B] all over 255*255, rounded once.
            const std::uint32_t v = sc * (255 - da) + dc * (255 - sa) + ChannelRule::mixed(sc, sa, dc, da);
            return std::min<std::uint32_t>(255, (v + 127) / 255);
        };
        const std::uint32_t a = sa + da - div255(sa * da);
        return pack(a, std::min(a, ch(16)), std::min(a, ch(8)), std::min(a, ch(0)));
    }
};

// as * ab * B(cs, cb) * 255 in premultiplied terms (sc = cs * as, dc = cb * ab, all 0..255).
struct MultiplyRule {
    static std::uint32_t mixed(std::uint32_t sc, std::uint32_t, std::uint32_t dc, std::uint32_t) { return sc * dc; }
};
struct ScreenRule {
    static std::uint32_t mixed(std::uint32_t sc, std::uint32_t sa, std::uint32_t dc, std::uint32_t da) {
        return sc * da + dc * sa - sc * dc;
    }
};
struct OverlayRule {
    static std::uint32_t mixed(std::uint32_t sc, std::uint32_t sa, std::uint32_t dc, std::uint32_t da) {
        // The backdrop decides: cb < 0.5 multiplies (2 s d), otherwise screens (1 - 2 (1-s)(1-d)).
        if (2 * dc < da) return 2 * sc * dc;
        return sa * da - 2 * (da - dc) * (sa - sc);
    }
};

using MultiplyBlend = SeparableBlend<MultiplyRule>;
using ScreenBlend = SeparableBlend<ScreenRule>;
using OverlayBlend = SeparableBlend<OverlayRule>;

}  // namespace rt::pixel
