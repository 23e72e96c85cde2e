// The shell of every game screen: its furniture (GameFurniture), the timer bar that turns
// answering speed into points, the feedback panel with the lives and the running score, the
// question loop (start and restart, feedback, the next question, time-out), quitting
// (QuitConfirmation) and the end of play with the save-me offer (EndOfPlay), and the embedded mode
// in which the Mixed Bag screen runs one question of another game. The rules of the round are
// GameRound's; each game gives the QuestionBoard that asks its questions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/LocalClock.h"
#include "engine/display/BuildOnStage.h"
#include "engine/runtime/Handle.h"
#include "models/GameRound.h"
#include "models/PowerUpHandlers.h"
#include "models/vo/GameBaseVO.h"
#include "utils/GameStyle.h"
#include "utils/ReloadableGame.h"
#include "views/BaseView.h"
#include "views/gameView/BoardHost.h"
#include "views/gameView/QuestionBoard.h"

namespace engine {
class Quad;
class Sprite;
class Tween;
}  // namespace engine
class EndOfPlay;
class FasterBanner;
class FeedbackPanel;
class GameFurniture;
class GameEndView;
class PlayTimeCounter;
class QuestionTimerBar;
class QuitConfirmation;
class SaveMeAlertView;
class TouchBlocker;

class GameViewBase : public BaseView,
                     public ReloadableGame,
                     public PowerUpHandlers,
                     protected BoardHost {
public:
    static constexpr const char* SET_CURRENT_GAME_IN_PROGRESS = "SET_CURRENT_GAME_IN_PROGRESS";
    static constexpr const char* BACK_BUTTON_CLICK = "BACK_BUTTON_CLICK";
    static constexpr const char* PROGRESS_BAR_COMPLETED = "PROGRESS_BAR_COMPLETED";
    static constexpr const char* DISPLAY_FEEDBACK = "DISPLAY_FEEDBACK";
    static constexpr const char* CORRECT_FEEDBACK = "CORRECT_FEEDBACK";
    static constexpr const char* INCORRECT_FEEDBACK = "INCORRECT_FEEDBACK";
    static constexpr const char* FAIL = "FAIL";
    static constexpr std::uint32_t FLASH_COLOR = GameStyle::WRONG_FLASH;
    static constexpr float QUESTION_SIZE = QuestionBoard::QUESTION_SIZE;
    static constexpr int AUTO_ANSWER_HOLD_MS = QuestionBoard::AUTO_ANSWER_HOLD_MS;
    static constexpr int LAUNCH_MS = 200;
    // How long the right answer stays in view before play goes on, when a grown-up asked for it.
    static constexpr double ANSWER_SHOWN_SECONDS = 1.5;
    // How long the end screen stays after the save-me offer was let go.
    static constexpr int SAVE_ME_REFUSED_CLOSE_MS = 5000;

    ~GameViewBase() override;

    const std::string& viewId() const { return _viewId; }
    std::uint32_t viewColor() const override { return _viewColor; }
    bool isMixedBagView() const { return _isMixedBagView; }
    int lifeCount() const { return _round.lives(); }
    const std::vector<std::shared_ptr<GameBaseVO>>& askedVOs() const { return _round.askedVOs(); }
    // The speed-up record; Mixed Bag hands its shared one to the screens it embeds.
    const std::shared_ptr<SpeedUpRecord>& faster() const { return _round.faster(); }

    // For the Mixed Bag screen that embeds this one: a declined quit restarts `mixedBag`, and the
    // questions are timed by its speed-up record `faster`.
    void embedIn(ReloadableGame& mixedBag, const std::shared_ptr<SpeedUpRecord>& faster);
    // For the Mixed Bag screen: the level of `vo`'s game on the indicator, and the speed-up
    // indicator of a shared record.
    void updateLevelIndicatorForMoxBag(const GameBaseVO& vo);
    void updateFasterIndicatorForMoxBag(const std::shared_ptr<SpeedUpRecord>& faster);

    void addedToStage() override;
    // A fresh first question, after the launch delay: at the start, and when play starts over.
    void init() override;
    // While the panel shows: the next question, drawn at the level played, in place under it.
    void feedbackRemoving();
    // Once the panel has gone: the bonus stage when one is due, then the next question.
    void feedbackRemoved();
    // The question's time ran out: it counts as missed.
    void progressBarCompleted();
    virtual void onBackClick();
    void autoAnswerHandler() override { _board->skip(); }
    void hintHandler() override { _board->hint(); }
    void hourGlassHandler() override;
    void dispose() override;

    std::int64_t getAndRemoveABonus(const std::string& type) override;

    QuestionTimerBar* timerBar() const override { return _timerBar; }
    FeedbackPanel* feedbackPanel() const override { return _feedbackHolder; }
    GameEndView* gameEndView() const;
    SaveMeAlertView* saveMeAlert() const;

protected:
    // `mixedBagVO` is the question Mixed Bag embeds this screen for; null when stand-alone.
    GameViewBase(std::string viewId, std::uint32_t viewColor,
                 std::shared_ptr<GameBaseVO> mixedBagVO);

    // Takes `board` as the one asking this screen's questions; a game screen's constructor
    // gives it.
    template <class Board>
    Board& useBoard(std::unique_ptr<Board> board) {
        Board& used = *board;
        _board = std::move(board);
        return used;
    }

    // What a board is made on.
    BoardHost& host() { return *this; }

    // Lays out the screen once it is on the stage (furniture, the board's controls, the
    // question label, the feedback panel), then asks the first question.
    virtual void build();
    engine::Quad* background() const { return _bg; }

    // Layout services, in the order build() calls them.
    void addBackground();
    void addButtons();
    void addProgressBar();
    // The question label, hidden until it gets a text, in bold type of `baseSize` points.
    void addQuestionLabel(float baseSize);
    void addFeedback();

    // After 200 ms (a pausable timeout) sends "GAME_VIEW_LAUNCHED", then runs `ask`.
    void launchThen(std::function<void()> ask);

    // What the board asks of the screen.
    engine::Sprite& screen() override { return *this; }
    GameRound& round() override { return _round; }
    void showQuestion(const std::string& text) override;
    // Embedded, the screen asks the Mixed Bag screen to register itself as the game in progress.
    void startTimedQuestion() override;
    void resetProgressBar() override;
    void pauseProgressBar() override;
    void flashWrong(std::function<void()> then) override;
    void holdTouchesThen(int ms, std::function<void()> then) override;
    void releaseTouches() override;
    void pausableAfter(engine::Handle& slot, int ms, std::function<void()> fn) override;
    void answerFeedback(const GameBaseVO& vo, bool isCorrect, ChallengeCheck check) override;

    void startProgressBar();
    void displayFeedback(const GameBaseVO& vo, std::function<void()> callback);
    void addCorrectFeedback();
    void addIncorrectFeedback();
    void checkDailyChallengeComplete(bool isCorrect);
    bool bonusStageDue() const { return _round.bonusStageDue(); }
    void showEndGameScreen();
    // The four power-up labels from the player's counts.
    void refreshPowerUpLabels();
    // Hides or shows the cover that hides the game while the panel leaves before a bonus stage.
    void showCover(bool shown);
    // Runs a bonus stage at `level`, then `next`; ends the game when the player quit inside it.
    void runBonusStage(const std::string& level, std::function<void()> next);
    // Sends "GAME_VIEW_END" with `event` (and the extras of the embedded feedback).
    void sendGameViewEnd(const std::string& event, bool isAnsCorrect = false,
                         const std::string& data = {});

    // The screen's timers and animations, and those of what it shows; the app pauses them.
    engine::LocalClock _clock;
    std::string _viewId;
    std::uint32_t _viewColor;
    bool _isMixedBagView;
    std::shared_ptr<GameBaseVO> _mixedBagVO;
    std::int64_t _lastHighScore = 0;

private:
    // The question `source` draws after `answered`; on a level change, the first question of the
    // new level, announced with its unlock notification when that level is reached the first time.
    template <class Source>
    auto nextQuestion(const GameBaseVO& answered, Source source);
    // Passes at most one speed-up mark; true when one was passed.
    bool speedUpStep();
    void fasterAnimation();
    void slidePanelOff(double delay);
    void panelOff();
    void loseLife();
    // With "show the answer" on, a missed question's right answer goes on the panel.
    void showAnswerAfterMiss(const GameBaseVO& vo);
    // The wait before the panel leaves after a miss: long enough for a shown answer to be read.
    double wrongSlideDelay() const;
    void confirmQuit(bool yes);
    void onSaveMe(bool saved);
    void endScreenClosed(bool tryAgain);
    void showNotification(const GameRound::Notice& notice);
    void showLevel();
    // The level indicator after the round moved to another level, and the unlock notice if any.
    void levelReached(const std::optional<GameRound::Notice>& unlocked);

    GameRound _round;
    // What a declined quit restarts: this screen, or the Mixed Bag that embeds it.
    ReloadableGame* _restarts = this;

    // The parts of the screen, each in a file of its own; held by pointer, so a change to one
    // rebuilds only it and this screen, not every game.
    std::unique_ptr<QuestionBoard> _board;
    std::unique_ptr<GameFurniture> _furniture;
    engine::Quad* _bg = nullptr;
    QuestionTimerBar* _timerBar = nullptr;
    FeedbackPanel* _feedbackHolder = nullptr;
    engine::Quad* _viewHide = nullptr;
    std::unique_ptr<FasterBanner> _fasterBanner;
    std::unique_ptr<QuitConfirmation> _quit;
    std::unique_ptr<EndOfPlay> _end;
    std::unique_ptr<TouchBlocker> _touchBlocker;
    float _timerBarTop = 0, _timerBarHeight = 0;
    double _answerShownAtMs = -1;
    std::unique_ptr<PlayTimeCounter> _playTime;

    engine::Handle _scoreCountListener;
    engine::Handle _flash, _quitDecline, _panelSlide;
    std::function<void()> _flashCallback;
    std::shared_ptr<engine::Tween> _panelTween;
    engine::Handle _scoreHold, _fasterDelay, _bannerHold, _launch;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};

template <class Source>
auto GameViewBase::nextQuestion(const GameBaseVO& answered, Source source) {
    GameRound::LevelChange change;
    auto next = _round.nextQuestion(answered, source, change);
    if (change.moved) levelReached(change.unlocked);
    return next;
}
