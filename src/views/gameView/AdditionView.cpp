/*
 * Sets up the shared maths game screen for the addition subject.
 */
#include "views/gameView/AdditionView.h"

AdditionView::AdditionView() : MathGameView(GameTable::ADDITION) {}
