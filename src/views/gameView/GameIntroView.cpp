/*
 * Lets the player pick a starting level and then counts down into the game. build() lays out the
 * screen and selects the saved level through pressLevel(), the same path a tap takes.
 * startCountDown() arms the play button; the tap leads to playTapped() and then step(), which
 * repeats itself through the end of each fade until the count is used up and the stored callback
 * runs. Timeouts and fades use the view's own clock, and their handles are members so that
 * dispose() can cancel them.
 */
#include "views/gameView/GameIntroView.h"

#include <algorithm>
#include <utility>

#include "GameContext.h"
#include "engine/animation/LocalClock.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/UiEvents.h"
#include "models/GameTable.h"
#include "models/LevelConfig.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/AlertView.h"

namespace {
constexpr float kTitleSize = 21;
constexpr float kHighScoreTitleSize = 9;
constexpr float kHighScoreSize = 18;
constexpr float kLevelTextSize = 15;
constexpr float kStartingScoreSize = 9;
constexpr float kPointsSize = 10;
constexpr float kLevelButton = 0.2f;  // of the stage width
constexpr float kLevelGap = 0.05f;    // of the stage width
constexpr float kLevelsTop = 0.17f;   // of the stage height
constexpr float kLevelAlpha = 0.2f;
constexpr float kLevelLabelSize = 16;
constexpr float kLockShare = 0.4f;   // of a level button
constexpr float kPlayWidth = 0.25f;  // of the stage width
constexpr float kAlertButton = 0.2f;

SoundManager& sound() { return SoundManager::getInstance(); }
UserDataModel& userData() { return UserDataModel::getInstance(); }

// The level must have a row in the configuration, because the result of the search is dereferenced
// directly.
const LevelConfig::Level& row(int level) {
    return *LevelConfig::getLevelConfig().find(std::to_string(level));
}

// Text that is empty or not a number gives 0 and becomes 1, and "9" becomes 6. The result can
// therefore be used, less one, as an index into the six-entry level arrays.
int levelNumber(const std::string& level) { return std::clamp(std::atoi(level.c_str()), 1, 6); }

// Drops the fraction, so 150.0 reads "150" and not "150.000000".
std::string plain(double value) { return std::to_string(static_cast<std::int64_t>(value)); }

// An image `width` wide, centred on (0, 0) of its holder.
std::unique_ptr<engine::Image> centredImage(const std::string& name, float width) {
    auto image =
        std::make_unique<engine::Image>(AssetLoader::getInstance().assets().getTexture(name));
    if (const engine::Texture* texture = image->texture()) {
        image->setScale(width / texture->width());
        // The pivot counts in the texture's own units, before scaling. A texture 200 wide shown at
        // 80 gets scale 0.4 and pivot 100, which puts its middle on the holder's origin. Without a
        // texture the image keeps its default scale and pivot.
        image->setPivot(texture->width() / 2, texture->height() / 2);
    }
    return image;
}
}  // namespace

GameIntroView::GameIntroView(std::string gameId, std::string gameName, std::uint32_t bgColor)
    : _clock(GameContext::current().clock()),
      _gameId(std::move(gameId)),
      _gameName(std::move(gameName)),
      _bgColor(bgColor) {
    setName("gameIntroView");
    setClock(&_clock);
}

std::uint32_t GameIntroView::highlightColor() const { return GameTable::highlightOf(_gameId); }

std::string GameIntroView::unlockMessage(int level) {
    // A level is opened by the threshold of the level before it: level 4 reads row 3. The lower
    // bound keeps level 1 on row 1 instead of asking for row 0.
    double threshold = row(std::max(1, level - 1)).threshold;
    return "achieve " + engine::NumberFormat::grouped(static_cast<std::int64_t>(threshold)) +
           " points to unlock";
}

