/*
 * Drives the question loop of a game screen. Building the face leads through init to the first
 * question; an answer then goes through answerFeedback and displayFeedback, which prepare the next
 * question while the feedback panel counts up the score. When the panel has slid away,
 * feedbackRemoved runs a bonus stage or lets the board ask on, and a miss without lives left leads
 * to the end screen. The steps are chained by timers, tweens and listeners held in handles, so a
 * step can be cancelled by resetting its handle. _round keeps lives, level and score, _board the
 * questions, and _face the parts drawn around the current one.
 */
#include "views/gameView/GameViewBase.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "GameContext.h"
#include "controls/NumberSequenceTextField.h"
#include "engine/animation/LocalClock.h"
#include "engine/animation/Tween.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Services.h"
#include "events/AppEvent.h"
#include "events/AppViewEvents.h"
#include "models/PracticeRecord.h"
#include "models/SettingsManager.h"
#include "models/UserDataModel.h"
#include "utils/Analytics.h"
#include "utils/AssetLoader.h"
#include "utils/CustomTools.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/SoundManager.h"
#include "views/NotificationView.h"
#include "views/gameView/EndOfPlay.h"
#include "views/gameView/FasterBanner.h"
#include "views/gameView/FeedbackPanel.h"
#include "views/gameView/GameFurniture.h"
#include "views/gameView/GameLauncher.h"
#include "views/gameView/PlayTimeCounter.h"
#include "views/gameView/QuestionTimerBar.h"
#include "views/gameView/QuitConfirmation.h"
#include "views/gameView/TouchBlocker.h"

namespace {
constexpr float kCounterSize = 9;
// The slide and its delays are in seconds, as the tween takes them; the constants ending in Ms go
// to clocks in milliseconds.
constexpr double kSlideSeconds = 0.5;
constexpr double kCorrectSlideDelay = 0.5;
constexpr double kWrongSlideDelay = 1.2;
constexpr int kScoreHoldMs = 200;
constexpr int kFasterDelayMs = 500;
constexpr int kBannerHoldMs = 200;
constexpr double kFlashMs = 500;
constexpr double kDeclineMs = 200;

UserDataModel& userData() { return UserDataModel::getInstance(); }
SoundManager& sound() { return SoundManager::getInstance(); }
const SettingsVO& grownUpSettings() { return SettingsManager::getInstance().settings(); }
}  // namespace

// The round is built from the member because the parameter has already been moved from, so _viewId
// must be declared before _round.
GameViewBase::GameViewBase(std::string viewId, std::uint32_t viewColor)
    : _clock(GameContext::current().clock()),
      _viewId(std::move(viewId)),
      _viewColor(viewColor),
      _round(_viewId) {
    setName("gameView");
    setClock(&_clock);
    _fasterBanner = std::make_unique<FasterBanner>();
    _quit = std::make_unique<QuitConfirmation>([this](bool yes) { confirmQuit(yes); });
    _end = std::make_unique<EndOfPlay>(
        *this, _viewColor,
        EndOfPlay::Choices{[this](bool saved) { onSaveMe(saved); },
                           [this](bool tryAgain) { endScreenClosed(tryAgain); }});
}

GameViewBase::~GameViewBase() = default;

void GameViewBase::addedToStage() {
    BaseView::addedToStage();
    _round.start();
    // A screen that is added to the stage again keeps its first counter.
    if (!_playTime) _playTime = std::make_unique<PlayTimeCounter>(_clock);
    // Taken before an answer can score, so the end screen gets the high score as it stood before
    // this play.
    _lastHighScore = _round.highScore();
    const engine::Stage& stage = *this->stage();
    // addButtons and addProgressBar read these two, so they must be set before a face is built.
    _timerBarTop = stage.stageHeight() * GameStyle::TIMER_BAR_TOP;
    _timerBarHeight = stage.stageHeight() * GameStyle::TIMER_BAR_HEIGHT;
}

// The feedback parts are added after the face so that they lie above it, and init comes last
// because it starts the launch timer.
void GameViewBase::build() {
    buildFace(*this, *_board, {_viewColor, _viewId, _round.level()});
    addFeedback();
    init();
}

