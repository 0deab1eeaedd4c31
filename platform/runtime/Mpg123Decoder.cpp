// MP3 decoding with libmpg123: the runtime's decoder in the native build (a browser build decodes
// with the browser's own decoder instead, platform/web/BrowserMp3.cpp).
#include <mpg123.h>

#include <limits>
#include <mutex>

#include "Sound.h"

namespace rt {

namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// One libmpg123 decoder handle, closed and freed on every path out.
class Decoder {
public:
    Decoder() {
        static std::once_flag once;
        std::call_once(once, [] { mpg123_init(); });
        handle_ = mpg123_new(nullptr, &status_);
    }
    ~Decoder() {
        if (handle_) {
            mpg123_close(handle_);
            mpg123_delete(handle_);
        }
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    mpg123_handle* get() const { return handle_; }
    int status() const { return status_; }

private:
    mpg123_handle* handle_ = nullptr;
    int status_ = MPG123_OK;
};

// Lets the decoder report every stream's own rate as 16-bit samples, so a rate other than
// 44,100 Hz is seen and refused instead of being resampled behind our back.
bool acceptNativeFormats(mpg123_handle* h) {
    if (mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK) return false;
    if (mpg123_format_none(h) != MPG123_OK) return false;
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t i = 0; i < count; ++i) {
        if (mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK)
            return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<Sound> Sound::decodeMp3(const std::uint8_t* data, std::size_t size, std::string name,
                                        std::string* error) {
    const std::string what = "sound \"" + name + "\": ";
    if (!data || size == 0) {
        setError(error, what + "no MP3 data");
        return nullptr;
    }
    if (size > std::size_t(std::numeric_limits<long>::max())) {
        setError(error, what + "MP3 data too large");
        return nullptr;
    }
    Decoder decoder;
    mpg123_handle* h = decoder.get();
    if (!h) {
        setError(error, what + "cannot create the MP3 decoder: " + mpg123_plain_strerror(decoder.status()));
        return nullptr;
    }
    if (!acceptNativeFormats(h) || mpg123_open_feed(h) != MPG123_OK ||
        mpg123_feed(h, data, size) != MPG123_OK) {
        setError(error, what + "cannot start decoding: " + mpg123_strerror(h));
        return nullptr;
    }

    std::vector<float> samples;
    int channels = 0;
    std::vector<short> block(16384);
    for (;;) {
        std::size_t bytes = 0;
        const int rc = mpg123_read(h, block.data(), block.size() * sizeof(short), &bytes);
        if (rc == MPG123_NEW_FORMAT) {
            long rate = 0;
            int encoding = 0;
            mpg123_getformat(h, &rate, &channels, &encoding);
            if (rate != kSampleRate) {
                setError(error, what + "sample rate " + std::to_string(rate) + " Hz, only 44100 Hz is played");
                return nullptr;
            }
            if (channels != 1 && channels != 2) {
                setError(error, what + "unsupported channel count " + std::to_string(channels));
                return nullptr;
            }
            continue;
        }
        if (rc != MPG123_OK && rc != MPG123_NEED_MORE && rc != MPG123_DONE) {
            setError(error, what + "MP3 data cannot be decoded: " + mpg123_strerror(h));
            return nullptr;
        }
        const std::size_t values = bytes / sizeof(short);
        if (values > 0 && channels == 0) {
            setError(error, what + "MP3 data cannot be decoded: no stream format");
            return nullptr;
        }
        if (values > 0) {
            const std::size_t frames = values / std::size_t(channels);
            if (samples.size() / 2 + frames > kMaxFrames) {
                setError(error, what + "longer than the 10 minutes a sound may last");
                return nullptr;
            }
            for (std::size_t f = 0; f < frames; ++f) {
                const float left = block[f * channels] / 32768.0f;
                const float right = channels == 2 ? block[f * channels + 1] / 32768.0f : left;
                samples.push_back(left);
                samples.push_back(right);
            }
        }
        // All data was fed at once: needing more means the stream is over.
        if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) break;
    }
    if (samples.empty()) {
        setError(error, what + "no MP3 audio found in the data");
        return nullptr;
    }
    return fromSamples(std::move(samples), std::move(name));
}

}  // namespace rt
