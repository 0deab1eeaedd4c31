#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assets {

// A pixel face held as glyph pixels: read from a bitmap font file (PCF, BDF) or drawn by us,
// changed glyph by glyph, and written as a BDF file, which the movie packer reads like any other
// font file. One strike: `pixelSize` is the text size at which one face pixel is one screen pixel.
class PixelFace {
public:
    struct Glyph {
        int advance = 0;                // pixels from this origin to the next
        int left = 0;                   // x of the first column, from the origin
        int top = 0;                    // rows of the bitmap above the baseline (row 0 lies at y = -top)
        std::vector<std::string> rows;  // '#' is a set pixel, anything else a clear one
    };

    PixelFace(std::string family, int pixelSize, int ascent, int descent, std::string copyright);

    // The glyphs of `codeRanges` ("20-7E,A0-FF") that the font file has, from its bitmap strike
    // nearest `pixelSize`. Throws std::runtime_error when the file cannot be read as a bitmap font.
    static PixelFace read(const std::string& path, int pixelSize, const std::string& codeRanges);

    // Adds the glyph, or replaces the face's own.
    void setGlyph(std::uint32_t code, Glyph glyph);
    const Glyph* glyph(std::uint32_t code) const;
    const std::map<std::uint32_t, Glyph>& glyphs() const { return glyphs_; }
    int pixelSize() const { return pixelSize_; }

    // Unicode-encoded BDF 2.1. Throws std::runtime_error when the file cannot be written.
    void writeBdf(const std::filesystem::path& path) const;

private:
    std::string family_;
    int pixelSize_;
    int ascent_;
    int descent_;
    std::string copyright_;
    std::map<std::uint32_t, Glyph> glyphs_;
};

}  // namespace assets
