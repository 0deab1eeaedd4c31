#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace rt {

// A readable listing of a movie file: its header values, its tags in file order and its symbols
// (class name, kind, and size, sample count or glyph count). Throws MovieError for a broken file.
class MovieDump {
public:
    static std::string describe(std::span<const std::uint8_t> file);
};

}  // namespace rt
