// The Percentage game: a keypad game drawing its sums from the percentage question set.
#pragma once

#include <cstdint>

#include "models/GameTable.h"
#include "views/gameView/MathGameView.h"

class PercentageView : public MathGameView {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::PERCENTAGE.color;

    PercentageView();
};
