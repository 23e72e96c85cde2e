#include "engine/backends/sdl/SdlTexturePage.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "engine/backends/sdl/SdlRenderer.h"

namespace engine {

SdlTexturePage::SdlTexturePage(Bitmap pixels, bool smooth)
    : TexturePage(pixels.width, pixels.height, smooth), pixels_(std::move(pixels)) {}

SdlTexturePage::SdlTexturePage(std::string sourcePath, int width, int height, bool smooth)
    : TexturePage(width, height, smooth), sourcePath_(std::move(sourcePath)) {}

SdlTexturePage::SdlTexturePage(std::function<Bitmap()> repaint, int width, int height, bool smooth)
    : TexturePage(width, height, smooth), repaint_(std::move(repaint)) {}

SdlTexturePage::~SdlTexturePage() { release(); }

void SdlTexturePage::release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

bool SdlTexturePage::upload(SDL_Renderer* renderer, const void* pixels, int pitch) {
    release();
    // RGBA32 names the byte order R, G, B, A in memory on every platform, as Bitmap stores it.
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 width(), height());
    if (!texture_) {
        std::fprintf(stderr, "cannot create a %dx%d texture: %s\n", width(), height(),
                     SDL_GetError());
        return false;
    }
    SDL_UpdateTexture(texture_, nullptr, pixels, pitch);
    // The pixels are straight alpha: colour times alpha, then over what is there.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return true;
}

bool SdlTexturePage::reupload(SDL_Renderer* renderer) {
    // The old texture belongs to the lost context: never draw with it again.
    release();
    if (repaint_) {
        Bitmap painted;
        try {
            painted = repaint_();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "cannot paint a %dx%d page again: %s\n", width(), height(),
                         error.what());
            return false;
        }
        if (painted.width != width() || painted.height != height()) return false;
        return upload(renderer, painted.rgba.data(), painted.width * 4);
    }
    if (sourcePath_.empty()) return upload(renderer, pixels_.rgba.data(), pixels_.width * 4);
    SDL_Surface* decoded = decodePng(sourcePath_);
    if (!decoded) return false;
    bool uploaded = upload(renderer, decoded->pixels, decoded->pitch);
    SDL_FreeSurface(decoded);
    return uploaded;
}

}  // namespace engine
