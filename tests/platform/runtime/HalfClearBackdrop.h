#pragma once
#include <cstdint>

#include "runtime/BitmapData.h"

namespace rt {

// 64 x 56 opaque colours with a band that is half clear (rows 40 to 45), where the blend modes
// take their slower paths: the backdrop the drawing tests draw on.
inline BitmapData halfClearBackdrop() {
    BitmapData b(64, 56);
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 64; ++x)
            b.setPixel32(x, y, (y >= 40 && y < 46 ? 0x80000000u : 0xFF000000u) | std::uint32_t(x * 4) << 16 | std::uint32_t(y * 4));
    return b;
}

}  // namespace rt
