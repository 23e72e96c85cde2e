// What the screen shows: the last batch drawn and its clear colour, kept so that a frame that
// would draw the same picture again is not drawn at all.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/RenderBatch.h"

namespace engine {

class DrawnFrame {
public:
    // True when `batch` on `clearColor` draws another picture than the one remembered, and
    // always when none is.
    bool differs(const RenderBatch& batch, std::uint32_t clearColor) const;
    void remember(const RenderBatch& batch, std::uint32_t clearColor);
    // The picture on screen is gone (a resize, a lost GPU, an uncovered window).
    void forget() { valid_ = false; }

private:
    struct Run {
        // Pages by serial: a new page may take the address of a freed one.
        std::uint64_t page;
        int firstIndex;
        int indexCount;
        std::optional<Rect> clip;
        bool operator==(const Run&) const = default;
    };
    static Run describe(const DrawRun& run);

    bool valid_ = false;
    std::uint32_t clearColor_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Run> runs_;
};

}  // namespace engine
