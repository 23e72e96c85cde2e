// A straight-alpha RGBA picture in memory, read from and written to PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // R, G, B, A per pixel, rows top to bottom

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

    // Throws std::runtime_error with the path when the file cannot be read.
    static RgbaImage load(const std::string& path);
    void save(const std::string& path) const;

    // Gives fully transparent pixels next to visible ones the colour of their neighbours, so
    // that bilinear filtering of straight alpha does not pull a dark fringe into the edges.
    void bleedEdges(int passes);
    void blit(const RgbaImage& source, int x, int y);
};
