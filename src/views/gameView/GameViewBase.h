// The shell of every game screen: its furniture (GameFurniture), the timer bar that turns
// answering speed into points, the feedback panel with the lives and the running score, the
// question loop (start and restart, feedback, the next question, time-out), quitting
// (QuitConfirmation) and the end of play with the save-me offer (EndOfPlay). The rules of the
// round are GameRound's; each game gives the QuestionBoard that asks its questions.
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
    std::uint32_t viewColor() const { return _viewColor; }
    int lifeCount() const { return _round.lives(); }
    const std::vector<std::shared_ptr<GameBaseVO>>& askedVOs() const { return _round.askedVOs(); }
    const std::shared_ptr<SpeedUpRecord>& faster() const { return _round.faster(); }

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

    // The board asking the question shown, and the id of its game; null and empty while none
    // is shown.
    QuestionBoard* boardShown() const { return _face.board; }
    const std::string& boardGameId() const { return _face.gameId; }
    // The bar timing the question shown; null while none is.
    QuestionTimerBar* timerBar() const override { return _face.bar; }
    FeedbackPanel* feedbackPanel() const { return _feedbackHolder; }
    GameEndView* gameEndView() const;
    SaveMeAlertView* saveMeAlert() const;

protected:
    GameViewBase(std::string viewId, std::uint32_t viewColor);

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

    // Lays out the screen once it is on the stage (the face of its board, the feedback panel),
    // then asks the first question.
    virtual void build();

    // What the face of a question looks like: its game's colour and level, and the game whose
    // level sets the points the bar offers.
    struct Look {
        std::uint32_t color;
        std::string gameId;
        std::string level;
    };
    // Lays out on `on` what shows the question `board` asks: the background, the furniture, the
    // timer bar, the board's controls and the question label. Stand-alone, `on` is the screen
    // itself; the Mixed Bag gives each question a sprite of its own.
    void buildFace(engine::Sprite& on, QuestionBoard& board, const Look& look);
    // Drops the face of a question that has gone, and the quit question asked over it. Its
    // parts are kept until the next face: the call that dropped it may still be running in them.
    void dropFace();
    void addFeedback();
    void showLevel();

    // After 200 ms (a pausable timeout) sends "GAME_VIEW_LAUNCHED", then runs `ask`.
    void launchThen(std::function<void()> ask);

    // What the board asks of the screen.
    engine::Sprite& screen() override { return *_face.on; }
    std::uint32_t gameColor() const override { return _face.color; }
    engine::Sprite* addOverQuestion(std::unique_ptr<engine::Sprite> panel) override;
    // Counts `question` as asked, for the round and for the grown-ups' report.
    void asked(std::shared_ptr<GameBaseVO> question) override;
    void showQuestion(const std::string& text) override;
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
    // Sends "GAME_VIEW_END" with `event`.
    void sendGameViewEnd(const std::string& event);

    GameRound& round() { return _round; }

    // The screen's timers and animations, and those of what it shows; the app pauses them.
    engine::LocalClock _clock;
    std::string _viewId;
    std::uint32_t _viewColor;
    std::int64_t _lastHighScore = 0;

private:
    // The question `source` draws after `answered`; on a level change, the first question of the
    // new level, announced with its unlock notification when that level is reached the first time.
    template <class Source>
    auto nextQuestion(const GameBaseVO& answered, Source source);
    // What shows the question asked, and what it is timed and answered on.
    struct Face {
        engine::Sprite* on = nullptr;
        QuestionBoard* board = nullptr;
        std::uint32_t color = 0;
        std::string gameId;
        std::unique_ptr<GameFurniture> furniture;
        std::unique_ptr<TouchBlocker> blocker;
        engine::Quad* bg = nullptr;
        QuestionTimerBar* bar = nullptr;
    };

    void addButtons(const std::string& level);
    void addProgressBar();
    // Runs `fn` after `ms` on the screen's own clock, kept in `slot`.
    void later(engine::Handle& slot, int ms, std::function<void()> fn);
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
    // The level indicator after the round moved to another level, and the unlock notice if any.
    void levelReached(const std::optional<GameRound::Notice>& unlocked);

    GameRound _round;

    // The parts of the screen, each in a file of its own; held by pointer, so a change to one
    // rebuilds only it and this screen, not every game.
    std::unique_ptr<QuestionBoard> _board;
    Face _face, _faceGone;
    FeedbackPanel* _feedbackHolder = nullptr;
    engine::Quad* _viewHide = nullptr;
    std::unique_ptr<FasterBanner> _fasterBanner;
    std::unique_ptr<QuitConfirmation> _quit;
    std::unique_ptr<EndOfPlay> _end;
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
