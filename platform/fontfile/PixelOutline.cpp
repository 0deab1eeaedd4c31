#include "PixelOutline.h"

#include <cstddef>

namespace rt {

std::vector<PixelOutline::Loop> PixelOutline::trace(const std::vector<bool>& filled, int width, int height) {
    if (width <= 0 || height <= 0 || filled.size() < std::size_t(width) * height) return {};
    auto set = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && filled[std::size_t(y) * width + x]; };

    // Every pixel side between a set pixel and a clear one becomes an edge, directed clockwise
    // around the set pixel (y down). Each corner keeps its outgoing edges.
    const int cw = width + 1;
    struct Edge { int from, to; bool used; };
    std::vector<Edge> edges;
    std::vector<std::vector<int>> outgoing(std::size_t(cw) * (height + 1));
    auto corner = [cw](int x, int y) { return y * cw + x; };
    auto addEdge = [&](int x0, int y0, int x1, int y1) {
        outgoing[corner(x0, y0)].push_back(static_cast<int>(edges.size()));
        edges.push_back({corner(x0, y0), corner(x1, y1), false});
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!set(x, y)) continue;
            if (!set(x, y - 1)) addEdge(x, y, x + 1, y);
            if (!set(x + 1, y)) addEdge(x + 1, y, x + 1, y + 1);
            if (!set(x, y + 1)) addEdge(x + 1, y + 1, x, y + 1);
            if (!set(x - 1, y)) addEdge(x, y + 1, x, y);
        }
    }

    // Chain edges into loops. Each corner has as many edges in as out, so a walk always closes.
    // Where two loops touch diagonally the pairing is arbitrary; even-odd filling is the same.
    std::vector<Loop> loops;
    for (std::size_t first = 0; first < edges.size(); ++first) {
        if (edges[first].used) continue;
        std::vector<int> points;
        int e = static_cast<int>(first);
        while (e >= 0) {
            edges[e].used = true;
            points.push_back(edges[e].from);
            int next = -1;
            for (int candidate : outgoing[edges[e].to])
                if (!edges[candidate].used) { next = candidate; break; }
            e = next;
        }
        // Keep only the corners where the direction changes.
        Loop loop;
        const std::size_t n = points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const int prev = points[(i + n - 1) % n], here = points[i], next = points[(i + 1) % n];
            const int dx0 = here % cw - prev % cw, dy0 = here / cw - prev / cw;
            const int dx1 = next % cw - here % cw, dy1 = next / cw - here / cw;
            if (dx0 * dy1 - dy0 * dx1 != 0 || dx0 * dx1 + dy0 * dy1 < 0) loop.push_back({here % cw, here / cw});
        }
        if (loop.size() >= 4) loops.push_back(std::move(loop));
    }
    return loops;
}

}  // namespace rt
