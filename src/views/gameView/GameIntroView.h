// The screen before every game and every new try: the game's name, the six level buttons (locked
// ones tell the score that unlocks them), the high score, what the chosen level means, and the
// play button with its 3-2-1 countdown. Its back button leaves after a confirmation.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/LocalClock.h"
#include "engine/display/BuildOnStage.h"
#include "engine/runtime/Handle.h"
#include "views/BaseView.h"

namespace engine {
class Button;
class Image;
class Label;
class Quad;
class Sprite;
class Tween;
}  // namespace engine

class GameIntroView : public BaseView {
public:
    static constexpr const char* REMOVE_INTRO = "REMOVE_INTRO";
    static constexpr int LEVELS = 6;
    static constexpr double STEP_SECONDS = 0.9;
    static constexpr int STEP_MS = 900;
    static constexpr int SHOW_PLAY_MS = 100;

    GameIntroView(std::string gameId, std::string gameName, std::uint32_t bgColor);

    const std::string& gameId() const { return _gameId; }
    // Arms the play button: a tap runs a countdown of `count` steps, then `callback`.
    void startCountDown(int count, std::function<void()> callback);

    void dispose() override;

    // The message of a locked level's alert: the threshold of the level below it, grouped.
    static std::string unlockMessage(int level);
    bool isCountingDown() const { return _countingDown; }

private:
    void build();
    void addTitle(const engine::Button& back, float width, float f);
    void addLevelButtons(float width, float top);
    float addHighScore(float width, float top, float f);
    void addLevelTexts(float width, float height, float f);
    void addPlayButton(float width, float centreY);
    void pressLevel(int level);
    void highlight(int level);
    void showLevelTexts(int level);
    void showLockAlert(int level);
    void playTapped();
    void step();
    void onBack();
    void closeAlert(bool yes);
    std::uint32_t highlightColor() const;
    // Runs `fn` after `ms` on the screen's clock, kept in `slot`, which it empties when it fires.
    void after(engine::Handle& slot, int ms, std::function<void()> fn);

    // The intro's delays and fades; the app pauses them.
    engine::LocalClock _clock;
    std::string _gameId, _gameName;
    std::uint32_t _bgColor;
    int _remaining = 0;
    bool _countingDown = false;
    std::function<void()> _callback;
    std::array<engine::Button*, LEVELS> _levelButtons{};
    std::array<engine::Quad*, LEVELS> _levelFills{};
    std::array<bool, LEVELS> _locked{};
    engine::Label* _levelText = nullptr;
    engine::Label* _startingScoreText = nullptr;
    engine::Label* _pointsText = nullptr;
    engine::Sprite* _playButton = nullptr;
    engine::Image* _playImage = nullptr;
    engine::DisplayObject* _alert = nullptr;
    std::vector<engine::Handle> _listeners, _alertListeners;
    engine::Handle _playTouch, _fade;
    std::shared_ptr<engine::Tween> _fadeTween;
    engine::Handle _showPlay, _cue, _end;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
