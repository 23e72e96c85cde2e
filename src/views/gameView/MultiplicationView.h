// The Multiplication game: a keypad game drawing its sums from the multiplication question set.
#pragma once

#include <cstdint>

#include "models/GameTable.h"
#include "views/gameView/MathGameView.h"

class MultiplicationView : public MathGameView {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::MULTIPLICATION.color;

    MultiplicationView();
};
