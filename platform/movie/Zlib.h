#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rt {

// zlib streams of the movie file. Natively zlib serves them; a browser build inflates with the
// page's inflater (platform/web/PakoZlib.cpp).
class Zlib {
public:
    // Deflate stream of best compression.
    static std::vector<std::uint8_t> deflate(std::span<const std::uint8_t> data);

    // The most a deflate stream can expand its input (about 1032:1), with room for the stream
    // header: a claimed inflated size above this cannot be honest and is refused before any buffer
    // is allocated for it.
    static bool plausibleInflatedSize(std::size_t compressed, std::size_t inflated) {
        return inflated / 1032 <= compressed;
    }

    // Inflates one zlib stream into exactly `size` bytes written to `out`. Throws MovieError naming
    // `what` when the stream is corrupt, ends early, or holds more than `size` bytes (so a bomb
    // costs no more than `size`). Bytes after the stream's end are ignored.
    static void inflateExact(std::span<const std::uint8_t> stream, std::uint8_t* out, std::size_t size,
                             const std::string& what);
};

}  // namespace rt
