// Runs a game from start to end: shows its intro, creates the game screen when the countdown has
// run, switches the music, reports the start and end to analytics, removes the screen when the
// game ends and hands control back to the root view through its hook. Game screens ask it for a
// bonus stage between questions. It also hands out the level table.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Handle.h"
#include "views/CurrentScreen.h"
#include "views/KeptScreen.h"
#include "views/gameView/GameIntroView.h"
#include "views/gameView/bonusView/BonusGames.h"

namespace engine {
class Sprite;
}
class GameViewBase;
class LevelConfig;
class SubjectVO;

class GameLauncher {
public:
    static constexpr int MUSIC_SWITCH_MS = 800;
    static constexpr int COUNTDOWN_STEPS = 3;

    // The hook record of the root view.
    struct Hooks {
        std::function<void()> onGameEnd;
    };

    static GameLauncher& getInstance();
    // Out of line, so that what includes this needs no game screen's header.
    ~GameLauncher();
    GameLauncher(const GameLauncher&) = delete;
    GameLauncher& operator=(const GameLauncher&) = delete;

    // Remembers the four and launches the intro. False (and nothing shown) for a view id that
    // names no game or without a parent.
    bool launchView(const std::string& viewname, engine::Sprite* parent, const SubjectVO& subjectVO,
                    Hooks methodObj);
    // Runs one bonus stage at `gameLevel` (1 to 6) above the game screen; `callback` then gets
    // "BONUS_GAME_VIEW_END", or "GAME_VIEW_END" when the player quit the game inside it.
    void launchBonusGame(int gameLevel, std::function<void(const std::string&)> callback);
    static const LevelConfig& getLevelConfig();

    GameIntroView* introView() const { return _intro.get(); }
    GameViewBase* gameView() const { return _game.get(); }
    const std::string& viewId() const { return _viewId; }
    // The bonus container while a stage runs on the parent, else nullptr.
    BonusGames* bonusStage();

private:
    friend class GameContext;
    GameLauncher();

    void launchIntro();
    void introCompleted();
    void launchGame();
    void gameLaunched();
    void endGame();
    void tryAgain();
    void removeIntro();
    void dropIntro();
    void bonusEnded(const std::string& result);

    std::string _viewId;
    const SubjectVO* _subject = nullptr;
    engine::Sprite* _parent = nullptr;
    Hooks _hooks;
    CurrentScreen<GameIntroView> _intro;
    CurrentScreen<GameViewBase> _game;
    engine::Handle _musicSwitch;
    // Made once, in the constructor; shown on the parent while a stage runs.
    KeptScreen<BonusGames> _bonus;
    std::function<void(const std::string&)> _bonusCallback;
    std::vector<engine::Handle> _bonusListeners;
};
