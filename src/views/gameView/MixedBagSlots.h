// What the Mixed Bag screen shares with the game screens it embeds: the speed-up record they all
// step and the points its current inner question would earn now, kept by the game context.
#pragma once

#include <memory>

#include "models/SpeedUpRecord.h"

class MixedBagSlots {
public:
    MixedBagSlots() = delete;

    // The record itself, not a copy: a later change of its count is seen through the slot.
    static std::shared_ptr<SpeedUpRecord>& fasterobj();
    // The points on the timer bar of the inner question, updated every frame of the bar.
    static double& roundScore();
};
