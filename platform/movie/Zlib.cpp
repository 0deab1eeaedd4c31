/*
 * Compresses a buffer, or inflates a stream into a caller's buffer that it must fill to the byte.
 * Each does its work in one zlib call, with all input and output in memory.
 */
#include "movie/Zlib.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>

#include "movie/MovieError.h"

namespace rt {

std::vector<std::uint8_t> Zlib::deflate(std::span<const std::uint8_t> data) {
    // The worst-case size. compress2() takes it as the room available and replaces it with the
    // size used, hence the resize.
    uLongf bound = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(bound);
    if (compress2(out.data(), &bound, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress the data");
    out.resize(bound);
    return out;
}

void Zlib::inflateExact(std::span<const std::uint8_t> stream, std::uint8_t* out, std::size_t size,
                        const std::string& what) {
    // zlib counts in uInt, so the casts below would cut larger sizes.
    if (stream.size() > std::numeric_limits<uInt>::max() || size > std::numeric_limits<uInt>::max())
        throw MovieError(what + ": compressed data too large");
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw MovieError(what + ": zlib could not start");
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = out;
    z.avail_out = static_cast<uInt>(size);
    // On failure `out` may already be partly written.
    int rc = inflate(&z, Z_FINISH);
    std::size_t produced = size - z.avail_out;
    inflateEnd(&z);
    if (rc == Z_STREAM_END && produced == size) return;
    if (rc == Z_STREAM_END)
        throw MovieError(what + ": compressed data holds " + std::to_string(produced) + " bytes, " +
                         std::to_string(size) + " expected");
    // Z_BUF_ERROR covers both a full output and missing input; the room left tells them apart.
    if (rc == Z_BUF_ERROR && z.avail_out == 0)
        throw MovieError(what + ": compressed data holds more than the " + std::to_string(size) +
                         " bytes expected");
    if (rc == Z_BUF_ERROR) throw MovieError(what + ": compressed data ends early");
    throw MovieError(what + ": compressed data is corrupt");
}

}  // namespace rt
