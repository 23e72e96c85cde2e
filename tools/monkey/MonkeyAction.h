// One thing the monkey does, and its text for the report of a broken invariant.
#pragma once

#include <string>

#include "engine/display/Geometry.h"

struct MonkeyAction {
    enum class Kind { Tap, Drag, Back, FocusLostAndGained, Wait };

    Kind kind = Kind::Wait;
    engine::Point from;
    engine::Point to;
    // The wait, the drag's length, or the time spent away for a focus change.
    double ms = 0;
    // The name (or type) of the object aimed at; empty for a tap or drag anywhere.
    std::string aim;
    // Time the child takes before its next action.
    double pauseMs = 0;

    std::string describe() const;
};
