#include "AssetLibrary.h"

#include <cstdio>

#include "FontRegistry.h"
#include "Movie.h"
#include "Sound.h"

namespace rt {
namespace {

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
    const MovieSymbol* symbol = findSymbol(movie_.get(), className, MovieSymbol::Kind::Sound);
    if (!symbol || !symbol->sound) return nullptr;
    std::string error;
    std::shared_ptr<const Sound> decoded =
        Sound::decodeMp3(symbol->sound->mp3.data(), symbol->sound->mp3.size(), className, &error);
    if (!decoded) std::fprintf(stderr, "sound %s cannot be played: %s\n", className.c_str(), error.c_str());
    sounds_[className] = decoded;
    return decoded;
}

}  // namespace rt
