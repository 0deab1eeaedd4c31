/*
 * Turns the characters wanted from a font file into glyph paths, metrics and kerning in one common
 * unit. load() opens the face, works out how many glyph units a font unit or a pixel is worth, and
 * then loads each code by one of two routes. Scalable faces have their contours walked by
 * FreeType, which calls back into a sink that collects path commands; bitmap faces are rendered to
 * pixels whose edges are traced into loops. Both routes end in the same path form and the same
 * bounds calculation, so later steps need not tell them apart.
 */
#include "FontFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include FT_OUTLINE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>

#include "FreeTypeFace.h"
#include "PixelOutline.h"

namespace rt {
namespace {

using Command = FontData::PathCommand;

// Rounds to the nearest integer and saturates, so 40000 becomes 32767 instead of wrapping to a
// negative value.
std::int16_t clamp16(double v) {
    return static_cast<std::int16_t>(std::clamp(std::lround(v), long(std::numeric_limits<std::int16_t>::min()),
                                                long(std::numeric_limits<std::int16_t>::max())));
}

// FT_Error_String returns null when FreeType was built without its message table, hence the
// numeric fallback.
std::string errorText(FT_Error code) {
    const char* text = FT_Error_String(code);
    return text ? text : "FreeType error " + std::to_string(code);
}

// Converts FreeType outline callbacks into glyph-unit path commands: font units times `unit`,
// y flipped so that it grows downwards.
struct OutlineSink {
    double unit = 1;
    double tolerance = 1;  // glyph units a cubic's quadratics may stray from it
    std::vector<Command> path;
    // The MoveTo of the contour being built, which closeContour() compares with the path's last
    // point.
    Command start;
    // The previous segment's end in unrounded font units. FreeType passes a callback only the new
    // points, so cubicTo() takes its starting point from here.
    FT_Vector last{};

    std::int32_t gx(double x) const { return static_cast<std::int32_t>(std::lround(x * unit)); }
    std::int32_t gy(double y) const { return static_cast<std::int32_t>(std::lround(-y * unit)); }

    // Adds a closing line only where the contour does not already end at its start. moveTo() calls
    // it for the contour before, and loadOutlineGlyph() for the last one, which no further
    // moveTo() follows.
    void closeContour() {
        if (!path.empty() && (path.back().x != start.x || path.back().y != start.y))
            path.push_back({Command::LineTo, start.x, start.y});
    }

