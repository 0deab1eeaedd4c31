// MP3 decoding with libmpg123: the runtime's decoder in the native build (a browser build decodes
// with the browser's own decoder instead, platform/web/BrowserMp3.cpp).
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "Sound.h"

namespace rt {

namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// One libmpg123 decoder handle, closed and freed on every path out.
class Decoder {
public:
    // The library is set up once, even when several threads make their first decoder at the same
    // moment; the others wait until it is done.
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
    // Copying is ruled out because each handle must be deleted exactly once.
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
    // Starts from an empty format table, so that each rate added below is offered in 16 bits only,
    // the sample size the read loop counts in.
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

// Appends to the sound piece by piece while decoding, so a false result can leave it with its
// channels set and part of its samples. Neither outcome calls finish(); that is left to the
// callers.
bool Sound::decode(Sound& sound, const std::uint8_t* data, std::size_t size, std::string* error) {
    const std::string what = "sound \"" + sound.name() + "\": ";
    if (!data || size == 0) {
        setError(error, what + "no MP3 data");
        return false;
    }
    if (size > std::size_t(std::numeric_limits<long>::max())) {
        setError(error, what + "MP3 data too large");
        return false;
    }
    Decoder decoder;
    mpg123_handle* h = decoder.get();
    if (!h) {
        setError(error, what + "cannot create the MP3 decoder: " + mpg123_plain_strerror(decoder.status()));
        return false;
    }
    if (!acceptNativeFormats(h) || mpg123_open_feed(h) != MPG123_OK ||
        mpg123_feed(h, data, size) != MPG123_OK) {
        setError(error, what + "cannot start decoding: " + mpg123_strerror(h));
        return false;
    }

    int channels = 0;
    std::size_t frames = 0;
    // Holds 16384 values, which is 8192 stereo frames or 16384 mono ones, the most a single append
    // passes on.
    std::vector<short> block(16384);
    for (;;) {
        std::size_t bytes = 0;
        const int rc = mpg123_read(h, block.data(), block.size() * sizeof(short), &bytes);
        if (rc == MPG123_NEW_FORMAT) {
            long rate = 0;
            int encoding = 0;
            int format = 0;
            mpg123_getformat(h, &rate, &format, &encoding);
            if (rate != kSampleRate) {
                setError(error, what + "sample rate " + std::to_string(rate) + " Hz, only 44100 Hz is played");
                return false;
            }
            // Zero channels means no format has been seen yet. A later report with the same count
            // passes, but a change from mono to stereo is refused, as the samples already appended
            // were laid out for the first count.
            if ((format != 1 && format != 2) || (channels != 0 && format != channels)) {
                setError(error, what + "unsupported channel count " + std::to_string(format));
                return false;
            }
            channels = format;
            // Comes before any append, because samples are only accepted once the channel count is
            // known.
            sound.setChannels(channels);
            continue;
        }
        if (rc != MPG123_OK && rc != MPG123_NEED_MORE && rc != MPG123_DONE) {
            setError(error, what + "MP3 data cannot be decoded: " + mpg123_strerror(h));
            return false;
        }
        // Counts single values, not frames: 32768 bytes are 16384 values, or 8192 frames in
        // stereo.
        const std::size_t values = bytes / sizeof(short);
        if (values > 0 && channels == 0) {
            setError(error, what + "MP3 data cannot be decoded: no stream format");
            return false;
        }
        if (values > 0) {
            const std::size_t more = values / std::size_t(channels);
            // A sound of exactly kMaxFrames passes. The block that would exceed it is not
            // appended, though earlier ones stay in the sound.
            if (frames + more > kMaxFrames) {
                setError(error, what + "longer than the 10 minutes a sound may last");
                return false;
            }
            sound.append(block.data(), more);
            frames += more;
        }
        // All data was fed at once: needing more means the stream is over.
        if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) break;
    }
    // Data without a single decodable frame can reach the end with no decoder error, so it is
    // caught here.
    if (frames == 0) {
        setError(error, what + "no MP3 audio found in the data");
        return false;
    }
    return true;
}

// Decodes on the calling thread and returns only when the sound is complete, or null when decoding
// failed.
std::shared_ptr<Sound> Sound::decodeMp3(const std::uint8_t* data, std::size_t size, std::string name,
                                        std::string* error) {
    std::shared_ptr<Sound> sound(new Sound(std::move(name)));
    // The result is kept rather than returned at once, so the sound is trimmed and finished after
    // a failure too.
    const bool decoded = decode(*sound, data, size, error);
    sound->trimLastBlock();
    sound->finish();
    return decoded ? sound : nullptr;
}

// Returns while decoding may still be running, so the caller gets a sound whose samples are still
// arriving. A failure does not reach the caller: it is written to stderr, and the sound keeps what
// was decoded before it.
std::shared_ptr<Sound> Sound::decodeMp3InBackground(std::shared_ptr<const std::vector<std::uint8_t>> mp3,
                                                    std::string name) {
    std::shared_ptr<Sound> sound(new Sound(std::move(name)));
    // The thread holds the sound and the data until it is done; nothing waits for it to start.
    std::thread([sound, mp3] {
        // On Linux a thread id given here changes that thread alone; a higher nice value means a
        // lower priority.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);  // below the game's thread
        std::string error;
        // With null data decode() is skipped and error stays empty, which selects the fixed
        // message.
        if (!mp3 || !decode(*sound, mp3->data(), mp3->size(), &error))
            std::fprintf(stderr, "%s\n", error.empty() ? "sound: no MP3 data" : error.c_str());
        // Runs after success and failure alike, so a sound that failed to decode does not stay
        // unfinished.
        sound->finish();
    }).detach();
    return sound;
}

}  // namespace rt
