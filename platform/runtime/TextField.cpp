#include "TextField.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "Font.h"
#include "TextLayout.h"

namespace rt {
namespace {

TextLayout layoutOf(const TextField& field, const FontData* font) {
    const double wrap = field.wordWrap ? std::max(1, field.width - 2 * TextField::kGutter) : 0;
    return TextLayout(font, field.size, wrap, field.text);
}

// A glyph outline as a Qt path in pixels, the origin at (x, y) on the baseline.
QPainterPath glyphPath(const FontData::Glyph& glyph, double scale, double x, double y) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const FontData::PathCommand& cmd : glyph.path) {
        const QPointF to(x + cmd.x * scale, y + cmd.y * scale);
        switch (cmd.kind) {
        case FontData::PathCommand::MoveTo: path.moveTo(to); break;
        case FontData::PathCommand::LineTo: path.lineTo(to); break;
        case FontData::PathCommand::QuadTo: path.quadTo(QPointF(x + cmd.cx * scale, y + cmd.cy * scale), to); break;
        }
    }
    return path;
}

}  // namespace

int TextField::height() const {
    const std::shared_ptr<const FontData> font = Font::find(this->font);
    const TextLayout layout = layoutOf(*this, font.get());
    return static_cast<int>(std::ceil(layout.textHeight() - 1e-9)) + 2 * kGutter;
}

int TextField::lineCount() const {
    const std::shared_ptr<const FontData> font = Font::find(this->font);
    return static_cast<int>(layoutOf(*this, font.get()).lines().size());
}

BitmapData TextField::render() const {
    const std::shared_ptr<const FontData> font = Font::find(this->font);
    const TextLayout layout = layoutOf(*this, font.get());
    const int fieldHeight = static_cast<int>(std::ceil(layout.textHeight() - 1e-9)) + 2 * kGutter;
    BitmapData out(width, fieldHeight);
    if (!font || out.isNull()) return out;

    // Qt paints straight into the bitmap's premultiplied store.
    QImage image(reinterpret_cast<uchar*>(out.pixels()), out.width(), out.height(),
                 out.width() * 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);

    const double scale = size / FontData::kEmUnits;
    const double room = width - 2 * kGutter;
    const QColor textColour = QColor::fromRgb(color & 0xFFFFFF);
    for (std::size_t i = 0; i < layout.lines().size(); ++i) {
        const TextLayout::Line& line = layout.lines()[i];
        double left = kGutter;
        if (align == Align::Center) left += (room - line.width) / 2;
        else if (align == Align::Right) left += room - line.width;
        // Pen positions and the baseline fall on whole pixels, so that fonts drawn on a pixel
        // grid stay crisp at their design size.
        const double baseline = std::round(kGutter + layout.ascent() + i * layout.lineHeight());
        for (const TextLayout::PlacedGlyph& placed : line.glyphs) {
            const FontData::Glyph& glyph = font->glyphs[placed.glyph];
            if (glyph.path.empty()) continue;
            const double x = std::floor(left + placed.x + 0.5);
            if (shadow) painter.fillPath(glyphPath(glyph, scale, x + 1, baseline + 1), QColor::fromRgb(*shadow & 0xFFFFFF));
        }
        for (const TextLayout::PlacedGlyph& placed : line.glyphs) {
            const FontData::Glyph& glyph = font->glyphs[placed.glyph];
            if (glyph.path.empty()) continue;
            const double x = std::floor(left + placed.x + 0.5);
            painter.fillPath(glyphPath(glyph, scale, x, baseline), textColour);
        }
    }
    return out;
}

}  // namespace rt
