#pragma once
#include <memory>

#include "runtime/BitmapData.h"
#include "runtime/Sound.h"

namespace demo {

// The demo's pictures and its sound, all made by code.
class DemoAssets {
public:
    // A 24 x 24 white-and-grey propeller with a dark outline, so that rotations and tints show.
    static rt::BitmapData propeller();
    // A 40 x 40 disc shaded from white in the middle to grey at the rim.
    static rt::BitmapData disc();
    // A 16 x 16 checkerboard of 4-pixel squares in two greys.
    static rt::BitmapData checker();
    // The screen's backdrop: a vertical gradient from deep blue to teal.
    static rt::BitmapData backdrop(int width, int height);
    // A short tone: `hz` for `seconds`, with a quick attack and an exponential decay.
    static std::shared_ptr<rt::Sound> tone(double hz, double seconds);
};

}  // namespace demo
