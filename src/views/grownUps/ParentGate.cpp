/*
 * Asks for a three-digit number, shown in words, and reports through one of two callbacks whether
 * it was typed. open() draws the number and resets the tries; build() adds the labels, the ok
 * button and the keypad once there is a stage. Since open() also runs in the constructor, the
 * state may exist before the controls, and the methods that can run that early check for null.
 * confirm() ends in success, another try or close().
 */
#include "views/grownUps/ParentGate.h"

#include <string>
#include <utility>

#include "controls/Keypad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvents.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/MathRandom.h"
#include "utils/NumberWords.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/menu/MenuLayout.h"

namespace {
constexpr float kTextSize = 11;
constexpr float kWordsSize = 14;
constexpr float kOkHeight = 0.08f;  // of the stage height
constexpr float kOkWidth = 0.5f;    // of the stage width
// The game's keypad spans the stage; here it leaves room for the words above it, its keys still
// well above the smallest touch.
constexpr float kKeypadScale = 0.75f;
constexpr std::uint32_t kOkColor = 0x3DBE5A;

float fontScale() { return static_cast<float>(AssetLoader::getInstance().fontScaleFactor()); }
}  // namespace

ParentGate::ParentGate(std::function<void()> passed, std::function<void()> closed)
    : _passed(std::move(passed)), _closed(std::move(closed)) {
    setName("parentGate");
    open();
}

void ParentGate::open() {
    _number = MathRandom::randRange(LOWEST, HIGHEST);
    _wrongTries = 0;
    // The constructor calls open() before build() has made a keypad. On later openings this
    // removes digits left from the last time.
    if (_keypad) _keypad->setText("");
    showPrompt();
}

void ParentGate::build() {
    _back = MenuLayout::addHeader(*this, "gate", "for grown-ups", [this] {
        SoundManager::getInstance().playSoundOnceById("BackButton");
        close();
    });
    addPrompt(MenuLayout::contentTop(stage()->stageWidth()));
    // The lower part is laid out from the bottom up: the ok button goes in first and its top edge
    // becomes the limit above which the keypad is placed.
    addKeypad(addOkButton());
    // The number was drawn before the labels existed, so the words have to be written now.
    showPrompt();
}

void ParentGate::addPrompt(float top) {
    const engine::Stage& stage = *this->stage();
    const float margin = MenuLayout::margin(stage.stageWidth());
    const float width = stage.stageWidth() - 2 * margin;
    auto prompt = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kTextSize * fontScale(),
                                                   {}, 0xFFFFFF, "left", width);
    prompt->setName("gatePrompt");
    prompt->setText(PROMPT);
    prompt->setPosition(margin, top);
    // Leaves half the prompt's height as a gap: a prompt 20 high puts the words 30 below its top.
    // It is read before the label is moved away on the next line.
    const float wordsTop = top + prompt->height() * 1.5f;
    _prompt = addChild(std::move(prompt));
    auto words = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kWordsSize * fontScale(),
                                                  {}, 0xFFFFFF, "left", width);
    words->setName("gateWords");
    words->setWordWrap(true);
    words->setPosition(margin, wordsTop);
    _words = addChild(std::move(words));
}

float ParentGate::addOkButton() {
    const engine::Stage& stage = *this->stage();
    const float width = stage.stageWidth() * kOkWidth;
    const float height = std::max(GameStyle::MIN_TOUCH, stage.stageHeight() * kOkHeight);
    auto ok = ViewHelper::getPreFormattedButton(Fonts::myriadProBold, kWordsSize * fontScale(), 0,
                                                "ok", 0xFFFFFF, kOkColor, 1, width, height);
    ok->setName("gateOk");
    const float top = stage.stageHeight() - MenuLayout::margin(stage.stageWidth()) - height;
    ok->setPosition((stage.stageWidth() - width) / 2, top);
    _ok =
        addChild(std::move(ok))->addEventListener(engine::kEventTriggered, [this](engine::Event&) {
            confirm();
        });
    return top;
}

void ParentGate::addKeypad(float bottom) {
    auto keypad = std::make_unique<Keypad>();
    keypad->setName("gateKeypad");
    _keypad = addChild(std::move(keypad));
    // Scaled before it is placed, because the position below is worked out from the keypad's width
    // and height.
    _keypad->setScale(kKeypadScale);
    const float gap = MenuLayout::margin(stage()->stageWidth());
    _keypad->setPosition((stage()->stageWidth() - _keypad->width()) / 2,
                         bottom - gap - _keypad->height());
}

void ParentGate::confirm() {
    // Compared as text, so the digits must match exactly: for 456, an entry of "0456" fails, and
    // so does an empty one, which also uses up a try.
    if (_keypad->text() == std::to_string(_number)) {
        SoundManager::getInstance().playSoundOnceById("NextButton");
        setVisible(false);
        if (_passed) _passed();
        return;
    }
    SoundManager::getInstance().playSoundOnceById("Wrong");
    _keypad->setText("");
    // Counted before the test: the first two misses leave 2 and 1 tries, and the third closes the
    // gate. The count then stays until open() resets it.
    if (++_wrongTries >= MAX_TRIES) {
        close();
        return;
    }
    showPrompt();
}

// The same number stays up after a miss; only the prompt changes. Both labels are checked because
// this also runs before build().
void ParentGate::showPrompt() {
    if (_words) _words->setText(NumberWords::of(_number));
    if (!_prompt) return;
    _prompt->setText(_wrongTries == 0 ? PROMPT
                                      : "not quite. tries left: " + std::to_string(triesLeft()));
}

void ParentGate::close() {
    setVisible(false);
    if (_closed) _closed();
}
