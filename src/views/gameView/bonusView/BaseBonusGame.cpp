/*
 * Runs the frame around a bonus puzzle. Once on the stage, build() lays out the background, back
 * button, banner, timer bar and power-ups, and a short wait then leads to the subclass's
 * startPuzzle(). Play ends in one of two ways: showRewardPanel() counts the coins up and goes
 * through rewardCounted() to endStage(), or a confirmed quit dispatches the same GAME_VIEW_END
 * event with a different result. The waits run on the stage's own clock and are held in handles,
 * so that resetting a handle cancels its wait.
 */
#include "views/gameView/bonusView/BaseBonusGame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "GameContext.h"
#include "controls/NumberSequenceTextField.h"
#include "controls/TimerBar.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/UiEvents.h"
#include "events/AppEvent.h"
#include "events/AppViewEvents.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"
#include "utils/CustomTools.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/AlertView.h"
#include "views/gameView/PowerUpBar.h"

namespace {
constexpr std::array<double, 6> kTimeFactors = {1, 0.8, 0.7, 0.6, 0.5, 0.4};
constexpr double kBaseTime = 10;

// Fractions of the stage.
constexpr double kAlertButtonFactor = 0.15;
constexpr float kRewardCoin = 0.3f;
constexpr float kRewardCoinMiddle = 0.4f;

// Type sizes, times the font scale factor.
constexpr float kBannerSize = 16;
constexpr float kRewardSize = 30;

float fontScale() { return static_cast<float>(AssetLoader::getInstance().fontScaleFactor()); }

const engine::Texture* texture(const std::string& name) {
    return AssetLoader::getInstance().assets().getTexture(name);
}

std::unique_ptr<engine::Label> whiteBold(const std::string& text, float size) {
    auto label = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, size * fontScale(), {},
                                                  GameStyle::WHITE);
    label->setText(text);
    return label;
}

// A picture scaled (cut to one decimal) so that it stands `height` units high.
std::unique_ptr<engine::Image> pictureOfHeight(const std::string& name, float height) {
    auto image = std::make_unique<engine::Image>(texture(name));
    // Without a texture there is no height to work a scale from, so the image keeps its own.
    if (const engine::Texture* t = image->texture()) {
        image->setScale(static_cast<float>(ViewHelper::getScaleToFactor(height, t->height(), 1)));
    }
    return image;
}

AppViewEvents::Result endResult(const char* event) {
    AppViewEvents::Result result;
    result.event = event;
    return result;
}

}  // namespace

double BaseBonusGame::timeForLevel(int level) {
    if (level < 1 || level > static_cast<int>(kTimeFactors.size())) return kBaseTime;
    // Level 3 reads index 2, and 10 * 0.7 gives 7. Rounding keeps whole seconds even where the
    // floating-point product is slightly off.
    return std::round(kBaseTime * kTimeFactors[static_cast<std::size_t>(level - 1)]);
}

bool BaseBonusGame::dropsOn(const engine::Rect& piece, const engine::Rect& target) {
    // The overlap runs from the larger left edge to the smaller right edge, so it is negative for
    // rectangles that lie apart, and the test fails. With a target 40 wide at x = 100 and a piece
    // 40 wide at x = 115, it is 140 - 115 = 25, more than the 20 needed; at x = 120 it is exactly
    // 20, which is not enough.
    const float overlapWidth =
        std::min(piece.x + piece.width, target.x + target.width) - std::max(piece.x, target.x);
    const float overlapHeight =
        std::min(piece.y + piece.height, target.y + target.height) - std::max(piece.y, target.y);
    return overlapWidth > 0.5f * target.width && overlapHeight > 0.5f * target.height;
}

// The coin balance is read at construction, before this stage can pay a reward, because the reward
// panel counts up from it.
BaseBonusGame::BaseBonusGame(int level, std::uint32_t color)
    : _clock(GameContext::current().clock()),
      _level(level),
      _time(timeForLevel(level)),
      _color(color),
      _coinsAtStart(UserDataModel::getInstance().getCoins()) {
    setName("bonusStage");
    setClock(&_clock);
}

