#pragma once
#include <string>
#include <utility>
#include <vector>

#include "common/SampleBuffer.h"

namespace corvalis_assets {

// Game B's sounds, synthesised: button clicks, the card click, the gunshot, the three menu
// stingers and the five scene clips of about ten seconds. Lengths are exact to the sample.
class CorvalisSounds {
public:
    static assets::SampleBuffer buttonDown();  // 0.10 s stereo
    static assets::SampleBuffer buttonUp();    // 0.10 s stereo
    static assets::SampleBuffer click();       // 0.16 s mono
    static assets::SampleBuffer gunshot();     // 1.28 s mono
    static assets::SampleBuffer intro();       // 3.79 s stereo
    static assets::SampleBuffer victory();     // 2.06 s stereo
    static assets::SampleBuffer failure();     // 5.59 s stereo
    static assets::SampleBuffer walking();     // 9.82 s mono: footsteps and street
    static assets::SampleBuffer movie();       // 10.08 s mono: projector and dramatic chords
    static assets::SampleBuffer bus();         // 10.08 s mono: engine rumble
    static assets::SampleBuffer speech();      // 10.08 s mono: crowd murmur and a PA voice
    static assets::SampleBuffer running();     // 10.08 s mono: panic and fast drums

    // Every sound with its symbol class name, in catalogue order.
    static std::vector<std::pair<std::string, assets::SampleBuffer>> all();
};

}  // namespace corvalis_assets
