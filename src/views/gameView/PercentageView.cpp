/*
 * Runs the shared keypad game on the percentage entry of the game table.
 */
#include "views/gameView/PercentageView.h"

PercentageView::PercentageView() : MathGameView(GameTable::PERCENTAGE) {}