// Needs the stage, and the order matters: the play button is placed between the high score and the
// level text, so both must be there first.
void GameIntroView::build() {
    const engine::Stage& stage = *this->stage();
    float width = stage.stageWidth(), height = stage.stageHeight();
    float f = static_cast<float>(assetLoader().fontScaleFactor());
    addChild(std::make_unique<engine::Quad>(width, height, _bgColor));

    auto back = ViewHelper::getIconButton("back.png", width, GameStyle::BACK_WIDTH);
    back->setName("introBack");
    // A small icon is enlarged to the minimum touch size in either direction.
    back->setWidth(std::max(GameStyle::MIN_TOUCH, back->width()));
    back->setHeight(std::max(GameStyle::MIN_TOUCH, back->height()));
    back->setPosition(width * GameStyle::MARGIN, width * GameStyle::MARGIN);
    engine::Button* backButton = addChild(std::move(back));
    _listeners.push_back(backButton->addEventListener(engine::kEventTriggered,
                                                      [this](engine::Event&) { onBack(); }));

    addTitle(*backButton, width, f);
    float levelsTop = height * kLevelsTop;
    addLevelButtons(width, levelsTop);
    // Two rows of buttons and the gap between them: a stage 320 wide gives 2 * 64 + 16 = 144 below
    // the top of the levels.
    float levelsBottom = levelsTop + 2 * width * kLevelButton + width * kLevelGap;
    float scoreBottom = addHighScore(width, levelsBottom + height * 0.02f, f);
    addLevelTexts(width, height, f);
    addPlayButton(width, (scoreBottom + _levelText->y()) / 2);
    // Comes last because it colours the fills, reads the locks and writes the texts made above. As
    // with a tap, it plays the click and stores the level again.
    pressLevel(levelNumber(userData().getPlayingLevel(_gameId)));
}

void GameIntroView::addTitle(const engine::Button& back, float width, float f) {
    // Centred on the stage between the back button and its mirror, so a long name never runs
    // under the button.
    float side = back.x() + back.width() + width * GameStyle::MARGIN;
    auto title = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kTitleSize * f, {},
                                                  0xFFFFFF, "center", width - 2 * side);
    title->setName("introTitle");
    title->setText(_gameName);
    // Runs after the text is set, since the name's length decides whether it has to shrink.
    ViewHelper::fitToWidth(*title, title->boxWidth());
    title->setPosition(side, back.y() + (back.height() - title->height()) / 2);
    addChild(std::move(title));
}

void GameIntroView::addLevelButtons(float width, float top) {
    float size = width * kLevelButton, gap = width * kLevelGap;
    // Centres three columns and two gaps: at width 320, with buttons of 64 and gaps of 16, the
    // first column starts at 48.
    float left = (width - 3 * size - 2 * gap) / 2;
    float f = static_cast<float>(assetLoader().fontScaleFactor());
    int unlocked = levelNumber(userData().getuserLevel(_gameId));
    for (int i = 0; i < LEVELS; ++i) {
        int level = i + 1;
        auto button =
            ViewHelper::getPreFormattedButton(Fonts::myriadProBold, kLevelLabelSize * f, 0,
                                              std::to_string(level), 0xFFFFFF, {}, 1, size, size);
        auto fill = std::make_unique<engine::Quad>(size, size, 0xFFFFFF);
        fill->setAlpha(kLevelAlpha);
        // The plain pointer is taken before the button receives the fill; highlight() recolours
        // through it for as long as the button keeps that skin.
        _levelFills[i] = fill.get();
        button->setUpSkin(std::move(fill));
        button->setName("level_" + std::to_string(level));
        // The remainder gives the column and the quotient the row, so index 4 (level 5) lands in
        // the middle of the second row, at x 48 + 80 = 128.
        button->setPosition(left + (i % 3) * (size + gap), top + (i / 3) * (size + gap));
        // With level 3 reached, levels 4 to 6 are locked. Their buttons keep their listener, so a
        // tap can explain what is needed.
        _locked[i] = level > unlocked;
        _levelButtons[i] = addChild(std::move(button));
        _listeners.push_back(_levelButtons[i]->addEventListener(
            engine::kEventTriggered, [this, level](engine::Event&) { pressLevel(level); }));
        if (!_locked[i]) continue;
        auto lock = std::make_unique<engine::Image>(assetLoader().assets().getTexture("lock.png"));
        lock->setName("lock_" + std::to_string(level));
        // The lock lies over the button's corner, so it must let touches through to the button.
        lock->setTouchable(false);
        if (lock->texture()) lock->setScale(size * kLockShare / lock->texture()->width());
        // The lock sticks out past the corner by 0.15 of its own size: on a button of 64 it is
        // 25.6 wide, starts at 42.24 and ends 3.84 beyond the edge.
        lock->setPosition(_levelButtons[i]->x() + size - lock->width() * 0.85f,
                          _levelButtons[i]->y() + size - lock->height() * 0.85f);
        addChild(std::move(lock));
    }
}

