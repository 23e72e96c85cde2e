/*
 * Sets up the shared maths game with the subtraction question table.
 */
#include "views/gameView/SubtractionView.h"

SubtractionView::SubtractionView() : MathGameView(GameTable::SUBTRACTION) {}