// Also used after a declined quit, so the player then gets a newly drawn question and the launched
// event goes out once more.
void GameViewBase::init() {
    _board->restart(_board->drawQuestion(_round.level()));
    launchThen([this] { _board->askFirst(); });
}

// ---- The face of the question ----------------------------------------------------------------

void GameViewBase::buildFace(engine::Sprite& on, QuestionBoard& board, const Look& look) {
    // The former face lives on in _faceGone until the next change, so a part whose callback led
    // here is not destroyed while it still runs.
    _faceGone = std::move(_face);
    _face = {&on,
             &board,
             look.color,
             look.gameId,
             std::make_unique<GameFurniture>(on, on.clock()),
             std::make_unique<TouchBlocker>(*this, on, on.clock())};
    // Kept so that flashWrong can recolour it.
    _face.bg = GameFurniture::addBackground(on, look.color);
    addButtons(look.level);
    addProgressBar();
    board.addControls();
    _face.furniture->addQuestionLabel(board.questionSize());
    // A board that returns an empty text has nothing to show before its first question, and the
    // label is left alone.
    if (std::string resting = board.restingQuestion(); !resting.empty()) showQuestion(resting);
    _face.furniture->showSpeedUps(_round.faster()->count);
}

// Needs a standing face. It stops what could still act on the face, the quit dialog, the decline
// timer, the bar, the touch hold and the flash, before the parts are moved away. Afterwards the
// pointers in _face are null, which is why methods such as refreshPowerUpLabels and releaseTouches
// test them.
void GameViewBase::dropFace() {
    _quit->close();
    _quitDecline.reset();
    if (_face.bar && _face.bar->hasRun()) _face.bar->pause();
    releaseTouches();
    _face.furniture->clear();
    _flash.reset();
    _faceGone = std::move(_face);
    _face = {};
}

void GameViewBase::addButtons(const std::string& level) {
    float width = stage()->stageWidth();
    // The same rectangle as in addProgressBar, centred across the stage. If the width fraction
    // were 0.8 on a stage 1000 wide, the bar would start at 100 and be 800 wide.
    engine::Rect bar{(width - width * GameStyle::TIMER_BAR_WIDTH) / 2, _timerBarTop,
                     width * GameStyle::TIMER_BAR_WIDTH, _timerBarHeight};
    _face.furniture->addButtons([this] { onBackClick(); }, level, *this, bar);
}

void GameViewBase::refreshPowerUpLabels() {
    if (_face.furniture) _face.furniture->refreshPowerUps();
}

void GameViewBase::showQuestion(const std::string& text) { _face.furniture->showQuestion(text); }

// Puts the panel directly below the feedback panel, so feedback still covers it: with the feedback
// panel at index 7, the new one takes 7 and pushes it to 8. A negative index means the face is on
// a sprite that does not hold the feedback panel, and the new panel then goes on top.
engine::Sprite* GameViewBase::addOverQuestion(std::unique_ptr<engine::Sprite> panel) {
    engine::Sprite& on = *_face.on;
    const int under = on.getChildIndex(_feedbackHolder);
    return on.addChildAt(std::move(panel), under < 0 ? on.numChildren() : under);
}

void GameViewBase::asked(std::shared_ptr<GameBaseVO> question) {
    // The record must read the question before the pointer is moved into the round.
    PracticeRecord::getInstance().questionAsked(_viewId, *question);
    _round.asked(std::move(question));
}

void GameViewBase::addFeedback() {
    float width = stage()->stageWidth(), height = stage()->stageHeight();
    auto cover = std::make_unique<engine::Quad>(width, height, _viewColor);
    cover->setName("gameCover");
    cover->setVisible(false);
    _viewHide = addChild(std::move(cover));
    auto panel = std::make_unique<FeedbackPanel>(width, height, _viewColor, _round.runningScore());
    // The panel waits just beyond the right edge. displayFeedback sets x to 0 to show it, and
    // slidePanelOff brings it back to the stage width.
    panel->setX(width);
    _feedbackHolder = addChild(std::move(panel));
}

