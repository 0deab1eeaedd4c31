/*
 * Draws one of two fixed pictures in design units, which the painter's scale turns into pixels.
 * Later shapes cover earlier ones, and each shape uses the pen and brush set last, so the order of
 * the calls is part of the picture.
 */
#include "IconPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace launcher {

namespace {

// All drawing happens on a 64 x 64 design grid scaled to the requested size.
void paintTimes(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The sheet drawn next has the same size but lies 3 units up and to the left, so the shadow
    // shows only along the right and bottom edges.
    p.drawRoundedRect(QRectF(9, 7, 50, 54), 3, 3);  // shadow
    p.setBrush(QColor(0xF4, 0xF0, 0xE2));
    p.setPen(QPen(QColor(0x55, 0x50, 0x48), 1.2));
    p.drawRoundedRect(QRectF(6, 4, 50, 54), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1A, 0x1A, 0x1A));
    p.drawRect(QRectF(10, 8, 42, 10));  // nameplate
    p.setBrush(QColor(0xF4, 0xF0, 0xE2));
    // The blocks start at 14, 21.5, 29, 36.5 and 44; the last ends at 48.5, inside the nameplate's
    // right edge at 52.
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(14 + i * 7.5, 11, 4.5, 4));  // nameplate letters
    p.setBrush(QColor(0xB0, 0x1E, 0x1E));
    p.drawRect(QRectF(10, 20, 42, 2.5));  // red rule
    p.setBrush(QColor(0x3A, 0x3A, 0x3A));
    p.drawRect(QRectF(10, 25, 42, 4));  // headline
    p.setBrush(QColor(0x8A, 0x86, 0x7C));
    p.drawRect(QRectF(10, 32, 18, 14));  // photograph
    p.setBrush(QColor(0x6A, 0x66, 0x5E));
    for (int row = 0; row < 6; ++row) {
        p.drawRect(QRectF(31, 32 + row * 2.6, 21, 1.2));
        // Only rows 0 to 2 draw here, as the lines under the photograph; from row 3 on the width
        // is 0.
        p.drawRect(QRectF(10, 48.5 + (row % 3) * 2.6, row < 3 ? 18 : 0, 1.2));
    }
    for (int row = 0; row < 3; ++row) p.drawRect(QRectF(31, 48.5 + row * 2.6, 21, 1.2));
}

void paintCorvalis(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD9, 0xC8, 0x9E));
    p.drawEllipse(QRectF(3, 3, 58, 58));  // sand-coloured scope view
    // A figure among bystanders.
    p.setBrush(QColor(0x8C, 0x7B, 0x60));
    // x is the head's left edge. The body starts 1.5 units further left and is 3 units wider, so
    // both share one centre line.
    for (double x : {12.0, 46.0}) {
        p.drawEllipse(QRectF(x, 26, 7, 7));
        p.drawRoundedRect(QRectF(x - 1.5, 33, 10, 18), 3, 3);
    }
    p.setBrush(QColor(0x2B, 0x3A, 0x67));
    p.drawEllipse(QRectF(27, 21, 10, 10));
    p.drawRoundedRect(QRectF(25, 31, 14, 22), 4, 4);
    // The sight.
    QPen pen(QColor(0xC0, 0x10, 0x10), 2.6);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(18, 18, 28, 28));
    // Each line crosses the ring of radius 14 around (32, 32) and stops 8 units from the centre,
    // leaving the middle open.
    for (auto [x1, y1, x2, y2] : {std::tuple{32, 10, 32, 24}, {32, 40, 32, 54}, {10, 32, 24, 32}, {40, 32, 54, 32}})
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    p.setPen(QPen(QColor(0x20, 0x1C, 0x18), 2.4));
    p.drawEllipse(QRectF(3, 3, 58, 58));  // scope rim
}

}  // namespace

QImage IconPainter::paint(const QString& style, int size) {
    // Tested before anything is drawn: the null image is how the caller learns of an unknown
    // style.
    if (style != QLatin1String("times") && style != QLatin1String("corvalis")) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, size >= 24);
    p.scale(size / 64.0, size / 64.0);
    if (style == QLatin1String("times")) paintTimes(p);
    else paintCorvalis(p);
    return image;
}

}  // namespace launcher
