// The bonus container: made once with the game launcher and reused for every bonus stage. It
// picks a puzzle, runs it, and reports the stage's end: "BONUS_GAME_VIEW_END" when it ran its
// course, "GAME_VIEW_END" (without data) when the player quit the game from inside it.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

class BaseBonusGame;

class BonusGames : public engine::Sprite {
public:
    BonusGames();

    // Starts a stage at the game's level (1 to 6): shape match or number order, half the time
    // each. A stage still running is dropped first.
    void playBonusStage(int gameLevel);

    // The stage under way, or nullptr.
    BaseBonusGame* currentStage() const { return _stage; }

private:
    void stageEnded(const engine::Event& event);
    void dropStage();

    BaseBonusGame* _stage = nullptr;
    engine::Handle _stageEnd;
};
