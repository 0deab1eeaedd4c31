#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/FontData.h"

namespace rt {

class ByteReader;

// The three records of an embedded font: DefineFont3 (outlines, codes and layout),
// DefineFontAlignZones and DefineFontName.
class FontRecord {
public:
    static constexpr std::uint8_t kHasLayout = 0x80, kWideOffsets = 0x08, kWideCodes = 0x04;

    // The DefineFont3 body with flags 0x84, or 0x8C when `wideOffsets`. Throws
    // std::invalid_argument when the glyphs do not fit 16-bit offsets without the flag, or when
    // the family name is longer than 255 bytes.
    static std::vector<std::uint8_t> writeFont(std::uint16_t id, const FontData& font, bool wideOffsets);
    // True when the font's shapes fit 16-bit offsets.
    static bool fitsNarrowOffsets(const FontData& font);
    static std::vector<std::uint8_t> writeAlignZones(std::uint16_t id, const FontData& font);
    static std::vector<std::uint8_t> writeName(std::uint16_t id, const FontData& font);

    // Reads a DefineFont3 body (after its id) into a font: family, glyphs and layout. Every offset
    // must lie inside the tag and each glyph is read from its own slice.
    static std::shared_ptr<FontData> readFont(ByteReader& tag);
};

}  // namespace rt
