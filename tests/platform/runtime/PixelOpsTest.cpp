#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/PixelOps.h"

namespace rt::pixel {
namespace {

// A backdrop row holding every channel value: red v, green 255 - v, blue 7 v, opaque; one pixel
// made translucent when `holed`, so that the spans' one-pixel fallback is crossed too.
std::vector<std::uint32_t> backdropRow(int n, bool holed) {
    std::vector<std::uint32_t> row(std::size_t(n) + 8);
    for (int x = 0; x < n; ++x) row[std::size_t(x)] = pack(255, x & 0xFF, 255 - (x & 0xFF), (x * 7) & 0xFF);
    if (holed) row[std::size_t(n / 3)] = premultiply(0x80406080);
    return row;
}

// The vector forms of the spans against their one-pixel form, for every source alpha and colour
// channel up to it, over every backdrop channel value: the same pixels, every one.
TEST(PixelOpsTest, EverySpanGivesItsOnePixelFormForEveryChannelValue) {
    struct Span {
        const char* name;
        std::function<void(std::uint32_t, std::uint32_t*, int)> vector;
        std::function<std::uint32_t(std::uint32_t, std::uint32_t)> onePixel;
    };
    auto repeated = [](void (*span)(const std::uint32_t*, std::uint32_t*, int)) {
        return [span](std::uint32_t s, std::uint32_t* d, int n) { span(std::vector<std::uint32_t>(std::size_t(n), s).data(), d, n); };
    };
    const Span spans[] = {
        {"a light of one colour multiplied", multiplyByOne, MultiplyBlend::apply},
        {"multiply", repeated(MultiplyBlend::span), MultiplyBlend::apply},
        {"screen", repeated(ScreenBlend::span), ScreenBlend::apply},
        {"normal", repeated(NormalBlend::span), NormalBlend::apply},
    };
    for (const Span& span : spans) {
        int wrong = 0;
        for (std::uint32_t sa = 0; sa < 256; ++sa) {
            for (std::uint32_t sc = 0; sc <= sa; ++sc) {
                const std::uint32_t s = pack(sa, sc, sa - sc, sc / 2);
                // Lengths 256 to 263 reach every tail, at offsets that move the rows across alignments.
                const int n = 256 + int(sc % 8);
                const bool holed = sc % 5 == 0;
                const std::vector<std::uint32_t> before = backdropRow(n, holed);
                std::vector<std::uint32_t> row = before;
                const int offset = int(sa % 4);
                span.vector(s, row.data() + offset, n - offset);
                for (int x = 0; x < n + 8; ++x) {
                    const std::uint32_t expected =
                        x >= offset && x < n ? span.onePixel(s, before[std::size_t(x)]) : before[std::size_t(x)];
                    if (row[std::size_t(x)] != expected && ++wrong <= 3)
                        ADD_FAILURE() << span.name << ": source " << std::hex << s << " over " << before[std::size_t(x)]
                                      << " gave " << row[std::size_t(x)] << ", not " << expected;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << span.name;
    }
}

}  // namespace
}  // namespace rt::pixel
