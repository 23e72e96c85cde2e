// The part of the picture a frame must draw again: the whole of it, or a few rectangles of
// native pixels outside which the kept picture is already right.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct Damage {
    bool full = true;
    // Disjoint, inside the picture; used only when not full.
    std::vector<PixelRect> rects;

    // The pixels a frame of this damage rasterises on a picture of that size.
    std::int64_t pixels(int width, int height) const {
        if (full) return static_cast<std::int64_t>(width) * height;
        std::int64_t sum = 0;
        for (const PixelRect& r : rects) sum += static_cast<std::int64_t>(r.width) * r.height;
        return sum;
    }
};

}  // namespace engine
