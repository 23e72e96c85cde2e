// Made by the backend: uploads pictures to the GPU as texture pages; the engine and the game only
// hold the pages it hands out.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/TexturePage.h"

namespace engine {

class TextureFactory {
public:
    // Paints a page's picture again.
    using Painter = std::function<Bitmap()>;

    virtual ~TextureFactory() = default;
    // Uploads a bitmap. Keeps a copy where the backend must re-upload after a lost GPU context.
    virtual std::shared_ptr<TexturePage> createPage(const Bitmap& bitmap, bool smooth = true) = 0;
    // Uploads a bitmap and keeps no copy: where the backend must re-upload after a lost GPU
    // context, it uploads what `repaint` paints then.
    virtual std::shared_ptr<TexturePage> createPaintedPage(const Bitmap& bitmap, Painter repaint,
                                                           bool smooth = true) {
        (void)repaint;
        return createPage(bitmap, smooth);
    }
    // Loads a PNG file; nullptr (and a logged reason) when it cannot be read.
    virtual std::shared_ptr<TexturePage> loadPage(const std::string& pngPath,
                                                  bool smooth = true) = 0;
    // Loads several PNG files, in order, with nullptr for each that cannot be read. Backends may
    // decode them at the same time.
    virtual std::vector<std::shared_ptr<TexturePage>> loadPages(
        const std::vector<std::string>& pngPaths, bool smooth = true) {
        std::vector<std::shared_ptr<TexturePage>> pages;
        for (const auto& path : pngPaths) pages.push_back(loadPage(path, smooth));
        return pages;
    }
};

}  // namespace engine
