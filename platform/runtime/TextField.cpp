/*
 * Lays the text out afresh on each call and keeps nothing between calls, so a changed field takes
 * effect at the next one. height(), lineCount() and render() share layoutOf, and fieldHeight gives
 * both the reported height and the bitmap's, so the two agree. render() then walks the lines,
 * snaps each glyph's origin to a whole pixel, has it rasterized to a coverage mask and blends that
 * mask into the bitmap.
 */
#include "TextField.h"

#include <algorithm>
#include <cmath>

#include "Font.h"
#include "GlyphRasterizer.h"
#include "PixelOps.h"
#include "TextLayout.h"

namespace rt {
namespace {

TextLayout layoutOf(const TextField& field, const FontData* font) {
    // At least 1, because TextLayout takes 0 or less as no wrapping: a field 4 pixels wide would
    // otherwise stop wrapping.
    const double wrap = field.wordWrap ? std::max(1, field.width - 2 * TextField::kGutter) : 0;
    return TextLayout(font, field.size, wrap, field.text);
}

int fieldHeight(const TextLayout& layout) {
    // The 1e-9 absorbs floating-point error: a text height of 20.0000000001 gives 20 + 4 = 24, not
    // 25.
    return static_cast<int>(std::ceil(layout.textHeight() - 1e-9)) + 2 * TextField::kGutter;
}

// Lays the colour over the bitmap wherever the mask covers it, in proportion to the coverage.
void paintMask(BitmapData& out, const GlyphRasterizer::Mask& mask, std::uint32_t rgb) {
    const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    for (int y = 0; y < mask.height; ++y) {
        std::uint32_t* row = out.scanLine(mask.top + y) + mask.left;
        for (int x = 0; x < mask.width; ++x) {
            const std::uint32_t a = mask.at(x, y);
            if (a == 0) continue;
            const std::uint32_t source = pixel::pack(a, pixel::div255(r * a), pixel::div255(g * a), pixel::div255(b * a));
            row[x] = pixel::over(source, row[x]);
        }
    }
}

}  // namespace

int TextField::height() const {
    const std::shared_ptr<const FontData> font = Font::find(this->font);
    return fieldHeight(layoutOf(*this, font.get()));
}

int TextField::lineCount() const {
    const std::shared_ptr<const FontData> font = Font::find(this->font);
    return static_cast<int>(layoutOf(*this, font.get()).lines().size());
}

BitmapData TextField::render() const {
    const std::shared_ptr<const FontData> font = Font::find(this->font);
    const TextLayout layout = layoutOf(*this, font.get());
    BitmapData out(width, fieldHeight(layout));
    if (!font || out.isNull()) return out;

    // paintMask does no bounds check of its own, so masks have to lie inside this rectangle.
    const IntRect whole{0, 0, out.width(), out.height()};
    const GlyphRasterizer::Mode mode = smooth ? GlyphRasterizer::Mode::Smooth : GlyphRasterizer::Mode::Crisp;
    const double room = width - 2 * kGutter;
    // The shadow goes under every glyph of a line, so it is drawn first.
    auto drawLine = [&](const TextLayout::Line& line, int baseline, int shift, std::uint32_t rgb) {
        double left = kGutter;
        if (align == Align::Center) left += (room - line.width) / 2;
        else if (align == Align::Right) left += room - line.width;
        for (const TextLayout::PlacedGlyph& placed : line.glyphs) {
            const FontData::Glyph& glyph = font->glyphs[placed.glyph];
            if (glyph.path.empty()) continue;
            const int x = static_cast<int>(std::floor(left + placed.x + 0.5));
            paintMask(out, GlyphRasterizer::rasterize(glyph, size, x + shift, baseline + shift, whole, mode), rgb);
        }
    };
    for (std::size_t i = 0; i < layout.lines().size(); ++i) {
        // Rounded from the exact position, not from the previous baseline, so errors don't add up:
        // ascent 8 and line height 10.4 give 10, 20, 31.
        const int baseline = static_cast<int>(std::round(kGutter + layout.ascent() + i * layout.lineHeight()));
        if (shadow) drawLine(layout.lines()[i], baseline, 1, *shadow & 0xFFFFFF);
        drawLine(layout.lines()[i], baseline, 0, color & 0xFFFFFF);
    }
    return out;
}

}  // namespace rt
