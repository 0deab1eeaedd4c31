/*
 * Builds a constant table that pairs symbol class names with the properties expected of their
 * media. Three small builders, for pictures, sounds and fonts, fill in the fields of their own
 * kind and leave the others at zero or null, so a reader of an entry has to look at its kind
 * first. The catalogue method hands the table out as a read-only view.
 */
#include "times/Assets.h"

namespace times {

namespace {
using Kind = Assets::Entry::Kind;

// The initialiser is positional and must follow the field order of Entry. A frame size of 0 stands
// for the whole picture: logo gets one 250 x 41 frame, while the 24 x 12 mute picture splits into
// two frames of 12 x 12.
constexpr Assets::Entry picture(rt::AssetClass c, int w, int h, int frameW = 0, int frameH = 0) {
    return {Kind::Bitmap, c.name, w, h, frameW ? frameW : w, frameH ? frameH : h, 0.0, 0, nullptr, nullptr};
}
constexpr Assets::Entry sound(rt::AssetClass c, double seconds, int channels = 2) {
    return {Kind::Sound, c.name, 0, 0, 0, 0, seconds, channels, nullptr, nullptr};
}
constexpr Assets::Entry font(const char* className, const char* family, const char* ranges) {
    return {Kind::Font, className, 0, 0, 0, 0, 0.0, 0, family, ranges};
}

constexpr const char* kAscii = "20-7E";
// Both ends of a range are included; the gap from 7F to 9F holds control codes, which have no
// glyphs.
constexpr const char* kLatin1 = "20-7E,A0-FF";
// Latin-1, Latin Extended-A, Greek and Cyrillic (the assigned letters of the basic blocks); the
// whole Cyrillic block would not fit the 16-bit glyph offsets of an embedded font.
constexpr const char* kWide = "20-7E,A0-FF,100-17F,384-38A,38C-38C,38E-3A1,3A3-3CE,400-45F";

constexpr Assets::Entry kCatalogue[] = {
    picture(Assets::backgroundImage, 540, 320),
    picture(Assets::morningImage, 540, 320),
    picture(Assets::printedPaperImage, 335, 79),
    picture(Assets::logo, 250, 41),
    picture(Assets::logo2, 250, 41),
    picture(Assets::logoSmall, 140, 23),
    picture(Assets::logoSmall2, 140, 23),
    picture(Assets::articleS, 50, 100),
    picture(Assets::articleM, 100, 100),
    picture(Assets::articleB, 150, 150),
    picture(Assets::blurb, 260, 30),
    picture(Assets::blurbArticleS, 9, 16),
    picture(Assets::blurbArticleM, 14, 16),
    picture(Assets::blurbArticleB, 21, 23),
    picture(Assets::blurbCheck, 14, 13),
    picture(Assets::dragging, 11, 15),
    picture(Assets::statMeter, 52, 52),
    picture(Assets::centerPopup, 306, 206),
    picture(Assets::button, 120, 21),
    picture(Assets::mute, 24, 12, 12, 12),
    picture(Assets::cursorImage, 20, 20),

    sound(Assets::mainMusic, 12.88),
    sound(Assets::nightMusic, 8.78),
    sound(Assets::nullSound, 1.07, 1),
    sound(Assets::dragSound, 0.13),
    sound(Assets::dropSound, 0.21),
    sound(Assets::feedSound, 0.57),
    sound(Assets::alarmSound, 0.42),
    sound(Assets::dayOverSound, 2.17),
    sound(Assets::buttonDownSound, 0.10),
    sound(Assets::buttonUpSound, 0.10),

    font(Assets::feedFont, "FEED", kLatin1),
    font(Assets::articleFontS, "ARTICLES", kAscii),
    font(Assets::articleFontM, "ARTICLEM", kAscii),
    font(Assets::articleFontB, "ARTICLEB", kWide),
};
}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Assets::Entry> Assets::catalogue() { return kCatalogue; }

}  // namespace times