    // The four callbacks return 0 to let FreeType go on; another value would abort the walk.
    static int moveTo(const FT_Vector* to, void* user) {
        auto* s = static_cast<OutlineSink*>(user);
        // Must come before `start` is overwritten, as it still needs the old contour's first
        // point.
        s->closeContour();
        s->start = {Command::MoveTo, s->gx(to->x), s->gy(to->y)};
        s->path.push_back(s->start);
        s->last = *to;
        return 0;
    }
    static int lineTo(const FT_Vector* to, void* user) {
        auto* s = static_cast<OutlineSink*>(user);
        s->path.push_back({Command::LineTo, s->gx(to->x), s->gy(to->y)});
        s->last = *to;
        return 0;
    }
    static int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto* s = static_cast<OutlineSink*>(user);
        // The end point comes first in a command and the control point second, the reverse of
        // FreeType's argument order.
        s->path.push_back({Command::QuadTo, s->gx(to->x), s->gy(to->y), s->gx(control->x), s->gy(control->y)});
        s->last = *to;
        return 0;
    }
    // A cubic becomes n quadratics over equal parameter steps. The distance between a cubic and
    // the quadratic through its ends with control (3(c1 + c2) - p0 - p3) / 4 is at most
    // sqrt(3)/36 |p3 - 3 c2 + 3 c1 - p0|, and that third difference shrinks with 1/n^3.
    static int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        auto* s = static_cast<OutlineSink*>(user);
        const double p0x = s->last.x, p0y = s->last.y;
        const double dx = to->x - 3.0 * c2->x + 3.0 * c1->x - p0x, dy = to->y - 3.0 * c2->y + 3.0 * c1->y - p0y;
        const double err = std::sqrt(3.0) / 36.0 * std::hypot(dx, dy) * s->unit;
        // Cutting into n pieces divides the error by n cubed. With an error of 1000 units and a
        // tolerance of 128, the cube root of 7.8 is 1.98, so two pieces are used, each off by at
        // most 125. A cubic with no error gives 0, which the clamp raises to 1 so that the segment
        // is still drawn.
        const int n = std::clamp(static_cast<int>(std::ceil(std::cbrt(err / s->tolerance))), 1, 64);
        auto at = [&](double t, double a, double b, double c, double d) {
            const double u = 1 - t;
            return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
        };
        // The cubic's derivative by t, used to find the control points of each piece.
        auto slope = [&](double t, double a, double b, double c, double d) {
            const double u = 1 - t;
            return 3 * (u * u * (b - a) + 2 * u * t * (c - b) + t * t * (d - c));
        };
        for (int i = 0; i < n; ++i) {
            // `h` is a third of the step because a cubic's inner control point lies a third of the
            // derivative, scaled by the parameter length, away from its end.
            const double t0 = double(i) / n, t1 = double(i + 1) / n, h = (t1 - t0) / 3;
            // The piece's own cubic control points, from the ends and the derivative there.
            const double ax = at(t0, p0x, c1->x, c2->x, to->x), ay = at(t0, p0y, c1->y, c2->y, to->y);
            const double dxp = at(t1, p0x, c1->x, c2->x, to->x), dyp = at(t1, p0y, c1->y, c2->y, to->y);
            const double bx = ax + h * slope(t0, p0x, c1->x, c2->x, to->x), by = ay + h * slope(t0, p0y, c1->y, c2->y, to->y);
            const double cx = dxp - h * slope(t1, p0x, c1->x, c2->x, to->x), cy = dyp - h * slope(t1, p0y, c1->y, c2->y, to->y);
            // Applies the control formula above to this piece, whose ends are a and dxp/dyp and
            // whose inner controls are b and c.
            const double qx = (3 * (bx + cx) - ax - dxp) / 4, qy = (3 * (by + cy) - ay - dyp) / 4;
            const bool lastPiece = i + 1 == n;
            // The last piece takes the given end point itself rather than the computed one, so
            // floating-point error cannot round it to a different unit and leave a gap.
            const std::int32_t ex = lastPiece ? s->gx(to->x) : s->gx(dxp), ey = lastPiece ? s->gy(to->y) : s->gy(dyp);
            s->path.push_back({Command::QuadTo, ex, ey, s->gx(qx), s->gy(qy)});
        }
        s->last = *to;
        return 0;
    }
};

