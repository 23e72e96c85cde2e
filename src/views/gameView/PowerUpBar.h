// The power-up buttons of a game screen or a bonus stage: one per row of the power-up table, in
// table order, each showing the player's count, refreshed whenever a count changes; a tap runs
// the row's handler on the screen.
#pragma once

#include <vector>

#include "engine/display/Geometry.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Sprite;
}
class PowerUpButton;
class PowerUpHandlers;

class PowerUpBar {
public:
    // Adds the buttons to `screen`, which also handles their taps and outlives the bar.
    PowerUpBar(engine::Sprite& screen, PowerUpHandlers& handlers, float fontSize, float iconHeight);
    PowerUpBar(const PowerUpBar&) = delete;
    PowerUpBar& operator=(const PowerUpBar&) = delete;

    // Each button's count from the player document.
    void refresh();
    // In the space between the timer bar and the bottom of the stage, centred: every button but
    // the last from the bar's left edge, `gap` apart, and the last at the bar's right end.
    void layOut(const engine::Rect& timerBar, float gap, float stageHeight);

private:
    std::vector<PowerUpButton*> _buttons;
    std::vector<engine::Handle> _taps;
    engine::Handle _countsChanged;
};
