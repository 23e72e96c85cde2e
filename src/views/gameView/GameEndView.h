// The end screen of a game: the game's high score ("new high score" when this game raised it),
// the mascot hopping, a close button and "try again". Closes by itself after a few seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/LocalClock.h"
#include "engine/display/BuildOnStage.h"
#include "engine/runtime/Handle.h"
#include "views/BaseView.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class GameEndView : public BaseView {
public:
    static constexpr const char* NEW_HIGH_SCORE = "new high score";
    static constexpr const char* HIGH_SCORE = "high score";
    static constexpr const char* TRY_AGAIN = "try again";
    static constexpr int CLOSE_MS = 7000;

    explicit GameEndView(std::uint32_t bgColor = 0);

    // Shows the screen with the high score of `viewId`'s game.
    void display(const std::string& viewId, std::int64_t lastHighScore);
    // Closes by itself `time` ms from now, replacing an earlier timer.
    void startViewCloseTimer(int time = CLOSE_MS);
    void stopViewCloseTimer();
    bool hasCloseTimer() const { return static_cast<bool>(_closeTimer); }
    void dispose() override;

private:
    void build();
    void addMascot(float width, float height);
    void addScore(float width, float height, float f);
    void addButtons(float width, float height, float f);
    void close(const char* event);

    // The mascot's flip-book and the close timer; the app pauses them.
    engine::LocalClock _clock;
    std::uint32_t _bgColor;
    std::string _score = "0";
    std::string _title = HIGH_SCORE;
    engine::Label* _scoreLabel = nullptr;
    engine::Label* _titleLabel = nullptr;
    engine::Handle _closeTimer, _closeListener, _tryAgainListener, _mascotRun;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
