// The Subtraction game: a keypad game drawing its sums from the subtraction question set.
#pragma once

#include <cstdint>

#include "models/GameTable.h"
#include "views/gameView/MathGameView.h"

class SubtractionView : public MathGameView {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::SUBTRACTION.color;

    SubtractionView();
};
