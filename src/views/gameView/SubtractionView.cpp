#include "views/gameView/SubtractionView.h"

SubtractionView::SubtractionView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : MathGameView(GameTable::SUBTRACTION, std::move(mixedBagVO)) {}
