#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace rt {

class BitmapData;
class FontRegistry;
class Sound;
struct FontData;
struct Movie;

// The symbols of one running movie, looked up by class name: the player installs the movie it
// loaded; tests install a packed movie or their own symbols. Installing a movie also registers
// its fonts by family name with the font registry of the same context.
class AssetLibrary {
public:
    explicit AssetLibrary(FontRegistry& fonts) : fonts_(fonts) {}

    void install(std::shared_ptr<const Movie> movie);

    // Nullptr when the class is unknown or of another kind.
    std::shared_ptr<const BitmapData> bitmap(const std::string& className) const;
    std::shared_ptr<const Sound> sound(const std::string& className);  // decoded once, cached
    std::shared_ptr<const FontData> font(const std::string& className) const;

    // The decoded sounds held now (the kept short ones and the long ones something still plays)
    // and their bytes; decodes nothing.
    struct HeldSounds {
        int count = 0;
        std::size_t bytes = 0;
    };
    HeldSounds heldSounds() const;

private:
    FontRegistry& fonts_;
    mutable std::mutex mutex_;
    std::shared_ptr<const Movie> movie_;
    // Decoded sounds by class name; a sound that failed to decode is kept as nullptr so that it
    // is reported once and not decoded again on every play.
    std::map<std::string, std::shared_ptr<const Sound>> sounds_;
    // Long sounds, decoded again when played after nothing held them.
    std::map<std::string, std::weak_ptr<const Sound>> longSounds_;
};

}  // namespace rt