void GameViewBase::launchThen(std::function<void()> ask) {
    later(_launch, LAUNCH_MS, [this, ask = std::move(ask)] {
        // The launcher makes the screen visible on this event, so it goes out before the question
        // is asked.
        dispatchEventWith(AppViewEvents::GAME_VIEW_LAUNCHED);
        ask();
    });
}

// feedbackRemoving raises the cover when a bonus stage is due, so the next question does not show
// as the panel slides off; runBonusStage takes it down.
void GameViewBase::showCover(bool shown) {
    if (_viewHide) _viewHide->setVisible(shown);
}

// ---- Timer bar -------------------------------------------------------------------------------

void GameViewBase::addProgressBar() {
    float width = stage()->stageWidth();
    float f = static_cast<float>(assetLoader().fontScaleFactor());
    auto bar = std::make_unique<QuestionTimerBar>(
        width * GameStyle::TIMER_BAR_WIDTH, _timerBarHeight, Fonts::myriadProBold, kCounterSize * f,
        [this] { progressBarCompleted(); });
    bar->setPosition((width - width * GameStyle::TIMER_BAR_WIDTH) / 2, _timerBarTop);
    _face.bar = _face.on->addChild(std::move(bar));
}

// The points follow the face's game id, which buildFace may be given different from _viewId, while
// the time comes from the round.
void GameViewBase::startProgressBar() {
    _face.bar->start(GameRound::questionPointsOf(_face.gameId), _round.questionTime());
}

void GameViewBase::resetProgressBar() {
    _face.bar->reset();
    // Only this screen's own registration is withdrawn; one made by another game stays.
    if (CustomTools::currentGameInprogress() == this) CustomTools::removeCurrentGameInprogress();
}

void GameViewBase::pauseProgressBar() {
    _face.bar->pause();
    if (CustomTools::currentGameInprogress() == this) CustomTools::removeCurrentGameInprogress();
}

// The registration has to come after the reset, which would withdraw it again.
void GameViewBase::startTimedQuestion() {
    resetProgressBar();
    startProgressBar();
    CustomTools::setCurrentGameInprogress(this);
}

void GameViewBase::progressBarCompleted() {
    if (CustomTools::currentGameInprogress() == this) CustomTools::removeCurrentGameInprogress();
    _board->timedOut();
    _board->giveUp();
}

// Used for a confirmed quit and for a game left inside a bonus stage. The launcher answers the
// event with endGame.
void GameViewBase::sendGameViewEnd(const std::string& event) {
    dispatchEventWith(AppViewEvents::GAME_VIEW_END, AppViewEvents::Result{event, false, {}});
}

// ---- Feedback --------------------------------------------------------------------------------

void GameViewBase::answerFeedback(const GameBaseVO& vo, bool isCorrect, ChallengeCheck check) {
    _round.answerStarts();
    // The elapsed time, and the points below, must be read before displayFeedback, which resets
    // the bar by way of feedbackRemoving.
    PracticeRecord::getInstance().questionDone(isCorrect, vo.ans(), _face.bar->elapsedSeconds());
    if (check == ChallengeCheck::BeforeScore) checkDailyChallengeComplete(isCorrect);
    // Scored before the feedback starts, because the panel counts up to the round score it reads
    // there.
    if (isCorrect) _round.score(vo, _face.bar->points());
    if (isCorrect) sound().playSoundOnceById("Right");
    // The callback runs once the score has finished counting and a short hold has passed.
    displayFeedback(vo, [this, isCorrect, check] {
        if (check == ChallengeCheck::AfterFeedback) checkDailyChallengeComplete(isCorrect);
        if (!isCorrect) {
            addIncorrectFeedback();
            return;
        }
        pauseProgressBar();
        addCorrectFeedback();
    });
    Analytics::send("GAME_QUESTION_ATTEMPTED", {{"gameName", _viewId}});
}

