// What the driver's "state" command answers, for any host of the game: the player document as the
// game holds it and as the store holds it, today's challenge, the store's failed writes and the
// screen the player looks at.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/runtime/LocalStore.h"

class MathsApp;

class GameState {
public:
    GameState() = delete;

    // The state of `game`, whose records are in `store`.
    static nlohmann::json describe(const MathsApp& game, engine::LocalStore& store);
};