// Control points count too. A quadratic stays within the hull of its three points, so the box
// surely holds the curve, though it can be larger than the curve needs.
FontData::Rect boundsOf(const std::vector<Command>& path) {
    if (path.empty()) return {};
    // Starts inside out, so that the first point taken replaces all four limits.
    FontData::Rect r{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
    auto take = [&r](std::int32_t x, std::int32_t y) {
        r.xMin = std::min(r.xMin, x), r.xMax = std::max(r.xMax, x);
        r.yMin = std::min(r.yMin, y), r.yMax = std::max(r.yMax, y);
    };
    for (const Command& c : path) {
        take(c.x, c.y);
        if (c.kind == Command::QuadTo) take(c.cx, c.cy);
    }
    return r;
}

// False makes load() skip the character. FT_LOAD_NO_SCALE keeps the advance and the points in font
// units, so `unit` alone converts them.
bool loadOutlineGlyph(FT_Face face, FT_UInt index, double unit, double tolerance, FontData::Glyph& glyph) {
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    glyph.advance = clamp16(slot->advance.x * unit);
    // A glyph in another format keeps its advance and gets an empty path.
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return true;
    OutlineSink sink;
    sink.unit = unit;
    sink.tolerance = tolerance;
    // Zeroing also sets `shift` and `delta` to 0, so points reach the callbacks unaltered.
    FT_Outline_Funcs funcs{};
    funcs.move_to = &OutlineSink::moveTo;
    funcs.line_to = &OutlineSink::lineTo;
    funcs.conic_to = &OutlineSink::conicTo;
    funcs.cubic_to = &OutlineSink::cubicTo;
    if (FT_Outline_Decompose(&slot->outline, &funcs, &sink) != 0) return false;
    sink.closeContour();
    glyph.path = std::move(sink.path);
    glyph.bounds = boundsOf(glyph.path);
    return true;
}

bool loadPixelGlyph(FT_Face face, FT_UInt index, double unit, FontData::Glyph& glyph) {
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    // The advance is in 64ths of a pixel here: 512 is 8 pixels, which at a design size of 16 (1280
    // units a pixel) gives 10240.
    glyph.advance = clamp16((slot->advance.x / 64.0) * unit);
    const FT_Bitmap& bm = slot->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    // A blank glyph such as a space still counts as loaded, with its advance and no path.
    if (w == 0 || h == 0 || !bm.buffer) return true;
    std::vector<bool> filled(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        // Rows are `pitch` bytes apart, which can exceed what the width needs because of padding.
        const unsigned char* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
        for (int x = 0; x < w; ++x) {
            // Mono bitmaps pack eight pixels into a byte, leftmost in the highest bit: x = 10 is
            // bit 5 of byte 1. Other modes are read as one byte per pixel, set from half intensity
            // up.
            const bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1
                                                                 : row[x] >= 128;
            filled[std::size_t(y) * w + x] = on;
        }
    }
    // Pixel (x, y) of the bitmap lies at (left + x, y - top) pixels from the origin, y down.
    auto gx = [&](int x) { return static_cast<std::int32_t>(std::lround((slot->bitmap_left + x) * unit)); };
    // `bitmap_top` counts upwards from the baseline to the top row. With a top of 12 and 1280
    // units a pixel, row 0 lies at -15360.
    auto gy = [&](int y) { return static_cast<std::int32_t>(std::lround((y - slot->bitmap_top) * unit)); };
    // loop[0] exists because trace() drops loops of fewer than four corners. The loops do not
    // repeat their first corner, so the closing line is added here.
    for (const PixelOutline::Loop& loop : PixelOutline::trace(filled, w, h)) {
        glyph.path.push_back({Command::MoveTo, gx(loop[0].x), gy(loop[0].y)});
        for (std::size_t i = 1; i < loop.size(); ++i) glyph.path.push_back({Command::LineTo, gx(loop[i].x), gy(loop[i].y)});
        glyph.path.push_back({Command::LineTo, gx(loop[0].x), gy(loop[0].y)});
    }
    glyph.bounds = boundsOf(glyph.path);
    return true;
}

// A UTF-8 string from a name table entry (UTF-16BE for Unicode and Windows names, else Latin-1).
std::string nameText(const FT_SfntName& name) {
    std::u32string chars;
    const bool wide = name.platform_id == TT_PLATFORM_MICROSOFT || name.platform_id == TT_PLATFORM_APPLE_UNICODE;
    if (wide) {
        // Joins two bytes, high one first; the bound on i + 1 ignores an odd byte at the end.
        for (FT_UInt i = 0; i + 1 < name.string_len; i += 2) chars.push_back(char32_t(name.string[i] << 8 | name.string[i + 1]));
    } else {
        for (FT_UInt i = 0; i < name.string_len; ++i) chars.push_back(name.string[i]);
    }
    std::string out;
    // Spreads each value over one, two or three bytes by its size: A9 becomes C2 A9.
    for (char32_t c : chars) {
        if (c < 0x80) out += char(c);
        else if (c < 0x800) out += char(0xC0 | (c >> 6)), out += char(0x80 | (c & 0x3F));
        else out += char(0xE0 | (c >> 12)), out += char(0x80 | ((c >> 6) & 0x3F)), out += char(0x80 | (c & 0x3F));
    }
    return out;
}

std::string copyrightOf(FT_Face face) {
    if (FT_IS_SFNT(face)) {
        std::string fallback;
        for (FT_UInt i = 0, n = FT_Get_Sfnt_Name_Count(face); i < n; ++i) {
            FT_SfntName name;
            if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_COPYRIGHT) continue;
            if (name.platform_id == TT_PLATFORM_MICROSOFT) return nameText(name);
            if (fallback.empty()) fallback = nameText(name);
        }
        return fallback;
    }
    BDF_PropertyRec property;
    // The value is a union, so the type must be checked before `atom` is read as a string.
    if (FT_Get_BDF_Property(face, "COPYRIGHT", &property) == 0 && property.type == BDF_PROPERTY_TYPE_ATOM && property.u.atom)
        return property.u.atom;
    return {};
}

}  // namespace

std::vector<CodeRange> CodeRange::parseList(const std::string& text) {
    std::vector<CodeRange> ranges;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        const std::size_t dash = item.find('-');
        // Without a dash, `dash` is npos and substr() yields the whole item; the range then starts
        // and ends at the same code.
        const unsigned long first = std::stoul(item.substr(0, dash), nullptr, 16);
        const unsigned long last = dash == std::string::npos ? first : std::stoul(item.substr(dash + 1), nullptr, 16);
        // Checked before narrowing to 16 bits, which would turn 10041 into 0041.
        if (first > last || last > 0xFFFF) throw std::invalid_argument("bad code range " + item);
        ranges.push_back({std::uint16_t(first), std::uint16_t(last)});
    }
    // Empty text gives getline no item at all, so the loop above never runs and this is where it
    // is caught.
    if (ranges.empty()) throw std::invalid_argument("no code ranges");
    return ranges;
}

