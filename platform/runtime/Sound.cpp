#include "Sound.h"

namespace rt {

std::shared_ptr<Sound> Sound::fromSamples(std::vector<float> interleavedStereo, std::string name) {
    auto sound = std::make_shared<Sound>();
    if (interleavedStereo.size() % 2 != 0) interleavedStereo.pop_back();
    if (interleavedStereo.size() / 2 > kMaxFrames) interleavedStereo.resize(kMaxFrames * 2);
    sound->samples_ = std::move(interleavedStereo);
    sound->name_ = std::move(name);
    return sound;
}

}  // namespace rt
