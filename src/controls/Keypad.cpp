/*
 * Turns taps and keyboard input into one shared text, using a grid of keys with a display above
 * it. Both kinds of input end in press(), which edits the text, refreshes the display, plays a
 * click and raises the change event. The labels exist from construction, but the display and keys
 * appear only in build(), so methods that touch them check for null or loop over _keys, and
 * whatever was set earlier is picked up while building. _labels and _keys run in parallel by
 * index, and what a key does depends on its current label.
 */
#include "controls/Keypad.h"

#include <utility>

#include "engine/app/NativeStage.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvents.h"
#include "events/AppEvent.h"
#include "utils/AssetLoader.h"
#include "utils/ClearerKeys.h"
#include "utils/Fonts.h"
#include "utils/SoundManager.h"

namespace {

// Keys are sized as for 3 columns and 4 rows on half the stage height, whatever the grid.
constexpr float kGridCols = 3;
constexpr float kGridRows = 4;
constexpr float kKeyGap = 0.04f;        // of the key's width, between neighbouring keys
constexpr float kDisplayHeight = 0.8f;  // of a key's height
constexpr float kKeyAlpha = 0.5f;
constexpr float kKeyDownAlpha = 0.25f;
constexpr float kShadowAlpha = 0.15f;
constexpr float kBackingAlpha = 0.15f;
constexpr float kKeyFontSize = 22;
constexpr float kDisplayFontSize = 26;

engine::TextFormat whiteText(float baseSize, engine::HorizontalAlign align,
                             std::uint32_t color = 0xFFFFFF) {
    engine::TextFormat format;
    format.font = Fonts::myriadProSemi;
    format.size = baseSize * AssetLoader::getInstance().fontScaleFactor();
    format.color = color;
    format.align = align;
    format.verticalAlign = engine::VerticalAlign::Middle;
    return format;
}

}  // namespace

// Fills the labels here rather than in build(), so that setLabels() already works on a pad that
// has not been on the stage.
Keypad::Keypad(int max, [[maybe_unused]] int rows, int cols) : _maxButtons(max), _cols(cols) {
    setName("keypad");
    for (int i = 0; i < max; ++i) _labels.push_back(defaultLabel(i, max));
    // Key events come from the stage, which the pad can reach only while it is on it. The listener
    // is therefore attached at each arrival and dropped at each removal.
    _onStage = addEventListener(engine::kEventAddedToStage, [this](engine::Event&) {
        _keyboard = stage()->addEventListener(engine::kEventKeyDown, [this](engine::Event& event) {
            if (auto* key = dynamic_cast<engine::KeyboardEvent*>(&event)) {
                pressKeyboardKey(key->keyCode());
            }
        });
    });
    _offStage = addEventListener(engine::kEventRemovedFromStage,
                                 [this](engine::Event&) { _keyboard.reset(); });
}

// With max 12, indexes 0 to 8 give "1" to "9"; index 9 gives fromLast 9 - 9 = 0, so ".", then 10
// gives "0" and 11 gives "Del".
std::string Keypad::defaultLabel(int index, int max) {
    static const char* const kLast[] = {".", "0", DELETE_LABEL};
    int fromLast = index - (max - 3);
    if (fromLast >= 0) return kLast[fromLast];
    return std::to_string(index + 1);
}

std::string Keypad::labelOfKeyboardKey(int keyCode) {
    if (keyCode >= '0' && keyCode <= '9') return std::string(1, static_cast<char>(keyCode));
    if (keyCode == '.') return ".";
    if (keyCode == engine::kKeyBackspace) return DELETE_LABEL;
    return "";
}

// Loops over _keys, not _labels, so nothing is pressed before the pad is built. When several keys
// carry the label, the first reachable one is taken, and the return keeps one keystroke to one
// press.
bool Keypad::pressKeyboardKey(int keyCode) {
    std::string label = labelOfKeyboardKey(keyCode);
    if (label.empty()) return false;
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_labels[i] == label && reachable(*_keys[i].button)) {
            press(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

bool Keypad::reachable(const engine::Button& key) const {
    engine::Stage* stage = this->stage();
    if (!stage) return false;
    // The bounds are taken in stage coordinates because the hit test runs on the stage: a key at x
    // 100 that is 60 wide is probed at x 130.
    engine::Rect bounds = key.getBounds(stage);
    return stage->hitTest({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}) == &key;
}

// Neither cuts the text to maxChars nor raises the change event. While a longer text is set,
// character keys add nothing and "Del" shortens it by one.
void Keypad::setText(std::string text) {
    _text = std::move(text);
    showText();
}

void Keypad::hideLabel() {
    // Remembers a call made before the display exists; addDisplay() then calls this again.
    _labelHidden = true;
    if (_display) _display->setVisible(false);
    if (_displayBacking) _displayBacking->setVisible(false);
}

void Keypad::setLabels(const std::vector<std::string>& labels) {
    // Surplus labels are ignored, and keys beyond the end of the list keep theirs. Before the
    // build only _labels changes, and addKey() reads it later.
    for (std::size_t i = 0; i < labels.size() && i < _labels.size(); ++i) {
        _labels[i] = labels[i];
        if (i < _keys.size()) _keys[i].button->setLabel(labels[i]);
    }
}

void Keypad::resetButtonColor() {
    for (Key& key : _keys) {
        key.background->setColor(_clearer ? ClearerKeys::FACE : 0xFFFFFF);
        key.downBackground->setColor(_clearer ? ClearerKeys::FACE_DOWN : 0xFFFFFF);
        // Tinting changes the label colour only with clearer keys, so only then is there one to
        // restore.
        if (_clearer) key.button->setTextFormat(keyFormat(ClearerKeys::LABEL));
    }
}

void Keypad::setButtonColorByTextValue(const std::string& text, std::uint32_t color) {
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_labels[i] != text) continue;
        _keys[i].background->setColor(color);
        _keys[i].downBackground->setColor(color);
        if (_clearer) _keys[i].button->setTextFormat(keyFormat(ClearerKeys::labelOn(color)));
    }
}

