/*
 * Turns render batches into SDL_RenderGeometry calls, and bitmaps or PNGs into texture pages. draw
 * clears the target or each damaged rectangle, then drawRuns skips runs outside that area, sets
 * each remaining run's clip and issues its call. The create and load methods upload a page and
 * note it through remember as a weak pointer: callers own the pages, while reloadTextures and the
 * destructor still reach the living ones. Decoding may run on worker threads, but whatever touches
 * the renderer stays on the calling thread.
 */
#include "engine/backends/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/backends/sdl/SdlTexturePage.h"

namespace engine {

namespace {
#ifdef __EMSCRIPTEN__
// The web build runs without threads: the pages decode one after another, here.
std::vector<std::thread> startDecoding(const std::vector<std::string>& pngPaths,
                                       std::vector<SDL_Surface*>& decoded) {
    for (std::size_t i = 0; i < pngPaths.size(); ++i) decoded[i] = decodePng(pngPaths[i]);
    // loadPages compares its index with this list's size, so an empty list means nothing to join.
    return {};
}
#else
// Decoding dominates start-up, and pages decode independently: one thread a page.
std::vector<std::thread> startDecoding(const std::vector<std::string>& pngPaths,
                                       std::vector<SDL_Surface*>& decoded) {
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < pngPaths.size(); ++i) {
        // Both vectors are captured by reference and must outlive the workers without being
        // resized. Each worker writes its own slot only, so no lock is needed; i is copied because
        // the loop goes on changing it.
        workers.emplace_back([&, i] {
            decoded[i] = decodePng(pngPaths[i]);
            // SDL keeps an error text per thread; a thread SDL did not start must free it itself.
            SDL_TLSCleanup();
        });
    }
    return workers;
}
#endif
}  // namespace

// The batch's vertices go to SDL unconverted.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
// drawRuns casts the vertex array to SDL_Vertex, so a reordered Vertex has to fail here, at
// compile time.
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // Loads the PNG decoder now, on this thread: pages are decoded on several threads later,
    // and SDL_image's own lazy set-up is not safe to race.
    IMG_Init(IMG_INIT_PNG);
    // Flat quads take their blending from the renderer, pictures from their texture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // If the query fails this stays false: pixelGrid then reports no grid and draw leaves damage
    // rectangles ungrown.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() {
    for (auto& page : livingPages()) page->release();
}

void SdlRenderer::draw(const RenderBatch& batch, std::uint32_t clearColor, const Damage& damage) {
    // The casts keep the low byte: for 0x336699 the shifts give 0x33, 0x3366 (kept as 0x66) and
    // 0x336699 (kept as 0x99).
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(clearColor >> 16),
                           static_cast<Uint8>(clearColor >> 8), static_cast<Uint8>(clearColor),
                           255);
    lastDrawCalls_ = 0;
    if (damage.full) {
        SDL_RenderClear(renderer_);
        drawRuns(batch, nullptr);
    } else {
        // Each rectangle is wiped and redrawn as a small frame of its own. Where two overlap, the
        // later one wipes the shared pixels first, so translucent quads do not blend there twice.
        for (const PixelRect& r : damage.rects) {
            SDL_Rect area{r.x, r.y, r.width, r.height};
            if (software_) growOverStretched(batch, area);
            // The clear colour replaces what was there, as SDL_RenderClear does.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderSetClipRect(renderer_, &area);
            SDL_RenderFillRect(renderer_, &area);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            drawRuns(batch, &area);
        }
    }
    // Otherwise the clip of the last run would stay on for whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

std::optional<PixelGrid> SdlRenderer::pixelGrid() const {
    if (!software_) return std::nullopt;
    PixelGrid grid;
    SDL_RenderGetScale(renderer_, &grid.scaleX, &grid.scaleY);
    return grid;
}

