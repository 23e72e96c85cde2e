#include "views/gameView/PercentageView.h"

PercentageView::PercentageView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : MathGameView(GameTable::PERCENTAGE, std::move(mixedBagVO)) {}
