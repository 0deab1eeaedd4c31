#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "movie/MovieTag.h"
#include "runtime/Movie.h"

namespace rt {

class ByteWriter;

// Writes a movie file: "CWS" header, then the zlib-compressed body with the tags in this order:
// FileAttributes, Metadata, ScriptLimits, SetBackgroundColor, ProductInfo, FrameLabel, the sounds
// (DefineSound), the bitmaps (DefineBitsLossless2, format 5) and fonts (DefineFont3,
// DefineFontAlignZones, DefineFontName) in their order in the movie, ExportAssets (every sound),
// SymbolClass (every asset, and id 0 for the document class), ShowFrame, End.
class MovieWriter {
public:
    // Symbols with id 0 get the next free ids in the order they are written. Throws
    // std::invalid_argument for a movie that cannot be written (duplicate ids or class names, a
    // symbol without data, a font too large). `wideOffsetFonts`, when given, receives the family
    // names of fonts whose shapes needed 32-bit offsets.
    static std::vector<std::uint8_t> write(const Movie& movie, std::vector<std::string>* wideOffsetFonts = nullptr);
    // Appends one tag record: the short header, or the long one when asked or when the body is
    // 63 bytes or more. Any code may be written, also one this writer does not know.
    static void writeTag(ByteWriter& out, MovieTag tag, const std::vector<std::uint8_t>& body, bool longForm = false);
    // The body of ExportAssets and SymbolClass: a u16 count, then each id and its name.
    static std::vector<std::uint8_t> idNameList(const std::vector<std::pair<std::uint16_t, std::string>>& entries);
};

}  // namespace rt