float GameIntroView::addHighScore(float width, float top, float f) {
    auto title = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kHighScoreTitleSize * f, {},
                                                  0xFFFFFF, "center", width);
    title->setName("introHighScoreTitle");
    title->setText("highest score");
    title->setY(top);
    float scoreTop = top + title->height();
    addChild(std::move(title));
    auto score = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kHighScoreSize * f, {},
                                                  0xFFFFFF, "center", width);
    score->setName("introHighScore");
    score->setText(std::to_string(userData().getHighScore(_gameId)));
    score->setY(scoreTop);
    engine::Label* label = addChild(std::move(score));
    // Returns the bottom edge of the score, which build() uses to find the middle of the space
    // left for the play button.
    return label->y() + label->height();
}

void GameIntroView::addLevelTexts(float width, float height, float f) {
    float margin = width * 0.06f;
    auto points = ViewHelper::getPreFormattedLabel(Fonts::myriadPro, kPointsSize * f, {}, 0xFFFFFF,
                                                   "center", width - 2 * margin);
    points->setName("pointsText");
    points->setWordWrap(true);
    // The texts set here are placeholders that give the labels a height to stack by.
    // showLevelTexts() later replaces the words without moving the labels.
    points->setText("up to 400 points per correct answer");
    points->setX(margin);
    _pointsText = addChild(std::move(points));
    auto starting = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kStartingScoreSize * f,
                                                     {}, 0xFFFFFF, "center", width);
    starting->setName("startingScoreText");
    starting->setText("starting score 0");
    _startingScoreText = addChild(std::move(starting));
    auto level = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kLevelTextSize * f, {},
                                                  0xFFFFFF, "center", width);
    level->setName("levelText");
    level->setText("level 1");
    _levelText = addChild(std::move(level));
    // The three lines are stacked upwards from the bottom margin, so the points text is placed
    // first and the level text, which depends on the other two, last.
    float bottom = height - width * GameStyle::MARGIN;
    _pointsText->setY(bottom - _pointsText->height());
    _startingScoreText->setY(_pointsText->y() - _startingScoreText->height());
    _levelText->setY(_startingScoreText->y() - _levelText->height());
}

void GameIntroView::addPlayButton(float width, float centreY) {
    auto holder = std::make_unique<engine::Sprite>();
    holder->setName("playButton");
    // Both pictures are centred on the holder's origin, so moving the holder places their common
    // middle and fading it fades them together.
    auto backing = centredImage("play_count_bg.png", width * kPlayWidth);
    backing->setColor(highlightColor());
    holder->addChild(std::move(backing));
    _playImage = holder->addChild(centredImage("play_button.png", width * kPlayWidth));
    holder->setPosition(width / 2, centreY);
    holder->setVisible(false);
    _playButton = addChild(std::move(holder));
    // The button appears after a short delay; the handle lets dispose() cancel this before it
    // touches the button.
    after(_showPlay, SHOW_PLAY_MS, [this] { _playButton->setVisible(true); });
}

