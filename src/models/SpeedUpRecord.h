// How far a game has gone through the speed-up marks of the level it is played at.
#pragma once

#include <string>

struct SpeedUpRecord {
    // Marks passed at `level`, 0 to 4.
    int count = 0;
    // The level text the count belongs to; "0" at start, which matches no level.
    std::string level = "0";
};