void SdlRenderer::drawRuns(const RenderBatch& batch, const SDL_Rect* area) {
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(batch.vertices().data());
    const int vertexCount = static_cast<int>(batch.vertices().size());
    const auto& runs = batch.runs();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const DrawRun& run = runs[i];
        if (area) {
            const Rect& bounds = batch.runBounds()[i];
            // Edges that merely touch do not count: an area with x 10 and w 20 ends at 30, so a
            // run starting at 30 is skipped.
            if (bounds.right() <= area->x || bounds.x >= area->x + area->w ||
                bounds.bottom() <= area->y || bounds.y >= area->y + area->h) {
                continue;
            }
        }
        // Every page this renderer draws was made by it.
        const auto* page = static_cast<const SdlTexturePage*>(run.page);
        SDL_Texture* texture = page ? page->texture() : nullptr;
        if (!applyClip(run.clip, area)) continue;
        // Indices count from the start of the batch's vertices, so the whole vertex array goes
        // along and only the index range changes.
        SDL_RenderGeometry(renderer_, texture, vertices, vertexCount,
                           batch.indices().data() + run.firstIndex, run.indexCount);
        // Counts per rectangle: a run drawn in two damaged rectangles adds two.
        ++lastDrawCalls_;
    }
}

void SdlRenderer::growOverStretched(const RenderBatch& batch, SDL_Rect& area) const {
    const auto& vertices = batch.vertices();
    const auto& indices = batch.indices();
    // Growing can make the area reach a picture already passed over, so the scan repeats until a
    // pass changes nothing. It ends because the area never shrinks and a box once taken in stays
    // inside.
    for (bool grown = true; grown;) {
        grown = false;
        for (const DrawRun& run : batch.runs()) {
            if (!run.page) continue;
            // Six indices make a quad; the first names its first corner, and the other three
            // corners follow it in the vertex array.
            for (int i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 6) {
                const Vertex* q = &vertices[static_cast<std::size_t>(indices[i])];
                bool upright =
                    q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x;
                if (!upright) continue;
                float width = std::abs(q[1].x - q[0].x), height = std::abs(q[3].y - q[0].y);
                // Texture coordinates are fractions of the page: u from 0.25 to 0.5 on a page 256
                // wide is 64 texels. Drawn 64 wide the picture is not stretched, drawn 96 wide it
                // is; the tolerance below absorbs float rounding.
                float texelsWide = std::abs(q[1].u - q[0].u) * run.page->width();
                float texelsHigh = std::abs(q[3].v - q[0].v) * run.page->height();
                if (std::abs(width - texelsWide) < 0.01f && std::abs(height - texelsHigh) < 0.01f) {
                    continue;
                }
                // Leaves at least a pixel to spare on each side: x from 10.4 to 20.6 gives left 9
                // and width 11 + 3 = 14, ending at 23.
                int left = static_cast<int>(std::floor(std::min(q[0].x, q[1].x))) - 1;
                int top = static_cast<int>(std::floor(std::min(q[0].y, q[3].y))) - 1;
                SDL_Rect box{left, top, static_cast<int>(std::ceil(width)) + 3,
                             static_cast<int>(std::ceil(height)) + 3};
                // Only the part the clip lets through has to fit in the area; a picture clipped
                // away entirely is ignored.
                if (run.clip) {
                    SDL_Rect clip{static_cast<int>(std::floor(run.clip->x)),
                                  static_cast<int>(std::floor(run.clip->y)),
                                  static_cast<int>(std::ceil(run.clip->width)) + 1,
                                  static_cast<int>(std::ceil(run.clip->height)) + 1};
                    if (!SDL_IntersectRect(&box, &clip, &box)) continue;
                }
                SDL_Rect cut, both;
                if (!SDL_IntersectRect(&box, &area, &cut)) continue;
                // The overlap is as large as the box, so the area already holds it whole.
                if (cut.w == box.w && cut.h == box.h) continue;
                SDL_UnionRect(&area, &box, &both);
                area = both;
                grown = true;
            }
        }
    }
}

bool SdlRenderer::applyClip(const std::optional<Rect>& clip, const SDL_Rect* area) {
    if (!clip) {
        // Also replaces the clip left by the run before; a null area turns clipping off.
        SDL_RenderSetClipRect(renderer_, area);
        return true;
    }
    // Edges round to the nearest pixel line, so clips that meet neither overlap nor leave a gap.
    auto left = static_cast<int>(std::lround(clip->x));
    auto top = static_cast<int>(std::lround(clip->y));
    // The width comes from the rounded edges, not from rounding the width: x 10.4 and width 10.3
    // give 10 to 21, so 11. Rounding 10.3 to 10 would leave column 20 bare beside a clip starting
    // at 20.7.
    SDL_Rect rect{left, top, static_cast<int>(std::lround(clip->right())) - left,
                  static_cast<int>(std::lround(clip->bottom())) - top};
    if (area && !SDL_IntersectRect(&rect, area, &rect)) return false;
    // SDL may take an empty clip rectangle for no clipping at all.
    if (rect.w <= 0 || rect.h <= 0) return false;
    SDL_RenderSetClipRect(renderer_, &rect);
    return true;
}

