#pragma once
// Pixel arithmetic on premultiplied ARGB32, shared by the runtime's drawing code.
// Internal to the runtime: games and the framework speak BitmapData.
#include <algorithm>
#include <cstdint>

#include "ColorTransform.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// Sixteen-bit lanes x * m / 255 rounded (the div255 of the scalar code), x * m <= 255 * 255.
// With t = x * m + 128, (t + (t >> 8)) >> 8 is (t * 257) >> 16 for every t below 65536: the high
// half of one unsigned multiply in place of two shifts and an add.
inline __m128i mulDiv255(__m128i x, __m128i m) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, m), _mm_set1_epi16(128));
    return _mm_mulhi_epu16(t, _mm_set1_epi16(257));
}

// div255(a * b) for each of the 16 bytes of four pixels.
inline __m128i mulBytes(__m128i a, __m128i b) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(mulDiv255(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)),
                            mulDiv255(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)));
}

// Four pixels of source over destination, as over() does one.
inline __m128i over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    __m128i inv = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(s, 24));
    inv = _mm_or_si128(inv, _mm_slli_epi32(inv, 16));  // each pixel's 255 - alpha in both halves
    const __m128i lo = mulDiv255(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(inv, inv));
    const __m128i hi = mulDiv255(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(inv, inv));
    return _mm_add_epi8(s, _mm_packus_epi16(lo, hi));
}
#endif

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

// A sample laid over a pixel as sprites are: opaque copied, translucent blended, clear leaving the
// pixel unwritten.
inline void layOver(std::uint32_t s, std::uint32_t& d) {
    if (s >= 0xFF000000u) d = s;
    else if (s) d = over(s, d);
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

    void applySpan(std::uint32_t* p, int n) const {
        int i = 0;
#if defined(__SSE2__)
        // Colour multipliers not above alpha's keep every channel within alpha: no clamp needed.
        if (r <= a && g <= a && b <= a) {
            const __m128i zero = _mm_setzero_si128();
            const __m128i m = _mm_set_epi16(short(a), short(r), short(g), short(b), short(a), short(r), short(g), short(b));
            for (; i + 4 <= n; i += 4) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
                auto scaled = [&](__m128i x) {
                    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(x, m), _mm_set1_epi16(128)), 8);
                };
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i),
                                 _mm_packus_epi16(scaled(_mm_unpacklo_epi8(v, zero)), scaled(_mm_unpackhi_epi8(v, zero))));
            }
        }
#endif
        for (; i < n; ++i) p[i] = apply(p[i]);
    }
};

// Blend modes on premultiplied pixels. Each computes, per channel, the blend of the
// unpremultiplied source and backdrop colours and composites it with the source alpha:
//   result = s * (1 - ab) + d * (1 - as) + as * ab * B(cs, cb)
// which for opaque backdrops is the backdrop mixed with B(cs, cb) by the source alpha.
// span() blends n source pixels into n destination pixels.
struct NormalBlend {
    static std::uint32_t apply(std::uint32_t s, std::uint32_t d) { return over(s, d); }
    static void span(const std::uint32_t* s, std::uint32_t* d, int n) {
        int i = 0;
#if defined(__SSE2__)
        // Pictures are mostly runs of clear or of opaque pixels: four at a time skip or copy.
        const __m128i zero = _mm_setzero_si128(), alphas = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; i + 4 <= n; i += 4) {
            const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(sv, zero)) == 0xFFFF) continue;
            __m128i* out = reinterpret_cast<__m128i*>(d + i);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphas), alphas)) == 0xFFFF)
                _mm_storeu_si128(out, sv);
            else
                _mm_storeu_si128(out, over4(sv, _mm_loadu_si128(out)));
        }
#endif
        for (; i < n; ++i) d[i] = over(s[i], d[i]);
    }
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
    static void span(const std::uint32_t* s, std::uint32_t* d, int n) {
        int i = 0;
#if defined(__SSE2__)
        // Four pixels at a time where the backdrop is opaque, as game screens are: where the
        // source is opaque too a bytewise rule computes byte by byte, alpha included; otherwise
        // each channel in sixteen bits. Same rounding as apply().
        const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; i + 4 <= n; i += 4) {
            const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            __m128i* out = reinterpret_cast<__m128i*>(d + i);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(dv, alphas), alphas)) != 0xFFFF) {
                for (int j = i; j < i + 4; ++j) d[j] = apply(s[j], d[j]);
                continue;
            }
            if constexpr (ChannelRule::kBytewise) {
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphas), alphas)) == 0xFFFF) {
                    _mm_storeu_si128(out, ChannelRule::opaque4(sv, dv));
                    continue;
                }
            }
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(out, _mm_or_si128(alphas, _mm_packus_epi16(overOpaque2(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero)),
                                                                         overOpaque2(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero)))));
        }
#endif
        for (; i < n; ++i) d[i] = apply(s[i], d[i]);
    }

private:
#if defined(__SSE2__)
    // Two pixels in sixteen-bit lanes, source over an opaque backdrop: per channel
    // (d * (255 - sa) + mixed + 127) / 255, where every true value fits sixteen bits (the products
    // of the rules wrap but their sums do not). The alpha lanes are set by the caller.
    static __m128i overOpaque2(__m128i s, __m128i d) {
        const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m128i v = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), sa)), ChannelRule::mixedOpaque(s, sa, d));
        // floor(x / 255) = (x + 1 + (x >> 8)) >> 8 for x < 65535.
        const __m128i x = _mm_add_epi16(v, _mm_set1_epi16(127));
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
    }
#endif
};

