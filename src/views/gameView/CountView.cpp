#include "views/gameView/CountView.h"

#include <utility>

CountView::CountView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : GameViewBase(GameTable::COUNTING.subjectId, VIEW_COLOR, std::move(mixedBagVO)),
      _questions(useBoard(std::make_unique<CountQuestionBoard>(host()))) {}
