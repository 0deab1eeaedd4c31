#pragma once
#include <string>
#include <vector>

#include "fontfile/FontFile.h"

namespace packer {

// One asset maker's manifest.txt: one symbol per line (see tools/MANIFEST-FORMAT.md).
class Manifest {
public:
    struct Entry {
        enum class Kind { Sound, Bitmap, Font } kind = Kind::Bitmap;
        std::string className;
        std::string path;  // resolved against the manifest's folder
        std::string family;
        int designSize = 0;
        std::vector<rt::CodeRange> codeRanges;
        std::string where;  // "manifest.txt:12", for messages
    };

    // Throws std::runtime_error naming the file and line of the first bad line.
    static std::vector<Entry> read(const std::string& path);
};

}  // namespace packer
