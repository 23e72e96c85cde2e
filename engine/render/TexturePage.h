// A whole picture uploaded to the GPU (an atlas page, a glyph sheet). Backends subclass it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class TexturePage {
public:
    TexturePage(int width, int height, bool smooth)
        : width_(width), height_(height), smooth_(smooth), serial_(nextSerial()) {}
    virtual ~TexturePage() = default;
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Bilinear filtering when scaled (text and pictures); off gives nearest-neighbour.
    bool smooth() const { return smooth_; }
    // Unique in the process, unlike the address, which a later page may reuse.
    std::uint64_t serial() const { return serial_; }

private:
    static std::uint64_t nextSerial() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

    int width_;
    int height_;
    bool smooth_;
    std::uint64_t serial_;
};

// Made by the backend; the engine and the game only hold the pages it hands out.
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
