// A whole picture uploaded to the GPU (an atlas page, a glyph sheet). Backends subclass it.
#pragma once

#include <atomic>
#include <cstdint>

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

}  // namespace engine