void GameViewBase::displayFeedback(const GameBaseVO& vo, std::function<void()> callback) {
    if (vo.isAnsCorrect()) {
        _feedbackHolder->cheer(_round.lives());
    } else {
        loseLife();
    }
    showAnswerAfterMiss(vo);
    // Copied here because feedbackRemoving gives the board its next question; vo is not read after
    // that.
    std::string gameId = vo.id();
    feedbackRemoving();
    NumberSequenceTextField& field = _feedbackHolder->scoreField();
    // The listener is in place before startSequence, so even a count that ends at once is noticed.
    _scoreCountListener = field.addEventListener(
        AppEvent::COMPLETE, [this, callback = std::move(callback)](engine::Event&) {
            _scoreCountListener.reset();
            later(_scoreHold, kScoreHoldMs, callback);
        });
    _feedbackHolder->setX(0);
    field.startSequence(static_cast<std::int32_t>(userData().getRoundScore(gameId)));
}

// The answer appears only after a miss and only if the grown-ups' setting allows it; an empty text
// clears the line. The time it appeared is kept for wrongSlideDelay, with -1 meaning that no
// answer is shown.
void GameViewBase::showAnswerAfterMiss(const GameBaseVO& vo) {
    const bool shown = !vo.isAnsCorrect() && grownUpSettings().showAnswer;
    _feedbackHolder->showAnswer(shown ? vo.answerShown() : "");
    _answerShownAtMs = shown ? engine::services().clock->nowMs() : -1;
}

// Time already spent counting the score is taken off the reading time, but the wait never falls
// below 1.2 seconds. If ANSWER_SHOWN_SECONDS were 4, an answer shown for 1 second would stay 3
// more, and one shown for 3.5 seconds would stay 1.2 more.
double GameViewBase::wrongSlideDelay() const {
    if (_answerShownAtMs < 0) return kWrongSlideDelay;
    const double shownSeconds = (engine::services().clock->nowMs() - _answerShownAtMs) / 1000;
    return std::max(kWrongSlideDelay, ANSWER_SHOWN_SECONDS - shownSeconds);
}

void GameViewBase::loseLife() {
    // The round goes first, so the panel is given the number of lives left.
    _round.loseLife();
    _feedbackHolder->loseLife(_round.lives());
    sound().playSoundOnceById("Wrong");
}

// Without a speed-up the panel leaves after half a second. With one, the banner plays first and
// fasterAnimation sends the panel off.
void GameViewBase::addCorrectFeedback() {
    if (!speedUpStep()) {
        slidePanelOff(kCorrectSlideDelay);
        return;
    }
    later(_fasterDelay, kFasterDelayMs, [this] { fasterAnimation(); });
}

void GameViewBase::addIncorrectFeedback() {
    if (_round.lives() > 0) {
        slidePanelOff(wrongSlideDelay());
        return;
    }
    sound().stopSoundloop();
    // The sound may end after this screen is gone, so the callback tests the token before it
    // touches a member through isDisposed.
    engine::LifeToken alive = lifeToken();
    sound().playSoundOnceByIdWithCallback("GameOver",
                                          {lifeToken(), [this, alive] {
                                               if (engine::isAlive(alive) && !isDisposed())
                                                   showEndGameScreen();
                                           }});
}

// Runs when feedback starts, not when it ends: the next question is already on the board while the
// panel is up, so feedbackRemoved only has to ask it.
void GameViewBase::feedbackRemoving() {
    _board->putNext(nextQuestion(_board->question(), [this](const std::string& level) {
        return _board->drawQuestion(level);
    }));
    if (_face.bar) resetProgressBar();
    if (bonusStageDue()) showCover(true);
}

void GameViewBase::feedbackRemoved() {
    // The flag given to askNext tells the board whether a bonus stage came in between.
    if (bonusStageDue()) {
        runBonusStage(_board->question().level(), [this] { _board->askNext(true); });
        return;
    }
    _board->askNext(false);
}

// Both the tween's callback and its place in the juggler are tied to this screen's life token, and
// dispose stops the slide through _panelSlide.
void GameViewBase::slidePanelOff(double delay) {
    _panelTween = std::make_shared<engine::Tween>(_feedbackHolder, kSlideSeconds);
    _panelTween->setDelay(delay)
        .animate(engine::Tween::Property::X, stage()->stageWidth())
        .onComplete({lifeToken(), [this] { panelOff(); }});
    _panelSlide = _clock.juggler().add(_panelTween, lifeToken());
}

