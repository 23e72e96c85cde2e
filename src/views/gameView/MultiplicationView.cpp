#include "views/gameView/MultiplicationView.h"

MultiplicationView::MultiplicationView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : MathGameView(GameTable::MULTIPLICATION, std::move(mixedBagVO)) {}