// as * ab * B(cs, cb) * 255 in premultiplied terms (sc = cs * as, dc = cb * ab, all 0..255).
// kBytewise rules also give opaque4(): four opaque pixels blended with SSE2.
// mixedOpaque() is mixed() for an opaque backdrop (da = 255) in sixteen-bit lanes, modulo 2^16.
struct MultiplyRule {
    static std::uint32_t mixed(std::uint32_t sc, std::uint32_t, std::uint32_t dc, std::uint32_t) { return sc * dc; }
    static constexpr bool kBytewise = true;
#if defined(__SSE2__)
    static __m128i opaque4(__m128i s, __m128i d) { return mulBytes(s, d); }
    static __m128i mixedOpaque(__m128i s, __m128i, __m128i d) { return _mm_mullo_epi16(s, d); }
#endif
};
struct ScreenRule {
    static std::uint32_t mixed(std::uint32_t sc, std::uint32_t sa, std::uint32_t dc, std::uint32_t da) {
        return sc * da + dc * sa - sc * dc;
    }
    static constexpr bool kBytewise = true;
#if defined(__SSE2__)
    // 1 - (1 - s)(1 - d)
    static __m128i opaque4(__m128i s, __m128i d) {
        const __m128i ones = _mm_set1_epi32(-1);
        return _mm_xor_si128(mulBytes(_mm_xor_si128(s, ones), _mm_xor_si128(d, ones)), ones);
    }
    static __m128i mixedOpaque(__m128i s, __m128i sa, __m128i d) {
        const __m128i s255 = _mm_sub_epi16(_mm_slli_epi16(s, 8), s);
        return _mm_sub_epi16(_mm_add_epi16(s255, _mm_mullo_epi16(d, sa)), _mm_mullo_epi16(s, d));
    }
#endif
};
struct OverlayRule {
    static constexpr bool kBytewise = false;
    static std::uint32_t mixed(std::uint32_t sc, std::uint32_t sa, std::uint32_t dc, std::uint32_t da) {
        // The backdrop decides: cb < 0.5 multiplies (2 s d), otherwise screens (1 - 2 (1-s)(1-d)).
        if (2 * dc < da) return 2 * sc * dc;
        return sa * da - 2 * (da - dc) * (sa - sc);
    }
#if defined(__SSE2__)
    static __m128i mixedOpaque(__m128i s, __m128i sa, __m128i d) {
        const __m128i dark = _mm_cmplt_epi16(d, _mm_set1_epi16(128));  // 2 d < 255
        const __m128i multiplied = _mm_slli_epi16(_mm_mullo_epi16(s, d), 1);
        const __m128i sa255 = _mm_sub_epi16(_mm_slli_epi16(sa, 8), sa);
        const __m128i screened = _mm_sub_epi16(
            sa255, _mm_slli_epi16(_mm_mullo_epi16(_mm_sub_epi16(_mm_set1_epi16(255), d), _mm_sub_epi16(sa, s)), 1));
        return _mm_or_si128(_mm_and_si128(dark, multiplied), _mm_andnot_si128(dark, screened));
    }
#endif
};

using MultiplyBlend = SeparableBlend<MultiplyRule>;

// MultiplyBlend::span of n copies of one source pixel s (a light laid over a scene). Over an opaque
// backdrop each colour channel becomes d * (255 - sa + sc) / 255 rounded and alpha stays opaque,
// which is one multiplier per channel: eight pixels at a time, with one look at their alphas.
inline void multiplyByOne(std::uint32_t s, std::uint32_t* d, int n) {
    int i = 0;
#if defined(__SSE2__)
    const std::uint32_t sa = s >> 24;
    auto factor = [&](int shift) { return 255 - sa + ((s >> shift) & 0xFF); };
    // Premultiplied colour never exceeds alpha, so each factor lies in 0..255.
    if (((s >> 16) & 0xFF) <= sa && ((s >> 8) & 0xFF) <= sa && (s & 0xFF) <= sa) {
        const __m128i zero = _mm_setzero_si128();
        // The multipliers of two pixels in sixteen-bit lanes.
        const __m128i m = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(pack(255, factor(16), factor(8), factor(0)))), zero);
        const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        auto opaque = [&](__m128i v) { return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, alphas), alphas)) == 0xFFFF; };
        auto times = [&](__m128i v) {
            return _mm_packus_epi16(mulDiv255(_mm_unpacklo_epi8(v, zero), m), mulDiv255(_mm_unpackhi_epi8(v, zero), m));
        };
        for (; i + 8 <= n; i += 8) {
            __m128i* out = reinterpret_cast<__m128i*>(d + i);
            const __m128i a = _mm_loadu_si128(out), b = _mm_loadu_si128(out + 1);
            if (opaque(_mm_and_si128(a, b))) {
                _mm_storeu_si128(out, times(a));
                _mm_storeu_si128(out + 1, times(b));
            } else {
                for (int j = i; j < i + 8; ++j) d[j] = MultiplyBlend::apply(s, d[j]);
            }
        }
        if (i + 4 <= n) {
            __m128i* out = reinterpret_cast<__m128i*>(d + i);
            const __m128i a = _mm_loadu_si128(out);
            if (opaque(a)) _mm_storeu_si128(out, times(a));
            else
                for (int j = i; j < i + 4; ++j) d[j] = MultiplyBlend::apply(s, d[j]);
            i += 4;
        }
    }
#endif
    for (; i < n; ++i) d[i] = MultiplyBlend::apply(s, d[i]);
}
using ScreenBlend = SeparableBlend<ScreenRule>;
using OverlayBlend = SeparableBlend<OverlayRule>;

}  // namespace rt::pixel
