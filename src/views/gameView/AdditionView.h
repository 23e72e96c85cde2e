// The Addition game: a keypad game drawing its sums from the addition question set.
#pragma once

#include <cstdint>
#include <memory>

#include "models/GameTable.h"
#include "views/gameView/MathGameView.h"

class AdditionView : public MathGameView {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::ADDITION.color;

    // Stand-alone without a question; embedded by Mixed Bag with the question it asks.
    explicit AdditionView(std::shared_ptr<GameBaseVO> mixedBagVO = nullptr);
};
