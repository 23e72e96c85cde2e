/*
 * Builds the counting board on this screen's host and registers it.
 */
#include "views/gameView/CountView.h"

CountView::CountView()
    : GameViewBase(GameTable::COUNTING.subjectId, VIEW_COLOR),
      _questions(useBoard(std::make_unique<CountQuestionBoard>(host()))) {}
