// The game context's registry of everything timed in a game (timeouts, tweens, bars, the score
// counter), so the app can pause and resume all of it at once, and of the game screen whose
// question is being timed, so a resume can ask a fresh question.
#pragma once

#include <memory>

#include "utils/TimeoutTimer.h"

namespace engine {
class Tween;
}
class PausableProgressBar;
class PausableScoreCounter;
class ReloadableGame;

class CustomTools {
public:
    CustomTools() = delete;

    // The mixed game screen while it is shown, or nullptr.
    static ReloadableGame*& currentMixedBagViewInstance();

    // Starts a timeout and registers it. The caller owns it: keep it where the callback can see
    // it, remove it as the first step of the callback; dropping it or the callback's owner
    // going cancels the call.
    [[nodiscard]] static std::shared_ptr<TimeoutTimer> setTimeoutObj(
        engine::Callback<void()> callback, int time);
    // Cancels the timeout and takes it out, if it is registered; otherwise does nothing.
    static void removeTimeout(const std::shared_ptr<TimeoutTimer>& timeout);
    static void pauseAllTimeout();
    static void resumeAllTimeout();

    // Tweens are held weakly: a tween that its owner and the juggler let go is skipped.
    static void setTweenObject(const std::shared_ptr<engine::Tween>& tween);
    static void removeTweenObject(const std::shared_ptr<engine::Tween>& tween);
    static void pauseAllTweenObj();
    static void resumeAllTweenObj();

    static void setProgressbarObject(PausableProgressBar* bar);
    static void removeProgressbarObject(PausableProgressBar* bar);
    static void pauseAllProgressbarObject();
    static void resumeAllProgressbarObject();

    static void setGameScoreCounter(PausableScoreCounter* field);
    // Clears the score counter whatever the argument.
    static void removeGameScoreCounter(PausableScoreCounter* field = nullptr);
    static void pauseGameScoreCounter();
    static void resumeGameScoreCounter();

    static void setCurrentGameInprogress(ReloadableGame* screen);
    static void removeCurrentGameInprogress();
    static void reloadCurrentGameInprogress();

    // How many entries each list holds (with repeats), for the driver and tests.
    static std::size_t timeoutCount();
    static std::size_t tweenCount();
    static std::size_t progressbarCount();
    static PausableScoreCounter* gameScoreCounter();
    static ReloadableGame* currentGameInprogress();

private:
    friend class PausableProgressBar;
    friend class PausableScoreCounter;
    friend class ReloadableGame;
    // Called by the registered objects as they are destroyed: forget every reference to them.
    static void forgetProgressbar(const PausableProgressBar* bar);
    static void forgetScoreCounter(const PausableScoreCounter* field);
    static void forgetGame(const ReloadableGame* screen);
};
