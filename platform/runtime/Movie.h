#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BitmapData.h"
#include "FontData.h"

namespace rt {

// An MP3 sound as the movie carries it (DefineSound: MP3, 44,100 Hz, 16-bit).
struct SoundAsset {
    bool stereo = false;
    std::uint32_t sampleCount = 0;    // per channel
    std::vector<std::uint8_t> mp3;    // the MP3 frames (after the seek-samples value)
};

// One asset symbol: its character id, the class name bound to it ("Assets_mute"), and its data.
struct MovieSymbol {
    enum class Kind { Bitmap, Sound, Font } kind = Kind::Bitmap;
    std::uint16_t id = 0;
    std::string className;
    std::shared_ptr<BitmapData> bitmap;  // Kind::Bitmap
    std::shared_ptr<SoundAsset> sound;   // Kind::Sound
    std::shared_ptr<FontData> font;      // Kind::Font
};

// The whole content of a movie file that the player uses, and what the packer writes.
struct Movie {
    std::uint8_t version = 14;
    int stageWidthTwips = 0;   // frame size: Xmin 0, Xmax this
    int stageHeightTwips = 0;  // Ymin 0, Ymax this
    std::uint16_t frameRate88 = 0x1800;  // 8.8 fixed point (24.0)
    std::uint16_t frameCount = 1;
    std::uint32_t fileAttributes = 0x19;
    std::string metadata;
    std::uint16_t maxRecursionDepth = 1000;
    std::uint16_t scriptTimeoutSeconds = 60;
    std::uint32_t backgroundRgb = 0xFFFFFF;
    std::string documentClass;  // FrameLabel and SymbolClass id 0
    // Symbols in file order: sounds first, then bitmaps and fonts.
    std::vector<MovieSymbol> symbols;

    int stageWidth() const { return stageWidthTwips / 20; }
    int stageHeight() const { return stageHeightTwips / 20; }
    // The symbol bound to a class name; nullptr when there is none.
    const MovieSymbol* find(const std::string& className) const {
        for (const MovieSymbol& s : symbols)
            if (s.className == className) return &s;
        return nullptr;
    }
};

}  // namespace rt
