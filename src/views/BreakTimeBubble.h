// What the mascot says once today's play has reached the grown-ups' daily limit: time for a
// break. While it shows, the game and challenge tiles stay closed; it goes when the next local
// day begins or a grown-up reopens the tiles in the corner.
#pragma once

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"

class BreakTimeBubble : public engine::Sprite {
public:
    static constexpr const char* MESSAGE =
        "pindo says: time for a break! the games open again tomorrow.";

    // Builds itself when first added to the stage, hidden unless the limit is reached.
    BreakTimeBubble();

    // Shows the bubble when the limit is reached and hides it otherwise; true when it shows, that
    // is when a tile must not open.
    bool refresh();

private:
    void build();
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