std::shared_ptr<FontData> FontFile::load(const std::string& path, const std::string& family,
                                         const std::vector<CodeRange>& codeRanges, int designSize,
                                         std::string* error) {
    auto fail = [&](const std::string& message) -> std::shared_ptr<FontData> {
        if (error) *error = path + ": " + message;
        return nullptr;
    };
    // Both the pixel size in glyph units and the curve tolerance divide by this.
    if (designSize <= 0) return fail("the design size must be positive");

    // Closes the face on each return path, so what the result keeps must be copied out of it
    // first.
    FreeTypeFace ft;
    if (FT_Error e = ft.open(path)) return fail(errorText(e));
    FT_Face face = ft.face();
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);  // keeps the font's own map where it has no Unicode one

    auto font = std::make_shared<FontData>();
    font->family = family;
    font->displayName = face->family_name ? face->family_name : family;
    font->copyright = copyrightOf(face);

    const bool outline = FT_IS_SCALABLE(face);
    double unit = 0;  // glyph units per font unit (outline) or per pixel (bitmap)
    if (outline) {
        if (face->units_per_EM == 0) return fail("the font has no em size");
        // An em of 1000 gives 20.48, so an ascender of 800 becomes 16384.
        unit = double(FontData::kEmUnits) / face->units_per_EM;
        font->ascent = clamp16(face->ascender * unit);
        // FreeType gives a descender below the baseline as negative; it is stored as a positive
        // depth.
        font->descent = clamp16(-face->descender * unit);
        // The line height beyond ascent and descent: 1200 - (800 + 200) leaves 200 font units, or
        // 4096. A height below their sum gives 0.
        font->leading = clamp16(std::max(0, face->height - (face->ascender - face->descender)) * unit);
    } else {
        if (face->num_fixed_sizes <= 0) return fail("the font has neither outlines nor bitmaps");
        // Must precede the metrics below and the glyph loads, which both use the selected strike.
        ft.selectNearestStrike(designSize);
        // Based on the design size and not the strike's height, so a pixel has the same worth
        // whichever strike was nearest.
        unit = double(FontData::kEmUnits) / designSize;
        font->ascent = clamp16(face->size->metrics.ascender / 64.0 * unit);
        font->descent = clamp16(-face->size->metrics.descender / 64.0 * unit);
        font->leading = 0;
    }
    // A tenth of a pixel in glyph units, 128 at a design size of 16.
    const double tolerance = 0.1 * FontData::kEmUnits / designSize;

    // The set merges overlapping ranges and puts the glyphs in ascending code order.
    std::set<std::uint16_t> codes;
    // The counter is 32 bits wide because a 16-bit one would wrap after FFFF and never end the
    // loop.
    for (const CodeRange& range : codeRanges)
        for (std::uint32_t c = range.first; c <= range.last; ++c) codes.insert(static_cast<std::uint16_t>(c));

    // Runs parallel to font->glyphs: an index is added only together with its glyph, and the
    // kerning loop relies on equal positions.
    std::vector<FT_UInt> indices;
    for (std::uint16_t code : codes) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        // Index 0 is FreeType's answer for a code the font does not map.
        if (index == 0) continue;
        FontData::Glyph glyph;
        glyph.code = code;
        const bool ok = outline ? loadOutlineGlyph(face, index, unit, tolerance, glyph) : loadPixelGlyph(face, index, unit, glyph);
        if (!ok) continue;
        font->glyphs.push_back(std::move(glyph));
        indices.push_back(index);
    }
    if (font->glyphs.empty()) return fail("the font has none of the requested characters");

    // Tries every ordered pair, since kerning differs between left-right and right-left; 95 glyphs
    // take 9,025 lookups. Pairs with no adjustment are left out.
    if (outline && FT_HAS_KERNING(face)) {
        for (std::size_t i = 0; i < indices.size(); ++i) {
            for (std::size_t j = 0; j < indices.size(); ++j) {
                FT_Vector k;
                if (FT_Get_Kerning(face, indices[i], indices[j], FT_KERNING_UNSCALED, &k) != 0 || k.x == 0) continue;
                // Unscaled kerning is in font units, so the same factor applies: -80 in an em of
                // 1000 becomes -1638.
                font->kerning.push_back({font->glyphs[i].code, font->glyphs[j].code, clamp16(k.x * unit)});
            }
        }
    }
    return font;
}

}  // namespace rt
