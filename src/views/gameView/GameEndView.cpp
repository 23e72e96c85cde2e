/*
 * Shows the result of a game and waits for the player or a timer to end it. The content is built
 * once the view is on the stage, while display() fills in the texts and makes the view visible;
 * either may come first. The close button, "try again" and the timer all end in close(), which
 * sends one of two events. The view does not remove itself: whoever listens has to do that.
 */
#include "views/gameView/GameEndView.h"

#include "GameContext.h"
#include "engine/animation/LocalClock.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvents.h"
#include "events/AppEvent.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/ViewHelper.h"

namespace {
constexpr float kMascotWidth = 0.73f;
constexpr float kMascotTop = 0.1f;
constexpr float kMascotFps = 25;
constexpr float kScoreSize = 37;
constexpr float kTitleSize = 11;
constexpr float kTryAgainSize = 19;
constexpr float kCloseWidth = 0.14f;
constexpr float kCloseTouchMargin = 10;
}  // namespace

// The view runs on its own clock, derived from the app's, and stays hidden until display().
GameEndView::GameEndView(std::uint32_t bgColor)
    : _clock(GameContext::current().clock()), _bgColor(bgColor) {
    setName("gameEndView");
    setClock(&_clock);
    setVisible(false);
}

void GameEndView::build() {
    const engine::Stage& stage = *this->stage();
    float width = stage.stageWidth(), height = stage.stageHeight();
    float f = static_cast<float>(assetLoader().fontScaleFactor());
    // The background goes in first so that it lies behind everything added after it.
    addChild(std::make_unique<engine::Quad>(width, height, _bgColor));
    addMascot(width, height);
    addScore(width, height, f);
    addButtons(width, height, f);
}

void GameEndView::addMascot(float width, float height) {
    auto mascot = std::make_unique<engine::MovieClip>(
        assetLoader().assets().getTextures("correct instance "), kMascotFps);
    mascot->setName("endMascot");
    mascot->setTouchable(false);
    // Scales to 0.73 of the stage width: 320 gives a mascot 233.6 wide, which the next step places
    // at x 43.2. Without frames there is no width to divide by, so the scale is left alone.
    if (mascot->numFrames() > 0) mascot->setScale(width * kMascotWidth / mascot->width());
    mascot->setPosition((width - mascot->width()) / 2, height * kMascotTop);
    engine::MovieClip* clip = addChild(std::move(mascot));
    // The clip advances as long as this handle is held; dispose() drops it.
    _mascotRun = _clock.juggler().add(*clip, clip->lifeToken());
}

void GameEndView::addScore(float width, float height, float f) {
    auto score = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kScoreSize * f, {},
                                                  0xFFFFFF, "center", width);
    score->setName("endHighScore");
    // Takes the stored text, which is already the real score if display() ran before the view was
    // built.
    score->setText(_score);
    score->setY(height * 0.52f);
    _scoreLabel = addChild(std::move(score));
    auto title = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kTitleSize * f, {},
                                                  0xFFFFFF, "center", width);
    title->setName("endHighScoreTitle");
    title->setText(_title);
    // The score must have its text and place by now, since the title hangs from its bottom edge.
    title->setY(_scoreLabel->y() + _scoreLabel->height());
    _titleLabel = addChild(std::move(title));
}

void GameEndView::addButtons(float width, float height, float f) {
    auto closeIcon = ViewHelper::getIconButton("no.png", width, kCloseWidth);
    closeIcon->setName("endClose");
    closeIcon->setTouchMargin(kCloseTouchMargin);
    closeIcon->setPosition(width * GameStyle::MARGIN, width * GameStyle::MARGIN);
    engine::Button* closeButton = addChild(std::move(closeIcon));
    _closeListener = closeButton->addEventListener(engine::kEventTriggered, [this](engine::Event&) {
        close(AppEvent::GAME_END_SCREEN_DISPLAY_COMPLETE);
    });

    auto tryAgain = ViewHelper::getPreFormattedButton(Fonts::myriadProBold, kTryAgainSize * f, 0,
                                                      TRY_AGAIN, 0xFFFFFF, 0xFFFFFF, 0.2);
    tryAgain->setName("tryAgain");
    tryAgain->setPadding(GameStyle::MIN_TOUCH / 4);
    // Lays the button out now, because centring it needs its final width and height.
    tryAgain->validate();
    tryAgain->setPosition((width - tryAgain->width()) / 2, height * 0.86f - tryAgain->height() / 2);
    engine::Button* tryAgainButton = addChild(std::move(tryAgain));
    _tryAgainListener = tryAgainButton->addEventListener(
        engine::kEventTriggered, [this](engine::Event&) { close(AppEvent::TRY_AGAIN_EVENT); });
}

void GameEndView::display(const std::string& viewId, std::int64_t lastHighScore) {
    // The model must already hold this game's result, as the stored value is compared with the one
    // from before the game. Stored 900 against 700 reads "new high score"; 900 against 900 reads
    // "high score".
    std::int64_t high = UserDataModel::getInstance().getHighScore(viewId);
    _score = std::to_string(high);
    _title = high > lastHighScore ? NEW_HIGH_SCORE : HIGH_SCORE;
    // The labels do not exist before the view is built; until then the strings kept above are
    // enough.
    if (_scoreLabel) _scoreLabel->setText(_score);
    if (_titleLabel) _titleLabel->setText(_title);
    setVisible(true);
}

void GameEndView::startViewCloseTimer(int time) {
    stopViewCloseTimer();
    // The timer reports the same event as the close button, so a listener cannot tell them apart.
    _closeTimer = _clock.after(time, [this] { close(AppEvent::GAME_END_SCREEN_DISPLAY_COMPLETE); });
}

void GameEndView::stopViewCloseTimer() { _closeTimer.reset(); }

void GameEndView::close(const char* event) {
    stopViewCloseTimer();
    // Comes last, after the timer is off, because a listener may dispose this view and the timer
    // must not report a second time.
    dispatchEventWith(event);
}

void GameEndView::dispose() {
    // Timer and mascot run are dropped before the base class takes the view down, so neither can
    // act on it afterwards.
    stopViewCloseTimer();
    _mascotRun.reset();
    BaseView::dispose();
}
