/*
 * Finds a glyph's index by binary search on its character code.
 */
#include "FontData.h"

#include <algorithm>

namespace rt {

int FontData::glyphIndex(std::uint16_t code) const {
    // Glyphs are kept ascending by code.
    const auto it = std::lower_bound(glyphs.begin(), glyphs.end(), code,
                                     [](const Glyph& g, std::uint16_t c) { return g.code < c; });
    // lower_bound may stop at a higher code: with glyphs 65 and 70, asking for 66 lands on 70.
    if (it == glyphs.end() || it->code != code) return -1;
    return static_cast<int>(it - glyphs.begin());
}

}  // namespace rt
