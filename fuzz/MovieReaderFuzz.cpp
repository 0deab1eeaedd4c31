// libFuzzer target: any bytes given to the movie reader yield a movie or one MovieError, never a
// crash, a hang, undefined behaviour or unbounded memory. An uncompressed movie ("FWS", as
// movie_dump --inflate writes it) is compressed first, so that mutations reach the tags instead
// of only breaking the zlib stream.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "movie/MovieDump.h"
#include "movie/MovieError.h"
#include "movie/MovieReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    std::vector<std::uint8_t> wrapped;
    try {
        if (size >= 3 && data[0] == 'F' && data[1] == 'W' && data[2] == 'S') {
            wrapped = rt::MovieDump::compressed(bytes);
            bytes = wrapped;
        }
        rt::MovieReader::read(bytes);
        rt::MovieDump::describe(bytes);
    } catch (const rt::MovieError&) {
    }
    return 0;
}
