/*
 * Turns text into one vector outline and paints any outline as hard-edged pixels. draw() is
 * outline() followed by fill(), and callers can add shapes to the path between the two.
 */
#include "common/Lettering.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <stdexcept>

namespace assets {

QPainterPath Lettering::outline(const std::string& fontFile, const QString& text, double* advance) {
    QRawFont font(QString::fromStdString(fontFile), 100.0);
    if (!font.isValid()) throw std::runtime_error("cannot read the font " + fontFile);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    QPointF pen(0, 0);
    for (int i = 0; i < glyphs.size(); ++i) {
        // Glyphs are placed one after another by their own advances.
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    if (advance) *advance = pen.x();
    return path;
}

void Lettering::draw(QImage& target, const QRectF& box, const std::string& fontFile, const QString& text,
                     QRgb colour, int threshold) {
    fill(target, box, outline(fontFile, text), colour, threshold);
}

void Lettering::fill(QImage& target, const QRectF& box, const QPainterPath& outline, QRgb colour, int threshold) {
    // Font contours and added shapes may overlap: fill everything any of them covers.
    QPainterPath path = outline;
    // The default odd-even rule would leave holes where contours overlap.
    path.setFillRule(Qt::WindingFill);
    const QRectF bounds = path.boundingRect();
    // Blank text has no area, and would otherwise divide by zero below.
    if (bounds.isEmpty()) return;
    // The smaller ratio keeps the proportions: a 100 x 50 outline in a 200 x 50 box gets scale 1,
    // not 2.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());

    QImage coverage(target.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    QPainter p(&coverage);
    p.setRenderHint(QPainter::Antialiasing);
    // Points pass through these in reverse: centred on the origin, scaled, then moved to the box's
    // centre.
    p.translate(box.center());
    p.scale(scale, scale);
    p.translate(-bounds.center());
    p.fillPath(path, Qt::black);
    p.end();

    for (int y = 0; y < target.height(); ++y) {
        const uchar* row = coverage.constScanLine(y);
        // Coverage only decides whether a pixel is set: at threshold 110, 109 leaves it alone and
        // 110 replaces it with the full colour.
        for (int x = 0; x < target.width(); ++x)
            if (row[x] >= threshold) target.setPixel(x, y, colour);
    }
}

}  // namespace assets
