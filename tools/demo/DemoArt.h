// The demo's pictures, drawn in code into one atlas page: a disc, a star, a fading tile and the
// eight frames of a spinning flip-book. White and grey, so that tints show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {
class TextureFactory;
}

namespace demo {

class DemoArt {
public:
    explicit DemoArt(engine::TextureFactory& factory);

    const engine::Texture* texture(const std::string& name) const;
    // The flip-book frames, in order.
    std::vector<const engine::Texture*> spinFrames() const;

private:
    std::vector<std::unique_ptr<engine::Texture>> textures_;
};

}  // namespace demo
