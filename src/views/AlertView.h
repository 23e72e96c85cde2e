// The alert panel for messages and yes/no questions, shown by its caller as a modal, centred
// pop-up: a panel fitted to its title, picture, message and row of buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class AlertView : public engine::Sprite {
public:
    static constexpr const char* DEFAULT_BUTTON = "yes.png";
    // The name every alert's tick and cross buttons answer to, whatever their picture.
    static constexpr const char* YES_NAME = "yes";
    static constexpr const char* NO_NAME = "no";

    // `iconID` and `title` may be empty (none). Given `buttons` are laid out in a centred row and
    // left to the caller, who listens to them and removes the alert; without any the alert has
    // one "yes.png" button, named `YES_NAME`, that removes it from the pop-up layer. `iconWidth`,
    // when not 0, is the picture's scale; otherwise the picture spans a tenth of the stage width.
    AlertView(std::string message, std::uint32_t bg, std::string iconID = {},
              std::string title = {}, std::vector<std::unique_ptr<engine::Button>> buttons = {},
              float bgAlpha = 1, float iconWidth = 0);

private:
    void build();
    void addPanel();
    // Each part below returns what the panel's width must hold: the title and the message
    // labels (the title null when there is none), the widths of the picture (0 without one) and
    // of the row of buttons.
    engine::Label* addTitle();
    float addIcon();
    engine::Label* addMessage();
    float addButtonRow();
    void addDefaultButton();
    // Puts the parts under one another, centred in a panel `width` wide, from the top down.
    void stack(float width, float padding, float gap);

    std::string _message;
    std::uint32_t _bg;
    std::string _iconID, _title;
    std::vector<std::unique_ptr<engine::Button>> _buttons;
    float _bgAlpha, _iconWidth;
    std::vector<engine::DisplayObject*> _parts;
    engine::Handle _dismiss;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
