/*
 * Defines the shared slots, starting without a record or points.
 */
#include "views/gameView/MixedBagSlots.h"

std::shared_ptr<SpeedUpRecord> MixedBagSlots::fasterobj;
double MixedBagSlots::roundScore = 0;
