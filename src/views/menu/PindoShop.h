// The power-up shop: four power-ups with their prices and a "buy" button each, the coin balance at
// the top right and how many of each the player holds along the bottom. A tap on the rest of a
// row explains that power-up. Built once; the back button only hides it.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Label;
}
class CoinsDisplay;

class PindoShop : public engine::Sprite {
public:
    struct Item {
        const char* picture;
        const char* title;
        int price;
        // The power-up kind in the player document.
        const char* kind;
        const char* description;
    };
    static constexpr std::array<Item, 4> ITEMS = {{
        {"bulb.png", "eureka", 150, "skips", "get the answer to a question without losing a life"},
        {"hourglass.png", "timer", 100, "hourGlasses", "top up your time with a timer boost"},
        {"hint.png", "hint", 100, "hints", "gives you a single digit hint at a time"},
        {"battery-vertical.png", "battery", 100, "batteries",
         "continue your game when you run out of lives"},
    }};
    static constexpr const char* NOT_ENOUGH_COINS =
        "you need a few more coins for this. play a game to earn some!";
    static constexpr std::uint32_t ALERT_COLOR = 0x7B3FA0;

    // Builds itself when first added to the stage.
    PindoShop();

    // Shows the balance and keeps it against the right margin.
    void updateCoins();
    // Shows how many of each power-up the player holds.
    void updateBonusView();

private:
    void build();
    void addRow(const Item& item, std::size_t index, float top);
    void addCounters();
    void buy(const Item& item);
    void describe(const Item& item);
    void close();

    CoinsDisplay* _coins = nullptr;
    std::array<engine::Label*, ITEMS.size()> _counts{};
    std::array<engine::Handle, ITEMS.size()> _buyTaps, _rowTaps;
    engine::Handle _back;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
