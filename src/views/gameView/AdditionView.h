// The Addition game: a keypad game drawing its sums from the addition question set.
#pragma once

#include <cstdint>

#include "models/GameTable.h"
#include "views/gameView/MathGameView.h"

class AdditionView : public MathGameView {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::ADDITION.color;

    AdditionView();
};
