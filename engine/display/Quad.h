// A flat coloured rectangle.
#pragma once

#include <cstdint>

#include "engine/display/DisplayObject.h"

namespace engine {

class Quad : public DisplayObject {
public:
    Quad(float width, float height, std::uint32_t color = 0xffffff)
        : width_(width), height_(height), color_(color) {}

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }
    // Unlike other objects, a quad's size setters change its size, not its scale.
    void setWidth(float width) override { width_ = width / scaleX(); }
    void setHeight(float height) override { height_ = height / scaleY(); }

    void render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) override;

protected:
    Rect localBounds() const override { return {0, 0, width_, height_}; }

private:
    float width_, height_;
    std::uint32_t color_;
};

}  // namespace engine
