// The number search board: twelve number buttons in four rows of three, in board order, each
// with one of three looks: plain, selected or rejected. A board made while clearer keys are on
// draws each look as an opaque face that its label stands out from by at least 4.5:1.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"
#include "utils/GameStyle.h"

namespace engine {
class Button;
}

class NumberSearchBoard : public engine::Sprite {
public:
    static constexpr int COLUMNS = 3;
    static constexpr int ROWS = 4;
    static constexpr std::uint32_t SELECTED_COLOR = GameStyle::PICKED;
    static constexpr float PLAIN_ALPHA = 0.125f;
    static constexpr float REJECTED_ALPHA = 0.3f;

    enum class Look { Plain, Selected, Rejected };

    // Lays the buttons out over `width` by `height` units with `gap` between them: each as high
    // as a cell and as wide as the smaller of the cell's sides, the grid centred. Each button is
    // named "number_" + its number and shows it in white bold type of `fontSize`.
    NumberSearchBoard(const std::vector<int>& numbers, float width, float height, float gap,
                      float fontSize);

    // `onPress` gets the number's text when a touch on its button ends there.
    void setPressHandler(std::function<void(const std::string&)> onPress);

    void setLook(const std::string& number, Look look);
    void setAllLooks(Look look);
    // The look of that number's button; Plain for a number not on the board.
    Look lookOf(const std::string& number) const;
    engine::Button* buttonFor(const std::string& number) const;
    // The numbers as texts, in board order.
    const std::vector<std::string>& numbers() const { return _numbers; }

private:
    void addButton(std::size_t index, float x, float y, float width, float height, float fontSize);

    bool _clearer;
    std::vector<std::string> _numbers;
    std::vector<engine::Button*> _buttons;
    std::vector<Look> _looks;
    std::vector<engine::Handle> _presses;
    std::function<void(const std::string&)> _onPress;
};
