/*
 * Keeps the page's decoded sounds in one map by name and answers the runtime's MP3 decoding from
 * it. store() or fail() sets the entry for a name, a later call replacing an earlier one, and
 * take() looks it up. The entry has to be there before the runtime asks: decodeMp3 only checks
 * that MP3 bytes are present and never decodes them.
 */
#include "BrowserMp3.h"

#include <cstdio>
#include <map>

#include "runtime/Sound.h"

namespace rt {
namespace {

// store() leaves the error empty; fail() leaves the sound null and gives the reason.
struct Decoded {
    std::shared_ptr<Sound> sound;
    std::string error;
};

std::map<std::string, Decoded>& decoded() {
    static std::map<std::string, Decoded> sounds;
    return sounds;
}

}  // namespace

void BrowserMp3::store(const std::string& name, const float* left, const float* right, std::size_t frames) {
    if (frames > Sound::kMaxFrames) {
        fail(name, "longer than the 10 minutes a sound may last");
        return;
    }
    // One channel serves both sides: samples a, b are interleaved as a, a, b, b.
    if (!right) right = left;
    std::vector<float> samples(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[2 * i] = left[i];
        samples[2 * i + 1] = right[i];
    }
    decoded()[name] = {Sound::fromSamples(std::move(samples), name), {}};
}

void BrowserMp3::fail(const std::string& name, const std::string& reason) { decoded()[name] = {nullptr, reason}; }

void BrowserMp3::clear() { decoded().clear(); }

std::shared_ptr<Sound> BrowserMp3::take(const std::string& name, std::string* error) {
    const auto it = decoded().find(name);
    std::string reason = it == decoded().end() ? "the page did not decode it" : it->second.error;
    // The entry stays in the map, so taking the same name again returns the same Sound object.
    if (it != decoded().end() && it->second.sound) return it->second.sound;
    if (error) *error = "sound \"" + name + "\": " + reason;
    return nullptr;
}

// The runtime's MP3 decoding in a browser: the page's decode made at load.
std::shared_ptr<Sound> Sound::decodeMp3(const std::uint8_t* data, std::size_t size, std::string name,
                                        std::string* error) {
    if (!data || size == 0) {
        if (error) *error = "sound \"" + name + "\": no MP3 data";
        return nullptr;
    }
    return BrowserMp3::take(name, error);
}

// In a page the browser has decoded every sound at load: nothing is left for a thread to do.
std::shared_ptr<Sound> Sound::decodeMp3InBackground(std::shared_ptr<const std::vector<std::uint8_t>> mp3,
                                                    std::string name) {
    std::string error;
    std::shared_ptr<Sound> sound = decodeMp3(mp3 ? mp3->data() : nullptr, mp3 ? mp3->size() : 0, name, &error);
    if (sound) return sound;
    std::fprintf(stderr, "%s\n", error.c_str());
    // The caller gets a sound without samples in place of null; the failure shows only on stderr.
    return fromSamples({}, std::move(name));
}

}  // namespace rt
