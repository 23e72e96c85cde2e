// Asks whether to buy a costume: its picture, its price beside the coin, and a white tick ("yes")
// and a white cross ("no"). Either closes the prompt when it is a pop-up and raises "CLOSED" with
// the data "yes" or "no" (a std::string).
#pragma once

#include <string>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"
#include "utils/GameStyle.h"

class AlertCostumePurchase : public engine::Sprite {
public:
    static constexpr const char* CLOSED = "CLOSED";
    static constexpr const char* YES = "yes";
    static constexpr const char* NO = "no";
    static constexpr std::uint32_t BOX_COLOR = GameStyle::EDITOR_PURPLE;

    // `name` is the costume and its picture; builds itself when first added to the stage.
    AlertCostumePurchase(std::string category, std::string name, std::string price);

    const std::string& category() const { return _category; }
    const std::string& costume() const { return _name; }

private:
    void build();
    float addPicture(float width, float top);
    float addPrice(float width, float top);
    void addButtons(float width, float top);
    void close(const std::string& result);

    std::string _category, _name, _price;
    engine::Handle _yes, _no;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
