#pragma once
#include "common/SampleBuffer.h"

namespace kit_assets {

// The framework's own sounds.
class KitSounds {
public:
    static assets::SampleBuffer beep();   // 0.12 s mono: the volume keys' beep
    static assets::SampleBuffer start();  // 1.2 s stereo: a short rising jingle at start
};

}  // namespace kit_assets
