// Draws a frame's RenderBatch on an SDL_Renderer (a GPU one in the app, a software one headless)
// and makes the texture pages it draws from. One SDL_RenderGeometry call per run of quads that
// share a page and a clip; flat quads are drawn untextured.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureFactory.h"
#include "engine/render/TexturePage.h"

namespace engine {

class SdlTexturePage;

class SdlRenderer final : public Renderer, public TextureFactory {
public:
    // `renderer` is not owned and must outlive this object; the textures of the pages made here
    // are destroyed with this object even if the pages live on.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to `clearColor` (0xRRGGBB) and draws the batch; the caller presents.
    void draw(const RenderBatch& batch, std::uint32_t clearColor) override;
    std::shared_ptr<TexturePage> createPage(const Bitmap& bitmap, bool smooth = true) override;
    std::shared_ptr<TexturePage> createPaintedPage(const Bitmap& bitmap, Painter repaint,
                                                   bool smooth = true) override;
    std::shared_ptr<TexturePage> loadPage(const std::string& pngPath, bool smooth = true) override;
    std::vector<std::shared_ptr<TexturePage>> loadPages(const std::vector<std::string>& pngPaths,
                                                        bool smooth = true) override;

    // Uploads every living page again, after SDL_RENDER_DEVICE_RESET or SDL_RENDER_TARGETS_RESET.
    void reloadTextures();
    // SDL_RenderGeometry calls of the last draw.
    int lastDrawCalls() const { return lastDrawCalls_; }

private:
    // Sets the renderer's clip for one run; false when nothing of the run can show.
    bool applyClip(const std::optional<Rect>& clip);
    std::vector<std::shared_ptr<SdlTexturePage>> livingPages();
    void remember(const std::shared_ptr<SdlTexturePage>& page);

    SDL_Renderer* renderer_;
    std::vector<std::weak_ptr<SdlTexturePage>> pages_;
    int lastDrawCalls_ = 0;
};

// Reads a PNG into straight RGBA; false, with a logged reason, when it cannot.
bool loadPng(const std::string& path, Bitmap& out);
// The same as a surface of SDL_PIXELFORMAT_RGBA32 for the caller to free; nullptr on failure.
SDL_Surface* decodePng(const std::string& path);

}  // namespace engine
