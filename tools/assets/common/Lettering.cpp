#include "common/Lettering.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <stdexcept>

namespace assets {

namespace {
// The text's outline at a nominal pixel size, its origin on the baseline.
QPainterPath outlineOf(const std::string& fontFile, const QString& text) {
    QRawFont font(QString::fromStdString(fontFile), 100.0);
    if (!font.isValid()) throw std::runtime_error("cannot read the font " + fontFile);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    QPointF pen(0, 0);
    for (int i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return path;
}
}  // namespace

void Lettering::draw(QImage& target, const QRectF& box, const std::string& fontFile, const QString& text,
                     QRgb colour, int threshold) {
    const QPainterPath path = outlineOf(fontFile, text);
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty()) return;
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());

    QImage coverage(target.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    QPainter p(&coverage);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.center());
    p.scale(scale, scale);
    p.translate(-bounds.center());
    p.fillPath(path, Qt::black);
    p.end();

    for (int y = 0; y < target.height(); ++y) {
        const uchar* row = coverage.constScanLine(y);
        for (int x = 0; x < target.width(); ++x)
            if (row[x] >= threshold) target.setPixel(x, y, colour);
    }
}

}  // namespace assets
