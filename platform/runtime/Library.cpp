#include "Library.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "Font.h"
#include "Sound.h"
#include "Movie.h"

namespace rt {
namespace {

// Sounds at least this long by the movie's sample count (music, long jingles) are decoded in the
// background, and again when played after nothing held them: a finished scene's music does not
// stay in memory. Shorter ones (effects) are decoded at once and kept.
constexpr std::size_t kKeptFrames = 5 * Sound::kSampleRate;

struct State {
    std::mutex mutex;
    std::shared_ptr<const Movie> movie;
    // Decoded sounds by class name; a sound that failed to decode is kept as nullptr so that it
    // is reported once and not decoded again on every play.
    std::map<std::string, std::shared_ptr<const Sound>> sounds;
    std::map<std::string, std::weak_ptr<const Sound>> longSounds;
};

State& state() {
    static State s;
    return s;
}

const MovieSymbol* findSymbol(const State& s, const std::string& className, MovieSymbol::Kind kind) {
    if (!s.movie) return nullptr;
    const MovieSymbol* symbol = s.movie->find(className);
    return symbol && symbol->kind == kind ? symbol : nullptr;
}

}  // namespace

void Library::install(std::shared_ptr<const Movie> movie) {
    State& s = state();
    {
        std::lock_guard lock(s.mutex);
        s.movie = movie;
        s.sounds.clear();
        s.longSounds.clear();
    }
    if (!movie) return;
    for (const MovieSymbol& symbol : movie->symbols)
        if (symbol.kind == MovieSymbol::Kind::Font && symbol.font) Font::registerFont(symbol.font);
}

void Library::clear() { install(nullptr); }

std::shared_ptr<const BitmapData> Library::bitmap(const std::string& className) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    const MovieSymbol* symbol = findSymbol(s, className, MovieSymbol::Kind::Bitmap);
    return symbol ? symbol->bitmap : nullptr;
}

std::shared_ptr<const FontData> Library::font(const std::string& className) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    const MovieSymbol* symbol = findSymbol(s, className, MovieSymbol::Kind::Font);
    return symbol ? symbol->font : nullptr;
}

std::shared_ptr<const Sound> Library::sound(const std::string& className) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (const auto cached = s.sounds.find(className); cached != s.sounds.end()) return cached->second;
    if (const auto held = s.longSounds.find(className); held != s.longSounds.end())
        if (std::shared_ptr<const Sound> sound = held->second.lock()) return sound;
    const MovieSymbol* symbol = findSymbol(s, className, MovieSymbol::Kind::Sound);
    if (!symbol || !symbol->sound) return nullptr;
    if (symbol->sound->sampleCount >= kKeptFrames) {
        // Long: decoded in pieces while it plays, so that starting it costs the game nothing.
        const std::shared_ptr<const std::vector<std::uint8_t>> mp3(symbol->sound, &symbol->sound->mp3);
        std::shared_ptr<const Sound> sound = Sound::decodeMp3InBackground(mp3, className);
        s.longSounds[className] = sound;
        return sound;
    }
    std::string error;
    std::shared_ptr<const Sound> decoded =
        Sound::decodeMp3(symbol->sound->mp3.data(), symbol->sound->mp3.size(), className, &error);
    if (!decoded) std::fprintf(stderr, "sound %s cannot be played: %s\n", className.c_str(), error.c_str());
    s.sounds[className] = decoded;
    return decoded;
}

}  // namespace rt
