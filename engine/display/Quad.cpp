/*
 * Draws one untextured rectangle, its opacity being the parent's alpha times its own.
 */
#include "engine/display/Quad.h"

#include "engine/render/RenderBatch.h"

namespace engine {

void Quad::render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) {
    batch.addQuad(toNative, width_, height_, nullptr, color_, parentAlpha * alpha());
}

}  // namespace engine
