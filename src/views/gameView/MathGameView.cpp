#include "views/gameView/MathGameView.h"

#include <utility>

MathGameView::MathGameView(const GameTable::Row& row, std::shared_ptr<GameBaseVO> mixedBagVO)
    : GameViewBase(row.subjectId, row.color, std::move(mixedBagVO)),
      _questions(useBoard(std::make_unique<KeypadQuestionBoard>(host(), row.makeQuestion))) {}
