/*
 * Hands the division table to MathGameView and adds no behaviour.
 */
#include "views/gameView/DivisionView.h"

DivisionView::DivisionView() : MathGameView(GameTable::DIVISION) {}
