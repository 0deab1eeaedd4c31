#include "Library.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "Font.h"
#include "Sound.h"
#include "Movie.h"

namespace rt {
namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<const Movie> movie;
    // Decoded sounds by class name; a sound that failed to decode is kept as nullptr so that it
    // is reported once and not decoded again on every play.
    std::map<std::string, std::shared_ptr<const Sound>> sounds;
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
    const MovieSymbol* symbol = findSymbol(s, className, MovieSymbol::Kind::Sound);
    if (!symbol || !symbol->sound) return nullptr;
    std::string error;
    std::shared_ptr<const Sound> decoded =
        Sound::decodeMp3(symbol->sound->mp3.data(), symbol->sound->mp3.size(), className, &error);
    if (!decoded) std::fprintf(stderr, "sound %s cannot be played: %s\n", className.c_str(), error.c_str());
    s.sounds[className] = decoded;
    return decoded;
}

}  // namespace rt
