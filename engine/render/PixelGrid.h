// How a renderer places corners on its pixels when it cuts each corner's position to a whole
// pixel once scaled (SDL's software renderer does): two positions in the same pixel at that
// scale draw the same pixels, so a move that keeps every corner in its pixel shows nothing.
#pragma once

#include <cmath>

namespace engine {

struct PixelGrid {
    float scaleX = 1;
    float scaleY = 1;

    // Computed as the renderer computes it: in float, cut towards zero.
    bool samePixel(float x1, float y1, float x2, float y2) const {
        return std::trunc(x1 * scaleX) == std::trunc(x2 * scaleX) &&
               std::trunc(y1 * scaleY) == std::trunc(y2 * scaleY);
    }

    bool operator==(const PixelGrid&) const = default;
};

}  // namespace engine