void GameIntroView::pressLevel(int level) {
    sound().playSoundOnceById("Click");
    // The level must be between 1 and 6. A locked one returns here, so the earlier selection stays
    // highlighted and nothing is stored.
    if (_locked[level - 1]) {
        showLockAlert(level);
        return;
    }
    highlight(level);
    userData().setPlayingLevel(_gameId, std::to_string(level));
    showLevelTexts(level);
}

void GameIntroView::highlight(int level) {
    for (int i = 0; i < LEVELS; ++i) {
        // Levels count from 1 and the array from 0. Every fill is set again, which clears the
        // previous choice without having to remember it.
        bool chosen = i == level - 1;
        _levelFills[i]->setColor(chosen ? highlightColor() : 0xFFFFFF);
        _levelFills[i]->setAlpha(chosen ? 1 : kLevelAlpha);
    }
}

void GameIntroView::showLevelTexts(int level) {
    const LevelConfig::Level& chosen = row(level);
    _levelText->setText("level " + std::to_string(level));
    _startingScoreText->setText("starting score " + plain(chosen.startScore));
    _pointsText->setText("up to " + plain(chosen.points) + " points per correct answer");
}

void GameIntroView::showLockAlert(int level) {
    auto alert = std::make_unique<AlertView>(unlockMessage(level), _bgColor, "lock.png");
    alert->setName("lockAlert");
    // No pointer to this alert is kept, so dispose() leaves it alone, unlike the question raised
    // by onBack().
    engine::PopUpManager::addPopUp(std::move(alert), true, true);
}

// Stores the count and callback but does not start counting: that waits for a tap on the play
// button. The button must exist, so the view has to be built before this is called.
void GameIntroView::startCountDown(int count, std::function<void()> callback) {
    _remaining = count;
    _callback = std::move(callback);
    _playTouch = _playButton->addEventListener(engine::kEventTouch, [this](engine::Event& e) {
        auto* touch = dynamic_cast<engine::TouchEvent*>(&e);
        // Reacts when the finger lifts, not when it goes down or moves.
        if (touch && touch->touch().phase == engine::TouchPhase::Ended) playTapped();
    });
}

void GameIntroView::playTapped() {
    // The listener is dropped before anything else, so a second tap cannot start another count on
    // top of this one.
    _playTouch.reset();
    _countingDown = true;
    after(_cue, STEP_MS, [] { sound().playSoundOnceById("CountDown"); });
    step();
}

// One call handles one number. From a count of 3, the fades end with pictures 3, 2 and 1 in turn;
// the fourth call finds 0 left, waits one more step and runs the callback.
void GameIntroView::step() {
    if (_remaining <= 0) {
        after(_end, STEP_MS, [this] {
            // The flag is cleared before the callback, which may take this view down, so no member
            // is touched after it.
            _countingDown = false;
            // Emptying the member first means the callback runs once at most, and an absent one is
            // skipped.
            if (auto callback = std::exchange(_callback, nullptr)) callback();
        });
        return;
    }
    // The value is already lowered here and captured by the fade, so the picture shown afterwards
    // is left + 1: the first of 3 has left at 2 and shows play_count_3.png.
    int left = --_remaining;
    _fadeTween = std::make_shared<engine::Tween>(_playButton, STEP_SECONDS);
    // The life token ties the completion to this view, so it does not run on a view that is gone.
    _fadeTween->fadeTo(0).onComplete(
        {lifeToken(), [this, left] {
             // The tween leaves the holder fully faded, so it is made opaque again to show the
             // next picture.
             _playButton->setAlpha(1);
             const engine::Texture* texture = assetLoader().assets().getTexture(
                 "play_count_" + std::to_string(left + 1) + ".png");
             if (texture) {
                 _playImage->setTexture(texture);
                 // The number pictures may differ in size from the play icon, so pivot and scale
                 // are worked out again to keep the middle and the width unchanged. If a picture
                 // is missing, the old one stays and the count goes on.
                 _playImage->setPivot(texture->width() / 2, texture->height() / 2);
                 _playImage->setScale(stage()->stageWidth() * kPlayWidth / texture->width());
             }
             step();
         }});
    // Holding the handle keeps the fade running. The next step replaces it, and dispose() resets
    // it, which also breaks the chain of steps.
    _fade = _clock.juggler().add(_fadeTween, lifeToken());
}

