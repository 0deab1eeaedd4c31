#pragma once
#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

namespace launcher {

// The window icon: a set of square PNG pictures in the program's resources, one per size, read
// again at each request and never kept. The window system takes its copy of every size when the
// window is made, so the decoded pictures are not held for the life of the program. The PNG
// reader is named outright, so no image format plugin is loaded to guess the format.
class ResourceIconEngine : public QIconEngine {
public:
    // `pattern` is the resource path with %1 for the size (":/icons/icon-%1.png").
    ResourceIconEngine(QString pattern, QList<int> sizes);

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    // The size that best fits `size`, scaled down to it when none is that small.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override { return sizes_.isEmpty(); }

private:
    // The smallest size at least as large as `size` on both sides, else the largest.
    int bestFit(const QSize& size) const;

    QString pattern_;
    QList<int> sizes_;  // ascending
};

}  // namespace launcher
