/*
 * Synthesises the framework's two sounds by placing notes on a Sequencer, rendering them to a
 * fixed length and levelling the result.
 */
#include "KitSounds.h"

#include "common/Instrument.h"
#include "common/Sequencer.h"

namespace kit_assets {

assets::SampleBuffer KitSounds::beep() {
    // At 60 beats a minute a beat is one second: the 0.08 s note and its 0.03 s release fit into
    // the 0.12 s rendered.
    assets::Sequencer s(60);
    const assets::Instrument tone{assets::Wave::Square, assets::Envelope{0.003, 0.03, 0.6, 0.03}, 0.4f};
    s.note(tone, 0, 0.08, 81);  // A5
    assets::SampleBuffer b = s.render(1, 0.12, false);
    b.normalize(0.6f);
    return b;
}

assets::SampleBuffer KitSounds::start() {
    assets::Sequencer s(240);
    const assets::Instrument lead{assets::Wave::Pulse25, assets::Envelope{0.005, 0.08, 0.5, 0.15}, 0.3f};
    const assets::Instrument bass{assets::Wave::Triangle, assets::Envelope{0.005, 0.1, 0.7, 0.2}, 0.4f};
    s.melody(lead, 0, 0.5, "C5 E5 G5 C6 - - E6 - - -", 1.f, -0.2f);
    s.melody(bass, 0, 1, "C3 G3 C4 - -", 1.f, 0.2f);
    assets::SampleBuffer b = s.render(2, 1.2, false);
    b.normalize(0.8f);
    // Ten half beats at 240 a minute last 1.25 s, longer than the 1.2 s rendered, so the fade
    // softens the cut.
    b.fadeEdges(0.01);
    return b;
}

}  // namespace kit_assets
