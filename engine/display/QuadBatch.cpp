/*
 * Keeps rectangles in local space and submits them in insertion order under one shared transform,
 * so later entries follow earlier ones into the render batch. The object's own alpha scales that
 * of every entry.
 */
#include "engine/display/QuadBatch.h"

#include "engine/render/RenderBatch.h"

namespace engine {

void QuadBatch::addQuad(Rect rect, std::uint32_t color, float alpha) {
    entries_.push_back({rect, nullptr, 0, 0, 0, 0, color, alpha});
}

void QuadBatch::addImage(Rect rect, const Texture& texture, std::uint32_t color, float alpha) {
    // Copies the region's coordinates and a raw page pointer, which keeps nothing alive.
    entries_.push_back({rect, texture.page().get(), texture.u0(), texture.v0(), texture.u1(),
                        texture.v1(), color, alpha});
}

Rect QuadBatch::localBounds() const {
    if (entries_.empty()) return {};
    Rect bounds = entries_.front().rect;
    for (const Entry& entry : entries_) bounds = bounds.united(entry.rect);
    return bounds;
}

void QuadBatch::render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) {
    float alpha = parentAlpha * this->alpha();
    for (const Entry& e : entries_) {
        batch.addQuad(toNative, e.rect, e.page, e.u0, e.v0, e.u1, e.v1, e.color, alpha * e.alpha);
    }
}

}  // namespace engine
