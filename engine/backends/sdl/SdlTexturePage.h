// A texture page on an SDL_Renderer. It keeps its pixels in main memory so that the renderer can
// upload it again after the GPU has lost its textures.
#pragma once

#include <SDL.h>

#include "engine/render/Bitmap.h"
#include "engine/render/TexturePage.h"

namespace engine {

class SdlTexturePage final : public TexturePage {
public:
    SdlTexturePage(Bitmap pixels, bool smooth);
    ~SdlTexturePage() override;

    // Creates (or creates again) the GPU texture on `renderer`; false, with a logged reason,
    // when SDL cannot.
    bool upload(SDL_Renderer* renderer);
    // Destroys the GPU texture (before its renderer goes); the pixels stay for a later upload.
    void release();
    SDL_Texture* texture() const { return texture_; }
    const Bitmap& pixels() const { return pixels_; }

private:
    Bitmap pixels_;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace engine
