/*
 * Lays out one game's page of levels and fills it from the player document. build() places the
 * background, the texts and the buttons by fractions of the stage, then hands over to
 * updateView(), which writes what can change. A tap goes to levelTapped(), which either stores the
 * new playing level and refreshes the page or puts up an alert. The playing and unlocked levels
 * are read afresh through playingLevel() and unlockedLevel(), so the page holds no copy that could
 * go stale.
 */
#include "views/menu/LevelView.h"

#include <algorithm>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/UiEvents.h"
#include "models/GameTable.h"
#include "models/LevelConfig.h"
#include "models/SubjectVO.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/AlertView.h"

namespace {
// Type sizes, multiplied by the font scale factor before use; kLineHeight is a multiple of such a
// size.
constexpr float kTitleSize = 16, kCaptionSize = 10, kScoreSize = 22, kLevelSize = 13;
constexpr float kPointsSize = 8, kButtonTextSize = 22, kLineHeight = 1.4f;
// Fractions of the stage height, from the top.
constexpr float kTitleTop = 0.12f, kCaptionTop = 0.24f, kScoreTop = 0.28f, kButtonsTop = 0.42f;
constexpr float kLevelGap = 0.06f, kPointsGap = 0.01f;
// Fractions of the stage width.
constexpr float kButtonSize = 0.2f, kButtonGap = 0.06f, kTextWidth = 0.9f, kLockSize = 0.07f;
// With LEVEL_COUNT at 6 this gives two rows, and the place of the level text in addLevelButtons()
// counts on exactly two.
constexpr int kColumns = 3;
}  // namespace

LevelView::LevelView(const SubjectVO& subject) : _subject(subject) {
    setName("levelPage_" + subject.id);
}

void LevelView::build() {
    const engine::Stage& stage = *this->stage();
    auto background =
        std::make_unique<engine::Quad>(stage.stageWidth(), stage.stageHeight(), _subject.color);
    background->setName("levelPageBackground");
    addChild(std::move(background));
    addTexts(stage.stageWidth());
    addLevelButtons(stage.stageWidth(), stage.stageHeight() * kButtonsTop);
    // Listened to only once the group is filled, so a change reported while the buttons go in is
    // not acted on.
    _groupChange = _group.addEventListener(engine::kEventChange,
                                           [this](engine::Event&) { keepPlayingLevelSelected(); });
    // Has to come last: it writes to the labels, padlocks and group made above.
    updateView();
}

// The label spans kTextWidth of the width and is centred by its left edge: on a stage 400 wide it
// is 360 wide and starts at 20. It takes no touches, so it does not get in the way of a tap or
// swipe.
engine::Label* LevelView::addText(const std::string& font, float size, float y, float width) {
    const float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto label = ViewHelper::getPreFormattedLabel(font, size * f, {}, 0xFFFFFF, "center",
                                                  width * kTextWidth);
    label->setWordWrap(true);
    label->setTouchable(false);
    label->setPosition(width * (1 - kTextWidth) / 2, y);
    return addChild(std::move(label));
}

void LevelView::addTexts(float width) {
    const float height = stage()->stageHeight();
    _title = addText(Fonts::myriadProBold, kTitleSize, height * kTitleTop, width);
    _title->setText(_subject.name);
    _title->setName("levelTitle");
    engine::Label* caption =
        addText(Fonts::myriadProSemi, kCaptionSize, height * kCaptionTop, width);
    caption->setText("highest score");
    caption->setName("levelCaption");
    // Stays empty until updateView() writes the score.
    _highScore = addText(Fonts::myriadProBold, kScoreSize, height * kScoreTop, width);
    _highScore->setName("levelHighScore");
}

