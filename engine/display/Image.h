// A picture: one texture region, tinted with a colour (white leaves it as drawn).
#pragma once

#include <cstdint>

#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"

namespace engine {

class Image : public DisplayObject {
public:
    // `texture` is not owned; it lives in the asset store or font for the life of the process.
    explicit Image(const Texture* texture) : texture_(texture) {}

    const Texture* texture() const { return texture_; }
    // Keeps the scale; the new picture's own size shows.
    void setTexture(const Texture* texture) { texture_ = texture; }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }

    void render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) override;

protected:
    Rect localBounds() const override;

private:
    const Texture* texture_;
    std::uint32_t color_ = 0xffffff;
};

}  // namespace engine