void GameIntroView::onBack() {
    sound().playSoundOnceById("BackButton");
    // While the question is already open a further tap makes the sound but opens no second alert.
    if (_alert) return;
    std::vector<std::unique_ptr<engine::Button>> buttons;
    for (const char* name : {"yes", "no"}) {
        auto button = ViewHelper::getIconButton(std::string(name) + ".png", stage()->stageWidth(),
                                                kAlertButton);
        button->setName(name);
        bool yes = std::string(name) == "yes";
        // Listeners are attached while the button is still held here; after the loop the buttons
        // belong to the alert.
        _alertListeners.push_back(button->addEventListener(
            engine::kEventTriggered, [this, yes](engine::Event&) { closeAlert(yes); }));
        buttons.push_back(std::move(button));
    }
    auto alert = std::make_unique<AlertView>("Are you sure you want to end the game?", 0xFFFFFF, "",
                                             "", std::move(buttons), 0.2f);
    alert->setName("introQuitAlert");
    // The colour is copied so that the function making the overlay does not depend on this view.
    std::uint32_t color = _bgColor;
    _alert = engine::PopUpManager::addPopUp(std::move(alert), true, true, [color] {
        return std::make_unique<engine::Quad>(1, 1, color);
    });
}

void GameIntroView::closeAlert(bool yes) {
    _alertListeners.clear();
    // The manager may have dropped the alert already, so it is asked before the pointer is used.
    // Disposal is deferred because this runs from a button inside the alert.
    if (_alert && engine::PopUpManager::isPopUp(_alert)) {
        engine::disposeLater(engine::PopUpManager::removePopUp(_alert));
    }
    _alert = nullptr;
    sound().playSoundOnceById(yes ? "NextButton" : "BackButton");
    // Sent last, with the alert already cleared, because a listener may dispose this view in
    // response. A "no" simply returns to the intro.
    if (yes) dispatchEventWith(REMOVE_INTRO);
}

void GameIntroView::after(engine::Handle& slot, int ms, std::function<void()> fn) {
    // Filling a slot again cancels the timeout it held. The timer keeps the slot's address, so the
    // slot has to outlive it, as the members passed in do.
    slot = _clock.after(ms, [where = &slot, fn = std::move(fn)] {
        where->reset();
        // The slot is emptied before the function runs, so the function may arm the same slot
        // again without having its new timeout wiped afterwards.
        fn();
    });
}

void GameIntroView::dispose() {
    // A repeated call returns here and does not tear the view down twice.
    if (isDisposed()) return;
    // Timeouts, fade and touch listener stop first, so none of them can reach the play button
    // while the view is taken apart.
    for (auto* timeout : {&_showPlay, &_cue, &_end}) timeout->reset();
    _fade.reset();
    _playTouch.reset();
    // An unfinished countdown is abandoned: the callback is dropped without being run.
    _callback = nullptr;
    // An open quit question is a pop-up and not a child of this view, so it has to be taken down
    // separately.
    if (_alert && engine::PopUpManager::isPopUp(_alert)) {
        engine::disposeLater(engine::PopUpManager::removePopUp(_alert));
    }
    _alert = nullptr;
    _alertListeners.clear();
    _listeners.clear();
    BaseView::dispose();
}
