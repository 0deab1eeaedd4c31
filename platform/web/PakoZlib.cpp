// Inflating in the page: the movie reader's zlib seam (movie/Zlib.h) served by pako, the zlib port
// to JavaScript that the page loads before the game. Only inflating is needed in a browser: the
// page reads movies and never writes one. The same contract as with zlib: exactly `size` bytes,
// more is refused as soon as it shows (a bomb costs no more than `size`), bytes after the stream's
// end are ignored.
#include <emscripten.h>

#include "movie/MovieError.h"
#include "movie/Zlib.h"

namespace rt {
namespace {

enum InflateResult { kExact = 0, kTooMuch = 1, kEndsEarly = 2, kCorrupt = 3, kTooLittle = 4, kNoPako = 5 };

// Returns an InflateResult; *produced gets the bytes written.
EM_JS(int, pakoInflate, (const std::uint8_t* input, std::size_t inputSize, std::uint8_t* out, std::size_t size,
                         std::size_t* produced), {
    if (typeof pako === 'undefined') return 5;
    const tooMuch = {};
    let written = 0;
    const inflator = new pako.Inflate({chunkSize: 65536});
    inflator.onData = function(chunk) {
        if (written + chunk.length > size) throw tooMuch;
        HEAPU8.set(chunk, out + written);
        written += chunk.length;
    };
    let result;
    try {
        inflator.push(HEAPU8.subarray(input, input + inputSize), true);
        if (inflator.err === 0 && inflator.ended) result = written === size ? 0 : 4;
        else if (inflator.err === -5) result = 2;  // Z_BUF_ERROR: the input ran out
        else result = 3;
    } catch (e) {
        if (e !== tooMuch) throw e;
        result = 1;
    }
    HEAPU32[produced >> 2] = written;
    return result;
});

}  // namespace

void Zlib::inflateExact(std::span<const std::uint8_t> stream, std::uint8_t* out, std::size_t size,
                        const std::string& what) {
    std::size_t produced = 0;
    switch (pakoInflate(stream.data(), stream.size(), out, size, &produced)) {
    case kExact: return;
    case kTooMuch:
        throw MovieError(what + ": compressed data holds more than the " + std::to_string(size) + " bytes expected");
    case kTooLittle:
        throw MovieError(what + ": compressed data holds " + std::to_string(produced) + " bytes, " +
                         std::to_string(size) + " expected");
    case kEndsEarly: throw MovieError(what + ": compressed data ends early");
    case kNoPako: throw MovieError(what + ": the page has no inflater (pako is not loaded)");
    default: throw MovieError(what + ": compressed data is corrupt");
    }
}

}  // namespace rt
