// Draws a frame's batch into the picture it keeps: the whole of it, or only inside the damage's
// rectangles, where it clears to the colour and draws every run that reaches them, clipped to
// them. The SDL, headless and counting renderers implement it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/Damage.h"
#include "engine/render/PixelGrid.h"
#include "engine/render/RenderBatch.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw(const RenderBatch& batch, std::uint32_t clearColor, const Damage& damage) = 0;
    // The grid positions are cut to, for a renderer that cuts them to whole pixels; none for one
    // that draws a fraction of a pixel.
    virtual std::optional<PixelGrid> pixelGrid() const { return std::nullopt; }
};

}  // namespace engine
