#pragma once
#include <span>

#include "runtime/Library.h"

namespace corvalis {

// Game B's catalogue of embedded media. Picture and sound fields name the movie's symbol
// classes; the font fields hold the symbol class names, and texts select the fonts by their
// families "MAIN" and "HEAD".
class Assets {
public:
    static constexpr rt::AssetClass personImage{"Assets_personImage"};      // 600 x 40: 24 frames of 25 x 40
    static constexpr rt::AssetClass siteImage{"Assets_siteImage"};          // 50 x 50 gun sight
    static constexpr rt::AssetClass bloodSplatterImage{"Assets_bloodSplatterImage"};  // 4 frames of 50 x 50
    static constexpr rt::AssetClass backdropImage{"Assets_backdropImage"};  // 450 x 380, window see-through
    static constexpr rt::AssetClass nextButtonImage{"Assets_nextButtonImage"};  // 70 x 25
    static constexpr rt::AssetClass prevButtonImage{"Assets_prevButtonImage"};  // 70 x 25
    static constexpr rt::AssetClass bulletImage{"Assets_bulletImage"};      // 2 frames of 8 x 40
    static constexpr rt::AssetClass cycleImage{"Assets_cycleImage"};        // 210 x 100
    static constexpr rt::AssetClass lightsImage{"Assets_lightsImage"};      // 100 x 16: 4 bands of 4 rows
    static constexpr rt::AssetClass mute{"Assets_mute"};                    // 2 frames of 12 x 12

    static constexpr const char* mainFont = "Assets_mainFont";
    static constexpr const char* headFont = "Assets_headFont";

    static constexpr rt::AssetClass buttonDownSound{"Assets_buttonDownSound"};
    static constexpr rt::AssetClass buttonUpSound{"Assets_buttonUpSound"};
    static constexpr rt::AssetClass clickSound{"Assets_clickSound"};
    static constexpr rt::AssetClass gunshotSound{"Assets_gunshotSound"};
    static constexpr rt::AssetClass introSound{"Assets_introSound"};
    static constexpr rt::AssetClass victorySound{"Assets_victorySound"};
    static constexpr rt::AssetClass failureSound{"Assets_failureSound"};
    static constexpr rt::AssetClass walkingMusic{"Assets_walkingMusic"};
    static constexpr rt::AssetClass movieMusic{"Assets_movieMusic"};
    static constexpr rt::AssetClass busMusic{"Assets_busMusic"};
    static constexpr rt::AssetClass speechMusic{"Assets_speechMusic"};
    static constexpr rt::AssetClass runningMusic{"Assets_runningMusic"};

    // What the movie must hold for each field: a bitmap of width x height, a sound of `seconds`
    // (mono or stereo), or a font of `family` with about `glyphs` glyphs.
    struct Entry {
        enum class Kind { Bitmap, Sound, Font };
        const char* className;
        Kind kind;
        int width = 0, height = 0;
        double seconds = 0;
        bool stereo = false;
        const char* family = nullptr;
        int glyphs = 0;
    };
    static std::span<const Entry> catalogue();
};

}  // namespace corvalis
