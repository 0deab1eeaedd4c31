#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rt {

// A readable listing of a movie file: its header values, its tags in file order and its symbols
// (class name, kind, and size, sample count or glyph count). Throws MovieError for a broken file.
class MovieDump {
public:
    static std::string describe(std::span<const std::uint8_t> file);

    // The movie with signature "FWS" and its body not compressed ("uncompressed movie"), after
    // the same checks as reading it. Throws MovieError.
    static std::vector<std::uint8_t> uncompressed(std::span<const std::uint8_t> file);
    // The reverse: a "CWS" movie from an uncompressed one, its length field set from its size.
    // Throws MovieError when `file` is not an uncompressed movie.
    static std::vector<std::uint8_t> compressed(std::span<const std::uint8_t> file);
};

}  // namespace rt
