/*
 * Builds a game screen from one table row, around a keypad board the base owns.
 */
#include "views/gameView/MathGameView.h"

MathGameView::MathGameView(const GameTable::Row& row)
    : GameViewBase(row.subjectId, row.color),
      _questions(useBoard(std::make_unique<KeypadQuestionBoard>(host(), row.makeQuestion))) {}
