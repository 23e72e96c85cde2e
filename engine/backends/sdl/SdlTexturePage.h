// A texture page on an SDL_Renderer. A page made from a file remembers the file, one painted by
// a function remembers the function, and one made from a bitmap alone keeps its pixels, so that
// the renderer can upload it again after the GPU has lost its textures.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/TexturePage.h"

namespace engine {

class SdlTexturePage final : public TexturePage {
public:
    // A page whose pixels exist only here.
    SdlTexturePage(Bitmap pixels, bool smooth);
    // A page of `width` by `height` read from `sourcePath`, which it reads again when it must.
    SdlTexturePage(std::string sourcePath, int width, int height, bool smooth);
    // A page of `width` by `height` that `repaint` paints again when it must.
    SdlTexturePage(std::function<Bitmap()> repaint, int width, int height, bool smooth);
    ~SdlTexturePage() override;

    // Creates the GPU texture on `renderer` from RGBA rows `pitch` bytes apart; false, with a
    // logged reason, when SDL cannot.
    bool upload(SDL_Renderer* renderer, const void* pixels, int pitch);
    // Creates it again after a loss, from the kept pixels or the source file.
    bool reupload(SDL_Renderer* renderer);
    // Destroys the GPU texture (before its renderer goes).
    void release();
    SDL_Texture* texture() const { return texture_; }

private:
    Bitmap pixels_;
    std::string sourcePath_;
    std::function<Bitmap()> repaint_;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace engine
