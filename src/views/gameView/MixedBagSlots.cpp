/*
 * Keeps both shared values in one part of the current game context and hands them out by
 * reference.
 */
#include "views/gameView/MixedBagSlots.h"

#include "GameContext.h"

namespace {
struct Slots {
    std::shared_ptr<SpeedUpRecord> faster;
    double roundScore = 0;
};
Slots& slots() { return GameContext::current().part<Slots>(); }
}  // namespace

std::shared_ptr<SpeedUpRecord>& MixedBagSlots::fasterobj() { return slots().faster; }

double& MixedBagSlots::roundScore() { return slots().roundScore; }
