/*
 * Lays out lives, score and answer once in the constructor, then changes them in place. A life is
 * a pair of flip-books at the same spot, the grey one added over the happy one, so losing a life
 * means uncovering the grey clip. Clips stand still until play() puts them on their clock's
 * juggler, and the handle kept in the life holds that run.
 */
#include "views/gameView/FeedbackPanel.h"

#include <memory>

#include "controls/NumberSequenceTextField.h"
#include "engine/animation/LocalClock.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/ui/Label.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/ViewHelper.h"

namespace {
// Three heads take 0.78 of the width, which leaves 0.11 free on either side.
constexpr float kHeadWidth = 0.26f;    // of the panel width, each
constexpr float kHeadsBottom = 0.47f;  // of the panel height
constexpr float kScoreSize = 40;
constexpr float kAnswerSize = 24;
constexpr float kAnswerTop = 0.66f;  // of the panel height
constexpr const char* kHappyBook = "correct instance ";
constexpr const char* kGreyBook = "head instance ";

// Makes a clip that waits on its first frame, plays once and lets touches through. Without frames
// it stays unscaled, which avoids a division by a zero width.
std::unique_ptr<engine::MovieClip> flipBook(const char* prefix, float width) {
    auto clip = std::make_unique<engine::MovieClip>(
        AssetLoader::getInstance().assets().getTextures(prefix), FeedbackPanel::HAPPY_FPS);
    clip->setLoop(false);
    clip->pause();
    clip->setTouchable(false);
    if (clip->numFrames() > 0 && clip->width() > 0) clip->setScale(width / clip->width());
    return clip;
}
}  // namespace

FeedbackPanel::FeedbackPanel(float width, float height, std::uint32_t color, std::int64_t score) {
    setName("feedbackPanel");
    addChild(std::make_unique<engine::Quad>(width, height, color));
    addLives(width, height);
    addScoreField(width, height, score);
    addAnswerLabel(width, height);
}

void FeedbackPanel::addLives(float width, float height) {
    float headWidth = width * kHeadWidth;
    // Centres the row: on a panel 320 wide a head is 83.2 and the row starts at 35.2.
    float left = (width - LIVES * headWidth) / 2;
    for (int i = 0; i < LIVES; ++i) {
        auto happy = flipBook(kHappyBook, headWidth);
        // Measured up from the common bottom line, after scaling. The grey clip reuses this y, so
        // it is placed by the happy clip's height and not its own.
        float y = height * kHeadsBottom - happy->height();
        happy->setPosition(left + i * headWidth, y);
        happy->setName("life_" + std::to_string(i));
        _lives[i].happy = addChild(std::move(happy));
        auto grey = flipBook(kGreyBook, headWidth);
        grey->setPosition(left + i * headWidth, y);
        grey->setVisible(false);
        grey->setName("lostLife_" + std::to_string(i));
        _lives[i].grey = addChild(std::move(grey));
    }
}

void FeedbackPanel::addScoreField(float width, float height, std::int64_t score) {
    float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto field = std::make_unique<NumberSequenceTextField>(static_cast<std::int32_t>(score), true,
                                                           Fonts::myriadProSemi, kScoreSize * f,
                                                           0xFFFFFF, "center");
    field->setName("scoreField");
    field->label()->setWidth(width);
    // Puts the top of the score at 0.51 of the panel height, just under the heads.
    field->setY(height * (kHeadsBottom + 0.04f));
    _scoreField = addChild(std::move(field));
}

void FeedbackPanel::addAnswerLabel(float width, float height) {
    float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto answer = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kAnswerSize * f, {},
                                                   0xFFFFFF, "center", width);
    answer->setName("shownAnswer");
    answer->setTouchable(false);
    answer->setVisible(false);
    answer->setY(height * kAnswerTop);
    _answer = addChild(std::move(answer));
}

void FeedbackPanel::showAnswer(const std::string& answer) {
    _answer->setText(answer);
    _answer->setVisible(!answer.empty());
}

void FeedbackPanel::cheer(int lifeCount) {
    // The second bound keeps a count above LIVES inside the array; a count of 0 or less cheers
    // nobody.
    for (int i = 0; i < lifeCount && i < LIVES; ++i) {
        _lives[i].grey->setVisible(false);
        // Ends a grey run that may still be going under the now hidden cover.
        _lives[i].greyRun.reset();
        play(_lives[i].happy, _lives[i].happyRun);
    }
}

void FeedbackPanel::loseLife(int lifeCount) {
    // lifeCount is what remains after the loss, so it is also the index of the head just lost.
    // With 1 left, head 2 is visited first and then head 1, which plays; with 3 left nothing
    // changes.
    for (int i = LIVES - 1; i >= lifeCount && i >= 0; --i) {
        Life& life = _lives[i];
        if (i == lifeCount) {
            life.grey->setVisible(true);
            play(life.grey, life.greyRun);
        } else if (!life.grey->visible()) {
            life.grey->setVisible(true);
            // A head lost earlier but not yet grey jumps to its final frame without playing.
            life.grey->setCurrentFrame(life.grey->numFrames() - 1);
        }
    }
}

bool FeedbackPanel::isGrey(int life) const {
    // The range test comes first, so an index outside 0 to 2 gives false and never reaches the
    // array.
    return life >= 0 && life < LIVES && _lives[life].grey->visible();
}

void FeedbackPanel::play(engine::MovieClip* clip, engine::Handle& run) {
    // Stopping before playing rewinds the clip, so one that has already ended runs again from its
    // first frame.
    clip->stop();
    clip->play();
    // Assigning the handle replaces the previous run, so a clip is not advanced twice.
    run = clip->clock().juggler().add(*clip, clip->lifeToken());
}