engine::TextFormat Keypad::keyFormat(std::uint32_t color) {
    return whiteText(kKeyFontSize, engine::HorizontalAlign::Center, color);
}

engine::Button* Keypad::key(int index) const {
    if (index < 0 || index >= static_cast<int>(_keys.size())) return nullptr;
    return _keys[index].button;
}

std::uint32_t Keypad::keyColor(int index) const {
    if (index < 0 || index >= static_cast<int>(_keys.size())) return 0xFFFFFF;
    return _keys[index].background->color();
}

void Keypad::build() {
    // Read once per pad: the later recolouring methods go by this value, so they stay in step with
    // the faces drawn here.
    _clearer = ClearerKeys::isOn();
    const engine::Stage& stage = *this->stage();
    float keyWidth = stage.stageWidth() / kGridCols;
    // On a stage 480 units high a key cell is 480 / 2 / 4 = 60 high and the display 48, which is
    // also where the first row of keys starts.
    float keyHeight = stage.stageHeight() / 2 / kGridRows;
    float displayHeight = keyHeight * kDisplayHeight;
    addDisplay(stage.stageWidth(), displayHeight);
    for (int i = 0; i < _maxButtons; ++i) addKey(i, keyWidth, keyHeight, displayHeight);
}

void Keypad::addDisplay(float width, float height) {
    auto backing = std::make_unique<engine::Quad>(width, height, 0x000000);
    backing->setAlpha(kBackingAlpha);
    backing->setName("keypadDisplayBacking");
    _displayBacking = addChild(std::move(backing));
    auto display = std::make_unique<engine::Label>(
        _text, whiteText(kDisplayFontSize, engine::HorizontalAlign::Right));
    display->clearStyleProvider();
    display->setName("keypadDisplay");
    float margin = width * 0.03f;
    display->setPosition(margin, 0);
    display->setWidth(width - 2 * margin);
    display->setHeight(height);
    _display = addChild(std::move(display));
    if (_labelHidden) hideLabel();
}

// Draws the resting face over an offset shadow and the pressed face without one. For a cell 100
// wide the gap is 4 and the button 96; the resting face spans 0 to 94, its shadow 2 to 96, and the
// pressed face the full 96.
void Keypad::addKey(int index, float width, float height, float top) {
    float gap = width * kKeyGap;
    float faceWidth = width - gap, faceHeight = height - gap;
    float shadowOffset = gap / 2;

    auto up = std::make_unique<engine::Sprite>();
    auto shadow = std::make_unique<engine::Quad>(faceWidth - shadowOffset,
                                                 faceHeight - shadowOffset, 0x000000);
    shadow->setPosition(shadowOffset, shadowOffset);
    shadow->setAlpha(kShadowAlpha);
    up->addChild(std::move(shadow));
    auto face = std::make_unique<engine::Quad>(faceWidth - shadowOffset, faceHeight - shadowOffset,
                                               _clearer ? ClearerKeys::FACE : 0xFFFFFF);
    face->setAlpha(_clearer ? 1 : kKeyAlpha);
    engine::Quad* background = up->addChild(std::move(face));
    auto down = std::make_unique<engine::Quad>(faceWidth, faceHeight,
                                               _clearer ? ClearerKeys::FACE_DOWN : 0xFFFFFF);
    down->setAlpha(_clearer ? 1 : kKeyDownAlpha);
    // Taken before the skin is moved into the button. The pointers kept in Key do not own the
    // quads, so replacing a key's skins would leave them dangling.
    engine::Quad* downBackground = down.get();

    auto button = std::make_unique<engine::Button>(_labels[index]);
    button->clearStyleProvider();
    button->setTextFormat(keyFormat(_clearer ? ClearerKeys::LABEL : 0xFFFFFF));
    button->setUpSkin(std::move(up));
    button->setDownSkin(std::move(down));
    button->setWidth(faceWidth);
    button->setHeight(faceHeight);
    button->setName("key_" + defaultLabel(index, _maxButtons));
    // Half a gap on each side centres the button in its cell. Index 4 in three columns lands in
    // column 1 of row 1, both counted from 0.
    button->setPosition((index % _cols) * width + gap / 2,
                        top + (index / _cols) * height + gap / 2);
    engine::Button* raw = addChild(std::move(button));
    // Captures the index, not the label, so a relabelled key acts by its new label.
    engine::Handle triggered = raw->addEventListener(
        engine::kEventTriggered, [this, index](engine::Event&) { press(index); });
    _keys.push_back({raw, background, downBackground, std::move(triggered)});
}

void Keypad::press(int index) {
    const std::string& label = _labels[index];
    if (label == DELETE_LABEL) {
        if (!_text.empty()) _text.pop_back();
    } else if (_text.size() < maxChars) {
        // A label set by setLabels() may have several characters, so the sum is cut again: "12345"
        // and "10" give "123451".
        _text = (_text + label).substr(0, maxChars);
    }
    // Reached even when the text did not change, as with "Del" on an empty text or a digit on a
    // full one, so listeners may get the same text twice running.
    showText();
    SoundManager::getInstance().playSoundOnceById("Click");
    dispatchEventWith(AppEvent::KEYPAD_CHANGE, _text);
}

void Keypad::showText() {
    if (_display) _display->setText(_text);
}
