#include "AssetLibrary.h"

#include <cstdio>

#include "FontRegistry.h"
#include "Movie.h"
#include "Sound.h"

namespace rt {
namespace {

// Sounds whose decoded samples take at least this much by the movie's sample count and channels
// (music, jingles: 1.5 s in stereo, 3 s in mono) are decoded in the background, and again when
// played after nothing held them: a finished scene's music or a jingle heard once does not stay
// in memory. Smaller ones (effects) are decoded at once and kept.
constexpr std::size_t kKeptBytes = std::size_t(256) << 10;

std::size_t decodedBytes(const SoundAsset& sound) {
    return std::size_t(sound.sampleCount) * (sound.stereo ? 2 : 1) * sizeof(std::int16_t);
}

const MovieSymbol* findSymbol(const Movie* movie, const std::string& className, MovieSymbol::Kind kind) {
    if (!movie) return nullptr;
    const MovieSymbol* symbol = movie->find(className);
    return symbol && symbol->kind == kind ? symbol : nullptr;
}

}  // namespace

void AssetLibrary::install(std::shared_ptr<const Movie> movie) {
    {
        std::lock_guard lock(mutex_);
        movie_ = movie;
        sounds_.clear();
        longSounds_.clear();
    }
    if (!movie) return;
    for (const MovieSymbol& symbol : movie->symbols)
        if (symbol.kind == MovieSymbol::Kind::Font && symbol.font) fonts_.add(symbol.font);
}

std::shared_ptr<const BitmapData> AssetLibrary::bitmap(const std::string& className) const {
    std::lock_guard lock(mutex_);
    const MovieSymbol* symbol = findSymbol(movie_.get(), className, MovieSymbol::Kind::Bitmap);
    return symbol ? symbol->bitmap : nullptr;
}

std::shared_ptr<const FontData> AssetLibrary::font(const std::string& className) const {
    std::lock_guard lock(mutex_);
    const MovieSymbol* symbol = findSymbol(movie_.get(), className, MovieSymbol::Kind::Font);
    return symbol ? symbol->font : nullptr;
}

std::shared_ptr<const Sound> AssetLibrary::sound(const std::string& className) {
    std::lock_guard lock(mutex_);
    if (const auto cached = sounds_.find(className); cached != sounds_.end()) return cached->second;
    if (const auto held = longSounds_.find(className); held != longSounds_.end())
        if (std::shared_ptr<const Sound> sound = held->second.lock()) return sound;
    const MovieSymbol* symbol = findSymbol(movie_.get(), className, MovieSymbol::Kind::Sound);
    if (!symbol || !symbol->sound) return nullptr;
    if (decodedBytes(*symbol->sound) >= kKeptBytes) {
        // Long: decoded in pieces while it plays, so that starting it costs the game nothing.
        const std::shared_ptr<const std::vector<std::uint8_t>> mp3(symbol->sound, &symbol->sound->mp3);
        std::shared_ptr<const Sound> sound = Sound::decodeMp3InBackground(mp3, className);
        longSounds_[className] = sound;
        return sound;
    }
    std::string error;
    std::shared_ptr<const Sound> decoded =
        Sound::decodeMp3(symbol->sound->mp3.data(), symbol->sound->mp3.size(), className, &error);
    if (!decoded) std::fprintf(stderr, "sound %s cannot be played: %s\n", className.c_str(), error.c_str());
    sounds_[className] = decoded;
    return decoded;
}

AssetLibrary::HeldSounds AssetLibrary::heldSounds() const {
    std::lock_guard lock(mutex_);
    HeldSounds held;
    const auto add = [&held](const std::shared_ptr<const Sound>& sound) {
        if (!sound) return;
        ++held.count;
        held.bytes += sound->bytes();
    };
    for (const auto& [name, sound] : sounds_) add(sound);
    for (const auto& [name, sound] : longSounds_) add(sound.lock());
    return held;
}

}  // namespace rt