void GameViewBase::panelOff() {
    // The banner was dropped onto the feedback panel, so it is taken off before the panel is used
    // again.
    _fasterBanner->remove();
    feedbackRemoved();
}

// ---- Speed-up --------------------------------------------------------------------------------

bool GameViewBase::speedUpStep() {
    // The round decides the step, and its result is returned even when no furniture stands to show
    // it. When both flags are set, the display goes to 0 first and then to the new count.
    GameRound::SpeedUp step = _round.speedUpStep();
    if (!_face.furniture) return step.passed;
    if (step.startedOver) _face.furniture->showSpeedUps(0);
    if (step.passed) _face.furniture->showSpeedUps(_round.faster()->count);
    return step.passed;
}

void GameViewBase::showLevel() {
    if (_face.furniture) _face.furniture->showLevel(_round.level());
}

void GameViewBase::fasterAnimation() {
    // After the banner's animation the panel waits 200 ms and then slides without a further delay.
    _fasterBanner->drop(
        *_feedbackHolder, _viewColor, _clock,
        {lifeToken(), [this] { later(_bannerHold, kBannerHoldMs, [this] { slidePanelOff(0); }); }});
}

// ---- Power-ups -------------------------------------------------------------------------------

std::int64_t GameViewBase::getAndRemoveABonus(const std::string& type) {
    // The count is read before the removal, so 0 tells the caller that there was nothing to use.
    // With 2 in stock the result is 2, not the number left.
    std::int64_t count = userData().getBonus(type);
    userData().removeABonus(type);
    refreshPowerUpLabels();
    return count;
}

void GameViewBase::hourGlassHandler() {
    // The board is asked first, so a power-up is not spent at a moment when it cannot be used.
    if (!_board->takesHourGlass()) return;
    if (getAndRemoveABonus(UserDataModel::BONUS_HOUR_GLASS) == 0) return;
    resetProgressBar();
    startProgressBar();
    sound().playSoundOnceById("Topup");
}

// ---- Level change, daily challenge -----------------------------------------------------------

void GameViewBase::levelReached(const std::optional<GameRound::Notice>& unlocked) {
    showLevel();
    if (unlocked) showNotification(*unlocked);
}

// answerFeedback calls this before scoring or after the feedback, as its caller chose. No notice
// from the round means there is nothing to announce.
void GameViewBase::checkDailyChallengeComplete(bool isCorrect) {
    if (std::optional<GameRound::Notice> prize = _round.checkDailyChallenge(isCorrect)) {
        showNotification(*prize);
    }
}

void GameViewBase::showNotification(const GameRound::Notice& notice) {
    addChild(std::make_unique<NotificationView>(notice.message, notice.message2, notice.icon,
                                                _viewColor));
}

// ---- Wrong-input flash -----------------------------------------------------------------------

void GameViewBase::flashWrong(std::function<void()> then) {
    // A second flash during the first cancels its timer and replaces its callback, so the earlier
    // one does not run and the 500 ms start over.
    _flash.reset();
    _flashCallback = std::move(then);
    _face.bg->setColor(FLASH_COLOR);
    _flash = _face.on->clock().after(kFlashMs, [this] {
        _flash.reset();
        _face.bg->setColor(_face.color);
        // Emptied before the call, so the callback may itself start another flash.
        if (auto callback = std::exchange(_flashCallback, nullptr)) callback();
    });
}

// ---- Quitting --------------------------------------------------------------------------------

void GameViewBase::onBackClick() {
    sound().playSoundOnceById("BackButton");
    // Pausing the bar directly leaves the registration as the game in progress in place, unlike
    // pauseProgressBar.
    _face.bar->pause();
    _quit->open(stage()->stageWidth(), _face.color);
}

void GameViewBase::confirmQuit(bool yes) {
    _quit->close();
    if (yes) {
        sound().playSoundOnceById("NextButton");
        resetProgressBar();
        sendGameViewEnd(BACK_BUTTON_CLICK);
        return;
    }
    sound().playSoundOnceById("BackButton");
    // Declining does not resume the paused question: after 200 ms init restarts the board with a
    // new one.
    _quitDecline = _clock.after(kDeclineMs, [this] {
        _quitDecline.reset();
        init();
    });
}

