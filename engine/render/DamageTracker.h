// Knows what the last drawn frame showed and finds what the next one changes: each display
// object's quads (their corners, colours, alpha, texture coordinates, pages and clip) are compared
// with the ones it drew last time, and every object that changed, came, went or changed places in
// the drawing order damages the pixels it covered before and the ones it covers now. A change that
// leaves the quads as they were (an alpha step smaller than one level of 255, an object hidden
// under an opaque page) damages nothing, nor, on a renderer that cuts positions to whole pixels,
// a move that keeps every corner in its pixel.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/PixelGrid.h"
#include "engine/render/RenderBatch.h"

namespace engine {

class DamageTracker {
public:
    // Compares `batch` on `clearColor`, for a picture of `width` by `height` native pixels, with
    // the frame remembered last, then remembers it. True when anything is to be drawn; damage()
    // says what. The first frame, and the first after forget(), is drawn whole.
    bool collect(const RenderBatch& batch, std::uint32_t clearColor, int width, int height);
    const Damage& damage() const { return damage_; }
    // The picture on screen is gone (a resize, a lost GPU, an uncovered window).
    void forget() { valid_ = false; }
    // The grid the renderer cuts positions to, if it does; another grid draws a whole frame.
    void setPixelGrid(std::optional<PixelGrid> grid);

private:
    struct Frame {
        std::vector<DrawnPiece> pieces;
        std::vector<Vertex> vertices;
        std::vector<std::uint64_t> quadPages;
        // Piece indices by owner, then by drawing order.
        std::vector<int> byOwner;
    };
    void keep(const RenderBatch& batch);
    void compare(const Frame& old, const Frame& now);
    bool samePiece(const Frame& old, int oldIndex, const Frame& now, int newIndex) const;
    bool sameVertices(const Vertex* a, const Vertex* b, std::size_t count) const;
    void damageRect(const Rect& rect);
    // Merges touching rectangles; the whole picture when they cover most of it.
    void settle();

    bool valid_ = false;
    std::optional<PixelGrid> grid_;
    std::uint32_t clearColor_ = 0;
    int width_ = 0, height_ = 0;
    Frame frames_[2];
    int current_ = 0;
    // For each piece of the new frame, the index of the same piece in the old one, or -1.
    std::vector<int> matched_;
    Damage damage_;
};

}  // namespace engine
