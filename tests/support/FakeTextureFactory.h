// A texture factory for tests: keeps every bitmap it is given and reads PNG sizes from their
// headers, so tests can look at atlas pixels without a GPU or SDL.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/TextureFactory.h"
#include "engine/render/TexturePage.h"

class FakeTexturePage : public engine::TexturePage {
public:
    FakeTexturePage(engine::Bitmap bitmap, bool smooth)
        : TexturePage(bitmap.width, bitmap.height, smooth), bitmap_(std::move(bitmap)) {}
    FakeTexturePage(int width, int height, bool smooth) : TexturePage(width, height, smooth) {}
    const engine::Bitmap& bitmap() const { return bitmap_; }

private:
    engine::Bitmap bitmap_;
};

class FakeTextureFactory : public engine::TextureFactory {
public:
    std::shared_ptr<engine::TexturePage> createPage(const engine::Bitmap& bitmap,
                                                    bool smooth = true) override {
        auto page = std::make_shared<FakeTexturePage>(bitmap, smooth);
        created.push_back(page);
        return page;
    }

    std::shared_ptr<engine::TexturePage> createPaintedPage(const engine::Bitmap& bitmap,
                                                           Painter repaint,
                                                           bool smooth = true) override {
        repaints.push_back(std::move(repaint));
        return createPage(bitmap, smooth);
    }

    // Reads only the PNG header: the page's size is all a font needs.
    std::shared_ptr<engine::TexturePage> loadPage(const std::string& path,
                                                  bool smooth = true) override {
        std::ifstream in(path, std::ios::binary);
        unsigned char header[24] = {};
        if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return nullptr;
        static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (!std::equal(kSignature, kSignature + 8, header)) return nullptr;
        auto be32 = [&](int at) {
            return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                   header[at + 3];
        };
        auto page = std::make_shared<FakeTexturePage>(be32(16), be32(20), smooth);
        loaded.push_back(path);
        return page;
    }

    std::vector<std::shared_ptr<FakeTexturePage>> created;
    // What each painted page would be painted again with after a lost GPU.
    std::vector<Painter> repaints;
    std::vector<std::string> loaded;
};
