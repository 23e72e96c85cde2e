// A texture factory that uploads nothing: uploading is the backend's cost and differs by device,
// so the benchmarks that make pages measure only the engine's own work.
#pragma once

#include <memory>
#include <string>

#include "engine/render/TextureFactory.h"
#include "engine/render/TexturePage.h"

namespace bench {

class NullTextureFactory : public engine::TextureFactory {
public:
    std::shared_ptr<engine::TexturePage> createPage(const engine::Bitmap& bitmap,
                                                    bool smooth) override {
        return std::make_shared<engine::TexturePage>(bitmap.width, bitmap.height, smooth);
    }
    std::shared_ptr<engine::TexturePage> loadPage(const std::string&, bool) override {
        return nullptr;
    }
};

}  // namespace bench
