// Points, rectangles and 2D affine matrices in stage units.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both.
    Rect united(const Rect& other) const {
        float left = std::min(x, other.x);
        float top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left,
                std::max(bottom(), other.bottom()) - top};
    }
    // The part in both; empty (zero size) when they do not overlap.
    Rect intersected(const Rect& other) const {
        float left = std::max(x, other.x);
        float top = std::max(y, other.y);
        return {left, top, std::max(0.0f, std::min(right(), other.right()) - left),
                std::max(0.0f, std::min(bottom(), other.bottom()) - top)};
    }
    bool operator==(const Rect&) const = default;
};

// | a c tx |
// | b d ty |
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This transform followed by `next`.
    Matrix then(const Matrix& next) const {
        return {next.a * a + next.c * b,
                next.b * a + next.d * b,
                next.a * c + next.c * d,
                next.b * c + next.d * d,
                next.a * tx + next.c * ty + next.tx,
                next.b * tx + next.d * ty + next.ty};
    }
    bool isInvertible() const { return a * d - b * c != 0; }
    // The inverse; all zeros when there is none.
    Matrix inverted() const {
        float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The bounds of `r` after this transform.
    Rect apply(const Rect& r) const {
        Point corners[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}),
                            apply(Point{r.x, r.bottom()}), apply(Point{r.right(), r.bottom()})};
        float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
        for (const Point& p : corners) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

}  // namespace engine
