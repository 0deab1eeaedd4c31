#pragma once
#include <vector>

namespace rt {

// The outline of a set of pixels on a grid: closed rectilinear loops through pixel corners, with
// straight runs merged so that each loop holds only its corners. Filled even-odd, the loops cover
// exactly the set pixels (holes included), which keeps a pixel glyph to a few small contours.
class PixelOutline {
public:
    struct Corner {
        int x = 0, y = 0;  // pixel corner; (x, y) is the top-left corner of pixel (x, y)
        bool operator==(const Corner&) const = default;
    };
    using Loop = std::vector<Corner>;  // the first corner is not repeated at the end

    // `filled` holds width x height flags, rows top to bottom.
    static std::vector<Loop> trace(const std::vector<bool>& filled, int width, int height);
};

}  // namespace rt
