/*
 * Lays out letter, space and delete keys in as many columns as the width allows and edits a short
 * text as they are tapped. The constructor only stores its settings; build() makes the keys, and
 * each tap passes its key's name to press(). The change event carries no text, so listeners read
 * text().
 */
#include "controls/LetterKeys.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/UiEvents.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/ViewHelper.h"

namespace {
constexpr float kLargestKey = 64;  // stage units: keys stay keys on a tablet
constexpr float kGap = 3;          // stage units
constexpr float kLetterSize = 9;
constexpr const char* kSpace = "space";
constexpr const char* kDelete = "delete";

std::vector<std::string> keys() {
    std::vector<std::string> all;
    for (char letter = 'A'; letter <= 'Z'; ++letter) all.emplace_back(1, letter);
    all.emplace_back(kSpace);
    all.emplace_back(kDelete);
    return all;
}
}  // namespace

LetterKeys::LetterKeys(float width, std::size_t maxLength, std::uint32_t keyColour)
    : _width(width), _maxLength(maxLength), _keyColour(keyColour) {
    setName("letterKeys");
}

void LetterKeys::build() {
    const std::vector<std::string> all = keys();
    // A row of n keys has n - 1 gaps, hence the one gap added to the width. At least one column is
    // kept, so the divisions below never divide by zero.
    const int columns =
        std::max(1, static_cast<int>(std::floor((_width + kGap) / (GameStyle::MIN_TOUCH + kGap))));
    const float key =
        std::clamp((_width + kGap) / columns - kGap, GameStyle::MIN_TOUCH, kLargestKey);
    const float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    int place = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Space and delete take two places each, never split over two rows.
        const bool wide = all[i].size() > 1;
        // In 9 columns the letters take places 0 to 25 and the space key would start at 26, the
        // last in its row, so it moves to 27 and delete follows at 29. A single column is exempt,
        // as there every place is the last.
        if (wide && columns > 1 && place % columns == columns - 1) ++place;
        const float width = wide ? 2 * key + kGap : key;
        auto button = ViewHelper::getPreFormattedButton(
            Fonts::myriadProBold, kLetterSize * f, 0, all[i], 0xFFFFFF, _keyColour, 1, width, key);
        button->setName(KEY_NAME_PREFIX + all[i]);
        button->setPosition(static_cast<float>(place % columns) * (key + kGap),
                            static_cast<float>(place / columns) * (key + kGap));
        place += wide ? 2 : 1;
        engine::Button* added = addChild(std::move(button));
        _taps.push_back(added->addEventListener(
            engine::kEventTriggered, [this, name = all[i]](engine::Event&) { press(name); }));
    }
}

// Only cuts the text: capitals and spaces stay as given, and no change event is raised.
void LetterKeys::setText(std::string text) {
    _text = std::move(text);
    if (_text.size() > _maxLength) _text.resize(_maxLength);
}

void LetterKeys::press(const std::string& key) {
    if (key == kDelete) {
        if (!_text.empty()) _text.pop_back();
    } else if (key == kSpace) {
        // Refusing a space at the start or after another one also keeps the capital rule below
        // simple, as it looks at the last character only.
        if (!_text.empty() && _text.back() != ' ' && _text.size() < _maxLength) _text += ' ';
    } else if (_text.size() < _maxLength) {
        // A name's first letter, and each word's, is a capital; the others are small.
        const bool first = _text.empty() || _text.back() == ' ';
        _text += first ? key[0] : static_cast<char>(std::tolower(key[0]));
    }
    dispatchEventWith(CHANGE);
}
