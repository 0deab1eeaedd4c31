/*
 * Decodes a complete MP3 held in memory into interleaved float samples, using one libmpg123 handle
 * that lives for a single call. The input is checked, the handle is set to give 16-bit output, all
 * the data is fed in one go, and a loop then reads blocks until the decoder asks for more or
 * reports the end. The stream's format has to arrive before its first samples, since frame counts
 * are worked out from the channel count. Any failure gives nullopt and drops the samples gathered
 * so far.
 */
#include "Mp3Audio.h"

#include <mpg123.h>

#include <algorithm>
#include <limits>
#include <mutex>

namespace rt {

namespace {

void setError(std::string* error, std::string text) {
    // A caller that passes null for the error still gets the failure through the return value.
    if (error) *error = std::move(text);
}

// One libmpg123 decoder handle, closed and freed on every path out.
class Decoder {
public:
    Decoder() {
        static std::once_flag once;
        std::call_once(once, [] { mpg123_init(); });
        // When no handle can be made it stays null and the reason is left in status_, the only
        // source for a message then, as mpg123_strerror needs a handle.
        handle_ = mpg123_new(nullptr, &status_);
    }
    ~Decoder() {
        if (handle_) {
            mpg123_close(handle_);
            mpg123_delete(handle_);
        }
    }
    // A copy would hold the same handle, and the two destructors would free it twice.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    mpg123_handle* get() const { return handle_; }
    int status() const { return status_; }

private:
    mpg123_handle* handle_ = nullptr;
    int status_ = MPG123_OK;
};

// Lets the decoder report every stream's own rate as 16-bit samples, so the rate is read from the
// stream instead of being resampled behind our back.
bool acceptNativeFormats(mpg123_handle* h) {
    if (mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK) return false;
    // Clears the accepted formats first, so that only the 16-bit ones added below remain. The read
    // loop depends on this, because it takes the decoded bytes as shorts.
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

std::optional<Mp3Audio> Mp3Audio::decode(const std::uint8_t* data, std::size_t size, std::string* error,
                                         long requiredRate, std::size_t maxFrames) {
    if (!data || size == 0) {
        setError(error, "no MP3 data");
        return std::nullopt;
    }
    if (size > std::size_t(std::numeric_limits<long>::max())) {
        setError(error, "MP3 data too large");
        return std::nullopt;
    }
    Decoder decoder;
    mpg123_handle* h = decoder.get();
    if (!h) {
        setError(error, std::string("cannot create the MP3 decoder: ") + mpg123_plain_strerror(decoder.status()));
        return std::nullopt;
    }
    if (!acceptNativeFormats(h) || mpg123_open_feed(h) != MPG123_OK || mpg123_feed(h, data, size) != MPG123_OK) {
        // The message is copied into a std::string before the return destroys the decoder that
        // owns the text.
        setError(error, std::string("cannot start decoding: ") + mpg123_strerror(h));
        return std::nullopt;
    }

    Mp3Audio audio;
    std::vector<short> block(16384);
    for (;;) {
        std::size_t bytes = 0;
        const int rc = mpg123_read(h, block.data(), block.size() * sizeof(short), &bytes);
        // A format report comes without samples; the next read delivers them. The rate and channel
        // count are stored in the result here.
        if (rc == MPG123_NEW_FORMAT) {
            int encoding = 0;
            mpg123_getformat(h, &audio.sampleRate, &audio.channels, &encoding);
            if (requiredRate != 0 && audio.sampleRate != requiredRate) {
                setError(error, "sample rate " + std::to_string(audio.sampleRate) + " Hz, only " +
                                    std::to_string(requiredRate) + " Hz is played");
                return std::nullopt;
            }
            if (audio.channels != 1 && audio.channels != 2) {
                setError(error, "unsupported channel count " + std::to_string(audio.channels));
                return std::nullopt;
            }
            continue;
        }
        if (rc != MPG123_OK && rc != MPG123_NEED_MORE && rc != MPG123_DONE) {
            setError(error, std::string("MP3 data cannot be decoded: ") + mpg123_strerror(h));
            return std::nullopt;
        }
        // The last status can come with samples too, so they are stored before the loop tests for
        // the end.
        const std::size_t values = bytes / sizeof(short);
        if (values > 0 && audio.channels == 0) {
            setError(error, "MP3 data cannot be decoded: no stream format");
            return std::nullopt;
        }
        if (values > 0) {
            // Tested before the block is added, so the result never grows past maxFrames. The
            // message rounds down to whole minutes: 26,460,000 frames at 44,100 Hz are 600
            // seconds, given as 10.
            if (audio.frames() + values / std::size_t(audio.channels) > maxFrames) {
                setError(error, "longer than the " + std::to_string(maxFrames / std::size_t(std::max(1L, audio.sampleRate)) / 60) +
                                    " minutes a sound may last");
                return std::nullopt;
            }
            // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
            for (std::size_t i = 0; i < values; ++i) audio.samples.push_back(block[i] / 32768.0f);
        }
        // All data was fed at once: needing more means the stream is over.
        if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) break;
    }
    if (audio.samples.empty()) {
        setError(error, "no MP3 audio found in the data");
        return std::nullopt;
    }
    return audio;
}

}  // namespace rt
