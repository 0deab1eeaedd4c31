/*
 * Lists at compile time what the movie is expected to hold for each media field of Assets. Three
 * small builders each fill only the fields of their kind and leave the rest at Entry's defaults,
 * and catalogue() hands out a view of the finished table.
 */
#include "corvalis/Assets.h"

#include <array>

namespace corvalis {
namespace {

using Kind = Assets::Entry::Kind;

// Sizes are those of the whole sheet, not of one frame: personImage is 600 wide for 24 frames of
// 25.
constexpr Assets::Entry bitmap(rt::AssetClass c, int width, int height) {
    return {.className = c.name, .kind = Kind::Bitmap, .width = width, .height = height};
}
constexpr Assets::Entry sound(rt::AssetClass c, double seconds, bool stereo) {
    return {.className = c.name, .kind = Kind::Sound, .seconds = seconds, .stereo = stereo};
}
constexpr Assets::Entry font(const char* className, const char* family, int glyphs) {
    return {.className = className, .kind = Kind::Font, .family = family, .glyphs = glyphs};
}

// The array's length is deduced, so a new media field needs only its row here.
constexpr std::array kCatalogue{
    bitmap(Assets::personImage, 600, 40),
    bitmap(Assets::siteImage, 50, 50),
    bitmap(Assets::bloodSplatterImage, 200, 50),
    bitmap(Assets::backdropImage, 450, 380),
    bitmap(Assets::nextButtonImage, 70, 25),
    bitmap(Assets::prevButtonImage, 70, 25),
    bitmap(Assets::bulletImage, 16, 40),
    bitmap(Assets::cycleImage, 210, 100),
    bitmap(Assets::lightsImage, 100, 16),
    bitmap(Assets::mute, 24, 12),
    font(Assets::mainFont, "MAIN", 102),
    font(Assets::headFont, "HEAD", 101),
    sound(Assets::buttonDownSound, 0.10, true),
    sound(Assets::buttonUpSound, 0.10, true),
    sound(Assets::clickSound, 0.16, false),
    sound(Assets::gunshotSound, 1.28, false),
    sound(Assets::introSound, 3.79, true),
    sound(Assets::victorySound, 2.06, true),
    sound(Assets::failureSound, 5.59, true),
    sound(Assets::walkingMusic, 9.82, false),
    sound(Assets::movieMusic, 10.08, false),
    sound(Assets::busMusic, 10.08, false),
    sound(Assets::speechMusic, 10.08, false),
    sound(Assets::runningMusic, 10.08, false),
};

}  // namespace

// The span stays valid for the whole run because the table has static storage.
std::span<const Assets::Entry> Assets::catalogue() { return kCatalogue; }

}  // namespace corvalis
