#include "views/gameView/AdditionView.h"

AdditionView::AdditionView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : MathGameView(GameTable::ADDITION, std::move(mixedBagVO)) {}
