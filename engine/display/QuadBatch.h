// Many quads drawn as one object: flat rectangles or texture regions, each with its own
// rectangle, colour and alpha (glyph runs of text, grids of tiles).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"

namespace engine {

class QuadBatch : public DisplayObject {
public:
    struct Entry {
        Rect rect;
        const TexturePage* page;  // nullptr for flat colour
        float u0, v0, u1, v1;
        std::uint32_t color;
        float alpha;
    };

    void clear() { entries_.clear(); }
    void addQuad(Rect rect, std::uint32_t color, float alpha = 1);
    // `texture` must outlive the batch.
    void addImage(Rect rect, const Texture& texture, std::uint32_t color = 0xffffff,
                  float alpha = 1);
    void addEntry(const Entry& entry) { entries_.push_back(entry); }
    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

    void render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) override;

protected:
    Rect localBounds() const override;

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
