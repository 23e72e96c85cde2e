/*
 * Draws a grid of number buttons and keeps a text, a button and a look for each at the same index.
 * The constructor fills the three lists in step; later calls find a number by its text and use
 * that index in the other lists. The first match wins, so the numbers must differ from one
 * another. A touch goes to the press handler and does not change a look by itself.
 */
#include "views/gameView/NumberSearchBoard.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/display/Quad.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvents.h"
#include "utils/ClearerKeys.h"
#include "utils/Fonts.h"
#include "utils/ViewHelper.h"

namespace {
float alphaOf(NumberSearchBoard::Look look) {
    switch (look) {
        case NumberSearchBoard::Look::Selected:
            return 1;
        case NumberSearchBoard::Look::Rejected:
            return NumberSearchBoard::REJECTED_ALPHA;
        case NumberSearchBoard::Look::Plain:
            break;
    }
    return NumberSearchBoard::PLAIN_ALPHA;
}

// With clearer keys every look is an opaque face that its label stands out from.
std::uint32_t clearerFace(NumberSearchBoard::Look look) {
    switch (look) {
        case NumberSearchBoard::Look::Selected:
            return NumberSearchBoard::SELECTED_COLOR;
        case NumberSearchBoard::Look::Rejected:
            return ClearerKeys::REJECTED_FACE;
        case NumberSearchBoard::Look::Plain:
            break;
    }
    return ClearerKeys::FACE;
}
}  // namespace

NumberSearchBoard::NumberSearchBoard(const std::vector<int>& numbers, float width, float height,
                                     float gap, float fontSize)
    : _clearer(ClearerKeys::isOn()) {
    setName("board");
    float cellWidth = (width - gap * (COLUMNS - 1)) / COLUMNS;
    float cellHeight = (height - gap * (ROWS - 1)) / ROWS;
    // Width 320, height 270 and gap 10 give cells of 100 by 60, so buttons are 60 by 60 and the
    // three columns start at (320 - 180 - 20) / 2 = 60.
    float buttonWidth = std::min(cellWidth, cellHeight);
    float left = (width - buttonWidth * COLUMNS - gap * (COLUMNS - 1)) / 2;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The text must be in the list first, since addButton reads it from there. Index 7 then
        // falls in column 7 % 3 = 1 and row 7 / 3 = 2.
        _numbers.push_back(std::to_string(numbers[i]));
        float column = static_cast<float>(i % COLUMNS), row = static_cast<float>(i / COLUMNS);
        addButton(i, left + column * (buttonWidth + gap), row * (cellHeight + gap), buttonWidth,
                  cellHeight, fontSize);
    }
}

void NumberSearchBoard::addButton(std::size_t index, float x, float y, float width, float height,
                                  float fontSize) {
    const std::string& number = _numbers[index];
    auto button = ViewHelper::getPreFormattedButton(Fonts::myriadProBold, fontSize, 0, number,
                                                    0xFFFFFF, 0x000000, PLAIN_ALPHA, width, height);
    button->setName("number_" + number);
    button->setPosition(x, y);
    engine::Button* raw = addChild(std::move(button));
    _buttons.push_back(raw);
    _looks.push_back(Look::Plain);
    // setLook indexes both lists, so this waits until the button and its look are in them.
    if (_clearer) setLook(number, Look::Plain);
    // The lambda copies the text, because the reference into _numbers can dangle once that vector
    // grows. It reads _onPress at each touch, so the handler may be set after the buttons are
    // made.
    _presses.push_back(
        raw->addEventListener(engine::kEventTriggered, [this, number](engine::Event&) {
            if (_onPress) _onPress(number);
        }));
}

void NumberSearchBoard::setPressHandler(std::function<void(const std::string&)> onPress) {
    _onPress = std::move(onPress);
}

void NumberSearchBoard::setLook(const std::string& number, Look look) {
    auto at = std::find(_numbers.begin(), _numbers.end(), number);
    if (at == _numbers.end()) return;
    auto index = static_cast<std::size_t>(at - _numbers.begin());
    // Stored before the skin is checked, so lookOf gives the new look even if the button has no
    // quad to colour.
    _looks[index] = look;
    auto* skin = dynamic_cast<engine::Quad*>(_buttons[index]->upSkin());
    if (skin == nullptr) return;
    if (_clearer) {
        skin->setColor(clearerFace(look));
        skin->setAlpha(1);
        // Works on a copy of the format, so the label keeps its font and size and changes only in
        // colour.
        engine::TextFormat format = *_buttons[index]->textFormat();
        format.color = ClearerKeys::labelOn(clearerFace(look));
        _buttons[index]->setTextFormat(format);
        return;
    }
    // Rejected stays black like plain and differs by its alpha, 0.3 against 0.125.
    skin->setColor(look == Look::Selected ? SELECTED_COLOR : 0x000000);
    skin->setAlpha(alphaOf(look));
}

void NumberSearchBoard::setAllLooks(Look look) {
    for (const std::string& number : _numbers) setLook(number, look);
}

NumberSearchBoard::Look NumberSearchBoard::lookOf(const std::string& number) const {
    auto at = std::find(_numbers.begin(), _numbers.end(), number);
    return at == _numbers.end() ? Look::Plain
                                : _looks[static_cast<std::size_t>(at - _numbers.begin())];
}

engine::Button* NumberSearchBoard::buttonFor(const std::string& number) const {
    auto at = std::find(_numbers.begin(), _numbers.end(), number);
    return at == _numbers.end() ? nullptr
                                : _buttons[static_cast<std::size_t>(at - _numbers.begin())];
}
