#pragma once
#include <cmath>
#include <optional>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
};

// A 2D affine transform mapping (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identity() { return {}; }

    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // this followed by m (the result maps p to m(this(p))).
    Matrix concat(const Matrix& m) const {
        return {a * m.a + b * m.c,        a * m.b + b * m.d,        c * m.a + d * m.c,
                c * m.b + d * m.d,        tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }

    Matrix& translate(double dx, double dy) { tx += dx; ty += dy; return *this; }
    Matrix& scale(double sx, double sy) { *this = concat({sx, 0, 0, sy, 0, 0}); return *this; }
    // Rotation by an angle in radians, applied after the current transform.
    Matrix& rotate(double radians) {
        const double cs = std::cos(radians), sn = std::sin(radians);
        *this = concat({cs, sn, -sn, cs, 0, 0});
        return *this;
    }

    double determinant() const { return a * d - b * c; }

    // The inverse transform, or nothing when the matrix is singular.
    std::optional<Matrix> inverted() const {
        const double det = determinant();
        if (det == 0 || !std::isfinite(det)) return std::nullopt;
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace rt
