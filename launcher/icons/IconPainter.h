#pragma once
#include <QImage>
#include <QString>

namespace launcher {

// Draws a launcher's window icon at any square size: "times" a folded front page with its black
// nameplate and columns, "corvalis" a gun sight over a figure in a crowd.
class IconPainter {
public:
    // A transparent ARGB picture; an empty image for an unknown style.
    static QImage paint(const QString& style, int size);
};

}  // namespace launcher
