#pragma once
#include <cstdlib>

namespace rt {

// Bresenham's line from (x0, y0) to (x1, y1), both end points included: plot(x, y) is called for
// each point of the line in order from the first end.
template <typename Plot>
void bresenhamLine(int x0, int y0, int x1, int y1, Plot&& plot) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += stepX;
        if (e2 <= dx) err += dx, y0 += stepY;
    }
}

}  // namespace rt
