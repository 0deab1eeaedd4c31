/*
 * Places the logical screen in the widget and maps pointer positions back to the stage.
 */
#include "Viewport.h"

#include <algorithm>

namespace rt {

Viewport Viewport::windowed(QSize, int rootZoom) {
    const int zoom = std::max(1, rootZoom);
    return Viewport(zoom, zoom, {0, 0});
}

Viewport Viewport::fitted(QSize logical, int rootZoom, QSize area) {
    int zoom = 1;
    if (!logical.isEmpty())
        zoom = std::max(1, std::min(area.width() / logical.width(), area.height() / logical.height()));
    const QPoint offset((area.width() - logical.width() * zoom) / 2, (area.height() - logical.height() * zoom) / 2);
    return Viewport(zoom, std::max(1, rootZoom), offset);
}

// With zoom 3, root zoom 2 and offset (10, 0), widget point (40, 30) becomes (30, 30) * 2 / 3 =
// (20, 20).
QPointF Viewport::toStage(QPointF widgetPosition) const {
    return (widgetPosition - QPointF(offset_)) * double(rootZoom_) / double(zoom_);
}

}  // namespace rt
