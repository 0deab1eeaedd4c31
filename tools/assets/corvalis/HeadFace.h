#pragma once
#include "common/PixelFace.h"

namespace corvalis_assets {

// "HEAD": our own condensed display lettering for titles, day captions and button labels, drawn
// pixel by pixel for size 8 (one lettering pixel per screen pixel): capitals seven pixels high
// and mostly four wide with one-pixel strokes, so every letter stays whole and distinct at that
// size. Like a display face of capitals only, the small letters repeat the capitals.
class HeadFace {
public:
    static constexpr int kPixelSize = 8;
    static assets::PixelFace draw();
};

}  // namespace corvalis_assets
