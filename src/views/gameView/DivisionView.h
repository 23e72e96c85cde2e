// The Division game: a keypad game drawing its sums from the division question set.
#pragma once

#include <cstdint>

#include "models/GameTable.h"
#include "views/gameView/MathGameView.h"

class DivisionView : public MathGameView {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::DIVISION.color;

    DivisionView();
};
