/*
 * Paints the screen once with the colours of pixel(), then, when added to a stage, listens for
 * five kinds of event and appends each to `received` in order of arrival.
 */
#include "RecordingRoot.h"

#include "runtime/AudioMixer.h"

std::uint32_t RecordingRoot::pixel(int x, int y) {
    // Over the 4 x 3 screen red stays within 40 to 220 and green within 50 to 190, so no channel
    // spills into its neighbour.
    return 0xFF000000u | std::uint32_t(40 + 60 * x) << 16 | std::uint32_t(50 + 70 * y) << 8 | 0x30u;
}

RecordingRoot::RecordingRoot(double clickSeconds)
    : clickSound(rt::Sound::fromSamples(std::vector<float>(std::size_t(clickSeconds * rt::Sound::kSampleRate) * 2, 0.25f),
                                        "Assets_click")),
      screen_(kWidth, kHeight) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) screen_.setPixel32(x, y, pixel(x, y));
}

void RecordingRoot::addedToStage(rt::Stage& stage) {
    using Type = rt::Stage::EventType;
    for (Type type : {Type::MouseDown, Type::MouseUp, Type::MouseMove, Type::KeyDown, Type::KeyUp}) {
        stage.addEventListener(type, [this, type](const rt::StageEvent& e) {
            received.push_back({type, e});
            if (type == Type::MouseDown) rt::AudioMixer::instance().play(clickSound, 0.5, false);
        });
    }
}
