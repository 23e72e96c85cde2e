// A region of a texture page, in page pixels, and the size it has on the stage.
#pragma once

#include <memory>
#include <string>

#include "engine/render/TexturePage.h"

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Texture {
public:
    // `scale` is pixels per stage unit of the page (2 for the 2x folder): a 200-pixel region
    // of a 2x page is 100 units wide on the stage.
    Texture(std::shared_ptr<TexturePage> page, PixelRect region, float scale = 1.0f,
            std::string name = {})
        : page_(std::move(page)), region_(region), scale_(scale), name_(std::move(name)) {}

    const std::shared_ptr<TexturePage>& page() const { return page_; }
    const PixelRect& region() const { return region_; }
    float scale() const { return scale_; }
    const std::string& name() const { return name_; }
    float width() const { return region_.width / scale_; }
    float height() const { return region_.height / scale_; }

    // Texture coordinates of the region's corners in [0, 1].
    float u0() const { return static_cast<float>(region_.x) / page_->width(); }
    float v0() const { return static_cast<float>(region_.y) / page_->height(); }
    float u1() const { return static_cast<float>(region_.x + region_.width) / page_->width(); }
    float v1() const { return static_cast<float>(region_.y + region_.height) / page_->height(); }

private:
    std::shared_ptr<TexturePage> page_;
    PixelRect region_;
    float scale_;
    std::string name_;
};

}  // namespace engine
