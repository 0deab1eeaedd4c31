#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/Movie.h"

namespace rt {

// Reads a movie file. The file comes from a shared temporary folder, so nothing in it is trusted:
// every length, count and offset is checked before use, each tag is read inside its own slice, the
// body and each bitmap are inflated into exactly the size they claim (within fixed caps), unknown
// tags are skipped, and a broken file yields one MovieError naming what is wrong.
class MovieReader {
public:
    static constexpr std::size_t kMaxFileLength = 64u << 20;      // inflated file, header included
    static constexpr int kMaxBitmapSide = 8192;
    static constexpr std::size_t kMaxBitmapPixels = 16u << 20;    // one bitmap
    static constexpr std::size_t kMaxTotalBitmapBytes = 512u << 20;

    // One tag of the body as it stands in the file.
    struct TagInfo {
        std::uint16_t code = 0;
        std::size_t offset = 0;  // of its record header in the inflated file
        std::size_t length = 0;  // of its body
    };

    // Throws MovieError.
    static std::shared_ptr<Movie> read(std::span<const std::uint8_t> file);
    // The tags up to and including End, checked as read() checks the framing. Throws MovieError.
    static std::vector<TagInfo> listTags(std::span<const std::uint8_t> file);
    // The bytes of the regular file at `path` (a symbolic link to one is followed) of at most
    // `maxBytes`. Anything else (a folder, a named pipe, a device, a socket) is refused without
    // blocking and without being opened. Throws MovieError naming the file and what it is.
    static std::vector<std::uint8_t> readRegularFile(const std::string& path, std::size_t maxBytes);
    // Nullptr and *error set when the file cannot be opened or read, or is not a movie.
    static std::shared_ptr<Movie> readFile(const std::string& path, std::string* error);
};

}  // namespace rt
