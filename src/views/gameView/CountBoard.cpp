/*
 * Scatters target and decoy shapes over a grid and tracks which targets were tapped. The
 * constructor draws a free cell for each shape and wires its button to the handlers, which the
 * owner may set later. A touch only reports to the owner; the state changes when the owner calls
 * markTapped(). Targets, their cells and their tapped flags share one index, the placing order.
 */
#include "views/gameView/CountBoard.h"

#include <memory>
#include <numeric>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvents.h"
#include "services/QuestionService.h"
#include "utils/AssetLoader.h"
#include "utils/MathRandom.h"

CountBoard::CountBoard(float width, float height, const Kind& target, int targets,
                       const std::vector<Kind>& decoyKinds, int decoys)
    : _cellWidth(width / COLUMNS), _cellHeight(height / ROWS), _freeCells(COLUMNS * ROWS) {
    setName("board");
    std::iota(_freeCells.begin(), _freeCells.end(), 0);
    for (int i = 0; i < targets; ++i) {
        int cell = takeFreeCell();
        _targetCells.push_back(cell);
        _targets.push_back(addShape(target, cell, "target_" + std::to_string(i)));
        _tapped.push_back(false);
        _touches.push_back(
            _targets.back()->addEventListener(engine::kEventTriggered, [this, i](engine::Event&) {
                // The handler is looked up at the time of the touch, so touches before
                // setTouchHandlers() do nothing.
                if (!_tapped[i] && _onTarget) _onTarget(i);
            }));
    }
    for (int i = 0; i < decoys; ++i) {
        const Kind& kind = MathRandom::getUniqueRandValueFromArray(decoyKinds);
        int cell = takeFreeCell();
        _decoyCells.push_back(cell);
        engine::Button* decoy = addShape(kind, cell, "decoy_" + std::to_string(i));
        _touches.push_back(decoy->addEventListener(engine::kEventTriggered, [this](engine::Event&) {
            if (_onDecoy) _onDecoy();
        }));
    }
}

// Taking the cell off the list is what keeps two shapes apart. At least one cell must be free, so
// targets and decoys together may not exceed 25.
int CountBoard::takeFreeCell() {
    auto last = static_cast<double>(_freeCells.size() - 1);
    auto at = static_cast<std::size_t>(QuestionService::randomRange(0, last));
    int cell = _freeCells[at];
    _freeCells.erase(_freeCells.begin() + static_cast<std::ptrdiff_t>(at));
    return cell;
}

engine::Button* CountBoard::addShape(const Kind& kind, int cell, const std::string& name) {
    auto picture = std::make_unique<engine::Image>(
        AssetLoader::getInstance().assets().getTexture(kind.texture));
    picture->setColor(kind.tint);
    if (picture->texture() != nullptr) {
        float side = _cellWidth - PICTURE_INSET;
        // In a cell of 80 by 100 the limits are 55 and 75. A picture of 100 by 200 would be 110
        // high at width 55, so the height decides: side becomes 37.5 and the scale 0.375.
        if (picture->height() * side / picture->width() > _cellHeight - PICTURE_INSET) {
            side = (_cellHeight - PICTURE_INSET) * picture->width() / picture->height();
        }
        picture->setScale(side / picture->width());
    }
    auto shape = std::make_unique<engine::Button>();
    shape->clearStyleProvider();
    shape->setFlatSkin(0xFFFFFF, 0);
    shape->setIcon(std::move(picture));
    shape->setName(name);
    shape->setWidth(_cellWidth - CELL_GAP);
    shape->setHeight(_cellHeight - CELL_GAP);
    // Cell 7 is column 2, row 1. Half the gap is left on each side, so neighbours stay a full gap
    // apart.
    shape->setPosition(static_cast<float>(cell % COLUMNS) * _cellWidth + CELL_GAP / 2,
                       static_cast<float>(cell / COLUMNS) * _cellHeight + CELL_GAP / 2);
    return addChild(std::move(shape));
}

void CountBoard::setTouchHandlers(std::function<void(int)> onTarget,
                                  std::function<void()> onDecoy) {
    _onTarget = std::move(onTarget);
    _onDecoy = std::move(onDecoy);
}

bool CountBoard::markTapped(int index) {
    // An index out of range, such as the -1 from firstUntapped(), is refused like a target already
    // tapped.
    if (index < 0 || index >= targetCount() || _tapped[index]) return false;
    _tapped[index] = true;
    _targets[index]->setAlpha(TAPPED_ALPHA);
    _targets[index]->setTouchable(false);
    return true;
}

bool CountBoard::isTapped(int index) const {
    return index >= 0 && index < targetCount() && _tapped[index];
}

int CountBoard::firstUntapped() const {
    for (int i = 0; i < targetCount(); ++i) {
        if (!_tapped[i]) return i;
    }
    return -1;
}
