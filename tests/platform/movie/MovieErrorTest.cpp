/*
 * Pins down how error texts are put together: format() fills the {} holes from left to right, and
 * raise() throws an error that carries a text built by the same rules.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "movie/MovieError.h"

namespace {

using rt::MovieError;

// Numbers are written as std::to_string writes them, whatever their type; texts as they stand,
// never read again for holes; holes without a value stay as they are.
TEST(MovieErrorFormat, FillsEachHoleWithTheNextValue) {
    const std::string text = "a {} b";
    struct Case {
        std::string got, expected;
    };
    // The smallest signed and the largest unsigned 64-bit value share one row because no single
    // built-in 64-bit type holds both: converting all values to one of them would print the other
    // wrongly.
    const Case cases[] = {
        {MovieError::format("no holes", {}), "no holes"},
        {MovieError::format("size {} x {} out of range", {9000, std::uint16_t(1)}), "size 9000 x 1 out of range"},
        {MovieError::format("{}{}", {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max()}),
         std::to_string(std::numeric_limits<std::int64_t>::min()) + std::to_string(std::numeric_limits<std::uint64_t>::max())},
        {MovieError::format("{} and {}", {-7, std::int16_t(-32768)}), "-7 and -32768"},
        {MovieError::format("class {} bound twice", {text}), "class a {} b bound twice"},
        {MovieError::format("{}: {}", {"tag 3", std::string_view("cut")}), "tag 3: cut"},
        {MovieError::format("{} then {}", {1}), "1 then {}"},
        {MovieError::format("{", {1}), "{"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(MovieErrorFormat, RaiseThrowsTheFormattedMessage) {
    try {
        // 64 << 20 is 67,108,864, the upper bound in the expected text.
        MovieError::raise("movie header: file length {} outside 8..{}", {7u, std::size_t(64) << 20});
        FAIL() << "raise returned";
    } catch (const MovieError& e) {
        EXPECT_STREQ(e.what(), "movie header: file length 7 outside 8..67108864");
    }
}

}  // namespace
