// The Subtraction game: a keypad game drawing its sums from the subtraction question set.
#pragma once

#include <cstdint>
#include <memory>

#include "models/GameTable.h"
#include "views/gameView/MathGameView.h"

class SubtractionView : public MathGameView {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::SUBTRACTION.color;

    // Stand-alone without a question; embedded by Mixed Bag with the question it asks.
    explicit SubtractionView(std::shared_ptr<GameBaseVO> mixedBagVO = nullptr);
};
