#include "views/gameView/DivisionView.h"

DivisionView::DivisionView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : MathGameView(GameTable::DIVISION, std::move(mixedBagVO)) {}
