// The game's look in one place: the margins, the smallest control a finger finds, the type sizes
// and colours that several screens share. Fractions are of the stage's width unless named
// otherwise; sizes are stage units; type sizes are base sizes, times the font scale factor.
#pragma once

struct GameStyle {
    // The margin around a screen's edge furniture (back button, level indicator, power-ups).
    static constexpr float MARGIN = 0.03f;
    // A control at least this wide and high, so a child's fingertip finds it.
    static constexpr float MIN_TOUCH = 48;
};
