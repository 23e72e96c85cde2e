// What a question board asks of the game screen that shows it: a place for its controls, the
// timer bar, the question label, the wrong-input flash, held touches and the feedback on an
// answer. The screen runs the loop around the question; the board only asks it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Handle.h"

namespace engine {
class Sprite;
}
class GameBaseVO;
class QuestionTimerBar;

class BoardHost {
public:
    // Whether the daily challenge is checked once the feedback has played, or before the answer
    // is scored (Counting).
    enum class ChallengeCheck { AfterFeedback, BeforeScore };

    // The sprite the board's controls are children of, over the background and the timer bar.
    virtual engine::Sprite& screen() = 0;
    // The colour of the game the board belongs to.
    virtual std::uint32_t gameColor() const = 0;
    virtual QuestionTimerBar* timerBar() const = 0;
    // Shows `panel` over the question, under the feedback panel.
    virtual engine::Sprite* addOverQuestion(std::unique_ptr<engine::Sprite> panel) = 0;

    // The board shows `question`: it counts as asked.
    virtual void asked(std::shared_ptr<GameBaseVO> question) = 0;
    // Puts `text` on the question label.
    virtual void showQuestion(const std::string& text) = 0;
    // Reset and start the bar, then register the screen as the game in progress.
    virtual void startTimedQuestion() = 0;
    virtual void resetProgressBar() = 0;
    virtual void pauseProgressBar() = 0;

    // Turns the background grey for a moment, then runs `then` (may be empty).
    virtual void flashWrong(std::function<void()> then) = 0;
    // Lays an invisible full-screen blocker for `ms`, then takes it away and runs `then`.
    virtual void holdTouchesThen(int ms, std::function<void()> then) = 0;
    virtual void releaseTouches() = 0;
    // Runs `fn` after `ms` on the clock of what shows the question, kept in `slot`, which it
    // empties when it fires.
    virtual void pausableAfter(engine::Handle& slot, int ms, std::function<void()> fn) = 0;

    // The feedback on `vo` answered: a correct stand-alone answer earns the timer bar's points and
    // "Right", the panel plays, then the correct or wrong step; the attempt is reported.
    virtual void answerFeedback(const GameBaseVO& vo, bool isCorrect, ChallengeCheck check) = 0;
    // Returns the player's count of `type` as it was and takes one away (0 stays 0).
    virtual std::int64_t getAndRemoveABonus(const std::string& type) = 0;

protected:
    BoardHost() = default;
    BoardHost(const BoardHost&) = default;
    BoardHost& operator=(const BoardHost&) = default;
    ~BoardHost() = default;
};
