/*
 * Runs the shared keypad game on the multiplication entry of the game table.
 */
#include "views/gameView/MultiplicationView.h"

MultiplicationView::MultiplicationView() : MathGameView(GameTable::MULTIPLICATION) {}
