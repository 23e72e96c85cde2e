// Draws a frame's batch; the SDL, headless and counting renderers implement it.
#pragma once

#include <cstdint>

#include "engine/render/RenderBatch.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw(const RenderBatch& batch, std::uint32_t clearColor) = 0;
};

}  // namespace engine
