#include "Sound.h"

#include <optional>

#include "Mp3Audio.h"

namespace rt {

std::shared_ptr<Sound> Sound::decodeMp3(const std::uint8_t* data, std::size_t size, std::string name,
                                        std::string* error) {
    std::string why;
    std::optional<Mp3Audio> audio = Mp3Audio::decode(data, size, &why, kSampleRate, kMaxFrames);
    if (!audio) {
        if (error) *error = "sound \"" + name + "\": " + why;
        return nullptr;
    }
    if (audio->channels == 2) return fromSamples(std::move(audio->samples), std::move(name));
    // Mono is spread to both channels.
    std::vector<float> stereo;
    stereo.reserve(audio->samples.size() * 2);
    for (const float value : audio->samples) {
        stereo.push_back(value);
        stereo.push_back(value);
    }
    return fromSamples(std::move(stereo), std::move(name));
}

std::shared_ptr<Sound> Sound::fromSamples(std::vector<float> interleavedStereo, std::string name) {
    auto sound = std::make_shared<Sound>();
    if (interleavedStereo.size() % 2 != 0) interleavedStereo.pop_back();
    if (interleavedStereo.size() / 2 > kMaxFrames) interleavedStereo.resize(kMaxFrames * 2);
    sound->samples_ = std::move(interleavedStereo);
    sound->name_ = std::move(name);
    return sound;
}

}  // namespace rt