void LevelView::addLevelButtons(float width, float top) {
    const float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    const float size = width * kButtonSize, gap = width * kButtonGap;
    // Centres the columns: a width of 400 gives buttons of 80 and gaps of 24, so left is (400 -
    // 240 - 48) / 2 = 56 and the columns start at 56, 160 and 264.
    const float left = (width - kColumns * size - (kColumns - 1) * gap) / 2;
    const std::uint32_t playing = GameTable::highlightOf(_subject.id);
    const engine::Texture* lock = AssetLoader::getInstance().assets().getTexture(LOCK_TEXTURE);
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        auto button = std::make_unique<engine::ToggleButton>(std::to_string(i + 1));
        button->clearStyleProvider();
        engine::TextFormat format;
        format.font = LEVEL_FONT;
        format.size = kButtonTextSize * f;
        format.color = 0xFFFFFF;
        format.align = engine::HorizontalAlign::Center;
        button->setTextFormat(format);
        // The playing level stands out by its skin alone: white at OTHER_ALPHA for the others, the
        // game's highlight colour for the selected one.
        auto other = std::make_unique<engine::Quad>(1, 1, 0xFFFFFF);
        other->setAlpha(OTHER_ALPHA);
        button->setUpSkin(std::move(other));
        button->setSelectedSkin(std::make_unique<engine::Quad>(1, 1, playing));
        button->setWidth(size);
        button->setHeight(size);
        button->setName("level_" + std::to_string(i + 1));
        // Fills row by row: level 5 has i = 4, which is column 1 of row 1, counted from 0.
        button->setPosition(left + (i % kColumns) * (size + gap),
                            top + (i / kColumns) * (size + gap));
        _buttons[i] = addChild(std::move(button));
        // Added in level order, so index i in the group means level i + 1; updateView() and
        // keepPlayingLevelSelected() rely on it.
        _group.addItem(_buttons[i]);
        _taps[i] = _buttons[i]->addEventListener(engine::kEventTriggered,
                                                 [this, i](engine::Event&) { levelTapped(i + 1); });
        // Each button gets a padlock, and updateView() hides those of unlocked levels. Without the
        // texture the entries of _locks stay null, which updateView() checks for.
        if (lock) {
            auto padlock = std::make_unique<engine::Image>(lock);
            padlock->setScale(
                static_cast<float>(ViewHelper::getScaleToFactor(width, lock->width(), kLockSize)));
            // Lets a tap on the padlock reach the button under it, which then explains the lock.
            padlock->setTouchable(false);
            padlock->setName("levelLock");
            // Sits over the button's bottom right corner: a padlock 28 wide has 16.8 units on the
            // button and 11.2 beyond its edge.
            padlock->setPosition(_buttons[i]->x() + size - padlock->width() * 0.6f,
                                 _buttons[i]->y() + size - padlock->height() * 0.6f);
            _locks[i] = addChild(std::move(padlock));
        }
    }
    const float levelTop = top + 2 * size + gap + stage()->stageHeight() * kLevelGap;
    _levelText = addText(Fonts::myriadProBold, kLevelSize, levelTop, width);
    _levelText->setName("levelText");
    // Placed by the type size: the texts are still empty here.
    const float levelHeight = kLevelSize * f * kLineHeight;
    _pointsText = addText(Fonts::myriadProSemi, kPointsSize,
                          levelTop + levelHeight + stage()->stageHeight() * kPointsGap, width);
    _pointsText->setName("levelPoints");
}

// The level is stored as text, which must start with a number for std::stoi. The clamp keeps it
// usable as a group index: 0 becomes 1 and 9 becomes 6.
int LevelView::playingLevel() const {
    return std::clamp(std::stoi(UserDataModel::getInstance().getPlayingLevel(_subject.id)), 1,
                      LEVEL_COUNT);
}

// Never below 1, so level 1 has no padlock and showLockAlert() is asked about level 2 at the
// lowest.
int LevelView::unlockedLevel() const {
    return std::clamp(std::stoi(UserDataModel::getInstance().getuserLevel(_subject.id)), 1,
                      LEVEL_COUNT);
}

void LevelView::updateView() {
    // Null until build() has run, which ends by calling this method itself.
    if (!_levelText) return;
    const int playing = playingLevel(), unlocked = unlockedLevel();
    const std::string level = std::to_string(playing);
    _levelText->setText("level " + level);
    const LevelConfig::Level* row = LevelConfig::getLevelConfig().find(level);
    const long long points = row ? static_cast<long long>(row->points) : 0;
    _pointsText->setText("up to " + std::to_string(points) + " points per correct answer");
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        // With level 3 unlocked, the padlocks of 4, 5 and 6 show.
        if (_locks[i]) _locks[i]->setVisible(i + 1 > unlocked);
    }
    // If this raises a change, keepPlayingLevelSelected() finds the index already right and does
    // nothing.
    _group.setSelectedIndex(playing - 1);
    _highScore->setText(std::to_string(UserDataModel::getInstance().getHighScore(_subject.id)));
}

void LevelView::keepPlayingLevelSelected() {
    // The comparison ends the recursion. With level 2 playing and a locked level 5 selected, index
    // 4 is set back to 1; the change this raises finds 1 equal to 1 and stops.
    if (_group.selectedIndex() != playingLevel() - 1) _group.setSelectedIndex(playingLevel() - 1);
}

void LevelView::levelTapped(int level) {
    if (level > unlockedLevel()) {
        showLockAlert(level);
    } else {
        // Stored first, because updateView() reads the level back from the document. It also
        // selects the button again if keepPlayingLevelSelected() undid the tap before the new
        // level was stored.
        UserDataModel::getInstance().setPlayingLevel(_subject.id, std::to_string(level));
        updateView();
    }
    SoundManager::getInstance().playSoundOnceById("Click");
}

void LevelView::showLockAlert(int level) {
    // A level is unlocked by the threshold in the row of the level below it: for level 4 the row
    // of level 3 is read. A missing row counts as 0 points.
    const LevelConfig::Level* below = LevelConfig::getLevelConfig().find(std::to_string(level - 1));
    const std::int64_t threshold = below ? static_cast<std::int64_t>(below->threshold) : 0;
    auto alert = std::make_unique<AlertView>(
        "achieve " + engine::NumberFormat::grouped(threshold) + " points to unlock", _subject.color,
        LOCK_TEXTURE);
    alert->setName("lockAlert");
    engine::PopUpManager::addPopUp(std::move(alert));
}
