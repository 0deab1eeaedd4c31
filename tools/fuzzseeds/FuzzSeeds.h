#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fuzzseeds {

// The seed corpus of the movie reader's fuzzer: small uncompressed movies ("FWS", which the
// fuzzer compresses before reading, so that mutations reach the tags), one for each kind of
// tag, each DefineFont3 flag and each bitmap format, and one that holds all of them.
class FuzzSeeds {
public:
    using Bytes = std::vector<std::uint8_t>;
    // A seed the reader must refuse, with a part of the error it gives.
    struct Broken {
        std::string name;
        Bytes bytes;
        std::string message;
    };

    // File name and content of every seed: the movies above and the broken ones.
    static std::vector<std::pair<std::string, Bytes>> all();
    // One movie for each error the reader gives (the header, the body's framing, each tag kind's
    // checks, each font and glyph check), so that the fuzzer starts beside every error path.
    // Those that start "FWS" are compressed before they are read, as the fuzzer does.
    static std::vector<Broken> broken();
    // The movie that holds every kind of tag once more for each tag and each length its body may
    // be cut to: every field of every record ends the tag once. Too many to commit; long runs
    // start from them (scripts/fuzz.sh).
    static std::vector<std::pair<std::string, Bytes>> truncations();
};

}  // namespace fuzzseeds
