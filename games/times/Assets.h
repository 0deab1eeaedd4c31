#pragma once
#include <span>

#include "runtime/Library.h"

namespace times {

// The Varkovia Times' embedded media. Every field names the movie symbol class "Assets_" + the
// field name. Pictures and sounds are handed to the framework as the class; the fonts are
// selected by their family names ("FEED", "ARTICLES", "ARTICLEM", "ARTICLEB"), their fields only
// name the symbol class.
class Assets {
public:
    // Pictures (32-bit with alpha).
    static constexpr rt::AssetClass backgroundImage{"Assets_backgroundImage"};
    static constexpr rt::AssetClass morningImage{"Assets_morningImage"};
    static constexpr rt::AssetClass printedPaperImage{"Assets_printedPaperImage"};
    static constexpr rt::AssetClass logo{"Assets_logo"};
    static constexpr rt::AssetClass logo2{"Assets_logo2"};
    static constexpr rt::AssetClass logoSmall{"Assets_logoSmall"};
    static constexpr rt::AssetClass logoSmall2{"Assets_logoSmall2"};
    static constexpr rt::AssetClass articleS{"Assets_articleS"};
    static constexpr rt::AssetClass articleM{"Assets_articleM"};
    static constexpr rt::AssetClass articleB{"Assets_articleB"};
    static constexpr rt::AssetClass blurb{"Assets_blurb"};
    static constexpr rt::AssetClass blurbArticleS{"Assets_blurbArticleS"};
    static constexpr rt::AssetClass blurbArticleM{"Assets_blurbArticleM"};
    static constexpr rt::AssetClass blurbArticleB{"Assets_blurbArticleB"};
    static constexpr rt::AssetClass blurbCheck{"Assets_blurbCheck"};
    static constexpr rt::AssetClass dragging{"Assets_dragging"};
    static constexpr rt::AssetClass statMeter{"Assets_statMeter"};
    static constexpr rt::AssetClass centerPopup{"Assets_centerPopup"};
    static constexpr rt::AssetClass button{"Assets_button"};
    static constexpr rt::AssetClass mute{"Assets_mute"};
    static constexpr rt::AssetClass cursorImage{"Assets_cursorImage"};

    // Sounds (MP3, 44,100 Hz).
    static constexpr rt::AssetClass mainMusic{"Assets_mainMusic"};
    static constexpr rt::AssetClass nightMusic{"Assets_nightMusic"};
    static constexpr rt::AssetClass nullSound{"Assets_nullSound"};
    static constexpr rt::AssetClass dragSound{"Assets_dragSound"};
    static constexpr rt::AssetClass dropSound{"Assets_dropSound"};
    static constexpr rt::AssetClass feedSound{"Assets_feedSound"};
    static constexpr rt::AssetClass alarmSound{"Assets_alarmSound"};
    static constexpr rt::AssetClass dayOverSound{"Assets_dayOverSound"};
    static constexpr rt::AssetClass buttonDownSound{"Assets_buttonDownSound"};
    static constexpr rt::AssetClass buttonUpSound{"Assets_buttonUpSound"};

    // Fonts, by symbol class name.
    static constexpr const char* feedFont = "Assets_feedFont";
    static constexpr const char* articleFontS = "Assets_articleFontS";
    static constexpr const char* articleFontM = "Assets_articleFontM";
    static constexpr const char* articleFontB = "Assets_articleFontB";

    // What each symbol must be: the asset maker writes it so and the tests check the packed movie.
    struct Entry {
        enum class Kind { Bitmap, Sound, Font };
        Kind kind;
        const char* className;
        int width = 0, height = 0;            // bitmaps
        int frameWidth = 0, frameHeight = 0;  // bitmaps: one frame (the whole picture unless animated)
        double seconds = 0.0;                 // sounds
        int channels = 0;                     // sounds
        const char* family = nullptr;         // fonts: the name texts select
        const char* codeRanges = nullptr;     // fonts: the codes covered, as hexadecimal ranges
    };
    static std::span<const Entry> catalogue();
};

}  // namespace times
