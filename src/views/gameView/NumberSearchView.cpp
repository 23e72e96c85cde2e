#include "views/gameView/NumberSearchView.h"

#include <utility>

NumberSearchView::NumberSearchView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : GameViewBase(GameTable::NUMBER_SEARCH.subjectId, VIEW_COLOR, std::move(mixedBagVO)),
      _questions(useBoard(std::make_unique<NumberSearchQuestionBoard>(host()))) {}
