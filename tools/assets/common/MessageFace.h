#pragma once
#include <string>

#include "common/PixelFace.h"

namespace assets {

// The misc-fixed 5 x 8 face (xfonts-base) of the framework's system text and of game B's
// messages, with its full stop redrawn: the face's own is a small cross, which at the end of a
// sentence reads as "+". Ours is the two-by-two dot the face's colon is made of, standing on the
// baseline.
class MessageFace {
public:
    static constexpr const char* kFile = "/usr/share/fonts/X11/misc/5x8.pcf.gz";
    static constexpr int kPixelSize = 8;

    // The face's glyphs of `codeRanges`; throws std::runtime_error when the file cannot be read.
    static PixelFace read(const std::string& codeRanges);
};

}  // namespace assets
