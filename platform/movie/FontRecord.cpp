/*
 * Converts a font to its binary records and reads the main one back. writeFont encodes the glyphs
 * first, because the offset table ahead of them needs their sizes, then appends codes, metrics,
 * bounds and kerning. readFont takes the same layout apart and checks the offsets before it slices
 * by them. fitsNarrowOffsets tells a caller which offset width writeFont can be asked for.
 */
#include "movie/FontRecord.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "movie/ByteReader.h"
#include "movie/ByteWriter.h"
#include "movie/GlyphShape.h"
#include "movie/MovieError.h"

namespace rt {

namespace {

// IEEE half precision, rounded towards zero; enough for alignment hints.
std::uint16_t toHalf(float value) {
    std::uint32_t f;
    std::memcpy(&f, &value, 4);
    std::uint16_t sign = std::uint16_t(f >> 16 & 0x8000);
    // Moves the exponent from the float bias of 127 to the half bias of 15: 0.5 has 126, which
    // becomes 14 and gives 0x3800.
    int exponent = int(f >> 23 & 0xFF) - 127 + 15;
    // Magnitudes below 2^-14 become a signed zero, with no subnormals. On the next line, those
    // from 65536 up become infinity, and so does NaN.
    if (exponent <= 0) return sign;
    if (exponent >= 31) return sign | 0x7C00;
    return std::uint16_t(sign | exponent << 10 | (f >> 13 & 0x3FF));
}

void writeRect(ByteWriter& out, const FontData::Rect& r) {
    // All four values share the width of the widest one: for 0, 700, -20 and 100 that is 11 bits,
    // because 700 is beyond the 10-bit maximum of 511.
    int bits = 1;
    for (std::int32_t v : {r.xMin, r.xMax, r.yMin, r.yMax}) bits = std::max(bits, ByteWriter::signedBits(v));
    // The width itself is stored in 5 bits, which end at 31.
    if (bits > 31) throw std::invalid_argument("glyph bounds too large");
    out.ub(5, bits);
    for (std::int32_t v : {r.xMin, r.xMax, r.yMin, r.yMax}) out.sb(bits, v);
    out.alignToByte();
}

FontData::Rect readRect(ByteReader& in) {
    int bits = static_cast<int>(in.ub(5));
    FontData::Rect r;
    r.xMin = in.sb(bits);
    r.xMax = in.sb(bits);
    r.yMin = in.sb(bits);
    r.yMax = in.sb(bits);
    // The next rectangle begins with a bit field, which does not align by itself, so the padding
    // has to be dropped here.
    in.alignToByte();
    return r;
}

std::vector<std::vector<std::uint8_t>> glyphShapes(const FontData& font) {
    std::vector<std::vector<std::uint8_t>> shapes;
    for (const FontData::Glyph& g : font.glyphs) {
        ByteWriter w;
        GlyphShape::write(g.path, w);
        shapes.push_back(w.take());
    }
    return shapes;
}

std::size_t shapeBytes(const std::vector<std::vector<std::uint8_t>>& shapes) {
    std::size_t total = 0;
    for (const auto& s : shapes) total += s.size();
    return total;
}

}  // namespace

bool FontRecord::fitsNarrowOffsets(const FontData& font) {
    // The table has one entry more than there are glyphs. Its last entry, the end of the shapes,
    // is the largest offset and equals this sum. The glyphs are encoded just to be measured, so a
    // path that GlyphShape::write rejects throws here too.
    return (font.glyphs.size() + 1) * 2 + shapeBytes(glyphShapes(font)) <= 0xFFFF;
}

std::vector<std::uint8_t> FontRecord::writeFont(std::uint16_t id, const FontData& font, bool wideOffsets) {
    if (font.family.size() > 255) throw std::invalid_argument("font family name longer than 255 bytes");
    if (font.glyphs.size() > 0xFFFF) throw std::invalid_argument("font has more than 65535 glyphs");
    std::vector<std::vector<std::uint8_t>> shapes = glyphShapes(font);
    std::size_t width = wideOffsets ? 4 : 2;
    std::size_t tableSize = (font.glyphs.size() + 1) * width;
    if (tableSize + shapeBytes(shapes) > (wideOffsets ? 0xFFFFFFFFu : 0xFFFFu))
        throw std::invalid_argument("font " + font.family + " does not fit 16-bit offsets");

    ByteWriter out;
    out.u16(id);
    // Codes take 16 bits whichever offset width is chosen; only the offset flag varies.
    out.u8(kHasLayout | kWideCodes | (wideOffsets ? kWideOffsets : 0));
    out.u8(1);  // Latin
    out.u8(std::uint8_t(font.family.size()));
    out.bytes({reinterpret_cast<const std::uint8_t*>(font.family.data()), font.family.size()});
    out.u16(std::uint16_t(font.glyphs.size()));
    auto offset = [&](std::size_t v) { wideOffsets ? out.u32(std::uint32_t(v)) : out.u16(std::uint16_t(v)); };
    // Offsets count from the start of the table, so the first shape lies right behind it. Two
    // glyphs of 10 and 12 bytes with 2-byte offsets give 6, 16 and, for the code table, 28.
    std::size_t at = tableSize;
    for (const auto& s : shapes) {
        offset(at);
        at += s.size();
    }
    offset(at);  // the code table follows the shapes
    for (const auto& s : shapes) out.bytes(s);
    // Codes, advances and bounds are separate lists in glyph order, not one record for each glyph,
    // so readFont has to loop over them in this same sequence.
    for (const FontData::Glyph& g : font.glyphs) out.u16(g.code);
    out.s16(font.ascent);
    out.s16(font.descent);
    out.s16(font.leading);
    for (const FontData::Glyph& g : font.glyphs) out.s16(g.advance);
    for (const FontData::Glyph& g : font.glyphs) writeRect(out, g.bounds);
    if (font.kerning.size() > 0xFFFF) throw std::invalid_argument("too many kerning pairs");
    out.u16(std::uint16_t(font.kerning.size()));
    for (const FontData::Kerning& k : font.kerning) {
        out.u16(k.code1);
        out.u16(k.code2);
        out.s16(k.adjustment);
    }
    return out.take();
}

std::vector<std::uint8_t> FontRecord::writeAlignZones(std::uint16_t id, const FontData& font) {
    ByteWriter out;
    out.u16(id);
    out.u8(0);  // thin
    for (const FontData::Glyph& g : font.glyphs) {
        // A float, so that the integer bounds divide into fractions of the em. Each axis is then
        // written as its minimum and its extent.
        float em = FontData::kEmUnits;
        out.u8(2);
        out.u16(toHalf(g.bounds.xMin / em));
        out.u16(toHalf((g.bounds.xMax - g.bounds.xMin) / em));
        out.u16(toHalf(g.bounds.yMin / em));
        out.u16(toHalf((g.bounds.yMax - g.bounds.yMin) / em));
        out.u8(0x03);
    }
    return out.take();
}

std::vector<std::uint8_t> FontRecord::writeName(std::uint16_t id, const FontData& font) {
    ByteWriter out;
    out.u16(id);
    out.string(font.displayName);
    out.string(font.copyright);
    return out.take();
}

std::shared_ptr<FontData> FontRecord::readFont(ByteReader& tag) {
    auto font = std::make_shared<FontData>();
    std::uint8_t flags = tag.u8();
    bool wideOffsets = flags & kWideOffsets, wideCodes = flags & kWideCodes, layout = flags & kHasLayout;
    tag.u8();  // language
    std::span<const std::uint8_t> name = tag.bytes(tag.u8());
    font->family.assign(name.begin(), name.end());
    // The stated length may take in a zero byte; the name ends at the first one.
    if (auto zero = font->family.find('\0'); zero != std::string::npos) font->family.resize(zero);
    std::size_t count = tag.u16();

    // Offsets count from the start of the offset table, which runs to the end of the tag.
    std::span<const std::uint8_t> table = tag.rest();
    ByteReader offsets(table, MovieError::format("{} offset table", {tag.what()}));
    std::size_t width = wideOffsets ? 4 : 2;
    offsets.require((count + 1) * width);  // before anything is sized by count
    std::vector<std::size_t> starts(count + 1);
    for (std::size_t& s : starts) s = wideOffsets ? offsets.u32() : offsets.u16();
    // The first offset may not point into the table, and no later one may lie before its
    // predecessor, so the slice lengths below cannot go negative. Equal offsets pass this check,
    // but the empty slice they give fails in GlyphShape::read, which needs a header byte.
    std::size_t previous = (count + 1) * width;
    for (std::size_t i = 0; i <= count; ++i) {
        if (starts[i] < previous || starts[i] > table.size())
            offsets.fail("glyph or code-table offset {} outside the tag", {starts[i]});
        previous = starts[i];
    }

    font->glyphs.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        ByteReader shape(table.subspan(starts[i], starts[i + 1] - starts[i]),
                         MovieError::format("{} glyph {}", {tag.what(), i}));
        font->glyphs[i].path = GlyphShape::read(shape);
    }
    // The extra last offset serves twice: it ends the final shape and starts the code table. With
    // no glyphs it is the only entry.
    ByteReader rest(table.subspan(starts[count]), MovieError::format("{} code table", {tag.what()}));
    for (FontData::Glyph& g : font->glyphs) g.code = wideCodes ? rest.u16() : rest.u8();
    // Without this flag the record ends after the codes, and metrics, bounds and kerning stay as
    // FontData sets them up.
    if (layout) {
        font->ascent = rest.s16();
        font->descent = rest.s16();
        font->leading = rest.s16();
        for (FontData::Glyph& g : font->glyphs) g.advance = rest.s16();
        for (FontData::Glyph& g : font->glyphs) g.bounds = readRect(rest);
        std::size_t pairs = rest.u16();
        // A pair is two codes and a 16-bit adjustment, so 6 bytes with wide codes and 4 with
        // narrow ones.
        rest.require(pairs * (wideCodes ? 6 : 4));  // before the list is sized
        font->kerning.resize(pairs);
        for (FontData::Kerning& k : font->kerning) {
            k.code1 = wideCodes ? rest.u16() : rest.u8();
            k.code2 = wideCodes ? rest.u16() : rest.u8();
            k.adjustment = rest.s16();
        }
    }
    return font;
}

}  // namespace rt
