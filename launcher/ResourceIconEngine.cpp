/*
 * Answers icon requests by choosing a stored size with bestFit, decoding that PNG and shrinking it
 * if it exceeds the request. pixmap does this work and paint centres what it returns; mode and
 * state do not change the picture. The search in bestFit relies on the constructor having sorted
 * the sizes.
 */
#include "ResourceIconEngine.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace launcher {

ResourceIconEngine::ResourceIconEngine(QString pattern, QList<int> sizes)
    : pattern_(std::move(pattern)), sizes_(std::move(sizes)) {
    std::sort(sizes_.begin(), sizes_.end());
}

QList<QSize> ResourceIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> out;
    for (int side : sizes_) out.append(QSize(side, side));
    return out;
}

int ResourceIconEngine::bestFit(const QSize& size) const {
    for (int side : sizes_)
        if (side >= size.width() && side >= size.height()) return side;
    // Reached when the request exceeds every stored size: with 256 as the largest, 300 x 300 gets
    // 256. The 0 for an empty list makes pixmap return a null picture.
    return sizes_.isEmpty() ? 0 : sizes_.last();
}

QSize ResourceIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const int side = bestFit(size);
    return QSize(side, side).boundedTo(size);
}

QPixmap ResourceIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    const int side = bestFit(size);
    if (side == 0 || size.isEmpty()) return {};
    QImageReader reader(pattern_.arg(side), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) return {};
    // Pictures are only ever shrunk. A 256 picture for a 300 x 300 request stays as it is, and
    // paint leaves 22 pixels on each side.
    if (image.width() > size.width() || image.height() > size.height())
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(std::move(image));
}

void ResourceIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const QPixmap picture = pixmap(rect.size(), mode, state);
    if (picture.isNull()) return;
    const QSize at = (rect.size() - picture.size()) / 2;
    painter->drawPixmap(rect.topLeft() + QPoint(at.width(), at.height()), picture);
}

QIconEngine* ResourceIconEngine::clone() const { return new ResourceIconEngine(pattern_, sizes_); }

QString ResourceIconEngine::key() const { return QStringLiteral("ResourceIconEngine"); }

}  // namespace launcher