void BaseBonusGame::build() {
    buildFrame();
    // Held in a handle so that init() can cancel it; otherwise an early restart would be followed
    // by a second startPuzzle() on top of the first.
    _firstPuzzle = _clock.after(FIRST_PUZZLE_MS, [this] {
        _firstPuzzle.reset();
        startPuzzle();
    });
}

void BaseBonusGame::init() {
    // Once the reward shows, the stage is ending: there is no puzzle left to start over.
    if (_rewardPanel) return;
    // Both pending starts are dropped, whichever of them is waiting, so that only the
    // startPuzzle() below runs.
    _firstPuzzle.reset();
    _restart.reset();
    clearPuzzle();
    startPuzzle();
}

// Cancels the waits and closes the alert before the base class disposes the stage, as their
// callbacks use its children. A second call does nothing.
void BaseBonusGame::dispose() {
    if (isDisposed()) return;
    _firstPuzzle.reset();
    _endHold.reset();
    _restart.reset();
    _wrongMoveEnd.reset();
    closeQuitAlert();
    // The bar is still null when the stage is disposed before build() has run.
    if (_timerBar) pauseTimerBar();
    BaseView::dispose();
}

// Valid only while this view is on the stage, which is why the frame is laid out in build() and
// not in the constructor.
float BaseBonusGame::stageWidth() const { return stage()->stageWidth(); }

float BaseBonusGame::stageHeight() const { return stage()->stageHeight(); }

float BaseBonusGame::backSize() const {
    return std::max(GameStyle::MIN_TOUCH, GameStyle::BACK_WIDTH * stageWidth());
}

void BaseBonusGame::buildFrame() {
    auto background = std::make_unique<engine::Quad>(stageWidth(), stageHeight(), _color);
    background->setName("bonusBackground");
    _background = addChild(std::move(background));

    auto back = ViewHelper::getIconButton("back.png", stageWidth(), GameStyle::BACK_WIDTH);
    back->setName("bonusBack");
    back->setWidth(backSize());
    back->setHeight(backSize());
    back->setPosition(GameStyle::MARGIN * stageWidth(), GameStyle::MARGIN * stageWidth());
    _back = back->addEventListener(engine::kEventTriggered, [this](engine::Event&) { onBack(); });
    addChild(std::move(back));

    addBanner();
    // The timer bar has to come before the power-ups, which are laid out from its bounds.
    addTimerBar();
    addPowerUps();
}

void BaseBonusGame::addBanner() {
    auto banner = std::make_unique<engine::Sprite>();
    banner->setName("bonusBanner");
    engine::Label* amount = banner->addChild(whiteBold(std::to_string(REWARD_COINS), kBannerSize));
    amount->setName("bonusAmount");
    const float gap = amount->textHeight() * 0.15f;
    auto coin = pictureOfHeight("coin.png", amount->textHeight());
    coin->setName("bonusCoin");
    coin->setPosition(amount->textWidth() + gap, (amount->height() - coin->height()) / 2);
    engine::Image* coinImage = banner->addChild(std::move(coin));
    engine::Label* word = banner->addChild(whiteBold("bonus", kBannerSize));
    word->setName("bonusWord");
    word->setX(coinImage->x() + coinImage->width() + gap);
    const float bannerWidth = word->x() + word->textWidth();
    // Centred across the stage, level with the back button and clear of it.
    const float backRight = GameStyle::MARGIN * stageWidth() + backSize();
    // The back button's right edge plus one margin is kept free on both sides, so the centred
    // banner cannot touch the button. On a stage 320 wide with margins of 10 and a button of 40,
    // that leaves 320 - 2 * 60 = 200, and a banner 250 wide is scaled by 0.8.
    const float widest = stageWidth() - 2 * (backRight + GameStyle::MARGIN * stageWidth());
    if (bannerWidth > widest) banner->setScale(widest / bannerWidth);
    const float backMiddle = GameStyle::MARGIN * stageWidth() + backSize() / 2;
    banner->setPosition((stageWidth() - banner->width()) / 2, backMiddle - banner->height() / 2);
    addChild(std::move(banner));
}

