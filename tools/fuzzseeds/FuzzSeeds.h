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
    // File name and content of every seed.
    static std::vector<std::pair<std::string, Bytes>> all();
    // The movie that holds every kind of tag once more for each tag and each length its body may
    // be cut to: every field of every record ends the tag once. Too many to commit; long runs
    // start from them (scripts/fuzz.sh).
    static std::vector<std::pair<std::string, Bytes>> truncations();
};

}  // namespace fuzzseeds
