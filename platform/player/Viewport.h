#pragma once
#include <QPoint>
#include <QPointF>
#include <QSize>

namespace rt {

// Where the player shows the logical screen. In a window: at the root's own zoom from the top-left
// corner, unscaled, cut off by a smaller window. In fullscreen: at the largest whole zoom that fits
// the area (at least 1), centred. Pointer positions in the widget map back to stage positions
// (logical pixels times the root's zoom), so a click lands where it does in the window.
class Viewport {
public:
    static Viewport windowed(QSize logical, int rootZoom);
    static Viewport fitted(QSize logical, int rootZoom, QSize area);

    int zoom() const { return zoom_; }
    // The top-left corner of the enlarged screen in the widget.
    QPoint offset() const { return offset_; }
    QPointF toStage(QPointF widgetPosition) const;

private:
    Viewport(int zoom, int rootZoom, QPoint offset) : zoom_(zoom), rootZoom_(rootZoom), offset_(offset) {}

    int zoom_;
    int rootZoom_;
    QPoint offset_;
};

}  // namespace rt
