/*
 * Draws one texture region as a single quad at the texture's own size; without a texture it has
 * empty bounds and draws nothing.
 */
#include "engine/display/Image.h"

#include "engine/render/RenderBatch.h"

namespace engine {

Rect Image::localBounds() const {
    if (!texture_) return {};
    return {0, 0, texture_->width(), texture_->height()};
}

void Image::render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) {
    if (!texture_) return;
    batch.addQuad(toNative, texture_->width(), texture_->height(), texture_, color_,
                  parentAlpha * alpha());
}

}  // namespace engine
