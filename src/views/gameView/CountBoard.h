// The counting board: five columns and five rows of equal cells, with the target shapes and the
// other shapes each in a cell of its own. Every shape is a button as large as its cell, so a
// small finger hits it; a target once tapped is dimmed and takes no more touches.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Button;
}

class CountBoard : public engine::Sprite {
public:
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 5;
    static constexpr float CELL_GAP = 0.5f;
    // A picture is its cell's width (or height, when that is smaller) less this.
    static constexpr float PICTURE_INSET = 25;
    static constexpr float TAPPED_ALPHA = 0.2f;

    // A shape picture with its tint.
    struct Kind {
        std::string texture;
        std::uint32_t tint;
    };

    // Places `targets` shapes of `target` and then `decoys` shapes, each of a kind drawn from
    // `decoyKinds`, on cells drawn from those still free, over `width` by `height` units. The
    // targets are named "target_0", ... and the others "decoy_0", ... in placing order.
    CountBoard(float width, float height, const Kind& target, int targets,
               const std::vector<Kind>& decoyKinds, int decoys);

    // `onTarget` gets the index of an untapped target whose touch ended on it; `onDecoy` runs
    // for a touch that ended on another shape.
    void setTouchHandlers(std::function<void(int)> onTarget, std::function<void()> onDecoy);

    // Dims the target and stops it taking touches; false when it was tapped already.
    bool markTapped(int index);
    bool isTapped(int index) const;
    // The first target, in placing order, not yet tapped; -1 when all are.
    int firstUntapped() const;
    int targetCount() const { return static_cast<int>(_targets.size()); }
    // The cells (row * COLUMNS + column) of the targets and of the other shapes, in placing order.
    const std::vector<int>& targetCells() const { return _targetCells; }
    const std::vector<int>& decoyCells() const { return _decoyCells; }

private:
    int takeFreeCell();
    engine::Button* addShape(const Kind& kind, int cell, const std::string& name);

    float _cellWidth, _cellHeight;
    std::vector<int> _freeCells;
    std::vector<int> _targetCells, _decoyCells;
    std::vector<engine::Button*> _targets;
    std::vector<bool> _tapped;
    std::vector<engine::Handle> _touches;
    std::function<void(int)> _onTarget;
    std::function<void()> _onDecoy;
};
