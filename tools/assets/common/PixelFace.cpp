/*
 * Converts one strike of a bitmap font into rows of '#' and '.' and writes such rows back as BDF
 * text. Reading goes through FreeType: the charmap and strike are selected first, then each
 * requested glyph is rendered into FreeType's slot and copied into a map keyed by character code.
 * Writing walks that map twice, once for the bounding box and once for the glyphs, so characters
 * come out in ascending code order.
 */
#include "common/PixelFace.h"

#include <ft2build.h>
#include FT_BDF_H

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "fontfile/FontFile.h"
#include "fontfile/FreeTypeFace.h"

namespace assets {

namespace {

// Only text properties (atoms) are returned. A missing property, a numeric one or a null atom
// gives an empty string, so a font without the property still loads.
std::string bdfProperty(FT_Face face, const char* name) {
    BDF_PropertyRec property;
    if (FT_Get_BDF_Property(face, name, &property) == 0 && property.type == BDF_PROPERTY_TYPE_ATOM && property.u.atom)
        return property.u.atom;
    return {};
}

// The glyph in the slot, rendered one bit a pixel.
PixelFace::Glyph glyphOf(FT_GlyphSlot slot) {
    PixelFace::Glyph g;
    // FreeType's advance is in 1/64 pixel: 448 becomes 7.
    g.advance = static_cast<int>(slot->advance.x / 64);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    const FT_Bitmap& bm = slot->bitmap;
    for (unsigned y = 0; y < bm.rows; ++y) {
        // The pitch is the signed byte step between rows, padding included, so the offset is
        // computed in a signed type.
        const unsigned char* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
        std::string line;
        // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
        for (unsigned x = 0; x < bm.width; ++x) line += (row[x >> 3] >> (7 - (x & 7))) & 1 ? '#' : '.';
        g.rows.push_back(line);
    }
    return g;
}

// A BDF text value in double quotes, inner quotes doubled.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // BDF is read line by line, so a line break inside a value would start a new record.
        if (c == '\n' || c == '\r') c = ' ';
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

}  // namespace

PixelFace::PixelFace(std::string family, int pixelSize, int ascent, int descent, std::string copyright)
    : family_(std::move(family)), pixelSize_(pixelSize), ascent_(ascent), descent_(descent), copyright_(std::move(copyright)) {}

PixelFace PixelFace::read(const std::string& path, int pixelSize, const std::string& codeRanges) {
    auto fail = [&](const std::string& why) { return std::runtime_error(path + ": " + why); };
    rt::FreeTypeFace ft;
    if (ft.open(path) != 0) throw fail("cannot read the font file");
    FT_Face face = ft.face();
    if (face->num_fixed_sizes <= 0) throw fail("not a bitmap font");
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    // Must precede the constructor call below, which reads ascent and descent from the metrics of
    // the selected strike.
    if (ft.selectNearestStrike(pixelSize) != 0) throw fail("cannot select its bitmap strike");

    PixelFace out(face->family_name ? face->family_name : "", pixelSize,
                  static_cast<int>(face->size->metrics.ascender / 64), static_cast<int>(-face->size->metrics.descender / 64),
                  bdfProperty(face, "COPYRIGHT"));
    for (const rt::CodeRange& range : rt::CodeRange::parseList(codeRanges)) {
        for (std::uint32_t code = range.first; code <= range.last; ++code) {
            const FT_UInt index = FT_Get_Char_Index(face, code);
            // Index 0 means the font lacks the character. It is skipped, so glyph() later returns
            // nullptr for it.
            if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
            // glyphOf unpacks single bits and would misread other formats; a glyph without rows,
            // such as a space, has nothing to misread.
            if (face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_MONO && face->glyph->bitmap.rows > 0)
                throw fail("glyph " + std::to_string(code) + " is not one bit a pixel");
            out.setGlyph(code, glyphOf(face->glyph));
        }
    }
    if (out.glyphs_.empty()) throw fail("none of the characters " + codeRanges);
    return out;
}

void PixelFace::setGlyph(std::uint32_t code, Glyph glyph) { glyphs_[code] = std::move(glyph); }

// The pointer leads into the map: adding other glyphs leaves it valid, while setGlyph for the same
// code changes what it shows.
const PixelFace::Glyph* PixelFace::glyph(std::uint32_t code) const {
    const auto it = glyphs_.find(code);
    return it == glyphs_.end() ? nullptr : &it->second;
}

void PixelFace::writeBdf(const std::filesystem::path& path) const {
    std::ofstream out(path);
    int width = 1, height = 1;
    for (const auto& [code, g] : glyphs_) {
        for (const std::string& row : g.rows) width = std::max(width, int(row.size()));
        height = std::max(height, int(g.rows.size()));
    }
    // The 8 after STARTPROPERTIES counts the property lines that follow, so adding a property
    // means raising it.
    out << "STARTFONT 2.1\n"
        << "FONT -" << family_ << "-Medium-R-Normal--" << pixelSize_ << "-" << pixelSize_ * 10 << "-75-75-C-0-ISO10646-1\n"
        << "SIZE " << pixelSize_ << " 75 75\n"
        << "FONTBOUNDINGBOX " << width << " " << height << " 0 " << -descent_ << "\n"
        << "STARTPROPERTIES 8\n"
        << "FAMILY_NAME " << quoted(family_) << "\n"
        << "COPYRIGHT " << quoted(copyright_) << "\n"
        << "PIXEL_SIZE " << pixelSize_ << "\n"
        << "POINT_SIZE " << pixelSize_ * 10 << "\n"
        << "FONT_ASCENT " << ascent_ << "\n"
        << "FONT_DESCENT " << descent_ << "\n"
        << "CHARSET_REGISTRY \"ISO10646\"\n"
        << "CHARSET_ENCODING \"1\"\n"
        << "ENDPROPERTIES\n"
        << "CHARS " << glyphs_.size() << "\n";
    for (const auto& [code, g] : glyphs_) {
        int w = 0;
        for (const std::string& row : g.rows) w = std::max(w, int(row.size()));
        const int h = static_cast<int>(g.rows.size());
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", unsigned(code));
        // SWIDTH is in thousandths of the text size: advance 6 at size 12 gives 500. The last BBX
        // number is the bottom edge relative to the baseline: top 9 with 11 rows gives -2.
        out << "STARTCHAR " << name << "\nENCODING " << code << "\n"
            << "SWIDTH " << g.advance * 1000 / pixelSize_ << " 0\nDWIDTH " << g.advance << " 0\n"
            << "BBX " << w << " " << h << " " << g.left << " " << g.top - h << "\nBITMAP\n";
        for (const std::string& row : g.rows) {
            // Rounded up to whole bytes, all clear: width 10 takes two bytes, and rows shorter
            // than w are padded with clear pixels.
            std::vector<unsigned char> bytes(std::size_t(w + 7) / 8);
            for (int x = 0; x < int(row.size()); ++x)
                if (row[x] == '#') bytes[x >> 3] |= static_cast<unsigned char>(0x80 >> (x & 7));
            for (unsigned char b : bytes) {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02X", b);
                out << hex;
            }
            out << "\n";
        }
        out << "ENDCHAR\n";
    }
    out << "ENDFONT\n";
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace assets
