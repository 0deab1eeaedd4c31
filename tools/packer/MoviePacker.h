#pragma once
#include <string>
#include <vector>

#include "runtime/Movie.h"

namespace packer {

// Builds a movie from asset manifests: every manifest line becomes one symbol, in manifest order
// (the writer puts the sounds first).
class MoviePacker {
public:
    // Throws std::runtime_error naming the manifest line of the first asset that cannot be read.
    static rt::Movie pack(const std::vector<std::string>& manifests, const std::string& documentClass,
                          int stageWidth, int stageHeight);
};

}  // namespace packer
