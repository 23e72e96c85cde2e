// Shared helpers of the asset tests: the built asset folders and a texture factory that reads
// page sizes from the PNG headers instead of uploading anything.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/TextureFactory.h"
#include "engine/render/TexturePage.h"

namespace asset_test {

// Names the asset folder for a scale, so that folder(2) ends in "/2x", and makes texture pages
// that carry a size and a smoothing flag. The size comes from the bitmap or from the first 24
// bytes of a PNG file.
inline std::string assetDir() { return MATHSAPP_ASSET_DIR; }
inline std::string folder(int scale) { return assetDir() + "/" + std::to_string(scale) + "x"; }

class HeaderTextureFactory : public engine::TextureFactory {
public:
    std::shared_ptr<engine::TexturePage> createPage(const engine::Bitmap& bitmap,
                                                    bool smooth) override {
        return std::make_shared<engine::TexturePage>(bitmap.width, bitmap.height, smooth);
    }
    std::shared_ptr<engine::TexturePage> loadPage(const std::string& path, bool smooth) override {
        // Counted before the file is opened, so failed loads are included.
        ++loads;
        std::ifstream in(path, std::ios::binary);
        unsigned char header[24] = {};
        // A missing file, or one shorter than 24 bytes, gives a null page.
        if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return nullptr;
        if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return nullptr;
        // PNG stores numbers with the highest byte first: 0, 0, 4, 0 reads as 4 * 256 = 1024.
        // Width starts at byte 16 and height at byte 20.
        auto be = [&](int at) {
            return static_cast<int>(std::uint32_t(header[at]) << 24 |
                                    std::uint32_t(header[at + 1]) << 16 |
                                    std::uint32_t(header[at + 2]) << 8 | header[at + 3]);
        };
        return std::make_shared<engine::TexturePage>(be(16), be(20), smooth);
    }
    int loads = 0;
};

}  // namespace asset_test
