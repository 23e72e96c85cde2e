// A renderer that draws nothing and counts what it was given: draw calls (one per run of quads
// sharing a texture page and a clip, as the SDL renderer issues them), vertices and indices.
#pragma once

#include <cstdint>

#include "engine/render/RenderBatch.h"
#include "engine/render/Renderer.h"

namespace engine {

class CountingRenderer final : public Renderer {
public:
    void draw(const RenderBatch& batch, std::uint32_t clearColor, const Damage& damage) override;

    int frames() const { return frames_; }
    int lastDrawCalls() const { return lastDrawCalls_; }
    int lastVertices() const { return lastVertices_; }
    int lastIndices() const { return lastIndices_; }
    std::int64_t totalDrawCalls() const { return totalDrawCalls_; }
    // Whether the last frame was drawn whole, and the rectangles it drew otherwise.
    const Damage& lastDamage() const { return lastDamage_; }

private:
    int frames_ = 0;
    int lastDrawCalls_ = 0;
    int lastVertices_ = 0;
    int lastIndices_ = 0;
    std::int64_t totalDrawCalls_ = 0;
    Damage lastDamage_;
};

}  // namespace engine
