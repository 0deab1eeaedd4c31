#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/FontData.h"

namespace rt {

// An inclusive range of character codes to take from a font file.
struct CodeRange {
    std::uint16_t first = 0;
    std::uint16_t last = 0;

    // Reads a comma-separated list of hexadecimal codes and ranges ("20-7E,A0,2013-2014").
    // Throws std::invalid_argument on an empty list, a malformed item or a code above FFFF.
    static std::vector<CodeRange> parseList(const std::string& text);
};

// Reads a font file (TrueType, OpenType, PCF, also gzip-compressed .pcf.gz) with FreeType into
// embedded-font data: glyph units of 20480 per em, y down, baseline at 0.
//
// - Outline fonts: contours become quadratic paths; cubic curves are split into quadratics that
//   stay within a tenth of a pixel of the curve at `designSize` pixels per em.
// - Bitmap fonts: each glyph's pixels become merged rectilinear outlines, one pixel being
//   20480 / designSize units, so the font is crisp when drawn at `designSize`.
//
// `family` is the name texts select the font by; the display name and copyright come from the
// file. Codes the font lacks are skipped. Returns nullptr and sets *error when the file cannot be
// read, is not a font, or has none of the requested codes.
class FontFile {
public:
    static std::shared_ptr<FontData> load(const std::string& path, const std::string& family,
                                          const std::vector<CodeRange>& codeRanges, int designSize,
                                          std::string* error = nullptr);
};

}  // namespace rt
