// The frame both bonus puzzles share: the puzzle's colour, the back button, the "10 coin bonus"
// banner, the power-up buttons, the timer bar whose time the game's level sets, the grey flash
// of a wrong move, the reward panel that counts the coins up, and quitting. A puzzle fills in
// its own start, skip, hint and time-out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/LocalClock.h"
#include "engine/display/BuildOnStage.h"
#include "engine/display/Geometry.h"
#include "engine/runtime/Handle.h"
#include "models/PowerUpHandlers.h"
#include "utils/GameStyle.h"
#include "utils/ReloadableGame.h"
#include "views/BaseView.h"
#include "views/gameView/PowerUpBar.h"

namespace engine {
class Button;
class Quad;
}  // namespace engine
class AlertView;
class NumberSequenceTextField;
class TimerBar;

class BaseBonusGame : public BaseView, public ReloadableGame, public PowerUpHandlers {
public:
    // The `event` of the "GAME_VIEW_END" result: the stage ran its course, or the player quit.
    static constexpr const char* BONUS_VIEW_END = "BONUS_VIEW_END";
    static constexpr const char* BACK_BUTTON_CLICK = "BACK_BUTTON_CLICK";
    static constexpr const char* QUIT_MESSAGE = "Are you sure you want to end the game?";
    static constexpr std::int64_t REWARD_COINS = 10;
    static constexpr std::uint32_t WRONG_MOVE_COLOR = GameStyle::WRONG_FLASH;
    static constexpr double WRONG_MOVE_MS = 500;
    static constexpr int FIRST_PUZZLE_MS = 200;
    static constexpr int RESTART_MS = 200;
    static constexpr int END_HOLD_MS = 800;

    // Seconds a stage lasts at a game level: 10, 8, 7, 6, 5, 4 for levels 1 to 6; any other
    // level keeps 10.
    static double timeForLevel(int level);
    // Whether a piece dropped with bounds `piece` lands on `target`: they overlap by more than
    // half the target's width and more than half its height.
    static bool dropsOn(const engine::Rect& piece, const engine::Rect& target);

    BaseBonusGame(int level, std::uint32_t color);

    // A new puzzle with a full timer, in place of the one under way.
    void init() override;
    void dispose() override;

    // "shapeMatch" or "numberOrder".
    virtual std::string puzzleName() const = 0;

    int level() const { return _level; }
    double time() const { return _time; }
    std::uint32_t color() const { return _color; }
    bool isAutoAns() const { return _isAutoAns; }
    const TimerBar* timerBar() const { return _timerBar; }

protected:
    // The puzzle's own steps. startPuzzle() lays out a new puzzle on a cleared screen and then
    // calls beginTiming(); clearPuzzle() takes away whatever a puzzle put up and cancels its
    // waits.
    virtual void startPuzzle() = 0;
    virtual void clearPuzzle() = 0;
    virtual void skipPuzzle() = 0;
    virtual void hintPuzzle() = 0;
    virtual void timeOut() = 0;

    // Where the puzzles lay out their grids.
    float stageWidth() const;
    float stageHeight() const;
    const engine::Rect& timerBarBounds() const { return _timerBarBounds; }

    // The timer bar from full, and this stage as the game in progress, so that a resume of the
    // app gives a new puzzle.
    void beginTiming();
    // Holding or refilling the bar also ends the stage's time as the game in progress.
    void pauseTimerBar();
    void resetTimerBar();
    // The count of a power-up before one is taken; 0 when the player had none.
    std::int64_t getAndRemoveABonus(const std::string& type);
    // The background flashes grey for 500 ms; a new wrong move starts the 500 ms again.
    void wrongMove();
    // The puzzle is over (its reward, if any, is paid): the reward panel counts the coins up
    // from the balance the stage started with, and 800 ms after the count the stage ends.
    void showRewardPanel();

private:
    // The back button's side, as on the game screens.
    float backSize() const;
    // Builds the frame once it is on the stage; the first puzzle starts 200 ms later.
    void build();
    void buildFrame();
    void addBanner();
    void addPowerUps();
    void refreshPowerUpLabels();
    void addTimerBar();
    void autoAnswerHandler() override;
    void hintHandler() override;
    void hourGlassHandler() override;
    void onBack();
    void closeQuitAlert();
    void quitConfirmed();
    void quitDeclined();
    void rewardCounted();
    void endStage();

    // The stage's timers and animations, and its pieces'; the app pauses them.
    engine::LocalClock _clock;
    int _level;
    double _time;
    std::uint32_t _color;
    bool _isAutoAns = false;
    std::int64_t _coinsAtStart;

    engine::Quad* _background = nullptr;
    TimerBar* _timerBar = nullptr;
    engine::Rect _timerBarBounds;
    std::optional<PowerUpBar> _powerUps;
    engine::Sprite* _rewardPanel = nullptr;
    NumberSequenceTextField* _rewardCount = nullptr;
    AlertView* _quitAlert = nullptr;

    engine::Handle _back, _yesTap, _noTap, _counted;
    engine::Handle _wrongMoveEnd, _restart, _firstPuzzle, _endHold;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
