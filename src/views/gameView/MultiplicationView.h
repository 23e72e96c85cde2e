// The Multiplication game: a keypad game drawing its sums from the multiplication question set.
#pragma once

#include <cstdint>
#include <memory>

#include "models/GameTable.h"
#include "views/gameView/MathGameView.h"

class MultiplicationView : public MathGameView {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::MULTIPLICATION.color;

    // Stand-alone without a question; embedded by Mixed Bag with the question it asks.
    explicit MultiplicationView(std::shared_ptr<GameBaseVO> mixedBagVO = nullptr);
};
