/*
 * Compares a new batch with a copy of the last one remembered, looking at the flag, colour and
 * vertex count before any contents. differs() reads only what remember() stored.
 */
#include "engine/render/DrawnFrame.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Padding bytes could differ between equal vertices and make memcmp report a change; 8 + 4 + 8 =
// 20 bytes leaves no room for padding.
static_assert(sizeof(Vertex) == 2 * sizeof(float) + 4 + 2 * sizeof(float),
              "the vertex comparison takes a vertex's bytes for its values");

DrawnFrame::Run DrawnFrame::describe(const DrawRun& run) {
    return {run.page ? run.page->serial() : 0, run.firstIndex, run.indexCount, run.clip};
}

bool DrawnFrame::differs(const RenderBatch& batch, std::uint32_t clearColor) const {
    if (!valid_ || clearColor != clearColor_) return true;
    const auto& vertices = batch.vertices();
    if (vertices.size() != vertices_.size() || batch.indices() != indices_) return true;
    // An empty vector's data() may be null, which memcmp must not be given.
    if (!vertices.empty() &&
        std::memcmp(vertices.data(), vertices_.data(), vertices.size() * sizeof(Vertex)) != 0) {
        return true;
    }
    const auto& runs = batch.runs();
    return !std::equal(runs.begin(), runs.end(), runs_.begin(), runs_.end(),
                       [](const DrawRun& run, const Run& kept) { return describe(run) == kept; });
}

void DrawnFrame::remember(const RenderBatch& batch, std::uint32_t clearColor) {
    valid_ = true;
    clearColor_ = clearColor;
    vertices_.assign(batch.vertices().begin(), batch.vertices().end());
    indices_.assign(batch.indices().begin(), batch.indices().end());
    runs_.clear();
    for (const DrawRun& run : batch.runs()) runs_.push_back(describe(run));
}

}  // namespace engine
