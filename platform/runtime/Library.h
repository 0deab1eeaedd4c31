#pragma once
#include <memory>
#include <string>

namespace rt {

class BitmapData;
class Sound;
struct FontData;
struct Movie;

// A reference to an asset symbol class, as the games' Assets fields hold it.
struct AssetClass {
    const char* name;  // "Assets_mute"
};

// The symbols of the loaded movie, looked up by class name, in the asset library of the current
// runtime context (AssetLibrary): the player installs the movie it loaded; tests install a packed
// movie or their own symbols. Installing also registers the movie's fonts by family name.
class Library {
public:
    static void install(std::shared_ptr<const Movie> movie);
    static void clear();

    // Nullptr when the class is unknown or of another kind.
    static std::shared_ptr<const BitmapData> bitmap(const std::string& className);
    static std::shared_ptr<const Sound> sound(const std::string& className);  // decoded once, cached
    static std::shared_ptr<const FontData> font(const std::string& className);

    static std::shared_ptr<const BitmapData> bitmap(AssetClass c) { return bitmap(std::string(c.name)); }
    static std::shared_ptr<const Sound> sound(AssetClass c) { return sound(std::string(c.name)); }
};

}  // namespace rt
