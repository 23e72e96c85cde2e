/*
 * Overwrites its counts and its copy of the damage with each batch, while the number of frames and
 * the draw call total keep growing.
 */
#include "engine/backends/headless/CountingRenderer.h"

namespace engine {

void CountingRenderer::draw(const RenderBatch& batch, std::uint32_t, const Damage& damage) {
    ++frames_;
    lastDrawCalls_ = static_cast<int>(batch.runs().size());
    lastVertices_ = static_cast<int>(batch.vertices().size());
    lastIndices_ = static_cast<int>(batch.indices().size());
    totalDrawCalls_ += lastDrawCalls_;
    lastDamage_.full = damage.full;
    lastDamage_.rects.assign(damage.rects.begin(), damage.rects.end());
}

}  // namespace engine
