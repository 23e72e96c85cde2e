// A bonus container on the game's test scene (360 by 640 units, virtual time, fonts, pictures,
// recorded sound and analytics, a player document in memory on its first run: 1500 coins, three
// of each power-up), with a random source whose next draws a test can choose.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameScene.h"
#include "ScriptedRandom.h"
#include "engine/runtime/Handle.h"

class BonusGames;
class BaseBonusGame;
class BonusPiece;

class BonusStageScene {
public:
    enum class Puzzle { ShapeMatch = 0, NumberOrder = 1 };

    BonusStageScene();
    ~BonusStageScene();
    BonusStageScene(const BonusStageScene&) = delete;
    BonusStageScene& operator=(const BonusStageScene&) = delete;

    // Plays a stage of `puzzle` at `level` and lets its first puzzle start.
    void play(Puzzle puzzle, int level = 1);
    void advance(double ms) { scene.advance(ms); }
    // Moves time on in 10 ms steps until `done` holds (at most 20 s); returns the time it took.
    double advanceUntil(const std::function<bool()>& done);
    bool tap(const std::string& name) { return scene.tap(name); }

    BaseBonusGame* stage() const;
    // The piece of that index on the stage under way.
    BonusPiece& piece(int index) const;
    // The centre of outline `index` on the stage, in stage units.
    engine::Point outlineCentre(int index);
    engine::Rect boundsOf(const std::string& name);
    // Drags piece `index` from its centre so that it is let go centred on `to`.
    void dragPiece(int index, engine::Point to);
    // Drags piece `index` onto its outline and waits for it to settle.
    void placePiece(int index);

    std::string textOf(const std::string& name) { return scene.textOf(name); }
    int countNamed(const std::string& name) { return scene.countNamed(name); }
    std::vector<std::string> takeSounds() { return scene.takeSounds(); }
    // The names of the container's events since the last call.
    std::vector<std::string> takeEnds();
    std::int64_t coins() const;
    std::int64_t bonusCount(const char* type) const;
    void shot(const std::string& file);

    GameScene scene;
    ScriptedRandom random;
    BonusGames* container = nullptr;

private:
    std::vector<std::string> _ends;
    engine::Handle _bonusEnd, _gameEnd;
};