void BaseBonusGame::addTimerBar() {
    const float width = GameStyle::TIMER_BAR_WIDTH * stageWidth();
    const float height = GameStyle::TIMER_BAR_HEIGHT * stageHeight();
    _timerBarBounds = {(stageWidth() - width) / 2, GameStyle::TIMER_BAR_TOP * stageHeight(), width,
                       height};
    auto bar = std::make_unique<TimerBar>(width, height);
    bar->setPosition(_timerBarBounds.x, _timerBarBounds.y);
    bar->setOnEmpty([this] {
        // Removed before the puzzle reacts, so that a timeOut() which calls beginTiming() again
        // would leave the stage registered.
        CustomTools::removeCurrentGameInprogress();
        timeOut();
    });
    _timerBar = addChild(std::move(bar));
}

void BaseBonusGame::addPowerUps() {
    // Constructed here and not with the other members, because the icon size depends on the
    // stage's height.
    _powerUps.emplace(*this, *this, GameStyle::POWER_UP_COUNT_SIZE * fontScale(),
                      GameStyle::POWER_UP_ICON * stageHeight());
    refreshPowerUpLabels();
}

// Laid out again with every count, as the counts' widths change.
void BaseBonusGame::refreshPowerUpLabels() {
    _powerUps->refresh();
    _powerUps->layOut(_timerBarBounds, GameStyle::MARGIN * stageWidth(), stageHeight());
}

void BaseBonusGame::beginTiming() {
    _timerBar->start(_time);
    CustomTools::setCurrentGameInprogress(this);
}

void BaseBonusGame::pauseTimerBar() {
    _timerBar->pause();
    CustomTools::removeCurrentGameInprogress();
}

void BaseBonusGame::resetTimerBar() {
    _timerBar->reset();
    CustomTools::removeCurrentGameInprogress();
}

std::int64_t BaseBonusGame::getAndRemoveABonus(const std::string& type) {
    UserDataModel& data = UserDataModel::getInstance();
    // Read before one is taken, so a result of 1 means the last one has just been used.
    const std::int64_t count = data.getBonus(type);
    data.removeABonus(type);
    refreshPowerUpLabels();
    return count;
}

void BaseBonusGame::autoAnswerHandler() {
    _isAutoAns = true;
    // The count decides only whether the sound plays; skipPuzzle() runs either way. The flag is
    // set before it, so the puzzle can already read isAutoAns().
    if (UserDataModel::getInstance().getBonus(UserDataModel::BONUS_SKIP) > 0) {
        SoundManager::getInstance().playSoundOnceById("Eureka");
    }
    skipPuzzle();
}

void BaseBonusGame::hintHandler() {
    SoundManager::getInstance().playSoundOnceById("Hint");
    _isAutoAns = true;
    hintPuzzle();
}

void BaseBonusGame::hourGlassHandler() {
    // With no hourglass left the bar runs on untouched. Otherwise it is reset directly and not
    // through resetTimerBar(), which would also remove this stage as the game in progress.
    if (getAndRemoveABonus(UserDataModel::BONUS_HOUR_GLASS) == 0) return;
    _timerBar->reset();
    _timerBar->start(_time);
    SoundManager::getInstance().playSoundOnceById("Topup");
}

void BaseBonusGame::wrongMove() {
    _background->setColor(WRONG_MOVE_COLOR);
    // The new handle replaces an earlier wait. After wrong moves at 0 and 300 ms the background
    // stays grey until 800 ms, instead of turning back at 500.
    _wrongMoveEnd = _clock.after(WRONG_MOVE_MS, [this] {
        _wrongMoveEnd.reset();
        _background->setColor(_color);
    });
}

