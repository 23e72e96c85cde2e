#include "engine/backends/sdl/SdlTexturePage.h"

#include <cstdio>
#include <utility>

namespace engine {

SdlTexturePage::SdlTexturePage(Bitmap pixels, bool smooth)
    : TexturePage(pixels.width, pixels.height, smooth), pixels_(std::move(pixels)) {}

SdlTexturePage::~SdlTexturePage() { release(); }

void SdlTexturePage::release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

bool SdlTexturePage::upload(SDL_Renderer* renderer) {
    release();
    // RGBA32 names the byte order R, G, B, A in memory on every platform, as Bitmap stores it.
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 width(), height());
    if (!texture_) {
        std::fprintf(stderr, "cannot create a %dx%d texture: %s\n", width(), height(),
                     SDL_GetError());
        return false;
    }
    SDL_UpdateTexture(texture_, nullptr, pixels_.rgba.data(), pixels_.width * 4);
    // The pixels are straight alpha: colour times alpha, then over what is there.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return true;
}

}  // namespace engine
