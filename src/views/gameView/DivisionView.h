// The Division game: a keypad game drawing its sums from the division question set.
#pragma once

#include <cstdint>
#include <memory>

#include "models/GameTable.h"
#include "views/gameView/MathGameView.h"

class DivisionView : public MathGameView {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::DIVISION.color;

    // Stand-alone without a question; embedded by Mixed Bag with the question it asks.
    explicit DivisionView(std::shared_ptr<GameBaseVO> mixedBagVO = nullptr);
};
