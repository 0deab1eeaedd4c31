#pragma once
#include <cstdint>

namespace rt {

// Tag codes of the records our movies hold.
enum class MovieTag : std::uint16_t {
    End = 0,
    ShowFrame = 1,
    SetBackgroundColor = 9,
    DefineSound = 14,
    DefineBitsLossless2 = 36,
    FrameLabel = 43,
    ProductInfo = 41,
    ExportAssets = 56,
    ScriptLimits = 65,
    FileAttributes = 69,
    DefineFontAlignZones = 73,
    DefineFont3 = 75,
    SymbolClass = 76,
    Metadata = 77,
    DefineFontName = 88,
};

}  // namespace rt
