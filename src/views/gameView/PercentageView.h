// The Percentage game: a keypad game drawing its sums from the percentage question set.
#pragma once

#include <cstdint>
#include <memory>

#include "models/GameTable.h"
#include "views/gameView/MathGameView.h"

class PercentageView : public MathGameView {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::PERCENTAGE.color;

    // Stand-alone without a question; embedded by Mixed Bag with the question it asks.
    explicit PercentageView(std::shared_ptr<GameBaseVO> mixedBagVO = nullptr);
};
