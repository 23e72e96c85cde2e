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
#include "models/PowerUpTable.h"

namespace engine {
class Label;
}
class CoinsDisplay;

class PindoShop : public engine::Sprite {
public:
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
    void addRow(const PowerUpTable::Row& item, std::size_t index, float top);
    void addCounters();
    void buy(const PowerUpTable::Row& item);
    void describe(const PowerUpTable::Row& item);
    void close();

    CoinsDisplay* _coins = nullptr;
    std::array<engine::Label*, PowerUpTable::ROWS.size()> _counts{};
    std::array<engine::Handle, PowerUpTable::ROWS.size()> _buyTaps, _rowTaps;
    engine::Handle _back;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