std::shared_ptr<TexturePage> SdlRenderer::createPage(const Bitmap& bitmap, bool smooth) {
    auto page = std::make_shared<SdlTexturePage>(bitmap, smooth);
    page->upload(renderer_, bitmap.rgba.data(), bitmap.width * 4);
    remember(page);
    return page;
}

std::shared_ptr<TexturePage> SdlRenderer::createPaintedPage(const Bitmap& bitmap, Painter repaint,
                                                            bool smooth) {
    // The page gets the painter and the size; the bitmap serves just the first upload.
    auto page =
        std::make_shared<SdlTexturePage>(std::move(repaint), bitmap.width, bitmap.height, smooth);
    page->upload(renderer_, bitmap.rgba.data(), bitmap.width * 4);
    remember(page);
    return page;
}

std::shared_ptr<TexturePage> SdlRenderer::loadPage(const std::string& pngPath, bool smooth) {
    // loadPages returns one entry a path, so front() exists; it is null when the picture cannot be
    // read.
    return loadPages({pngPath}, smooth).front();
}

std::vector<std::shared_ptr<TexturePage>> SdlRenderer::loadPages(
    const std::vector<std::string>& pngPaths, bool smooth) {
    // The uploads need the renderer and stay on the main thread.
    std::vector<SDL_Surface*> decoded(pngPaths.size(), nullptr);
    std::vector<std::thread> workers = startDecoding(pngPaths, decoded);
    std::vector<std::shared_ptr<TexturePage>> pages;
    for (std::size_t i = 0; i < pngPaths.size(); ++i) {
        // Each page goes up as soon as it is in, while the later ones are still decoding.
        if (i < workers.size()) workers[i].join();
        SDL_Surface* surface = decoded[i];
        if (!surface) {
            // Keeps results in step with pngPaths: entry i belongs to path i.
            pages.push_back(nullptr);
            continue;
        }
        auto page = std::make_shared<SdlTexturePage>(pngPaths[i], surface->w, surface->h, smooth);
        page->upload(renderer_, surface->pixels, surface->pitch);
        SDL_FreeSurface(surface);
        remember(page);
        pages.push_back(std::move(page));
    }
    return pages;
}

void SdlRenderer::remember(const std::shared_ptr<SdlTexturePage>& page) {
    // Dropping dead entries on each addition keeps the list from growing as pages come and go.
    std::erase_if(pages_, [](const auto& weak) { return weak.expired(); });
    pages_.push_back(page);
}

void SdlRenderer::reloadTextures() {
    for (auto& page : livingPages()) page->reupload(renderer_);
}

// The shared pointers keep the pages alive while the caller loops over them.
std::vector<std::shared_ptr<SdlTexturePage>> SdlRenderer::livingPages() {
    std::vector<std::shared_ptr<SdlTexturePage>> living;
    for (const auto& weak : pages_) {
        if (auto page = weak.lock()) living.push_back(std::move(page));
    }
    return living;
}

SDL_Surface* decodePng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        std::fprintf(stderr, "cannot read the picture %s: %s\n", path.c_str(), IMG_GetError());
        return nullptr;
    }
    // Already in the right format: the loaded surface itself passes to the caller, who frees it.
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        std::fprintf(stderr, "cannot convert the picture %s: %s\n", path.c_str(), SDL_GetError());
    }
    return rgba;
}

// `out` is left untouched when decoding fails.
bool loadPng(const std::string& path, Bitmap& out) {
    SDL_Surface* rgba = decodePng(path);
    if (!rgba) return false;
    out = Bitmap(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row, because a surface's pitch may exceed width * 4.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(out.pixel(0, y), static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace engine
