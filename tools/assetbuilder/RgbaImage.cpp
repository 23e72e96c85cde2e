/*
 * Reads and writes pictures through stb and changes their pixels in place. A pixel takes four
 * bytes and rows have no padding, so pixel (x, y) starts at byte (y * width + x) * 4 in every
 * method.
 */
#include "RgbaImage.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <stdexcept>

RgbaImage RgbaImage::load(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb deliver RGBA whatever the file holds; `channels` receives the file's
    // own count and is not used.
    std::uint8_t* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (data == nullptr) {
        throw std::runtime_error("cannot read " + path + ": " + stbi_failure_reason());
    }
    RgbaImage image(w, h);
    std::memcpy(image.pixels.data(), data, image.pixels.size());
    stbi_image_free(data);
    return image;
}

void RgbaImage::save(const std::string& path) const {
    // A global of stb: it also applies to later PNG writes elsewhere in the program.
    stbi_write_png_compression_level = 9;
    if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

void RgbaImage::bleedEdges(int passes) {
    std::vector<std::uint8_t> known(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < known.size(); ++i) known[i] = pixels[i * 4 + 3] != 0;
    for (int pass = 0; pass < passes; ++pass) {
        // New pixels are marked in a copy, so they do not spread further within the same pass.
        // Each pass thus reaches one pixel out.
        std::vector<std::uint8_t> next = known;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                size_t i = static_cast<size_t>(y) * width + x;
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        size_t n = static_cast<size_t>(ny) * width + nx;
                        if (!known[n]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += pixels[n * 4 + c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                // Only the colour is averaged; alpha stays 0 and the pixel invisible. Reds of 100
                // and 201 give 301 / 2 = 150.
                for (int c = 0; c < 3; ++c)
                    pixels[i * 4 + c] = static_cast<std::uint8_t>(sum[c] / count);
                next[i] = 1;
            }
        }
        known.swap(next);
    }
}

// Overwrites the target, alpha included, without blending. There is no bounds check: the source
// must fit wholly inside at (x, y).
void RgbaImage::blit(const RgbaImage& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        std::memcpy(&pixels[(static_cast<size_t>(y + row) * width + x) * 4],
                    &source.pixels[static_cast<size_t>(row) * source.width * 4],
                    static_cast<size_t>(source.width) * 4);
    }
}
