/*
 * Gives the shared game screen a number search board and keeps a reference to it.
 */
#include "views/gameView/NumberSearchView.h"

NumberSearchView::NumberSearchView()
    : GameViewBase(GameTable::NUMBER_SEARCH.subjectId, VIEW_COLOR),
      _questions(useBoard(std::make_unique<NumberSearchQuestionBoard>(host()))) {}
