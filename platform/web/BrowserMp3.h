#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Sound;

// MP3 decoding in a browser. The browser's own decoder (decodeAudioData) only answers later, so
// the page decodes every sound of the movie before the movie starts and hands the samples over
// here; Sound::decodeMp3 then returns them when the symbol library asks for the sound by name.
class BrowserMp3 {
public:
    // The page's decode of the sound `name`: one or two channels of `frames` samples at 44,100 Hz.
    static void store(const std::string& name, const float* left, const float* right, std::size_t frames);
    // The page could not decode the sound `name`; `reason` is the browser's message.
    static void fail(const std::string& name, const std::string& reason);
    static void clear();

    // The stored sound, or nullptr with *error set.
    static std::shared_ptr<Sound> take(const std::string& name, std::string* error);
};

}  // namespace rt
