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

    // Clears to `clearColor` (0xRRGGBB) and draws the batch, whole or inside the damage's
    // rectangles, on the renderer's current target; the caller presents.
    void draw(const RenderBatch& batch, std::uint32_t clearColor, const Damage& damage) override;
    // SDL's software renderer cuts each corner, once scaled, to a whole pixel.
    std::optional<PixelGrid> pixelGrid() const override;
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
    // Draws the runs that reach `area` (every run without one), clipped to it.
    void drawRuns(const RenderBatch& batch, const SDL_Rect* area);
    // SDL's software renderer draws an upright picture that it stretches as a scaled blit,
    // whose sampling shifts where a clip cuts it: `area` grows until it holds every such
    // picture it reaches whole, so that it draws the pixels a whole frame draws.
    void growOverStretched(const RenderBatch& batch, SDL_Rect& area) const;
    // Sets the renderer's clip for one run inside `area`; false when nothing of it can show.
    bool applyClip(const std::optional<Rect>& clip, const SDL_Rect* area);
    std::vector<std::shared_ptr<SdlTexturePage>> livingPages();
    void remember(const std::shared_ptr<SdlTexturePage>& page);

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::vector<std::weak_ptr<SdlTexturePage>> pages_;
    int lastDrawCalls_ = 0;
};

// Reads a PNG into straight RGBA; false, with a logged reason, when it cannot.
bool loadPng(const std::string& path, Bitmap& out);
// The same as a surface of SDL_PIXELFORMAT_RGBA32 for the caller to free; nullptr on failure.
SDL_Surface* decodePng(const std::string& path);

}  // namespace engine
