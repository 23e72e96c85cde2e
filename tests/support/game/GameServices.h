// The test services in a game context of the fixture's own, for tests of the game's parts without
// a stage: every single instance they reach starts fresh.
#pragma once

#include "GameContext.h"
#include "TestServices.h"

class GameServices : public TestServices {
public:
    using TestServices::TestServices;

    GameContext gameContext;
};