// ---- End of play and save-me -----------------------------------------------------------------

GameEndView* GameViewBase::gameEndView() const { return _end->endView(); }

SaveMeAlertView* GameViewBase::saveMeAlert() const { return _end->saveMeAlert(); }

void GameViewBase::showEndGameScreen() { _end->show(_viewId, _lastHighScore); }

void GameViewBase::onSaveMe(bool saved) {
    if (saved) _round.saveMe();
    _end->closeSaveMe();
    // The lives decide, not the flag. With a life back, play goes on with the question that
    // feedbackRemoving had prepared, and the panel is put aside without a slide. The loop is
    // started again because the game over had stopped it.
    if (_round.lives() > 0) {
        _feedbackHolder->cheer(_round.lives());
        _end->remove();
        sound().stopSoundloop();
        sound().playSoundByIdInLoop("GamePlayLoop");
        _feedbackHolder->setX(stage()->stageWidth());
        feedbackRemoved();
    } else {
        _end->closeLater(SAVE_ME_REFUSED_CLOSE_MS);
    }
    refreshPowerUpLabels();
}

void GameViewBase::endScreenClosed(bool tryAgain) {
    sound().stopSoundloop();
    // The launcher removes this screen in its handler for either event, so the dispatch stays the
    // last step.
    dispatchEventWith(tryAgain ? AppViewEvents::GAME_VIEW_TRY_AGAIN
                               : AppViewEvents::GAME_VIEW_CLOSED);
}

// ---- Bonus stage -----------------------------------------------------------------------------

void GameViewBase::runBonusStage(const std::string& level, std::function<void()> next) {
    showCover(false);
    // The launcher holds the callback and may outlive this screen, so the token is tested before
    // any member is used.
    engine::LifeToken alive = lifeToken();
    GameLauncher::getInstance().launchBonusGame(
        std::atoi(level.c_str()), [this, alive, next = std::move(next)](const std::string& result) {
            if (!engine::isAlive(alive) || isDisposed()) return;
            if (result == AppViewEvents::BONUS_GAME_VIEW_END) {
                next();
            } else {
                sendGameViewEnd(BACK_BUTTON_CLICK);
            }
        });
}

// ---- Timers and disposal ---------------------------------------------------------------------

void GameViewBase::holdTouchesThen(int ms, std::function<void()> then) {
    _face.blocker->holdThen(ms, std::move(then));
}

void GameViewBase::releaseTouches() {
    if (_face.blocker) _face.blocker->release();
}

// Runs on the clock of the sprite that carries the face, whereas later uses the screen's own. The
// timer keeps the slot's address, so the slot must live at least as long as the timer.
void GameViewBase::pausableAfter(engine::Handle& slot, int ms, std::function<void()> fn) {
    slot = _face.on->clock().after(ms, [this, where = &slot, fn = std::move(fn)] {
        where->reset();
        if (!isDisposed()) fn();
    });
}

void GameViewBase::later(engine::Handle& slot, int ms, std::function<void()> fn) {
    slot = _clock.after(ms, [this, where = &slot, fn = std::move(fn)] {
        where->reset();
        if (!isDisposed()) fn();
    });
}

// A repeated call returns at once. Timers, the panel slide and the banner are stopped here because
// their callbacks use this screen, and the base class comes last, after the parts have been shut
// down.
void GameViewBase::dispose() {
    if (isDisposed()) return;
    _board->dispose();
    _end->remove();
    _end->closeSaveMe();
    _quit->close();
    if (_face.bar && _face.bar->hasRun()) _face.bar->pause();
    // Withdrawn so that no pointer to a disposed screen remains registered as the game in
    // progress.
    if (CustomTools::currentGameInprogress() == this) CustomTools::removeCurrentGameInprogress();
    for (auto* timeout : {&_scoreHold, &_fasterDelay, &_bannerHold, &_launch}) timeout->reset();
    releaseTouches();
    _playTime.reset();
    _round.forgetAsked();
    if (_face.furniture) _face.furniture->clear();
    _flash.reset();
    _quitDecline.reset();
    _panelSlide.reset();
    _fasterBanner->stop();
    BaseView::dispose();
}
