// Draws a frame's batch into the picture it keeps: the whole of it, or only inside the damage's
// rectangles, where it clears to the colour and draws every run that reaches them, clipped to
// them. The SDL, headless and counting renderers implement it.
#pragma once

#include <cstdint>

#include "engine/render/Damage.h"
#include "engine/render/RenderBatch.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw(const RenderBatch& batch, std::uint32_t clearColor, const Damage& damage) = 0;
};

}  // namespace engine