void BaseBonusGame::showRewardPanel() {
    // Time stops first, so the bar cannot run empty and call timeOut() while the coins are
    // counted.
    pauseTimerBar();
    auto panel = std::make_unique<engine::Sprite>();
    panel->setName("rewardPanel");
    panel->addChild(std::make_unique<engine::Quad>(stageWidth(), stageHeight(), _color));
    const float coinSize = kRewardCoin * stageWidth();
    auto coin = pictureOfHeight("coin.png", coinSize);
    coin->setName("rewardCoin");
    coin->setPosition((stageWidth() - coin->width()) / 2,
                      kRewardCoinMiddle * stageHeight() - coin->height() / 2);
    const float countTop = coin->y() + coin->height() + GameStyle::MARGIN * stageHeight();
    panel->addChild(std::move(coin));
    auto count = std::make_unique<NumberSequenceTextField>(
        static_cast<std::int32_t>(_coinsAtStart), true, Fonts::myriadProBold,
        kRewardSize * fontScale(), GameStyle::WHITE, "center");
    count->label()->setName("rewardCount");
    // The label spans the whole stage, so its centred text stands in the middle however many
    // digits the count has.
    count->label()->setWidth(stageWidth());
    count->setY(countTop);
    _rewardCount = panel->addChild(std::move(count));
    // From here on init() returns early, as a set _rewardPanel marks the stage as ending.
    _rewardPanel = addChild(std::move(panel));

    // The listener is in place before the count starts, so a completion sent from within
    // startSequence() would be heard too.
    _counted = _rewardCount->addEventListener(AppEvent::COMPLETE,
                                              [this](engine::Event&) { rewardCounted(); });
    _rewardCount->startSequence(static_cast<std::int32_t>(UserDataModel::getInstance().getCoins()));
}

void BaseBonusGame::rewardCounted() {
    _counted.reset();
    // The final total stays in view for this wait, which dispose() can still cancel.
    _endHold = _clock.after(END_HOLD_MS, [this] {
        _endHold.reset();
        endStage();
    });
}

void BaseBonusGame::endStage() {
    pauseTimerBar();
    dispatchEventWith(AppViewEvents::GAME_VIEW_END, endResult(BONUS_VIEW_END));
}

void BaseBonusGame::onBack() {
    // Time stands still while the question is up, and neither answer resumes it: yes ends the
    // stage, no brings a new puzzle with a full bar.
    pauseTimerBar();
    SoundManager::getInstance().playSoundOnceById("BackButton");
    auto yes = ViewHelper::getIconButton("yes.png", stageWidth(), kAlertButtonFactor);
    yes->setName("yes");
    _yesTap =
        yes->addEventListener(engine::kEventTriggered, [this](engine::Event&) { quitConfirmed(); });
    auto no = ViewHelper::getIconButton("no.png", stageWidth(), kAlertButtonFactor);
    no->setName("no");
    _noTap =
        no->addEventListener(engine::kEventTriggered, [this](engine::Event&) { quitDeclined(); });
    std::vector<std::unique_ptr<engine::Button>> buttons;
    buttons.push_back(std::move(yes));
    buttons.push_back(std::move(no));
    auto alert = std::make_unique<AlertView>(QUIT_MESSAGE, GameStyle::WHITE, std::string{},
                                             std::string{}, std::move(buttons), 0.2f);
    // Copied to a local so that the overlay factory holds the value itself and does not depend on
    // this stage.
    const std::uint32_t color = _color;
    _quitAlert = engine::PopUpManager::addPopUp(std::move(alert), true, true, [color] {
        return std::make_unique<engine::Quad>(1, 1, color);
    });
}

void BaseBonusGame::closeQuitAlert() {
    _yesTap.reset();
    _noTap.reset();
    if (!_quitAlert) return;
    // If the manager gives nothing back, only the pointer is cleared. Disposal is put off because
    // this can run inside a tap on one of the alert's own buttons.
    if (auto alert = engine::PopUpManager::removePopUp(_quitAlert)) {
        engine::disposeLater(std::move(alert));
    }
    _quitAlert = nullptr;
}

void BaseBonusGame::quitConfirmed() {
    SoundManager::getInstance().playSoundOnceById("NextButton");
    resetTimerBar();
    closeQuitAlert();
    // Dispatched last, when the bar and the alert are already settled, since a listener may drop
    // this stage in response.
    dispatchEventWith(AppViewEvents::GAME_VIEW_END, endResult(BACK_BUTTON_CLICK));
}

void BaseBonusGame::quitDeclined() {
    SoundManager::getInstance().playSoundOnceById("BackButton");
    closeQuitAlert();
    // The handle lets dispose() or an init() from elsewhere cancel this restart, so the puzzle is
    // not started twice.
    _restart = _clock.after(RESTART_MS, [this] {
        _restart.reset();
        init();
    });
}
